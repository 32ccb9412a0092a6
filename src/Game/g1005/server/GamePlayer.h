#pragma once

#include <map>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1005/server/GameTeam.h"

namespace gamelayer::g1005 {

/// A player of the flag war. One whom the room gave no team of the match is sent off at login; until the host
/// removes him he belongs to no team, and every rule leaves out its team's part for him.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, const GameConfig& gameConfig,
               const std::map<int, GameTeam*>& matchTeams)
        : ArenaPlayer(playerRoom, peer), config(gameConfig), teams(matchTeams) {}

    /// The counters of the round beside `kills` and `score`.
    int dies = 0;
    int flags = 0;
    bool isLogout = false;

    void init() override;

    /// Null for a player without a team.
    GameTeam* team() const { return ownTeam; }
    bool isIn(const GameTeam& other) const { return ownTeam == &other; }

    /// Counters to 0, back to his born location with his start items and full food.
    void reset();
    void teleInitPos();
    void resetInv();

    std::string getDisplayName() const override;
    std::string buildShowName() const override;

    void onKill();
    void onDie();
    void onPlaceFlag();
    void onLogout();

private:
    const GameConfig& config;
    const std::map<int, GameTeam*>& teams;
    GameTeam* ownTeam = nullptr;
};

} // namespace gamelayer::g1005
