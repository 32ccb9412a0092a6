#pragma once

#include <optional>

#include "Game/common/Server.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::common {

/// A player of a single match that ends in a ranking.
class ArenaPlayer : public BasePlayer {
public:
    using BasePlayer::BasePlayer;

    int kills = 0;
    /// Decides his rank.
    double score = 0;
    /// Still in the match.
    bool isLife = true;
    /// The length of his present kill streak, and when it last grew.
    int multiKill = 0;
    UnixTime lastKillTime = 0;

    /// What his result shows as `kills`; some modes put another figure there. None leaves it out.
    virtual std::optional<int> shownKills() const { return kills; }
    /// The kills that are reported for him if he stays until the server closes.
    virtual int closingKills() const { return kills; }

    /// Sends him off with that message. His logout follows later.
    void overGame(host::MessageId farewell) const;
};

} // namespace gamelayer::common
