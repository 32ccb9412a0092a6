#include "playtest/Scenario.h"

#include <map>

#include <fmt/core.h>

#include "Game/common/playtest/Pickups.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "host/server/DroppedItems.h"
#include "playtest/Rig.h"

namespace gamelayer::g1021 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

constexpr int feather = 288;
constexpr int potionItem = 373;
constexpr int lava = 11;

/// The course: a strip of grass along x, with a pool of lava on its left half between the second and the third
/// checkpoint.
void buildCourse(Rig& rig) {
    rig.host.world->build({-6, 63, -8}, {40, 63, 4}, {BlockID::GRASS});
    rig.host.world->build({22, 63, -4}, {24, 63, -1}, {lava});
}

/// Racers buy feathers while they wait, try to leave the start area in the countdown, and then run the course two
/// blocks a second: most keep to the middle, some stray into the lava, everybody grabs the potion when passing it, and
/// the tunnel at the end brings them back for another lap.
class Race final : public Script {
public:
    explicit Race(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int) override {
        const std::string_view stage = rig.phase();
        for (const Actor& actor : rig.standing()) {
            if (stage == "Wait") shop(actor);
            if (stage == "Ready") leaveStart(actor);
            if (stage == "Start") run(actor);
        }
    }

private:
    void shop(const Actor& actor) {
        if (!rig.random.chance(0.1)) return;
        if (const auto bought = actor.buyGoods(1, feather); bought.isAllowed && bought.isAddGoods) {
            actor.body().give({.id = feather, .meta = 0, .num = 5});
            rig.narrate(fmt::format("{} buys feathers", actor.name()));
        }
    }

    void leaveStart(const Actor& actor) {
        if (!rig.random.chance(0.2)) return;
        const bool allowed = actor.move({0, 64, 6});
        rig.narrate(fmt::format("{} tries to leave the start area: {}", actor.name(), allowed ? "allowed" : "held"));
    }

    void run(const Actor& actor) {
        const Vector3 at = actor.position();
        // A stray one walks on the left, where the lava lies.
        const double z = rig.random.chance(0.1) ? -2 : 0;
        actor.move({at.x + 2, 64, z});
        if (const auto potion = Pickups::find(rig, potionItem);
            potion && std::abs(potion->position.x - actor.position().x) < 3 && actor.isStanding()) {
            if (Pickups::pickUp(rig, actor, *potion)) {
                actor.raise<host::PlayerPickupItemEndEvent>(potionItem, 1);
                rig.narrate(fmt::format("{} drinks the potion", actor.name()));
            }
        }
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1021",
            .players = 3,
            .maxPlayers = 4,
            // Two rounds and the start of a third.
            .seconds = 150,
            .buildWorld = buildCourse,
            .makeScript = makeScript<Race>,
            .playsRounds = true};
}

} // namespace gamelayer::g1021
