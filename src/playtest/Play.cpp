/*
 * Drives a match second by second: the rig's clock runs first, then the script acts between its
 * two sidelines, until the server stops or the time is up.
 */
#include "playtest/Play.h"

namespace gamelayer::playtest {

bool play(Rig& rig, const Scenario& scenario, int players, const Sidelines& sidelines) {
    constexpr int longestMatch = 4 * 3600;
    const std::unique_ptr<Script> script = scenario.makeScript ? scenario.makeScript(rig) : nullptr;
    for (int index = 0; index < players; ++index) {
        standin::User user = rig.newUser();
        if (script) script->describe(user, index);
        rig.join(user);
    }

    for (int second = 1; second <= scenario.seconds.value_or(longestMatch); ++second) {
        rig.run(1s);
        // Checked before the script acts, so that it moves nobody on a stopped server.
        if (rig.hasStopped()) return true;
        if (sidelines.beforeScript) sidelines.beforeScript();
        if (script) script->onSecond(second);
        if (sidelines.afterScript) sidelines.afterScript();
    }
    if (!scenario.seconds) return false;
    // Loops over a copy, which stays valid whatever leaving sets off.
    for (const Actor& actor : std::vector{rig.actors()}) actor.leave();
    // Their last reports and saves go out with the next ticks.
    rig.run(2s);
    return true;
}

} // namespace gamelayer::playtest
