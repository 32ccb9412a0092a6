/*
 * Sets up a playtest of the snowball battle: a small snow world, the server mode and a script that
 * plays the fighters. The script reads the stage from the rig on each call of onSecond and chooses
 * its actions from it, so it follows the battle and does not drive it. In Ready the actors test
 * the border of their ground; in Fight and Final one randomly picked actor works through the
 * actions in turn. Results worth telling go to the rig's narration.
 */
#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "Game/common/playtest/Pickups.h"
#include "Game/common/playtest/Throwing.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/Mode.h"
#include "host/server/LiveRankApi.h"
#include "host/server/PlayerItems.h"
#include "playtest/Rig.h"

namespace gamelayer::g1030 {

// Declared by hand, so the definition must sit in gamelayer::g1030 with this exact signature,
// outside any unnamed namespace, or the link fails.
server::ModeEntry serverMode();

namespace {

using namespace playtest;

// Repeats the number of define::FLOOR_ITEM; the two must change together, or the script would look
// for an item that lays no floor.
constexpr int floorItem = 469;
constexpr int snowBlock = 80;

/// Two grounds of snow with a wall between them, which the fight opens.
void buildGrounds(Rig& rig) {
    standin::World& world = *rig.host.world;
    // The grass lies at y 63 and both walls stand on it at y 64, the height the actors walk at.
    world.build({-20, 63, -5}, {20, 63, 5}, {BlockID::GRASS});
    world.build({-1, 64, -2}, {1, 64, 2}, {snowBlock});
    world.build({-6, 64, -1}, {-6, 64, 1}, {snowBlock});
}

/// Fighters pelt each other and the other side's snowman and flags, buy upgrades and walls, grab the potions, lay
/// floors and wear down the walls.
class Fighters final : public Script {
public:
    explicit Fighters(Rig& playedRig) : rig(playedRig) {}

    // Alternates the sides: index 0 joins team 1, index 1 team 2, index 2 team 1 again.
    void describe(standin::User& user, int index) override { user.attr.team = 1 + index % 2; }

    void onSecond(int second) override {
        const std::string_view stage = rig.phase();
        if (stage == "Ready") {
            for (const Actor& actor : rig.standing()) {
                // The move is tried only when the chance comes up, and a refused move is what
                // counts as being held.
                if (rig.random.chance(0.3) && !actor.move({0, 64, 0}))
                    rig.narrate(actor.name() + " is held in his own ground");
            }
        }
        if (stage != "Fight" && stage != "Final") return;
        const auto standing = rig.standing();
        if (standing.empty()) return;
        // One actor does all the timed actions of this call. At second 30, for example, it shops,
        // uses a floor if it has one, and the even second adds a throw.
        const Actor& actor = rig.random.pick(standing);
        if (second % 5 == 0) shop(actor);
        if (second % 7 == 0) actor.raise<host::PlayerUpdateRealTimeRankEvent>();
        if (second % 6 == 0 && actor.itemCount(floorItem) > 0) {
            actor.raise<host::PlayerUseCommonItemEvent>(floorItem);
            rig.narrate(actor.name() + " lays a floor");
        }
        wearWall(actor);
        grabPotion(actor);
        attackCreature(actor);
        if (second % 2 == 0) Throwing::peltAnOpponent(rig, 1);
    }

private:
    void shop(const Actor& actor) {
        // Ids up to define::LAST_LEVEL_ID (100) ask for snowball levels, so 1 and 2 are levels
        // while 102 and 101 are obstacle offers. The visit is narrated whether or not a purchase
        // succeeds.
        for (const int id : {1, 2, 102, 101}) actor.buyUpgradeProp(id);
        rig.narrate(fmt::format("{} visits the upgrade panel", actor.name()));
    }

    void wearWall(const Actor& actor) {
        const auto blocks = rig.host.world->findBlocks(snowBlock);
        if (blocks.empty()) return;
        const Vector3i& block = rig.random.pick(blocks);
        Throwing::hitBlock(rig, actor, ItemID::SNOWBALL, block);
        // The position held snow before the hit, so finding air now means that this hit broke it.
        // A block that is only worn is not narrated.
        if (rig.host.world->getBlockId(block) == BlockID::AIR)
            rig.narrate(fmt::format("{} wears a snow block down", actor.name()));
    }

    void grabPotion(const Actor& actor) {
        const auto potion = Pickups::find(rig, ItemID::POTION);
        if (!potion || !actor.move(potion->position)) return;
        Pickups::pickUp(rig, actor, *potion);
        rig.narrate(actor.name() + " drinks a potion");
    }

    void attackCreature(const Actor& actor) {
        const auto creatures = rig.host.world->things(EntityType::CreatureAI);
        if (creatures.empty()) return;
        const auto& target = rig.random.pick(creatures);
        // Creatures of both teams are in the draw; only a hit that is accepted gets narrated.
        if (actor.attackCreature(target->hashCode()))
            rig.narrate(fmt::format("{} hits creature {}", actor.name(), target->hashCode().value()));
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1030",
            .players = 2,
            .maxPlayers = 8,
            .buildWorld = buildGrounds,
            .makeScript = makeScript<Fighters>};
}

} // namespace gamelayer::g1030
