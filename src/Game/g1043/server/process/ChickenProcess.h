#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/g1043/server/config/AreaConfig.h"
#include "Game/g1043/server/process/BaseProcess.h"

namespace gamelayer::g1043 {

/// The royale's states, in the order of play; the base's steps know the first three and the last two.
namespace ChickenStatus {
inline constexpr Phase Init{0, "Init"};
inline constexpr Phase Waitting{1, "Waitting"};
inline constexpr Phase Prepare{2, "Prepare"};
inline constexpr Phase Flying{3, "Flying"};
inline constexpr Phase FlyingEnd{4, "FlyingEnd"};
inline constexpr Phase WaitShrink{5, "WaitShrink"};
inline constexpr Phase Shrinking{6, "Shrinking"};
inline constexpr Phase WaitSafeArea{7, "WaitSafeArea"};
inline constexpr Phase WaitGameOver{8, "WaitGameOver"};
inline constexpr Phase GameOver{9, "GameOver"};
inline constexpr Phase WaitClose{10, "WaitClose"};
} // namespace ChickenStatus

inline constexpr StatusSet chickenStatus{
    .Init = ChickenStatus::Init,
    .Waitting = ChickenStatus::Waitting,
    .Prepare = ChickenStatus::Prepare,
    .GameOver = ChickenStatus::GameOver,
    .WaitClose = ChickenStatus::WaitClose,
};

/// The battle royale, "g1053": every player flies over the map and jumps; during the revive stage a killed player
/// comes back, after it he is out, leaves a death box and is settled at once; the safe zone closes in steps while the
/// outside turns into poison, and the last player alive wins.
class ChickenProcess final : public BaseProcess {
public:
    explicit ChickenProcess(GameMatch& gameMatch) : BaseProcess(gameMatch, chickenStatus) {}

    Ticks WaitFlyingTick = 0;
    Ticks WaitSafeAreaTick = 0;
    Ticks WaitShrinkTick = 0;
    Ticks WaitShrinkEndTick = 0;
    Ticks WaitGameOverTick = 0;
    /// The tick of the last weapon wave; 0 until the flight starts.
    Ticks RandomWeaponTick = 0;
    int FlyingTime = 0;
    int WaitCreatSafeAreaTime = 0;
    int WaitShrinkTime = 0;
    int ShrinkingTime = 0;
    bool IsReviveStage = false;
    std::optional<SafeBox> safe;
    /// Outside it is poison; none until the second zone step.
    GameArea* poison = nullptr;
    int playerTotalNum = 0;
    /// The players at the start of the flight, which the results show as the total.
    int playerTotal() const override { return playerTotalNum; }
    /// The players not yet out, in the order of the registry at the start.
    std::vector<std::shared_ptr<GamePlayer>> players;
    /// The next team id: every player is a team of his own.
    int Index = 1;

    void onTick(Ticks ticks) override;
    void ifWaittingEnd() override;
    void ifPrepareEnd() override;
    void doPrepareEnd() override;
    void prepareGame() override;
    void ifGameEnd() override;
    void doWin() override;
    void onPlayerQuit(GamePlayer& player) override;
    bool isRunning(std::optional<int> siteId = {}) const override;
    void onPlayerRespawn(GamePlayer& player) override;
    void onRespawnRefused(GamePlayer& player) override;
    void teleGamePos(GamePlayer& player) override;
    void setEquipWeaponInfo(GamePlayer& player, const Value& equipItems) override;
    void showGameInfo(int time) override;
    void assignTeam(GamePlayer& player) override;
    bool isGameOver(const GamePlayer& player) const override;
    std::string buildShowName(const GamePlayer& player, bool same) const override;
    bool startFly() const override;
    void onPlayerDie(GamePlayer* killer, GamePlayer& dier) override;
    bool canRespawn() const override { return IsReviveStage; }
    void ifFlyingEnd() override;
    void doFlyingEnd() override;
    void ifStartCreatSafeAreaEnd() override;
    void doCreatSafeArea() override;
    void ifWaitShrinkEnd() override;
    void doShrinking() override;
    void ifShrinkingEnd() override;
    void doShrinkingEnd() override;
    bool hasPoisonArea() const override { return poison != nullptr; }
    const GameArea* getPoisonArea() const override { return poison; }
    void setPlayerPoison() override;
    void setPlayerInfo(GamePlayer& player) override;
    void setDieBox(GamePlayer& player) override;
    std::vector<Vector3> getDieBoxPos(const Vector3& pos) const override;
    bool ifPlayerCanLogin() const override;

    void playerOnTick();
    void ifReviveStageEnd();
    int getLifePlayerCount() const { return static_cast<int>(players.size()); }
    void subPlayer(Rakssid rakssid);
    void ifRandomWeapon();
    void setPlayerWeaponInfo();

private:
    bool isAlive(const GamePlayer& player) const;
    /// Out of the match after the revive stage: his settlement at the rank that his removal leaves.
    void eliminate(GamePlayer& player);
    int readyCount() const;

    /// Those who were in the match at its start; only they pay for leaving it.
    std::set<UserId> startedPlayers;
};

} // namespace gamelayer::g1043
