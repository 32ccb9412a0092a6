#include "bench/ModeBench.h"

#include <map>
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

/// The phase in which a full room whose players do nothing spends the most seconds; the earliest of equals.
std::string steadyPhase(const Scenario& scenario) {
    constexpr int longestMatch = 4 * 3600;
    IdleRoom room{scenario};
    std::vector<std::string> order;
    std::map<std::string, int, std::less<>> seconds;
    for (int second = 0; second < scenario.seconds.value_or(longestMatch) && !room.hasStopped(); ++second) {
        room.run(1s);
        const std::string phase{room.phase()};
        if (seconds[phase]++ == 0) order.push_back(phase);
    }
    std::string steadiest = order.empty() ? std::string{} : order.front();
    for (const std::string& phase : order) {
        if (seconds[phase] > seconds[steadiest]) steadiest = phase;
    }
    return steadiest;
}

/// One second of the virtual clock in a full room, taken in its steady phase; a new room comes when it leaves it.
void idleSecond(benchmark::State& state, const Scenario& scenario) {
    const std::string steady = steadyPhase(scenario);
    std::optional<IdleRoom> room;
    for (auto _ : state) {
        if (!room || room->phase() != steady || room->hasStopped()) {
            state.PauseTiming();
            room.emplace(scenario);
            room->runUntilPhase(steady);
            state.ResumeTiming();
        }
        room->run(1s);
    }
    checkRun(state, *room);
    state.counters["players"] = scenario.maxPlayers;
    if (!steady.empty()) state.SetLabel(steady);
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
        benchmark::RegisterBenchmark(name.c_str(), idleSecond, mode)->Unit(benchmark::kMicrosecond)->Iterations(9000);
    }
}

} // namespace gamelayer::bench
