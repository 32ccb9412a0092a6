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

    /// What a survival match adds to the rules of every match. Here `prepareMatch` comes when the players may move,
    /// just before they are told so.
    struct Rules {
        int disableMoveTime;
        /// Tells the players that the wait is over, after the host has been told. It may not be empty.
        std::function<void()> announceStart;
    };

    SurvivalPhases(Room& matchRoom, MatchRules matchRules, Rules survivalRules);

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

    SurvivalPhases(Room& matchRoom, MatchRules matchRules, Rules survivalRules, Sequel sequel);

    bool canFight = false;

private:
    void endWaiting();
    void beginPreparation();
    void endPreparation();

    const std::function<void()> announceStart;
    bool canMove = false;
    PhaseTask disableMoveTask;
    PhaseTask gamePrepareTask;
    PhaseTask gameTimeTask;
};

} // namespace gamelayer::common
