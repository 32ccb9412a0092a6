#include "standin/Scheduler.h"

#include "engine_base/Errors.h"

namespace gamelayer::standin {

void Scheduler::run(Duration duration) {
    // Called from queued work, it leaves the rest of the queue to the run that is under way.
    if (isRunning && duration == Duration::zero()) return;
    if (isRunning) throw UsageError("queued work cannot move the clock");

    struct Running {
        explicit Running(bool& runningFlag) : flag(runningFlag) { flag = true; }
        ~Running() { flag = false; }
        bool& flag;
    } running{isRunning};

    constexpr int maxWorkPerInstant = 1'000'000;
    const Duration end = passed + duration;
    for (int done = 0; !queue.empty() && queue.begin()->first.first <= end; ++done) {
        const auto next = queue.extract(queue.begin());
        if (next.key().first > passed) {
            passed = next.key().first;
            done = 0;
        }
        if (done > maxWorkPerInstant) throw UsageError("work keeps queueing work without time passing");
        next.mapped()();
    }
    passed = end;
}

} // namespace gamelayer::standin
