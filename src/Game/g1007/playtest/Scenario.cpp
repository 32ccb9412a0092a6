/*
 * Lets actors play the arrow floor by themselves for a playtest. The world is a flat TNT floor,
 * and the script is called once a second with the second's number. In play, every fourth call one
 * archer shoots at the block under another, and after that whoever stands over air is made to
 * fall. The mode itself removes the hit block and decides the match.
 */
#include <fmt/core.h>

#include "Game/common/phase/ArenaPhases.h"
#include "Game/common/playtest/Throwing.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/Mode.h"

namespace gamelayer::g1007 {

// Defined in the mode's ScriptMain.cpp.
server::ModeEntry serverMode();

namespace {

using namespace playtest;
using common::ArenaPhases;

// Players stand one block higher, at 64, so the block under them is part of the floor.
constexpr int floorHeight = 63;

void buildFloor(Rig& rig) {
    rig.host.world->build({0, floorHeight, 0}, {10, floorHeight, 10}, {BlockID::TNT});
}

/// They take turns to shoot at each other's feet. Whoever is shot at may step aside in time.
class Archers final : public Script {
public:
    explicit Archers(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        if (rig.phase() != ArenaPhases::GameTime.name) return;
        // Shots come before the check for falls, so a target that stays put falls in the same
        // second.
        if (second % 4 == 0) shootAtSomebody();
        for (const Actor& actor : rig.standing()) {
            if (rig.host.world->getBlockId(blockUnder(actor)) == BlockID::AIR) actor.fallOutOfWorld();
        }
    }

private:
    static Vector3i blockUnder(const Actor& actor) {
        return VectorUtil::getNegY(VectorUtil::toVector3i(actor.position()));
    }

    void shootAtSomebody() {
        auto targets = rig.standing();
        if (targets.size() < 2) return;
        const Actor archer = rig.random.pick(targets);
        // Without this the archer could be drawn as his own target.
        std::erase(targets, archer);
        const Actor target = rig.random.pick(targets);
        // Taken before the target may move, so the arrow goes to where he stood.
        const Vector3i block = blockUnder(target);
        // A dodge needs both the 60 percent chance and a move that succeeds.
        const bool dodges = rig.random.chance(0.6) && stepToFirmGround(target);
        Throwing::hitBlock(rig, archer, ItemID::ARROW, block);
        rig.narrate(fmt::format("{} shoots away the block under {}{}", archer.name(), target.name(),
                                dodges ? ", who has jumped off it" : ""));
    }

    bool stepToFirmGround(const Actor& actor) {
        // Only blocks still standing are offered, without his own, which is about to go.
        auto floor = rig.host.world->findBlocks(BlockID::TNT);
        std::erase(floor, blockUnder(actor));
        return !floor.empty() && actor.move(VectorUtil::getPosY(rig.random.pick(floor)));
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(), .folder = "g1007", .buildWorld = buildFloor, .makeScript = makeScript<Archers>};
}

} // namespace gamelayer::g1007
