#pragma once

#include <optional>

#include "Game/common/snowball/SnowballField.h"
#include "Game/g1011/server/Define.h"

namespace gamelayer::g1011 {

class GamePlayer final : public common::SnowballPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, common::SnowballField& playedField)
        : SnowballPlayer(playerRoom, peer, playedField), survivalScore(playedField.config.scores.getScore(0)) {}

    /// It stands for his kills in his result and in the closing report. Only a leaver is reported with real kills.
    std::optional<int> survivalScore;
    /// When he was offered TNT, for as long as that keeps him from picking anything up.
    std::optional<UnixTime> pickupLockedAt;

    void init() override;
    std::optional<int> shownKills() const override { return survivalScore; }
    int closingKills() const override { return survivalScore.value_or(0); }

    /// He must stay over his team's part of the map, unless he has dropped below it.
    bool mayGoTo(const Vector3& position) const;
    /// He is out, and no longer counts for his team.
    void dropOut();
};

} // namespace gamelayer::g1011
