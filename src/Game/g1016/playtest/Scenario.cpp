#include "playtest/Scenario.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "host/server/AircraftApi.h"
#include "playtest/Rig.h"

namespace gamelayer::g1016 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The ground of the whole map, on which the drops come to rest.
void buildGround(Rig& rig) {
    rig.host.world->build({-40, 63, -40}, {40, 63, 40}, {BlockID::GRASS});
}

/// The aircraft flies its line, and everybody jumps over the landing box. Then they loot, fight, and follow the safe
/// area, though now and then one of them strays into the poison. Air drops lie where the chests are, so they are
/// looted too.
class Royale final : public Script {
public:
    explicit Royale(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        if (rig.phase() != "Running") return;
        if (!hasLanded) return fly();
        if (second % 5 == 0) followSafeArea();
        if (second % 3 == 0) Brawl::lootAChest(rig);
        // They fight now and then while the zone shrinks, and in earnest once the last drop has fallen.
        const bool isFinalZone = rig.calls("addAirDrop").size() >= 4;
        if (isFinalZone ? second % 5 == 0 : second % 60 == 0 && rig.standing().size() > 2) Brawl::killSomebody(rig);
        if (second % 13 == 0) buyCoins();
    }

private:
    void fly() {
        const auto flights = rig.calls("tryAllPlayerTakeAircraft");
        if (flights.empty()) return;
        const Vector3 start = flights.front()[0].vector3(), end = flights.front()[1].vector3();
        const double speed = flights.front()[2].number();
        const double length = VectorUtil::distance(start, end);
        const double share = length > 0 ? std::min(1.0, speed * ++flightSeconds / length) : 1.0;
        const Vector3 at{start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share,
                         start.z + (end.z - start.z) * share};
        rig.raise<host::AircraftMoveEvent>(EntityId{0}, at);
        // Whoever is still on board at the end of the line falls off there.
        if (rig.calls("tryAllPlayerOffAircraft").empty() && share < 1) return;
        hasLanded = true;
        rig.narrate("everybody is off the aircraft");
        followSafeArea();
    }

    void followSafeArea() {
        const auto shown = rig.calls("setPoisonCircleRange");
        const Vector3 low = shown.empty() ? Vector3{-30, 64, -30} : shown.back()[0].vector3();
        const Vector3 high = shown.empty() ? Vector3{30, 64, 30} : shown.back()[1].vector3();
        for (const Actor& actor : rig.standing()) {
            if (rig.random.chance(0.1)) {
                actor.move({45, 64, 45});
                rig.narrate(actor.name() + " strays into the poison");
                continue;
            }
            actor.move({low.x + rig.random.fraction() * (high.x - low.x), 64,
                        low.z + rig.random.fraction() * (high.z - low.z)});
        }
    }

    void buyCoins() {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& buyer = rig.random.pick(standing);
        const auto bought = buyer.buyCommodity(1, 10000, 5);
        rig.narrate(fmt::format("{} buys coins: {}", buyer.name(), bought.isAllowed && !bought.isAddGoods));
    }

    Rig& rig;
    int flightSeconds = 0;
    bool hasLanded = false;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1016",
            .players = 4,
            .maxPlayers = 8,
            .buildWorld = buildGround,
            .makeScript = makeScript<Royale>};
}

} // namespace gamelayer::g1016
