#pragma once

#include "Game/g1043/server/process/BaseProcess.h"

namespace gamelayer::g1043 {

/// The free-for-all: every player for himself for the play time; the ranking by kills decides, with no extra time.
class PersonalProcess final : public BaseProcess {
public:
    explicit PersonalProcess(GameMatch& gameMatch) : BaseProcess(gameMatch) {}

    /// The team id of the next player to get ready: each has his own, never given again.
    int Index = 1;

    void doWin() override;
    void assignTeam(GamePlayer& player) override;
    void onPlayerQuit(GamePlayer& player) override;
    void showGameInfo(int seconds) override;
    void teleGamePos(GamePlayer& player) override;
};

} // namespace gamelayer::g1043
