#pragma once

#include <functional>
#include <optional>

#include "Game/common/Server.h"
#include "Game/common/phase/Phase.h"
#include "engine_server/messages/Message.h"
#include "engine_server/task/ITask.h"

namespace gamelayer::common {

struct PhaseRules {
    Phase phase;
    int seconds = 0;
    /// Announces the time left.
    CountdownForm message;
    /// Takes its place in the last ten seconds.
    std::optional<MessageForm<double>> lastSecondsMessage;
    /// Runs after the announcement, on every tick that does not end the phase.
    std::function<void(Ticks)> everySecond;
    /// The hand-over to whatever comes next.
    std::function<void()> onEnd;
};

/// One phase of a match: it counts its time down aloud and then hands over. `pureStop` ends it without that.
/// It becomes the match's status on its first tick, so the status lags a second behind `start`.
class PhaseTask : public ITask {
public:
    PhaseTask(Room& taskRoom, Phase& matchStatus, PhaseRules phaseRules);

    /// Starts, and becomes the match's status at once.
    void startNow();
    void stop() override;

protected:
    void onCreate() override { curStatus = rules.phase; }
    void onTick(Ticks ticks) override;
    int secondsLeft(Ticks ticks) const { return static_cast<int>(rules.seconds - ticks); }

    Room& room;
    const PhaseRules rules;

private:
    Phase& curStatus;
};

/// The wait for players. It begins with the first login and ends early when the room is full.
class WaitingPlayerTask final : public PhaseTask {
public:
    struct Rules {
        Phase phase;
        int seconds = 0;
        /// The host is told twelve seconds before the end to send no further players.
        bool givesEarlyNotice = false;
        std::function<void()> onEnd;
    };

    WaitingPlayerTask(Room& taskRoom, Phase& matchStatus, Rules waitRules);

    /// Only the first call counts.
    void start() override;

private:
    void onTick(Ticks ticks) override;

    bool givesEarlyNotice;
    bool startWait = false;
};

/// The closing countdown. It is the match's status at once, and says at once how long it lasts.
class GameOverTask final : public PhaseTask {
public:
    GameOverTask(Room& taskRoom, Phase& matchStatus, Phase phase, int seconds, std::function<void()> cleanPlayer);

    void start() override;
    /// Cleans up first, and only then stops its own timer.
    void stop() override;
};

} // namespace gamelayer::common
