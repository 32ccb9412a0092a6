#pragma once

#include <functional>
#include <string_view>

#include "Game/common/phase/PhaseTask.h"
#include "engine_base/value/Field.h"
#include "engine_server/messages/IMessages.h"

namespace gamelayer::common {

/// How long each of the four phases lasts, in seconds.
struct PhaseTimes {
    int waitingPlayerTime;
    int prepareTime;
    int gameTime;
    int gameOverTime;

    /// From the top of a map's "config.yml".
    static PhaseTimes read(const Field& config);
};

/// The course of a match that passes once through waiting, preparation, play and the closing countdown.
class ArenaPhases {
public:
    static constexpr Phase Init{0, ""};
    static constexpr Phase WaitingPlayer{1, "WaitingPlayer"};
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

    /// It lags a second behind the start of every phase but the last.
    const Phase& status() const { return curStatus; }
    /// From the end of the preparation on, for good.
    bool hasStartGame() const { return hasStarted; }
    bool hasEndGame() const { return hasEnded; }

    /// For every login; the first starts the wait.
    void startWaiting() { waitingPlayerTask.start(); }
    /// Tells everybody, and starts the game time.
    void startPlay(const Message& announcement);
    /// Tells everybody that too few have come, and ends the match without play.
    void endForTooFew();
    /// Ends the match if it is under way and decided. For after a death or a logout.
    void ifGameOver();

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
    void endMatch();

    Room& room;
    const Rules rules;
    Phase curStatus = Init;
    bool hasStarted = false;
    bool hasEnded = false;

    WaitingPlayerTask waitingPlayerTask;
    PhaseTask gamePrepareTask;
    GameTimeTask gameTimeTask{*this};
    GameOverTask gameOverTask;
};

} // namespace gamelayer::common
