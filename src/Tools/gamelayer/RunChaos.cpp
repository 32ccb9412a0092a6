#include "Tools/gamelayer/RunChaos.h"

#include <cstring>
#include <fstream>
#include <iostream>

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

void complain(std::uint64_t seed, std::string_view text) {
    showProgress("");
    std::cerr << fmt::format("gamelayer: seed {}: {}\n", seed, text);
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

Outcome playWatched(const Scenario& scenario, const RunOptions& options, bool isTold, std::chrono::seconds patience) {
    const auto work = [&]() -> int {
        try {
            return playOnce(scenario, options, isTold);
        } catch (const std::exception& error) {
            complain(options.seed, error.what());
            return Failed;
        }
    };
    const auto [kind, number] = runWatched(work, patience);
    if (kind == Ending::Kind::Exited && (number == Clean || number == AcceptedLoss || number == Failed)) {
        return static_cast<Outcome>(number);
    }
    const std::string how = kind == Ending::Kind::Hung     ? fmt::format("no end after {} s", patience.count())
                            : kind == Ending::Kind::Killed ? strsignal(number)
                                                           : fmt::format("exit status {}", number);
    complain(options.seed,
             fmt::format("broken rule: {}: {}", kind == Ending::Kind::Hung ? Rule::noHang : Rule::noCrash, how));
    return Failed;
}

} // namespace

int runChaos(const Scenario& scenario, const RunOptions& options, int runs, std::string_view program,
             std::chrono::seconds patience) {
    const std::string& gameType = scenario.mode.gameTypes.at(0);
    int withLosses = 0;
    RunOptions current = options;
    for (int run = 1; run <= runs; ++run, ++current.seed) {
        if (runs > 1) showProgress(fmt::format("{}: run {} of {}, seed {} ", gameType, run, runs, current.seed));
        const Outcome outcome = playWatched(scenario, current, runs == 1, patience);
        if (outcome == Failed) {
            std::cerr << "gamelayer: replay it with: " << replayCommand(program, scenario, current) << '\n';
            return 1;
        }
        if (outcome == AcceptedLoss) ++withLosses;
    }
    showProgress("");
    std::cout << fmt::format("{}: no breach in {} hostile run{} from seed {}; {} with an accepted loss\n", gameType,
                             runs, runs > 1 ? "s" : "", options.seed, withLosses);
    return 0;
}

} // namespace gamelayer::tools
