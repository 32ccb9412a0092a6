#include "playtest/chaos/Chaos.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine_server/RewardManager.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::playtest {
namespace {

/// Some runs are calm before their match begins, and others never.
constexpr std::array spans{20s, 60s, 120s, 240s, 400s};
constexpr std::array playerRates{0.05, 0.15, 0.4, 1.0};
constexpr std::array clientRates{0.1, 0.5, 1.0};

int choosePlayers(const Scenario& scenario, Random& random) {
    const int fewest = std::min(scenario.players, 1);
    return random.chance(0.6) ? scenario.players : random.between(fewest, scenario.maxPlayers);
}

} // namespace

Chaos::Chaos(const Scenario& playedScenario, const ChaosOptions& options)
    : scenario(playedScenario),
      // Apart from the generators of script and room, which start from the seed itself.
      random(~options.seed),
      span(random.pick(spans)),
      players(options.players.value_or(choosePlayers(scenario, random))),
      playerRate(random.pick(playerRates)),
      clientRate(random.pick(clientRates)),
      ownRig(scenario, rigOptions(options)) {
    ownRig.room().rewardManager().roundStartEvent.registerCallBack([this] { onRoundStart(); });
    // Only where the layer keeps boards, so that the runs of other modes stay as they were.
    const standin::Link& link = *ownRig.host.link;
    if (link.hears<host::ZScoreFromRedisDBEvent>() || link.hears<host::ZRangeFromRedisDBEvent>()) {
        platform.troubleSortedSets(random.fork());
    }
}

Chaos::~Chaos() {
    // The rig outlives the observers of its trace.
    stage->trace.setEnabled(false);
}

RigOptions Chaos::rigOptions(const ChaosOptions& options) {
    if (options.onTrace) stage->trace.observe(options.onTrace);
    RigOptions chosen{.map = options.map, .seed = options.seed, .stage = stage};
    if (random.chance(0.2)) chosen.maxPlayers = std::max(players, scenario.players);
    chosen.prepare = [this](Rig& rig) {
        rig.host.link->nestsEvents = random.chance(0.5);
        rig.host.enablesAnalytics = random.chance(0.8);
        rig.config.isChina = random.chance(0.3);
        // On a test build every user is a GM.
        if (random.chance(0.3)) rig.host.engineInfo.version = host::EngineApi::firstTestVersion;
        rig.narrate(fmt::format("hostile for up to {} s; deaths and currency events are {}", span.count(),
                                rig.host.link->nestsEvents ? "raised inside the call" : "queued"));
    };
    return chosen;
}

void Chaos::onRoundStart() {
    hasBegun = true;
    if (scenario.playsRounds) settlements.onRoundStart();
}

const Verdict& Chaos::play(const Sidelines& sidelines) {
    const auto afterScript = [&] {
        everySecond();
        if (sidelines.afterScript) sidelines.afterScript();
    };
    if (ownRig.hasStarted()) {
        if (!playtest::play(ownRig, scenario, players, {sidelines.beforeScript, afterScript})) {
            verdict.breach(Rule::reachesStop, fmt::format("the room stays in phase \"{}\"", ownRig.phase()));
        }
        windDown();
    }
    handlers.look();
    documents.finish();
    orders.finish();
    ownRig.settle();
    return verdict;
}

void Chaos::everySecond() {
    handlers.look();
    const auto elapsed = ownRig.scheduler.elapsed();
    if (elapsed < span) {
        // Half of them fall on a tick, where they meet what the layer does there.
        const auto delay = random.chance(0.5) ? random.between(1, 1000) : 100 * random.between(0, 10);
        ownRig.scheduler.after(std::chrono::milliseconds{delay}, [this] { strike(); });
    } else if (!hasBegun && elapsed % 10s == 0s && std::ranges::count_if(ownRig.actors(), [](const Actor& actor) {
                                                       return actor.isConnected() && !actor.isWatcher();
                                                   }) < scenario.players) {
        // A room may wait for players for ever. It gets them, so that every run must reach the stop; those who stay
        // to watch are no players. The room deals them to teams 1 and 2 in turn, as a two-team room would.
        ownRig.joinTeam(1 + static_cast<int>(ownRig.actors().size() % 2));
    }
}

/// Runs as one piece of queued work, so that what a deed sets off, such as a logout, has not happened by the next.
void Chaos::strike() {
    if (isOver || ownRig.hasStopped()) return;
    const bool playersAct = random.chance(playerRate), clientsAct = random.chance(clientRate);
    do {
        if (playersAct) hostilePlayers.act();
        if (clientsAct) hostileClients.act();
    } while (random.chance(0.4));
}

/// Gives what is under way the time to arrive, and a room that still runs the time to store all that it holds.
void Chaos::windDown() {
    constexpr auto longestFlushWait = 61s;
    isOver = true;
    platform.recover();
    ownRig.run(HostilePlatform::longestDelay);
    if (ownRig.hasStopped()) return;
    for (const auto& connection : ownRig.host.connections()) connection->close();
    ownRig.run(2 * longestFlushWait);
}

} // namespace gamelayer::playtest
