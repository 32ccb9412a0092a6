#pragma once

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
};

} // namespace gamelayer::common
