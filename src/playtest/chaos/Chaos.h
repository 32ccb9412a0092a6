#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "playtest/Play.h"
#include "playtest/chaos/DocumentCheck.h"
#include "playtest/chaos/HandlerCheck.h"
#include "playtest/chaos/HostileClients.h"
#include "playtest/chaos/HostilePlatform.h"
#include "playtest/chaos/HostilePlayers.h"
#include "playtest/chaos/OrderCheck.h"
#include "playtest/chaos/SettlementCheck.h"

namespace gamelayer::playtest {

struct ChaosOptions {
    /// The map's folder; the mode's own if empty.
    std::string map;
    std::uint64_t seed = 1;
    /// How many the script starts with. The seed chooses unless it is given.
    std::optional<int> players;
    /// Sees the whole trace, from game init on.
    standin::Trace::Observer onTrace;
};

/// One run of any mode in which, beside the mode's script, players, clients and the platform do their worst for a
/// while, and the checks watch. The seed decides everything.
class Chaos {
public:
    /// The scenario must outlive it.
    Chaos(const Scenario& playedScenario, const ChaosOptions& options);
    Chaos(const Chaos&) = delete;
    Chaos& operator=(const Chaos&) = delete;
    ~Chaos();

    /// Plays the run to its end, once.
    const Verdict& play(const Sidelines& sidelines = {});
    Rig& rig() { return ownRig; }

private:
    RigOptions rigOptions(const ChaosOptions& options);
    void onRoundStart();
    void everySecond();
    void strike();
    void windDown();

    const Scenario& scenario;
    Random random;
    /// How long the hostility lasts.
    const std::chrono::seconds span;
    const int players;
    /// Strikes a second.
    const double playerRate;
    const double clientRate;

    const std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    HostilePlatform platform{stage->platform, random.fork(), span};
    Rig ownRig;
    HostilePlayers hostilePlayers{ownRig, scenario, random.fork()};
    HostileClients hostileClients{ownRig, random.fork()};

    Verdict verdict{ownRig};
    SaveWatch saves{ownRig};
    HandlerCheck handlers{ownRig, verdict};
    SettlementCheck settlements{ownRig, verdict, scenario.paysDeparted};
    DocumentCheck documents{ownRig, saves, verdict};
    OrderCheck orders{ownRig, saves, verdict};

    bool hasBegun = false;
    bool isOver = false;
};

} // namespace gamelayer::playtest
