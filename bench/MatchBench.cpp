/*
 * Measures a running match at several depths: a bare handler call, the same move raised through
 * the event bus, a whole second of a room, and a tick of a timer with many entries waiting. The
 * first three work on a match that has been brought to "GameTime" before the clock counts, and
 * `BareCall` is the yardstick for `MoveEvent`.
 */
#include "bench/Heap.h"
#include "bench/Quiet.h"
#include "engine_base/timer/LuaTimer.h"
#include "host/server/PlayerApi.h"

namespace gamelayer::bench {
namespace {

using namespace playtest;

/// Chest survival, just after combat has opened.
struct RunningMatch : Rig {
    explicit RunningMatch(std::int64_t players)
        : Rig(findScenario(scenarios(), "g1001"), quiet(static_cast<int>(players))) {
        // Everybody joins before the clock runs on, so the phase opens with all players in the
        // room.
        for (int joined = 0; joined < players; ++joined) join();
        runUntilPhase("GameTime");
    }
};

void BareCall(benchmark::State& state) {
    RunningMatch match{2};
    bool allowMove = true;
    host::PlayerMoveEvent::Handler handler = [&allowMove](host::PlayerEntity&, const Vector3&) { return allowMove; };
    host::PlayerEntity& body = match.actors().back().body();
    const Vector3 to{1, 64, 1};
    for (auto _ : state) {
        // Makes the compiler treat the handler as unknown in each round; otherwise it could inline
        // the call and leave nothing to measure.
        benchmark::DoNotOptimize(handler);
        benchmark::DoNotOptimize(handler(body, to));
    }
}
BENCHMARK(BareCall);

void MoveEvent(benchmark::State& state) {
    RunningMatch match{state.range(0)};
    host::EventBus& events = match.room().events();
    host::PlayerEntity& body = match.actors().back().body();
    const Vector3 to{1, 64, 1};
    // Read after the match has been set up, so that joining and starting are left out. The counter
    // is the total over all iterations, not a figure per event.
    const std::size_t before = allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(events.raise<host::PlayerMoveEvent>(body, to));
    const std::size_t allocations = allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    checkRun(state, match);
}
BENCHMARK(MoveEvent)->Arg(2)->Arg(100);

void IdleSecond(benchmark::State& state) {
    std::optional<RunningMatch> match;
    for (auto _ : state) {
        // A match that has left the phase is replaced by a new one while the timer is paused. The
        // first iteration takes the same path, as `match` is still empty.
        if (!match || match->phase() != "GameTime") {
            state.PauseTiming();
            match.emplace(state.range(0));
            state.ResumeTiming();
        }
        match->run(1s);
    }
    checkRun(state, *match);
}
BENCHMARK(IdleSecond)->Arg(10)->Arg(100)->Iterations(9000);

void TimerTick(benchmark::State& state) {
    RunningMatch match{2};
    LuaTimer timer{match.room().log(), match.room().guard()};
    // The entries are due in a thousand years, one second apart, so none fires and the figure is
    // the cost of having them wait.
    for (int count = 0; count < state.range(0); ++count) timer.schedule([] {}, std::chrono::years{1000} + count * 1s);
    // One tick outside the measured loop, so that the first tick after scheduling is not counted.
    timer.onTick(100ms);
    for (auto _ : state) timer.onTick(100ms);
}
BENCHMARK(TimerTick)->Arg(100)->Arg(10000);

} // namespace
} // namespace gamelayer::bench
