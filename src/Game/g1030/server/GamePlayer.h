#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Game/g1030/server/Define.h"
#include "Game/g1030/server/GameConfig.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g1030 {

class GameMatch;

/// A snowball fighter: his snowball level and supply, the money that he earned in this battle, his kills and the
/// respawns that he has left, and the items that he keeps across a death.
class GamePlayer final : public BasePlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& battle)
        : BasePlayer(playerRoom, peer), match(battle) {}

    void init() override;
    /// The battle's state of a new match; what he earned, his kills and what he keeps across a death stay.
    void reset();
    bool check_ready() const { return checkReady(); }
    std::string getDisplayName() const override;
    std::string buildShowName() const override { return buildShowNameFor(getDisplayName()); }
    void on_login() {}
    void on_logout() {}

    /// His team's configuration; null for a team that the map lacks.
    const TeamConfig* team() const;
    /// False refuses the move.
    bool on_move(const Vector3& to);
    /// Uses up a respawn, or leaves him dead for good.
    void on_death();
    void set_retire_pos(const Vector3& to) { rpos = to; }
    /// Teleports him to `rpos` and refuses his moves until the wheel's next tick.
    void retire();
    void earn(double money);

    bool upgradeBall(const SnowBall& row);
    bool buyObstacle(int id);
    void sentUpgradeBallData();

    /// Asks for his settlement reward with his place; `func` runs once every registered player is answered.
    void reward(int rank, std::function<void()> func, std::optional<int> deathTeam);

    int snowball_lv = 1;
    int snowball_speed = 0;
    int snowball_tick = 0;
    double totalCurrency = 0;
    int kills = 0;
    int respawnCount = 0;
    /// Dead with no respawn left, until the battle ends.
    bool turedeath = false;
    bool is_death = false;
    /// By item id: what he had of the kept items when he died, given back at his respawn.
    std::map<int, int> respawnObstacle;
    bool immune = false;
    std::optional<Vector3> rpos;
    Vector3 pos;
    bool is_reward = false;

private:
    GameMatch& match;
};

} // namespace gamelayer::g1030
