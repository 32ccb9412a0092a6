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

/// What a mode does on the way through a single match, in the order of play. Every phase machine takes these first,
/// and its own rules after them. Only `prepareMatch` may be empty.
struct MatchRules {
    PhaseTimes times;
    /// See `WaitingPlayerTask::Rules`.
    bool givesEarlyNotice = false;

    /// The preparation begins.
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
    /// What the derived class puts between the wait and the end.
    struct Frame {
        std::function<void()> endWaiting;
        Phase gameOver;
    };

    MatchPhases(Room& matchRoom, MatchRules matchRules, Frame matchFrame);
    ~MatchPhases() = default;

    void countAsStarted() { hasStarted = true; }
    /// Starts the next phase, which the end of the match will cut short.
    void enter(PhaseTask& task);
    void endMatch();

    /// The `prepareMatch` of the rules, if there is one.
    void prepareMatch() const {
        if (rules.prepareMatch) rules.prepareMatch();
    }

    Room& room;
    const MatchRules rules;
    Phase curStatus = Init;

private:
    LoginAnswer welcome(const PlayerPtr& player);

    bool hasStarted = false;
    bool hasEnded = false;
    WaitingPlayerTask waitingPlayerTask;
    GameOverTask gameOverTask;
    PhaseTask* running = &waitingPlayerTask;
};

} // namespace gamelayer::common
