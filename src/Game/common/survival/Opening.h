#pragma once

#include <functional>

#include "Game/common/phase/PhaseTask.h"
#include "engine_base/value/Field.h"

namespace gamelayer::common {

/// The statuses with which every survival match begins.
namespace SurvivalStatus {
inline constexpr Phase Init{0, ""};
inline constexpr Phase WaitingPlayer{1, "WaitingPlayer"};
inline constexpr Phase DisableMove{2, "DisableMove"};
inline constexpr Phase Prepare{3, "Prepare"};
inline constexpr Phase GameTime{4, "GameTime"};
} // namespace SurvivalStatus

/// How a survival match opens: a wait for players, a time in which nobody can move, and one to prepare without combat.
/// It reads `waitingPlayerTime`, `disableMoveTime` and `prepareTime`.
class Opening {
public:
    struct Rules {
        /// See `WaitingPlayerTask`.
        bool givesEarlyNotice = false;
        /// Tells the players that the wait is over, after the host has been told.
        std::function<void()> announceStart;
        /// Optional. Runs when they may move, before they are told so.
        std::function<void()> onPrepare;
        /// Runs when the preparation is over.
        std::function<void()> startMatch;
    };

    Opening(Room& matchRoom, Phase& matchStatus, const Field& config, Rules openingRules);

    /// The first login starts the wait.
    void onLogin() { waitingPlayerTask.start(); }
    /// For a match that is decided while the players prepare.
    void pureStop() { gamePrepareTask.pureStop(); }
    const bool& allowMove() const { return canMove; }

private:
    void endWaiting();
    void prepareMatch();

    Room& room;
    const Rules rules;
    const int prepareTime;
    bool canMove = false;
    WaitingPlayerTask waitingPlayerTask;
    PhaseTask disableMoveTask;
    PhaseTask gamePrepareTask;
};

} // namespace gamelayer::common
