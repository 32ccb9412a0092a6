#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "engine_base/Clock.h"

namespace gamelayer::standin {

/// The virtual clock on which every stand-in runs, and the queue of what happens later.
class Scheduler final : public Clock {
public:
    using Duration = std::chrono::milliseconds;
    using Work = std::function<void()>;

    /// Wednesday, 2021-06-16 12:00:00 UTC.
    static constexpr UnixTime defaultStart = 1623844800;

    UnixTime now() const override { return wallStart + passed.count() / 1000; }
    int utcOffset(UnixTime /*at*/) const override { return zoneOffset; }
    std::int64_t milliseconds() const override { return passed.count(); }

    Duration elapsed() const { return passed; }
    /// Sets the wall clock; nothing falls due by that.
    void setWallClock(UnixTime time) { wallStart += time - now(); }
    void setUtcOffset(int seconds) { zoneOffset = seconds; }

    /// Runs the work after the present call into the layer has returned, at the same instant.
    void post(Work work) { after(Duration::zero(), std::move(work)); }
    /// Work that falls due at one instant runs in the order in which it was queued.
    void after(Duration delay, Work work) { queue.emplace(Slot{passed + delay, 0}, std::move(work)); }
    /// For timers: at one instant they run by ascending `rank`, which is above 0, and whatever one posts runs before
    /// the next.
    void afterRanked(Duration delay, std::int64_t rank, Work work) {
        queue.emplace(Slot{passed + delay, rank}, std::move(work));
    }

    /// Moves the clock on, running all that falls due up to and including the end.
    void run(Duration duration);
    /// Runs what is due now.
    void settle() { run(Duration::zero()); }

private:
    using Slot = std::pair<Duration, std::int64_t>;

    Duration passed{};
    UnixTime wallStart = defaultStart;
    int zoneOffset = 0;
    bool isRunning = false;
    std::multimap<Slot, Work> queue;
};

} // namespace gamelayer::standin
