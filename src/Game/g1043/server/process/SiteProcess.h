#pragma once

#include <cstdint>

#include "Game/g1043/server/process/BaseProcess.h"

namespace gamelayer::g1043 {

class GameSite;

/// The state names of a duel arena, with two of its own: choosing the stake, and waiting for a rematch. It has no
/// `GameOver`: a duel ends in the wait for a rematch.
struct SiteStatusSet : StatusSet {
    Phase Select = none;
    Phase WaitRevenge = none;
};

inline constexpr SiteStatusSet siteStatus = [] {
    SiteStatusSet status;
    status.Init = {0, "Init"};
    status.Waitting = {1, "Waitting"};
    status.Select = {2, "Select"};
    status.Prepare = {3, "Prepare"};
    status.Running = {4, "Running"};
    status.ExtraTime = {5, "ExtraTime"};
    status.WaitRevenge = {6, "WaitRevenge"};
    status.WaitClose = {7, "WaitClose"};
    return status;
}();

/// The state machine of one duel arena: waiting for two players, choosing the stake, a short preparation, the fight
/// scored by kills with extra time on a tie, the wait for a rematch, and the wait after it. It messages only the
/// players seated in its arena.
class SiteProcess final : public BaseProcess {
public:
    explicit SiteProcess(GameSite& arena);

    int id = 0;
    GameSite& site;
    Ticks SelectTick = 0;
    Ticks WaitRevengeTick = 0;
    /// The seconds left in the selection or the preparation, which the panel shows.
    int CountDownTick = 0;
    /// The season was fetched again in this rematch window.
    bool IsGetPlayerSeason = false;

    void onTick(Ticks ticks) override;
    void ifWaittingEnd() override;
    void waittingEnd() override;
    /// The panel to each seated player; its data only when it opens, which needs both seats filled.
    void sendSelectData(bool isShow);
    void ifSelectEnd();
    void doSelectEnd();
    /// A pick changed: the stake follows and the panel goes out again.
    void selectChest();
    void ifPrepareEnd() override;
    void doPrepareEnd() override;
    void prepareGame() override;
    void ifGameEnd() override;
    void ifPlayerWin() override;
    void doWin() override;
    void ifExtraTimeEnd() override;
    /// After a rematch request: both asked, and the rematch is agreed.
    void ifRevenge() override;
    void resetSite() override;
    void doGameOverEnd() override;
    /// The rematch, or an arena back to waiting: the seated players as at the start of a duel.
    void reset() override;
    bool isRunning(std::optional<int> siteId = {}) const override;
    bool isSelect() const { return curStatus == siteStatus.Select; }
    void onPlayerQuit(GamePlayer& player) override;
    void showGameInfo(int seconds) override;
    void teleGamePos(GamePlayer& player) override;
    bool isGameOver(const GamePlayer& player) const override;
    void sendCountdownSound(int seconds) const;
    void clearAllPlayerInv() override;
    bool isGameBegin() const override { return curStatus.number > siteStatus.Select.number; }
    /// What a duel leaves on a player, cleared before the next: counts, streak, pick, rematch wish and reward mark.
    static void clearDuelState(GamePlayer& player);
    static void respawnIfDead(GamePlayer& player);
    /// Whether the result packets of the last duel have gone out, so that a rematch may begin.
    bool hasSentResults() const { return resultsSent; }

private:
    /// The rematch window.
    void ifWaitRevengeEnd();
    /// The wait after the rematch window.
    void ifWaitCloseEnd() override;
    /// Each seated player's own second; false when that changed the arena's state, which ends the step.
    bool tickPlayers();

    bool resultsSent = true;
    /// Counts the duels, so that the results of an earlier one do not count for a later.
    std::uint64_t duelCount = 0;
};

} // namespace gamelayer::g1043
