#include "Tools/gamelayer/RunChaos.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <fmt/core.h>
#include <unistd.h>

#include "Tools/gamelayer/Watchdog.h"
#include "engine_base/util/StringUtil.h"
#include "playtest/Narrator.h"
#include "playtest/chaos/Chaos.h"

namespace gamelayer::tools {
namespace {

using namespace playtest;

/// The exit status of one run's process. A sanitizer ends it with none of these.
enum Outcome { Clean = 0, AcceptedLoss = 90, Failed = 91 };

/// A line on a terminal that is written over and over. Elsewhere it shows nothing.
void showProgress(std::string_view text) {
    if (isatty(STDERR_FILENO)) std::cerr << "\r\033[K" << text << std::flush;
}

std::string complaint(std::uint64_t seed, std::string_view text) {
    return fmt::format("gamelayer: seed {}: {}\n", seed, text);
}

void complain(std::uint64_t seed, std::string_view text) {
    showProgress("");
    std::cerr << complaint(seed, text);
}

std::string forShell(std::string_view word) {
    const bool isPlain = word.find_first_of(" \t\n\"'\\$`&|;<>()*?[]{}#~!") == std::string_view::npos;
    return isPlain ? std::string{word} : "'" + StringUtil::replaceAll(word, "'", "'\\''") + "'";
}

std::string replayCommand(std::string_view program, const Scenario& scenario, const RunOptions& options) {
    std::string command =
        fmt::format("{} run {} --chaos --seed {}", forShell(program), scenario.mode.gameTypes.at(0), options.seed);
    if (!options.map.empty()) command += " --map " + forShell(options.map);
    if (options.players) command += fmt::format(" --players {}", *options.players);
    return command;
}

Outcome report(const Verdict& verdict, std::uint64_t seed) {
    for (const std::string_view loss : {Loss::failedCycles, Loss::stop}) {
        const auto count = std::ranges::count(verdict.losses(), loss, &Finding::what);
        if (count == 0) continue;
        showProgress("");
        std::cout << fmt::format("seed {}: accepted loss, {}: {} document{}\n", seed, loss, count,
                                 count > 1 ? "s" : "");
    }
    for (const Finding& breach : verdict.breaches()) complain(seed, "broken rule: " + breach.text());
    if (!verdict.breaches().empty()) return Failed;
    return verdict.losses().empty() ? Clean : AcceptedLoss;
}

/// Story and trace are written as they come, so that they lead up to a crash.
Outcome playOnce(const Scenario& scenario, const RunOptions& options, bool isTold) {
    std::cout << std::unitbuf;
    ChaosOptions chosen{.map = options.map, .seed = options.seed, .players = options.players};
    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile);
        chosen.onTrace = [&](const standin::TraceEntry& entry) { trace << entry.toJsonLine() << std::endl; };
    }

    Chaos chaos{scenario, chosen};
    Narrator narrator{chaos.rig(), std::cout};
    const Sidelines telling{[&] { narrator.afterTicks(); }, [&] { narrator.afterPlayers(); }};
    const Verdict& verdict = chaos.play(isTold ? telling : Sidelines{});
    if (isTold) narrator.afterPlayers();
    const Outcome outcome = report(verdict, options.seed);
    if (!trace) throw std::runtime_error("cannot write " + options.traceFile);
    return outcome;
}

/// The work of a run's own process.
std::function<int()> workOf(const Scenario& scenario, const RunOptions& options, bool isTold) {
    return [&scenario, options, isTold]() -> int {
        try {
            return playOnce(scenario, options, isTold);
        } catch (const std::exception& error) {
            complain(options.seed, error.what());
            return Failed;
        }
    };
}

/// The outcome of a run's process, and the complaint of one that ended without telling it.
std::pair<Outcome, std::string> judge(const Ending& ending, std::uint64_t seed, std::chrono::seconds patience) {
    const auto [kind, number] = ending;
    if (kind == Ending::Kind::Exited && (number == Clean || number == AcceptedLoss || number == Failed)) {
        return {static_cast<Outcome>(number), ""};
    }
    const std::string how = kind == Ending::Kind::Hung     ? fmt::format("no end after {} s", patience.count())
                            : kind == Ending::Kind::Killed ? strsignal(number)
                                                           : fmt::format("exit status {}", number);
    return {Failed, complaint(seed, fmt::format("broken rule: {}: {}",
                                                kind == Ending::Kind::Hung ? Rule::noHang : Rule::noCrash, how))};
}

int playOne(const Scenario& scenario, const RunOptions& options, std::string_view program,
            std::chrono::seconds patience) {
    const auto [outcome, text] = judge(runWatched(workOf(scenario, options, true), patience), options.seed, patience);
    std::cerr << text;
    if (outcome == Failed) {
        std::cerr << "gamelayer: replay it with: " << replayCommand(program, scenario, options) << '\n';
        return 1;
    }
    std::cout << fmt::format("{}: no breach in 1 hostile run from seed {}; {} with an accepted loss\n",
                             scenario.mode.gameTypes.at(0), options.seed, outcome == AcceptedLoss ? 1 : 0);
    return 0;
}

/// What a run that has ended has to tell.
struct Told {
    Outcome outcome;
    std::string out;
    std::string errors;
};

/// Runs that ended ahead of the next one to be told wait for it; so many at most, while one of them hangs.
constexpr std::uint64_t mostAhead = 4096;

/// Each run is told when those of lower seeds have been, so that the order of its ending does not show.
int playMany(const Scenario& scenario, const RunOptions& given, const ChaosRuns& campaign, std::string_view program) {
    const std::string& gameType = scenario.mode.gameTypes.at(0);
    // Each run works in a folder of its own, so a map is named in full, in the runs and in their replay.
    RunOptions options = given;
    if (!options.map.empty()) options.map = std::filesystem::absolute(options.map).string();
    const auto runs = static_cast<std::uint64_t>(campaign.runs);
    const auto jobs = static_cast<std::size_t>(std::max(campaign.jobs, 1));
    const auto optionsOf = [&](std::uint64_t run) {
        RunOptions chosen = options;
        chosen.seed += run;
        return chosen;
    };

    Watchdog watchdog{campaign.patience};
    std::map<std::uint64_t, Told> ended;
    std::uint64_t started = 0, told = 0;
    // The lowest run known to break a rule: none above it is started or told.
    std::uint64_t last = runs;
    int withLosses = 0;
    while (told < runs) {
        while (watchdog.running() < jobs && started < last && started < told + mostAhead) {
            watchdog.start(started, workOf(scenario, optionsOf(started), false));
            ++started;
        }
        showProgress(fmt::format("{}: run {} of {}, seed {} ", gameType, told + 1, runs, options.seed + told));

        Watchdog::Result result = watchdog.next();
        auto [outcome, text] = judge(result.ending, options.seed + result.id, campaign.patience);
        if (outcome == Failed && result.id < last) {
            last = result.id;
            watchdog.stopAbove(last);
        }
        ended.emplace(result.id, Told{outcome, std::move(result.out), std::move(result.errors) + text});

        for (auto next = ended.find(told); next != ended.end(); next = ended.find(told)) {
            const Told& run = next->second;
            if (!run.out.empty() || !run.errors.empty()) showProgress("");
            std::cout << run.out << std::flush;
            std::cerr << run.errors;
            if (run.outcome == Failed) {
                std::cerr << "gamelayer: replay it with: " << replayCommand(program, scenario, optionsOf(told)) << '\n';
                return 1;
            }
            if (run.outcome == AcceptedLoss) ++withLosses;
            ended.erase(next);
            ++told;
        }
    }
    showProgress("");
    std::cout << fmt::format("{}: no breach in {} hostile runs from seed {}; {} with an accepted loss\n", gameType,
                             runs, options.seed, withLosses);
    return 0;
}

} // namespace

int runChaos(const Scenario& scenario, const RunOptions& options, const ChaosRuns& runs, std::string_view program) {
    return runs.runs == 1 ? playOne(scenario, options, program, runs.patience)
                          : playMany(scenario, options, runs, program);
}

} // namespace gamelayer::tools
