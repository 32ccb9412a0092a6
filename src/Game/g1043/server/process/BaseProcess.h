#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;
class GameArea;
struct SafeBox;

/// The names of a process's states, each with its own number. The base's steps compare only through these names and
/// by their order, so a process that numbers its states otherwise, or lacks some, works with them: a state that it
/// lacks is `none`, which no state ever equals.
struct StatusSet {
    static constexpr Phase none{-1, ""};

    Phase Init;
    Phase Waitting;
    Phase Prepare;
    Phase Running = none;
    Phase ExtraTime = none;
    Phase GameOver = none;
    Phase WaitClose = none;
};

/// The base's own state set, which the team fight and the free-for-all run on.
inline constexpr StatusSet baseStatus{
    .Init = {0, "Init"},
    .Waitting = {1, "Waitting"},
    .Prepare = {2, "Prepare"},
    .Running = {3, "Running"},
    .ExtraTime = {4, "ExtraTime"},
    .GameOver = {5, "GameOver"},
    .WaitClose = {6, "WaitClose"},
};

/// The round state machine of a room and the base of every play process: the states' checks once a second, the
/// default waiting, preparation, play, game over and closing, and the hooks through which the rest of the game talks
/// to the play mode. Every hook may be overridden. The duel arena makes one per arena; every other process is one per
/// room.
class BaseProcess {
public:
    BaseProcess(GameMatch& gameMatch, const StatusSet& statusSet = baseStatus) : match(gameMatch), Status(statusSet) {}
    BaseProcess(const BaseProcess&) = delete;
    BaseProcess& operator=(const BaseProcess&) = delete;
    virtual ~BaseProcess() = default;

    GameMatch& match;
    const StatusSet& Status;

    Phase curStatus = Status.Init;
    Ticks curTick = 0;
    Ticks PrepareTick = 0;
    Ticks RunningTick = 0;
    Ticks ExtraTick = 0;
    Ticks GameOverTick = 0;
    Ticks WaitCloseTick = 0;

    // The hooks, in the order of the base's declaration.

    virtual void onTick(Ticks ticks);
    virtual void ifWaittingEnd();
    virtual void waittingEnd();
    virtual void ifPrepareEnd();
    virtual void clearAllPlayerInv();
    virtual void doPrepareEnd();
    virtual void prepareGame();
    virtual void ifGameEnd();
    /// Ends play in its own way in every play process; the base's does nothing.
    virtual void doWin() {}
    virtual void ifExtraTimeEnd() {}
    virtual void ifGameOverEnd();
    virtual void doGameOverEnd();
    virtual void ifWaitCloseEnd();
    virtual void doWaitCloseEnd();
    /// The player has already left the registry.
    virtual void onPlayerQuit(GamePlayer& /*player*/) {}
    /// Whether play runs for a player of that arena; the base ignores the arena.
    virtual bool isRunning(std::optional<int> siteId = {}) const;
    virtual bool isGameEnd() const { return curStatus == Status.GameOver; }
    /// When nobody is left, the room goes to its close from any state.
    virtual void ifClose();
    virtual void onPlayerRespawn(GamePlayer& player);
    /// The respawn handler refused him a respawn that he waited for; the base leaves him as he is.
    virtual void onRespawnRefused(GamePlayer& /*player*/) {}
    virtual void teleGamePos(GamePlayer& /*player*/) {}
    virtual void setEquipWeaponInfo(GamePlayer& /*player*/, const Value& /*equipItems*/) {}
    virtual void onPlayerKill(GamePlayer& /*killer*/) {}
    virtual void showGameInfo(int /*seconds*/) {}
    virtual void assignTeam(GamePlayer& /*player*/) {}
    virtual void ifPlayerWin() {}
    virtual void ifRevenge() {}
    virtual void resetSite() {}
    virtual void reset() {}
    /// Whether the arena is choosing its stake: no answer outside the duels.
    virtual std::optional<bool> isSelect(std::optional<int> /*siteId*/) const { return {}; }
    virtual void updateSite(Ticks /*ticks*/) {}
    virtual void onPlayerPlayAgain(GamePlayer& player);
    virtual void updateChest(std::optional<int> /*siteId*/) {}
    /// More kills first, on equal kills the lower user id; in place, stable.
    static void sortPlayers(std::vector<std::shared_ptr<GamePlayer>>& players);
    /// After `ExtraTime`: no respawn then.
    virtual bool isGameOver(const GamePlayer& player) const;
    /// The lines over the player's head for a viewer; `same`: the viewer is on his team.
    virtual std::string buildShowName(const GamePlayer& player, bool same) const;
    virtual bool isGameBegin() const { return curStatus.number > Status.Prepare.number; }
    /// Every player sends his name to the others.
    void setName();
    virtual bool startFly() const { return false; }
    /// `killer` is none for a death without one.
    virtual void onPlayerDie(GamePlayer* killer, GamePlayer& dier);
    virtual bool canRespawn() const { return true; }
    // The royale's steps.
    virtual void ifFlyingEnd() {}
    virtual void doFlyingEnd() {}
    virtual void ifStartCreatSafeAreaEnd() {}
    virtual void doCreatSafeArea() {}
    virtual void ifWaitShrinkEnd() {}
    virtual void doShrinking() {}
    virtual void ifShrinkingEnd() {}
    virtual void doShrinkingEnd() {}
    virtual bool hasPoisonArea() const { return false; }
    /// None outside the royale.
    virtual const GameArea* getPoisonArea() const { return nullptr; }
    virtual void setPlayerPoison() {}
    /// When his hall record is applied.
    virtual void setPlayerInfo(GamePlayer& /*player*/) {}
    virtual void setDieBox(GamePlayer& /*player*/) {}
    virtual std::vector<Vector3> getDieBoxPos(const Vector3& /*pos*/) const { return {}; }
    /// False refuses a login as already started.
    virtual bool ifPlayerCanLogin() const { return true; }
    /// A new list of the registry's ready players.
    std::vector<std::shared_ptr<GamePlayer>> getReadyPlayers() const;
    bool ifPlayerEnough() const;
    /// The royale's players at the start of its flight, which its results show as the total; 0 elsewhere.
    virtual int playerTotal() const { return 0; }

    /// The state's name, for those who watch a room.
    std::string_view phase() const { return curStatus.name; }

protected:
    void setStatus(const Phase& status) { curStatus = status; }
};

} // namespace gamelayer::g1043
