// How the mode is played without an engine, by `gamelayer run` and by tests.

#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "host/server/ItemApi.h"
#include "host/server/TolvrinPanelApi.h"
#include "host/server/WorldBlocks.h"
#include "playtest/Rig.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"

namespace gamelayer::g1035 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

constexpr int weightedPlate = 217;
constexpr int ironBars = 101;
constexpr Vector3i cagedChest{14, 61, 6};
constexpr Vector3i plates[] = {{12, 61, 2}, {16, 61, 2}};
constexpr Vector3i jumpRoomChest{2, 61, 12};
constexpr Vector3i marker{11, 61, 4};
constexpr Vector3 gate{4, 64, 0};

/// The rooms of the map: a floor, stone to break, the caged chest with its plates, and a chest in the jump room.
void buildRooms(Rig& rig) {
    standin::World& world = *rig.host.world;
    world.build({-10, 63, -10}, {40, 63, 40}, {BlockID::GRASS});
    world.build({10, 61, 0}, {18, 61, 0}, {BlockID::STONE});
    world.build({13, 61, 5}, {15, 62, 7}, {ironBars});
    world.setBlock(cagedChest, BlockID::CHEST, 0, 0, true);
    for (const Vector3i& plate : plates) world.setBlock(plate, weightedPlate, 0, 0, true);
    world.setBlock(marker, 48, 0, 0, true);
    world.setBlock(jumpRoomChest, BlockID::CHEST, 0, 0, true);
}

/// One of them asks to begin; then they break stone and the marker, step on both plates, loot the chests, buy goods
/// from the merchant, hand in their torches and now and then die. After the play one of them walks through the gate.
class Explorers final : public Script {
public:
    explicit Explorers(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        for (const Actor& actor : rig.actors()) {
            if (actor.isConnected() && actor.connection().isPlaying() && actor.body().isDead())
                actor.connection().respawnLater();
        }
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const std::string_view phase = rig.phase();
        if (phase == "WaitingPlayerToStart" && second % 3 == 0) {
            // Each in turn, for the room takes no begin request from a watcher.
            const Actor& asking = standing[static_cast<std::size_t>(second / 3) % standing.size()];
            rig.raise<host::TolvrinerExBeginEvent>(asking.rakssid());
            rig.narrate(fmt::format("{} asks to begin", asking.name()));
        } else if (phase == "Start") {
            explore(rig.random.pick(standing));
        } else if (phase == "GameOver" && !walked) {
            walked = true;
            standing.front().move(gate);
            rig.narrate(fmt::format("{} walks through the gate", standing.front().name()));
        }
    }

private:
    void explore(const Actor& actor) {
        const EntityId entity = actor.body().hashCode();
        switch (rig.random.between(0, 7)) {
            case 0: {
                const Vector3i stone{rig.random.between(10, 18), 61, 0};
                rig.narrate(
                    fmt::format("{} {} stone", actor.name(), actor.breakBlock(stone) ? "breaks" : "cannot break"));
                break;
            }
            case 1:
                rig.narrate(
                    fmt::format("{} {} the marker", actor.name(), actor.breakBlock(marker) ? "breaks" : "misses"));
                break;
            case 2:
                for (const Vector3i& plate : plates)
                    rig.raise<host::BlockPressurePlateWeightedEvent>(entity, 15, weightedPlate, plate);
                rig.narrate(fmt::format("{} weighs down both plates", actor.name()));
                break;
            case 3: {
                const Vector3i chest = rig.random.chance(0.5) ? cagedChest : jumpRoomChest;
                const bool looted = !rig.raise<host::ChestOpenSpHandleEvent>(chest, entity);
                rig.narrate(fmt::format("{} opens a chest{}", actor.name(), looted ? " and loots it" : ""));
                break;
            }
            case 4:
                actor.buyCommodity(1, 12, 5);
                rig.narrate(fmt::format("{} buys lanterns for his haul", actor.name()));
                break;
            case 5:
                actor.raise<host::TolvrinerExTaskFinishEvent>(BlockID::TORCH_WOOD,
                                                              actor.itemCount(BlockID::TORCH_WOOD));
                rig.narrate(fmt::format("{} hands in his torches", actor.name()));
                break;
            case 6:
                if (rig.random.chance(0.3)) {
                    actor.fallOutOfWorld();
                    rig.narrate(fmt::format("{} falls", actor.name()));
                }
                break;
            default: actor.move(VectorUtil::add3(actor.position(), VectorUtil::UNIT_X)); break;
        }
    }

    Rig& rig;
    bool walked = false;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1035",
            .players = 2,
            .maxPlayers = 4,
            .buildWorld = buildRooms,
            .makeScript = makeScript<Explorers>};
}

} // namespace gamelayer::g1035
