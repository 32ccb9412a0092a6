/*
 * Plays a scenario on a rig while a narrator writes the story, then gathers the faults and turns
 * them into an exit status. A rig that did not start skips the play, but its faults and trace are
 * still written.
 */
#include "Tools/gamelayer/Run.h"

#include <fstream>

#include "playtest/Narrator.h"
#include "playtest/Play.h"

namespace gamelayer::tools {
namespace {

bool writeTrace(const standin::Trace& trace, const std::string& path) {
    std::ofstream file{path};
    for (const standin::TraceEntry& entry : trace.entries()) file << entry.toJsonLine() << '\n';
    // Closed before the check, because a full disk may show only when the buffered rest is
    // flushed.
    file.close();
    return file.good();
}

} // namespace

int run(const playtest::Scenario& scenario, const RunOptions& options, std::ostream& out, std::ostream& errors) {
    playtest::Rig rig{scenario, {.map = options.map, .seed = options.seed}};
    bool hasEnded = true;
    if (rig.hasStarted()) {
        playtest::Narrator narrator{rig, out};
        hasEnded =
            play(rig, scenario, options.players.value_or(scenario.players),
                 {.beforeScript = [&] { narrator.afterTicks(); }, .afterScript = [&] { narrator.afterPlayers(); }});
        narrator.afterPlayers();
        narrator.printResult();
    }

    std::vector<std::string> faults = rig.faults();
    // Added to the rig's own faults, so an unfinished match alone is enough for status 1.
    if (!hasEnded) faults.emplace_back("the match did not end");
    if (!options.traceFile.empty() && !writeTrace(rig.trace, options.traceFile)) {
        faults.push_back("cannot write " + options.traceFile);
    }
    for (const std::string& fault : faults) errors << "gamelayer: " << fault << '\n';
    return rig.hasStarted() && faults.empty() ? 0 : 1;
}

} // namespace gamelayer::tools
