#pragma once

#include "Game/g1043/server/process/BaseProcess.h"

namespace gamelayer::g1043 {

/// The duels: one server holds many arenas, each with its own state machine, which this process ticks and to which it
/// hands the hooks of each player's arena. Its own state leaves `Waitting` on its first tick and plays no further
/// part: the duel server never closes itself and keeps seating players.
class PvpProcess final : public BaseProcess {
public:
    explicit PvpProcess(GameMatch& gameMatch) : BaseProcess(gameMatch) {}

    /// The next team id: every player is a team of his own.
    int Index = 1;

    void onTick(Ticks ticks) override;
    /// Gives him a team of his own, seats him and sets his pick to the first chest.
    void assignTeam(GamePlayer& player) override;
    /// Ticks every arena that holds a player.
    void updateSite(Ticks ticks) override;
    void onPlayerPlayAgain(GamePlayer& player) override;
    void onPlayerQuit(GamePlayer& player) override;
    bool isRunning(std::optional<int> siteId = {}) const override;
    std::optional<bool> isSelect(std::optional<int> siteId) const override;
    void updateChest(std::optional<int> siteId) override;
    void onPlayerRespawn(GamePlayer& player) override;
    bool isGameOver(const GamePlayer& player) const override;
};

} // namespace gamelayer::g1043
