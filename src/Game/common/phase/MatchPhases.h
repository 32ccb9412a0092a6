#pragma once

#include <functional>
#include <utility>

#include "Game/common/phase/PhaseTask.h"
#include "engine_base/value/Field.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::common {

/// How long the phases last that every match has, in seconds.
struct PhaseTimes {
    int waitingPlayerTime;
    int prepareTime;
    int gameTime;
    int gameOverTime;

    /// From the top of a map's "config.yml".
    static PhaseTimes read(const Field& config);
};

/// How a single match begins and ends: a wait from the first login on, an end that comes once, and the closing
/// countdown. A derived class adds the phases between.
class MatchPhases {
public:
    static constexpr Phase Init{0, ""};
    static constexpr Phase WaitingPlayer{1, "WaitingPlayer"};

    /// For most phases it lags a second behind their start.
    const Phase& status() const { return curStatus; }
    /// From then on, for good, nobody is admitted and the match can be decided.
    bool hasStartGame() const { return hasStarted; }
    bool hasEndGame() const { return hasEnded; }

    /// Answers a login. Until the start it makes the player and reports his entry; the first begins the wait.
    template <class Player, class... Args>
    LoginAnswer admit(const host::ClientPeerPtr& peer, Args&&... args) {
        if (hasStarted) return {.code = GameOverCode::GameStarted};
        return welcome(makePlayer<Player>(room, peer, std::forward<Args>(args)...));
    }

    /// Tells everybody that too few have come, and ends the match without play.
    void endForTooFew();
    /// Ends the match if it is under way and decided. For after a death or a logout.
    void ifGameOver();

protected:
    /// None of the functions may be empty.
    struct Frame {
        PhaseTimes times;
        /// See `WaitingPlayerTask::Rules`.
        bool givesEarlyNotice;
        std::function<void()> endWaiting;
        std::function<bool()> isDecided;
        std::function<void()> endMatch;
        Phase gameOver;
        std::function<void()> cleanPlayer;
    };

    MatchPhases(Room& matchRoom, Frame matchFrame);
    ~MatchPhases() = default;

    void countAsStarted() { hasStarted = true; }
    /// Starts the next phase, which the end of the match will cut short.
    void enter(PhaseTask& task);
    void endMatch();

    Room& room;
    Phase curStatus = Init;

private:
    LoginAnswer welcome(const PlayerPtr& player);

    const Frame frame;
    bool hasStarted = false;
    bool hasEnded = false;
    WaitingPlayerTask waitingPlayerTask;
    GameOverTask gameOverTask;
    PhaseTask* running = &waitingPlayerTask;
};

} // namespace gamelayer::common
