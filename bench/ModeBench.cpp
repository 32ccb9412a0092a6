#include "bench/ModeBench.h"

#include <optional>

#include "bench/Quiet.h"
#include "playtest/Play.h"

namespace gamelayer::bench {
namespace {

using namespace playtest;

/// A whole match as `gamelayer run` plays it: the mode's own map, its usual number of players and its script.
void wholeMatch(benchmark::State& state, const Scenario& scenario) {
    double matchSeconds = 0;
    for (auto _ : state) {
        Rig rig{scenario, quiet(scenario.maxPlayers)};
        if (!rig.hasStarted() || !play(rig, scenario, scenario.players)) {
            state.SkipWithError(rig.hasStarted() ? "the match did not end" : "the mode did not start");
            break;
        }
        matchSeconds += std::chrono::duration<double>{rig.scheduler.elapsed()}.count();
        checkRun(state, rig);
    }
    state.counters["realtime"] = {matchSeconds, benchmark::Counter::kIsRate};
}

/// As many players as the mode takes, logged in as the script would shape them, who then do nothing.
struct IdleRoom : Rig {
    explicit IdleRoom(const Scenario& scenario) : Rig(scenario, quiet(scenario.maxPlayers)) {
        const std::unique_ptr<Script> script = scenario.makeScript ? scenario.makeScript(*this) : nullptr;
        for (int index = 0; index < scenario.maxPlayers; ++index) {
            standin::User user = newUser();
            if (script) script->describe(user, index);
            join(user);
        }
    }
};

constexpr int idleSeconds = 9000;

/// A stretch of seconds of a full room whose players do nothing, as the counts of seconds after which it had entered
/// the phase and after which it was last in it. The seconds between start and end in that phase.
struct Stretch {
    std::string phase;
    int entered = 0;
    int last = 0;

    int length() const { return last - entered; }
};

/// The longest stretch of one phase, the earliest of equals, as far as the benchmark needs it.
Stretch steadyStretch(const Scenario& scenario) {
    constexpr int longestMatch = 4 * 3600;
    IdleRoom room{scenario};
    Stretch longest;
    Stretch current;
    for (int second = 1; second <= longestMatch && !room.hasStopped() && current.length() < idleSeconds; ++second) {
        room.run(1s);
        if (second == 1 || room.phase() != current.phase) {
            current = {std::string{room.phase()}, second, second};
        } else {
            current.last = second;
        }
        if (second == 1 || current.length() > longest.length()) longest = current;
    }
    return longest;
}

/// One second of the virtual clock in a full room, in the phase that it holds longest when nobody acts. Only the
/// seconds that begin and end in that phase count: the match's start and end are not idling.
void idleSecond(benchmark::State& state, const Scenario& scenario) {
    const Stretch steady = steadyStretch(scenario);
    std::optional<IdleRoom> room;
    int secondsLeft = 0;
    for (auto _ : state) {
        if (secondsLeft == 0) {
            state.PauseTiming();
            room.emplace(scenario);
            for (int second = 0; second < steady.entered; ++second) room->run(1s);
            if (room->phase() != steady.phase) state.SkipWithError("the room did not idle as before");
            secondsLeft = std::max(steady.length(), 1);
            state.ResumeTiming();
        }
        room->run(1s);
        --secondsLeft;
    }
    checkRun(state, *room);
    state.counters["players"] = scenario.maxPlayers;
    if (!steady.phase.empty()) state.SetLabel(steady.phase);
}

} // namespace

void registerEveryMode() {
    const std::vector<Scenario> table = scenarios();
    std::vector<Scenario> modes;
    for (const Scenario& scenario : table) {
        for (const std::string& gameType : scenario.mode.gameTypes) modes.push_back(findScenario(table, gameType));
    }
    for (const Scenario& mode : modes) {
        const std::string name = "WholeMatch/" + mode.mode.gameTypes.at(0);
        benchmark::RegisterBenchmark(name.c_str(), wholeMatch, mode)->Unit(benchmark::kMillisecond);
    }
    for (const Scenario& mode : modes) {
        const std::string name = "IdleSecond/" + mode.mode.gameTypes.at(0);
        benchmark::RegisterBenchmark(name.c_str(), idleSecond, mode)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(idleSeconds);
    }
}

} // namespace gamelayer::bench
