#pragma once

#include <functional>

#include "Game/common/phase/MatchPhases.h"
#include "engine_server/messages/IMessages.h"

namespace gamelayer::common {

/// The course of a match that passes once through waiting, preparation, play and the closing countdown.
class ArenaPhases final : public MatchPhases {
public:
    static constexpr Phase Prepare{2, "Prepare"};
    static constexpr Phase GameTime{3, "GameTime"};
    static constexpr Phase GameOver{4, "GameOver"};

    /// What the mode does on the way, in the order of play. None of the functions may be empty.
    struct Rules {
        PhaseTimes times;
        /// See `WaitingPlayerTask::Rules`.
        bool givesEarlyNotice = false;
        CountdownForm prepareMessage = IMessages::msgPvpEnableAfter;

        /// The wait is over and the preparation begins.
        std::function<void()> prepareMatch;
        /// The preparation is over. It must call `startPlay` or `endForTooFew`.
        std::function<void()> startMatch;
        /// Every second of play. If the time runs out, the last call comes after `endMatch`.
        std::function<void(Ticks)> everySecond;
        /// Whether the match is decided; see `ifGameOver`.
        std::function<bool()> isDecided;
        /// Names the winner and settles. It runs once.
        std::function<void()> endMatch;
        /// The closing countdown is over.
        std::function<void()> cleanPlayer;
    };

    ArenaPhases(Room& matchRoom, Rules matchRules);

    /// Tells everybody, and starts the game time.
    void startPlay(const Message& announcement);

private:
    class GameTimeTask final : public PhaseTask {
    public:
        explicit GameTimeTask(ArenaPhases& owner);

    private:
        void onTick(Ticks ticks) override;

        const std::function<void(Ticks)>& everySecond;
    };

    void endWaiting();
    void endPreparation();

    const Rules rules;
    PhaseTask gamePrepareTask;
    GameTimeTask gameTimeTask{*this};
};

} // namespace gamelayer::common
