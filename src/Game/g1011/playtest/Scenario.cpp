/*
 * Stages a snowball match for a playtest: two snow islands, players split over two teams, and a
 * script that acts once a second. While planks are standing the chosen player shoots at them, and
 * once they are gone the players pelt each other. Now and then he also tries to buy TNT, so that
 * the paid pickup is seen as well.
 */
#include <fmt/core.h>

#include "Game/common/phase/ArenaPhases.h"
#include "Game/common/playtest/Pickups.h"
#include "Game/common/playtest/Throwing.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/Mode.h"
#include "standin/platform/PayService.h"

namespace gamelayer::g1011 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;
using common::ArenaPhases;

/// Two islands, each behind a wall of planks.
void buildIslands(Rig& rig) {
    // Each island is 13 blocks long and 11 wide at height 63, and its planks stand one block
    // higher on the edge that faces the gap.
    standin::World& world = *rig.host.world;
    world.build({-15, 63, -5}, {-3, 63, 5}, {BlockID::BLOCK_SNOW});
    world.build({3, 63, -5}, {15, 63, 5}, {BlockID::BLOCK_SNOW});
    for (const int x : {-3, 3}) world.build({x, 64, 0}, {x, 64, 1}, {BlockID::PLANKS});
}

/// They shoot the walls down and then each other, and buy the TNT that turns up.
class Throwers final : public Script {
public:
    explicit Throwers(Rig& playedRig) : rig(playedRig) {}

    void describe(standin::User& user, int index) override {
        // Even indexes go to team 1 and odd ones to team 2. The balance of 10 pays for two TNT at
        // the map's price of 5.
        user.attr.team = 1 + index % 2;
        rig.platform.service<standin::PayService>().balances(user.attr.userId).diamondBlues = 10;
    }

    void onSecond(int second) override {
        if (rig.phase() != ArenaPhases::GameTime.name) return;
        const auto standing = rig.standing();
        // Picking from an empty list must be avoided, and there may be nobody left standing.
        if (standing.empty()) return;
        const Actor& actor = rig.random.pick(standing);
        if (second % 10 == 0) showSnowballs(actor);
        if (second % 4 == 0) buyTnt(actor);
        if (!shootAtAWall(actor)) Throwing::peltAnOpponent(rig, 3);
    }

private:
    void showSnowballs(const Actor& actor) {
        rig.narrate(fmt::format("snowballs are handed out; {} has had {} so far", actor.name(),
                                actor.itemCount(ItemID::SNOWBALL)));
    }

    bool shootAtAWall(const Actor& thrower) {
        const auto planks = rig.host.world->findBlocks(BlockID::PLANKS);
        if (planks.empty()) return false;
        const Vector3i& block = rig.random.pick(planks);
        Throwing::hitBlock(rig, thrower, ItemID::SNOWBALL, block);
        if (rig.host.world->getBlockId(block) == BlockID::AIR)
            rig.narrate(fmt::format("{} shoots down the planks at {}", thrower.name(), VectorUtil::hashVector3(block)));
        // True means that a wall was there to shoot at, not that it fell, so the duel between
        // players waits until the last planks are gone.
        return true;
    }

    void buyTnt(const Actor& buyer) {
        const auto tnt = Pickups::find(rig, BlockID::TNT);
        // The move fails where the TNT lies outside the part of the map that the buyer may enter.
        if (!tnt || !buyer.move(tnt->position)) return;
        const int before = buyer.itemCount(BlockID::TNT);
        Pickups::pickUp(rig, buyer, *tnt);
        Pickups::acceptOffer(buyer);
        // The count is compared because an offer may be refused or go unpaid, and then there is no
        // purchase to tell of.
        if (buyer.itemCount(BlockID::TNT) > before) rig.narrate(buyer.name() + " buys the TNT that a producer dropped");
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(), .folder = "g1011", .buildWorld = buildIslands, .makeScript = makeScript<Throwers>};
}

} // namespace gamelayer::g1011
