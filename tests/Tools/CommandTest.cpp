/*
 * Tests the command-line program from outside, by its exit status, its output and its trace files,
 * and the hostile runs also by direct calls to runChaos. The Command fixture runs each line
 * through the shell in a temporary folder and reads back what was written there. Exit status 0
 * stands for a good run, 1 for a breach or an unusable file, and 2 for wrong usage. Many checks
 * compare whole outputs, because a seed has to give the same result each time. The last suite
 * plays each game type with every number of players it allows.
 */
#include <csignal>
#include <map>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Tools/gamelayer/RunChaos.h"
#include "engine_base/util/StringUtil.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer {
namespace {

using namespace playtest;
using namespace testing;

// What one call left behind: its exit status and all it wrote to the two output streams.
struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

/// Runs the command from a folder of its own, far from the sources.
struct Command : Test {
    Outcome shell(const std::string& line) const {
        // The cd makes relative paths in the line, such as a trace name, land in the temporary
        // folder. Each call overwrites the files out and errors, so they are read at once into the
        // Outcome.
        const int status = std::system(fmt::format("cd '{}' && {} >out 2>errors", folder.path(), line).c_str());
        return {WEXITSTATUS(status), written("out"), written("errors")};
    }
    // The quotes keep a program path with spaces in one piece.
    Outcome run(const std::string& arguments) const { return shell("'" GAMELAYER_COMMAND "' " + arguments); }
    std::string written(std::string_view name) const { return readFile(folder.path(name)).value(); }

    test::TempFolder folder;
};

TEST_F(Command, TellsWhatItIsAndWhatItPlays) {
    const Outcome help = run("--help"), version = run("--version"), list = run("list");
    EXPECT_THAT((std::vector{help.status, version.status, list.status}), Each(0));
    EXPECT_THAT(help.out, AllOf(HasSubstr("list"), HasSubstr("run")));
    EXPECT_THAT(run("run --help").out, AllOf(HasSubstr("--seed"), HasSubstr("--chaos")));
    EXPECT_THAT(version.out, MatchesRegex("gamelayer [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_THAT(StringUtil::split(list.out, "\n"),
                AllOf(Contains(StartsWith("g1001   Chest survival")), Contains(StartsWith("g9000 ")),
                      Each(MatchesRegex("g[0-9]+ +[A-Z].*"))));
    // Game types of one mode that play differently are told apart.
    std::set<std::string> descriptions;
    for (const std::string& line : StringUtil::split(list.out, "\n")) {
        // Finds where the description starts: in "g1001   Chest survival" the first space is at 5
        // and the next other character at 8, so the text from 8 on is compared. The insert fails
        // on a description seen before.
        const auto text = line.find_first_not_of(' ', line.find(' '));
        EXPECT_TRUE(descriptions.insert(line.substr(text)).second) << line;
    }
}

TEST_F(Command, ARunEndsWithTheResultOfWhatItSettled) {
    for (const char* gameType : {"g1043", "g3043", "g1044", "g3044", "g1045", "g3045", "g1053"}) {
        const Outcome played = run(fmt::format("run {} --seed 3", gameType));
        EXPECT_EQ(played.status, 0) << gameType << ": " << played.errors;
        EXPECT_THAT(played.out, HasSubstr("\nrank  player           kills  gold  result\n")) << gameType;
        // Somebody has won, with his kills and gold.
        EXPECT_THAT(played.out, ContainsRegex("\n +[0-9]+  [a-z]+ +[0-9]+ +[0-9]+  won\n")) << gameType;
    }
    // A mode without winners ends with this sentence instead of a table.
    EXPECT_THAT(run("run g1014 --seed 3").out, EndsWith(" played; the mode settles nobody.\n"));
}

TEST_F(Command, WrongUsageExitsWith2AndShowsHelp) {
    // Besides unknown words and numbers out of range, some options clash: --runs and --jobs need
    // --chaos, and --trace does not go with more than one run.
    for (const char* arguments :
         {"", "dance", "run", "run g4711", "run g1001 --players 0", "run g1001 --players 17", "run g1001 --seed x",
          "run g1001 --runs 2", "run g1001 --chaos --runs 0", "run g1001 --chaos --runs 2 --trace t",
          "run g1001 --jobs 2", "run g1001 --chaos --jobs 0"}) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_THAT(outcome.errors, HasSubstr("Usage:")) << arguments;
    }
}

TEST_F(Command, ABrokenMapOrAnUnwritableTraceExitsWith1) {
    const test::EditedMap map{"g1000"};
    // Leaves the position with two coordinates instead of three, so that the map fails while it is
    // read.
    map.replace("[0, 64, 0]", "[0, 64]");
    for (const std::string manner : {"run g1000 ", "run g1000 --chaos "}) {
        const Outcome broken = run(manner + "--map " + map.path());
        const Outcome missing = run(manner + "--map nowhere");
        // Uses the built-in map, so only the trace can fail: its folder does not exist.
        const Outcome untraced = run(manner + "--trace nowhere/trace");
        EXPECT_THAT((std::vector{broken.status, missing.status, untraced.status}), Each(1)) << manner;
        EXPECT_THAT(broken.errors, HasSubstr("config.yml:2: initPos: "));
        EXPECT_THAT(missing.errors, HasSubstr("nowhere/config.yml"));
        EXPECT_THAT(untraced.errors, HasSubstr("cannot write nowhere/trace"));
    }
}

TEST_F(Command, TheSameSeedGivesTheSameBytes) {
    for (const std::string manner : {"run g1001", "run g9000 --chaos"}) {
        const Outcome first = run(manner + " --seed 7 --trace first");
        EXPECT_EQ(first.status, 0) << first.errors;
        // Compared inside EXPECT_TRUE, so a difference prints the manner of the run and not two
        // whole outputs.
        EXPECT_TRUE(run(manner + " --seed 7 --trace second").out == first.out) << manner;
        EXPECT_TRUE(written("first") == written("second")) << manner;
        // Another seed has to change the output, or the equality above would prove nothing.
        EXPECT_FALSE(run(manner + " --seed 8").out == first.out) << manner;

        // Gathers the field names of all trace lines. Without this check, two empty traces would
        // pass as equal.
        std::set<std::string> kinds;
        for (const std::string& line : StringUtil::split(written("first"), "\n")) {
            const Value entry = parseJson(line);
            for (const auto& field : members(entry)) kinds.emplace(field.key());
        }
        EXPECT_THAT(kinds, IsSupersetOf({"event", "call", "web"}));
    }
}

TEST_F(Command, ABreachNamesItsRuleAndACommandThatReplaysIt) {
    const test::EditedMap map{"g1000"};
    // The map still loads, and the bad value only fails in a handler during the run, which is what
    // the broken rule reports.
    map.replace("gameTime: 70", "gameTime: long");
    // The apostrophe and the space test the quoting: the replay command has to reach the shell
    // with this name intact.
    folder.copyFrom(map.path(), "Bob's map");

    const Outcome found = run(R"(run g1000 --chaos --seed 5 --runs 3 --players 1 --map "Bob's map")");
    EXPECT_EQ(found.status, 1);
    EXPECT_THAT(found.errors, HasSubstr("seed 5: broken rule: no handler fails"));
    // The replay has to carry the player count too, since another count would play another run.
    EXPECT_THAT(found.errors, EndsWith(" --players 1\n"));

    const std::string_view lead = "replay it with: ";
    // Takes the text from behind the lead to the end of that line, ready to hand to the shell.
    const std::string replay = StringUtil::split(found.errors.substr(found.errors.find(lead) + lead.size()), "\n")[0];
    const Outcome replayed = shell(replay + " --trace trace");
    EXPECT_EQ(replayed.status, 1);
    // The replay reports the very same text, its own replay line included.
    EXPECT_EQ(replayed.errors, found.errors);
    EXPECT_THAT(replayed.out, HasSubstr("BREACH: no handler fails"));
    EXPECT_THAT(written("trace"), HasSubstr("BREACH: no handler fails"));
}

TEST_F(Command, RunsAtOnceAreToldAsOneAfterAnother) {
    // Seed 35 ends with an accepted loss.
    const Outcome alone = run("run g9000 --chaos --seed 34 --runs 3 --jobs 1");
    // An accepted loss is told but is no breach, so the status stays 0.
    EXPECT_EQ(alone.status, 0) << alone.errors;
    EXPECT_EQ(alone.out,
              "seed 35: accepted loss, the stop five seconds after closing: 1 document\n"
              "g9000: no breach in 3 hostile runs from seed 34; 1 with an accepted loss\n");
    // Three seeds on three jobs may end in any order, yet the report has to match that of one job
    // byte for byte.
    const Outcome together = run("run g9000 --chaos --seed 34 --runs 3 --jobs 3");
    EXPECT_EQ(together.status, 0);
    EXPECT_EQ(together.out, alone.out);
    EXPECT_EQ(together.errors, alone.errors);
}

TEST_F(Command, EachRunOfACampaignWorksInAFolderOfItsOwn) {
    // The map-area tool writes its result where it runs, and reads it back: runs side by side must not share it.
    const test::EditedMap map{"g9999"};
    // The copy lets the map be named by a relative path, which has to hold although the runs work
    // in other folders.
    ASSERT_EQ(std::system(fmt::format("cp -r '{}' '{}'", map.path(), folder.path("map")).c_str()), 0);
    const Outcome campaign = run("run g9999 --chaos --runs 16 --jobs 8 --map map");
    EXPECT_EQ(campaign.status, 0) << campaign.errors;
    EXPECT_THAT(campaign.out, HasSubstr("no breach in 16 hostile runs"));
    // The result file must not turn up in the folder where the command was started.
    EXPECT_FALSE(readFile(folder.path("MapAreaConfigResult.csv")));
}

/// The seed that the rig plays, of those below 100: its generator starts from it.
std::uint64_t seedOf(Rig& rig) {
    // Draws from a copy, so the rig's own generator does not move on. The match works only while
    // the rig has drawn nothing yet; 0 means that no seed fitted.
    Random played = rig.random;
    const std::uint64_t first = played.next();
    for (std::uint64_t seed = 1; seed < 100; ++seed) {
        if (Random{seed}.next() == first) return seed;
    }
    return 0;
}

TEST(HostileRuns, TheLowestBreachIsToldWhicheverEndsFirst) {
    Scenario scenario = findScenario(scenarios(), "g1000");
    // Wraps the scenario's own builder, which may be empty, and then plants a fault by seed.
    // Starting at 40 with 8 runs covers the seeds 40 to 47.
    scenario.buildWorld = [build = scenario.buildWorld](Rig& rig) {
        if (build) build(rig);
        switch (seedOf(rig)) {
            case 41: // The lowest breach, and the last to end.
                std::this_thread::sleep_for(300ms);
                // Ends only the process of this run; within the test's own process it would end
                // the tests as well.
                std::_Exit(1);
            case 42: throw std::runtime_error("planted");
            case 43: pause();
        }
    };
    std::map<int, std::string> told;
    for (const int jobs : {1, 4}) {
        const auto began = std::chrono::steady_clock::now();
        internal::CaptureStdout();
        internal::CaptureStderr();
        // The patience of 30 s is longer than the 20 s allowed below, so a campaign that sat out
        // the hang of seed 43 would fail the test.
        EXPECT_EQ(tools::runChaos(scenario, {.seed = 40}, {.runs = 8, .jobs = jobs, .patience = 30s}, "gamelayer"), 1);
        told[jobs] = internal::GetCapturedStdout() + internal::GetCapturedStderr();
        // Nobody waits for the hang of a seed above the breach.
        EXPECT_LT(std::chrono::steady_clock::now() - began, 20s) << jobs;
    }
    EXPECT_EQ(told[1],
              "gamelayer: seed 41: broken rule: no crash and no sanitizer report: exit status 1\n"
              "gamelayer: replay it with: gamelayer run g1000 --chaos --seed 41\n");
    // With four jobs, seed 42 can fail while 41 still sleeps, but the report must name 41 all the
    // same.
    EXPECT_EQ(told[4], told[1]);
}

TEST(HostileRuns, ACrashOrAHangStillNamesTheSeed) {
    // Three ways to end without an exception to catch: a signal that cannot be handled, an exit
    // that skips all cleanup, and a wait without end.
    const std::pair<std::function<void()>, std::string> faults[]{
        {[] { std::raise(SIGKILL); }, "no crash and no sanitizer report: Killed"},
        {[] { std::_Exit(1); }, "no crash and no sanitizer report: exit status 1"},
        {[] { pause(); }, "no hang"},
    };
    for (const auto& [fault, rule] : faults) {
        // The fault is captured by reference, which holds because the table outlives the scenario.
        const Scenario scenario = Playtest::scenarioOf([&strike = fault](server::Room&) { strike(); });
        internal::CaptureStderr();
        // Both seeds fail, and the lower one is to be named. The hang takes the full 2 s of
        // patience to be noticed.
        EXPECT_EQ(tools::runChaos(scenario, {.seed = 40}, {.runs = 2, .patience = 2s}, "gamelayer"), 1);
        EXPECT_THAT(internal::GetCapturedStderr(), AllOf(HasSubstr("seed 40: broken rule: " + rule),
                                                         EndsWith("gamelayer run g1000 --chaos --seed 40\n")));
    }
}

/// Every game type that a mode serves, each with the scenario that plays it.
std::vector<Scenario> everyGameType() {
    std::vector<Scenario> played;
    const std::vector<Scenario> table = scenarios();
    for (const Scenario& scenario : table) {
        // A scenario serving several game types gives one entry for each of them.
        for (const std::string& gameType : scenario.mode.gameTypes) played.push_back(findScenario(table, gameType));
    }
    return played;
}

struct EveryMode : Command, WithParamInterface<Scenario> {};

TEST_P(EveryMode, EndsWellWithAnyNumberOfPlayers) {
    const Scenario& scenario = GetParam();
    // Starts at 0 for a scenario that is played with no players and at 1 otherwise: 8 players give
    // 1. The count serves as the seed too, so three players play seed 3.
    for (int players = std::min(scenario.players, 1); players <= scenario.maxPlayers; ++players) {
        const Outcome outcome =
            run(fmt::format("run {0} --players {1} --seed {1}", scenario.mode.gameTypes[0], players));
        EXPECT_EQ(outcome.status, 0) << players << " players: " << outcome.errors;
    }
}

// Names each test after its first game type. GoogleTest does not accept duplicate names, so this
// has to differ from entry to entry.
INSTANTIATE_TEST_SUITE_P(, EveryMode, ValuesIn(everyGameType()),
                         [](const auto& mode) { return mode.param.mode.gameTypes[0]; });

} // namespace
} // namespace gamelayer
