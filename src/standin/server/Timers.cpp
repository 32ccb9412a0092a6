/*
 * Builds periodic timers that tick on the link's scheduler. The factory hands out a handle, while
 * the ticking state lives in a shared block that each queued tick also holds. Starting queues one
 * tick, each tick queues the next, and stopping only clears a flag that the queued tick checks.
 */
#include "standin/server/Timers.h"

#include "engine_base/Errors.h"

namespace gamelayer::standin {
namespace {

class Timer final : public host::SecTimer {
public:
    struct State {
        std::shared_ptr<Link> link;
        std::function<void(host::Ticks)> onTick;
        std::chrono::milliseconds period;
        std::int64_t rank;
        host::Ticks ticks = 0;
        bool isRunning = false;
        /// Counts the starts, so that a tick queued before a stop is not taken for one of a later start.
        int run = 0;
    };

    explicit Timer(State start) : state(std::make_shared<State>(std::move(start))) {}
    ~Timer() override { stopTimer(); }

    void startTimer() override {
        if (!std::exchange(state->isRunning, true)) queueTick(state, ++state->run);
    }
    void stopTimer() override { state->isRunning = false; }

private:
    static void queueTick(const std::shared_ptr<State>& timer, int run) {
        // The callback shares the state, so a tick still queued when the timer is destroyed finds
        // it valid and stopped.
        timer->link->scheduler.afterRanked(timer->period, timer->rank, [timer, run] {
            if (!timer->isRunning || timer->run != run || !timer->link->isRunning()) return;
            // The next tick is already queued should the handler throw or stop the timer.
            queueTick(timer, run);
            timer->onTick(++timer->ticks);
        });
    }

    std::shared_ptr<State> state;
};

} // namespace

std::unique_ptr<host::SecTimer> Timers::createTimerWithPeriod(std::function<void(host::Ticks)> onTick,
                                                              std::chrono::milliseconds period) {
    if (period.count() <= 0) throw UsageError("a timer needs a period above 0");
    return std::make_unique<Timer>(Timer::State{link, std::move(onTick), period, ++made});
}

} // namespace gamelayer::standin
