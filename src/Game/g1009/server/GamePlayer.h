#pragma once

#include "Game/common/round/RoundPlayer.h"
#include "Game/g1009/server/Define.h"
#include "Game/g1009/server/Scene.h"

namespace gamelayer::g1009 {

class GameMatch;

/// A player of the hidden roles. His own health in a round is apart from his body's, which stays at most 20.
class GamePlayer final : public common::RoundPlayer {
public:
    static constexpr int BECOME_MURDERER_ODDS_GROWTH = 4;

    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& gameMatch)
        : RoundPlayer(playerRoom, peer), match(gameMatch) {}

    /// His health in the round; 0 before he takes a role and after his death.
    double hp = 0;
    double maxHp = 0;
    /// What the host last said that he holds.
    int onHandItemId = 0;
    /// Percentage points added to his chance of becoming a murderer; it lasts as long as he stays.
    int murdererOddsAdd = 0;

    void init() override;

    /// Only for a player in the scene: his role's health and kit, the goods of his role at the scene's merchants.
    bool becomeRole(int newRole);
    /// The damage of his hit with what he holds.
    double getArmsHurt() const;
    /// His body dies too.
    void death() { setHealth(0); }
    void showGameData();

    /// Every second of play, with the round's tick.
    void onLive(Ticks roundTick);
    void onDie();

    void teleportScene() override;
    void onWin() override;
    void reset(bool report) override;
    int reportedKills() const override;

private:
    void giveProp();
    void teleInitPos();

    GameMatch& match;
    const RoleConfig* config = nullptr;
};

} // namespace gamelayer::g1009
