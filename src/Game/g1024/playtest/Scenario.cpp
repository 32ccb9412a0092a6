#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_server/Mode.h"
#include "host/server/NpcEntity.h"
#include "host/server/WorldBlocks.h"
#include "playtest/Rig.h"
#include "standin/server/World.h"

namespace gamelayer::g1024 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

constexpr int jewelItem = 905;
/// The rock of the map's mine, its top at y 63.
constexpr Vector3i mineFrom{20, 58, -4};
constexpr Vector3i mineTo{27, 63, 3};
/// The middle of each team's exchange area, by team.
constexpr Vector3 exchanges[] = {{14, 64, 10}, {14, 64, -10}, {-14, 64, 10}, {-14, 64, -10}};

/// The lobby, the four team grounds and the rock with its veins.
void buildWorld(Rig& rig) {
    rig.host.world->build({-20, 63, -20}, {19, 63, 19}, {BlockID::GRASS});
    rig.host.world->build(mineFrom, mineTo, {BlockID::STONE});
}

/// They dig ore, as often from the top of the rock as from its side, carry what they have to a team's exchange (not
/// always their own), raise their tools, fight now and then, hit whatever jewel they find, and try the statues with
/// it.
class Mining final : public Script {
public:
    explicit Mining(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        if (rig.phase() != "Running") return;
        const auto standing = rig.standing();
        if (standing.empty()) return;
        for (const Actor& actor : standing) act(actor, second);
    }

private:
    void act(const Actor& actor, int second) {
        // A carrier tries the statues now and then, and helps his team fill its store in between.
        if (actor.itemCount(jewelItem) > 0 && rig.random.chance(0.3)) return tryStatue(actor);
        const int roll = rig.random.between(1, 20);
        if (roll <= 11) return mine(actor);
        if (roll <= 14) return exchange(actor);
        if (roll == 15) return findJewel(actor);
        if (roll == 16) {
            const auto bought = actor.buyUpgradeProp(rig.random.between(100, 103));
            rig.narrate(fmt::format("{} asks for a better tool: {}", actor.name(), bought.number));
            return;
        }
        if (roll <= 18 && second % 3 == 0) return Brawl::strikeSomebody(rig, actor);
        actor.move({rig.random.between(-15, 15) + 0.5, 64, rig.random.between(-15, 15) + 0.5});
    }

    void mine(const Actor& actor) {
        standin::World& world = *rig.host.world;
        // An ore block where one is left, else any rock.
        std::vector<Vector3i> ores;
        for (int x = mineFrom.x; x <= mineTo.x; ++x)
            for (int y = mineFrom.y; y <= mineTo.y; ++y)
                for (int z = mineFrom.z; z <= mineTo.z; ++z) {
                    const int id = world.getBlockId({x, y, z});
                    if (id != BlockID::AIR && id != BlockID::STONE) ores.push_back({x, y, z});
                }
        if (ores.empty()) return;
        const Vector3i block = rig.random.pick(ores);
        actor.move({block.x + 0.5, static_cast<double>(mineTo.y + 1), block.z + 0.5});
        actor.raise<host::BlockStartBreakEvent>(world.getBlockId(block), block);
        const bool broken = actor.breakBlock(block);
        rig.narrate(fmt::format("{} hits the block at {} {} {}: {}", actor.name(), block.x, block.y, block.z,
                                broken ? "it breaks" : "it holds"));
    }

    void exchange(const Actor& actor) {
        const Vector3 place = rig.random.pick(exchanges);
        actor.move(place);
        rig.narrate(fmt::format("{} walks to the exchange at {} {}", actor.name(), place.x, place.z));
        actor.move({0.5, 64, 0.5});
    }

    void findJewel(const Actor& actor) {
        const auto jewels = rig.host.world->things(EntityType::ActorNpc);
        if (jewels.empty()) return;
        const auto& jewel = rig.random.pick(jewels);
        rig.narrate(actor.name() + " hits a figure in the rock");
        actor.raise<host::PlayerAttackActorNpcEvent>(jewel->hashCode());
    }

    void tryStatue(const Actor& actor) {
        const auto figures = rig.host.world->things(EntityType::SessionNpc);
        if (figures.empty()) return;
        const auto& figure = rig.random.pick(figures);
        rig.narrate(actor.name() + " brings the jewel to a figure");
        actor.raise<host::PlayerAttackSessionNpcEvent>(figure->hashCode());
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1024",
            .players = 4,
            .maxPlayers = 4,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Mining>};
}

} // namespace gamelayer::g1024
