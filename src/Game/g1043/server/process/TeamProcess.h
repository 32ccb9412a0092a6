#pragma once

#include <map>
#include <string>

#include "Game/g1043/server/manager/GameTeam.h"
#include "Game/g1043/server/process/BaseProcess.h"

namespace gamelayer::g1043 {

/// The team fight: Blue against Red for the play time; more kills win, a team left without players loses, and a tie
/// with both teams manned is played on in extra time until it is broken.
class TeamProcess final : public BaseProcess {
public:
    static constexpr int Blue = 1;
    static constexpr int Red = 2;

    explicit TeamProcess(GameMatch& gameMatch);

    /// The teams of the team manager.
    std::map<int, GameTeam>& Teams;
    /// The winning team, 0 until the result.
    int winTeam = 0;

    void doWin() override;
    void ifExtraTimeEnd() override;
    void assignTeam(GamePlayer& player) override;
    void onPlayerQuit(GamePlayer& player) override;
    void showGameInfo(int seconds) override;
    void teleGamePos(GamePlayer& player) override;
    void onPlayerKill(GamePlayer& killer) override;
    std::string buildShowName(const GamePlayer& player, bool same) const override;
};

} // namespace gamelayer::g1043
