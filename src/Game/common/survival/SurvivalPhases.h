#pragma once

#include <functional>
#include <optional>

#include "Game/common/phase/MatchPhases.h"

namespace gamelayer::common {

/// The course of a survival match: waiting, a time in which nobody can move, one to prepare without combat, combat, and
/// the closing countdown.
class SurvivalPhases : public MatchPhases {
public:
    static constexpr Phase DisableMove{2, "DisableMove"};
    static constexpr Phase Prepare{3, "Prepare"};
    static constexpr Phase GameTime{4, "GameTime"};
    static constexpr Phase GameOver{5, "GameOver"};

    /// What the mode does on the way, in the order of play. Only `prepareMatch` may be empty.
    struct Rules {
        PhaseTimes times;
        int disableMoveTime;
        /// See `WaitingPlayerTask::Rules`.
        bool givesEarlyNotice = false;

        /// Tells the players that the wait is over, after the host has been told.
        std::function<void()> announceStart;
        /// The players may move, and are about to be told so.
        std::function<void()> prepareMatch;
        /// The preparation is over. It must call `startPlay` or `endForTooFew`.
        std::function<void()> startMatch;
        /// Whether the match is decided; see `ifGameOver`.
        std::function<bool()> isDecided;
        /// Names the winner and settles. It runs once.
        std::function<void()> endMatch;
        /// The closing countdown is over.
        std::function<void()> cleanPlayer;
    };

    SurvivalPhases(Room& matchRoom, Rules matchRules);

    const bool& allowMove() const { return canMove; }
    /// From the end of the preparation on. The end of the match leaves it as it is.
    bool allowPvp() const { return canFight; }

    /// For a mode whose match counts as started before the preparation is over.
    using MatchPhases::countAsStarted;
    /// Tells everybody, and starts the game time.
    void startPlay(const Message& announcement);

protected:
    /// What follows the game time.
    struct Sequel {
        /// Counts the last seconds down to it.
        std::optional<MessageForm<double>> announcement;
        std::function<void()> start;
        Phase gameOver;
    };

    SurvivalPhases(Room& matchRoom, Rules matchRules, Sequel sequel);

    bool canFight = false;

private:
    void endWaiting();
    void beginPreparation();
    void endPreparation();

    const Rules rules;
    bool canMove = false;
    PhaseTask disableMoveTask;
    PhaseTask gamePrepareTask;
    PhaseTask gameTimeTask;
};

} // namespace gamelayer::common
