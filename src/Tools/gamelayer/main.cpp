// The `gamelayer` command: how the layer runs where there is no engine.

#include <algorithm>
#include <iostream>
#include <limits>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Tools/gamelayer/RunChaos.h"

namespace {

using namespace gamelayer;

// Exit code for a command line that does not parse or fails the checks of the run callback; an
// exception that reaches main gives 1 instead.
constexpr int wrongUsage = 2;

// Prints one line per game type, not per scenario, so a mode that goes by several types appears
// once for each.
int listModes() {
    for (const playtest::Scenario& scenario : playtest::scenarios()) {
        for (const std::string& gameType : scenario.mode.gameTypes) {
            std::cout << fmt::format("{:<8}{}\n", gameType, scenario.mode.descriptionOf(gameType));
        }
    }
    return 0;
}

// Parses first and dispatches after. The callback of the run subcommand captures these locals by
// reference and fills in the scenario during the parse, so by the time anything is played the
// options have been checked.
int runCommand(int argc, char** argv) {
    CLI::App app{"Plays the game modes of gamelayer on a stand-in host, on a virtual clock.", "gamelayer"};
    app.set_version_flag("--version", "gamelayer " GAMELAYER_VERSION);
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);
    const CLI::App* list = app.add_subcommand("list", "List the modes.");

    std::string gameType;
    tools::RunOptions options;
    // hardware_concurrency may return 0 when the number of cores is unknown; the max keeps the
    // default within the range that --jobs accepts.
    tools::ChaosRuns runs{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U))};
    playtest::Scenario scenario;
    CLI::App* run = app.add_subcommand("run", "Play one room with scripted players and tell what happens.");
    run->add_option("GAME_TYPE", gameType, "The mode; see 'gamelayer list'.")->required();
    run->add_option("--map", options.map, "The map's folder, in place of the mode's own.")->type_name("DIR");
    run->add_option("--players", options.players, "How many players join.")->type_name("N");
    run->add_option("--seed", options.seed, "The same seed gives the same run.")->type_name("S")->capture_default_str();
    run->add_option("--trace", options.traceFile, "Write every event, host call and web request as JSON Lines.")
        ->type_name("FILE");
    CLI::Option* chaos = run->add_flag("--chaos")->description(
        "Let players, clients and the platform do their worst, and check that nothing breaks.");
    // Because of needs, giving --runs or --jobs without --chaos is a parse error.
    run->add_option("--runs", runs.runs, "Play so many hostile runs, from the seed on.")
        ->type_name("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->needs(chaos);
    run->add_option("--jobs", runs.jobs, "Play so many hostile runs at once; by default as many as there are cores.")
        ->type_name("J")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->needs(chaos);
    // Runs inside app.parse, so a ValidationError thrown here ends like the parser's own errors,
    // with wrongUsage.
    run->callback([&] {
        if (runs.runs > 1 && !options.traceFile.empty()) throw CLI::ValidationError("--trace", "takes a single run");
        try {
            scenario = playtest::findScenario(playtest::scenarios(), gameType);
        } catch (const UsageError& error) {
            // UsageError is no CLI::ParseError; left as it is, it would pass the catch below and
            // end in main with 1.
            throw CLI::ValidationError(std::string{error.what()} + "; see 'gamelayer list'");
        }
        // Nobody need join a scenario that is set up for 0 players; any other needs one. With 4
        // players and a maxPlayers of 8, --players takes 1 to 8.
        const int fewest = std::min(scenario.players, 1);
        if (options.players && (*options.players < fewest || *options.players > scenario.maxPlayers)) {
            throw CLI::ValidationError("--players",
                                       fmt::format("{} takes {} to {}", gameType, fewest, scenario.maxPlayers));
        }
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive here as exceptions too, with exit code 0. The library's
        // various error codes all become wrongUsage.
        return app.exit(error) == 0 ? 0 : wrongUsage;
    }
    // Exactly one subcommand is required, so past this line it was run, and the scenario is set.
    if (list->parsed()) return listModes();
    if (*chaos) return tools::runChaos(scenario, options, runs, argv[0]);
    return tools::run(scenario, options, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return runCommand(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "gamelayer: " << error.what() << '\n';
        return 1;
    }
}
