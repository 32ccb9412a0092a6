/*
 * Checks the building and gate tables by themselves, then plays a race on its map to see
 * purchases, the gate and the block rules at work. The fixture finds figures by their place in the
 * world and reads what the server did from recorded messages and calls. That record runs on
 * through a test, so an expected number includes what its earlier steps caused. The purchase and
 * gate tests buy the house first, because the other builders they use wait for it.
 */
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/server/config/BuildingConfig.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "engine_base/Errors.h"
#include "engine_base/define/BlockID.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1025 {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using playtest::Actor;

// A row with every cell the building table needs here. The startX of 2.7 is broken on purpose: the
// start position is a whole block, and the test below expects 2.
Object buildingRow(std::string_view id, std::string_view group, std::string_view name, std::string_view ids) {
    return Object{{"id", id},          {"groupId", group}, {"startX", 2.7}, {"startY", 0},       {"startZ", 8},
                  {"fileName", "hut"}, {"value", 10},      {"price", 5},    {"npcActor", "npc"}, {"name", name},
                  {"npcX", 4.5},       {"npcY", 1},        {"npcZ", 4.5},   {"npcYaw", 90},      {"buildingIds", ids},
                  {"rewardNum", 5},    {"rewardMeta", 0},  {"rewardId", 65}};
}

TEST(BuildingConfigTest, rowsGatherInTheirGroupsInTableOrderWithNamesAndPrerequisitesAsCellsSayThem) {
    BuildingConfig buildings;
    // The keys stand out of numeric order, so that group "2" has to come out as 7, then 5. Sorting
    // the rows by id would turn them round.
    buildings.init(Field{Value(Object{{"7", buildingRow("7", "2", "#", "#")},
                                      {"3", buildingRow("3", "1", "House", "0")},
                                      {"5", buildingRow("5", "2", "Tower", "7##3")}}),
                         "Building.csv"});

    const auto& second = buildings.getBuildingsByGroupId("2");
    ASSERT_THAT(second, SizeIs(2));
    EXPECT_EQ(second[0].id, "7");
    EXPECT_EQ(second[0].name, "");
    EXPECT_THAT(second[0].buildingIds, IsEmpty());
    EXPECT_EQ(second[1].name, "Tower");
    // The blank piece between the two marks in "7##3" is dropped and does not become an empty
    // prerequisite.
    EXPECT_THAT(second[1].buildingIds, ElementsAre("7", "3"));
    const BuildingRow& house = buildings.getBuildingsByGroupId("1").at(0);
    EXPECT_EQ(house.startPos, (Vector3i{2, 0, 8}));
    EXPECT_EQ(house.npcPos, (Vector3{4.5, 1, 4.5}));
    // "0" is an id like others; only "#" stands for no prerequisites, as in row 7.
    EXPECT_THAT(house.buildingIds, ElementsAre("0"));
    EXPECT_EQ(std::tuple(house.rewardNum, house.rewardMeta, house.rewardId), std::tuple(5, 0, 65));

    // The table loads without group 9. The failure comes with the lookup, and its text names the
    // group asked for.
    EXPECT_THAT([&] { buildings.getBuildingsByGroupId("9"); },
                ThrowsMessage<DataError>(HasSubstr("Building config error, can't find groupId:9")));
}

TEST(BuildingConfigTest, aGateBuilderLosesTheNameHashButItsGuardsShowIt) {
    // Both names are written "#", so the two ways of reading a name can be told apart within one
    // row.
    const Object row{{"id", "1"},
                     {"fileName", "gate"},
                     {"gateNpcActor", "npc"},
                     {"gateNpcName", "#"},
                     {"x", 15},
                     {"y", 1},
                     {"z", 4},
                     {"yaw", 0},
                     {"value", 10},
                     {"price", 10},
                     {"startX", 13},
                     {"startY", 0},
                     {"startZ", 0},
                     {"guardActor", "g"},
                     {"guardName", "#"},
                     {"guard1x", 13},
                     {"guard1y", 1},
                     {"guard1z", 1},
                     {"guard1yaw", 0},
                     {"guard2x", 17},
                     {"guard2y", 1},
                     {"guard2z", 1},
                     {"guard2yaw", 180},
                     {"buildingIds", "101"}};
    GateConfig gates;
    gates.init(Field{Value(Object{{"1", row}}), "Gate.csv"});

    const GateRow& gate = gates.getGate("1");
    EXPECT_EQ(gate.gateNpcName, "");
    EXPECT_EQ(gate.guardName, "#");
    EXPECT_EQ(gate.guard2.pos, (Vector3{17, 1, 1}));
    EXPECT_EQ(gate.guard2.yaw, 180);
    EXPECT_THAT(gate.buildingIds, ElementsAre("101"));
    EXPECT_THAT([&] { gates.getGate("2"); },
                ThrowsMessage<DataError>(HasSubstr("Gate config error, can't find gateId:2")));
}

/// The race on its map, with the figures and calls that its plots show. Ann's plot lies on the first basic point,
/// unturned: its own positions are the world's less (0, 64, 0).
class BuildingsTest : public Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a race that
    // did not start.
    void SetUp() override { ASSERT_TRUE(game.hasStarted()) << "the map does not load"; }

    // Compares positions exactly and gives back an empty id when nothing stands there. The tests
    // use that to show that a builder is not offered yet or is gone.
    EntityId figureAt(const Vector3& place) const {
        for (const auto& thing : game.figures())
            if (thing->getPosition() == place) return thing->hashCode();
        return {};
    }
    int sentTo(host::MessageId message, const Actor& actor) const {
        int count = 0;
        // The first value of a recorded message is its receiver; the comparison adds 1 for this
        // actor and 0 for others.
        for (const standin::TraceEntry& entry : game.messages(message))
            count += entry[0].int64() == actor.rakssid().value();
        return count;
    }
    /// Where the schematic was stamped (true) or taken away (false), in order.
    std::vector<std::pair<bool, Vector3>> schematics(std::string_view name) const {
        std::vector<std::pair<bool, Vector3>> done;
        // Goes through the server's calls in one pass instead of asking for each name, since two
        // separate lists would lose the order between stamping and removal.
        for (const standin::TraceEntry& entry : game.trace.find("server", {})) {
            if ((entry.name == "createSchematic" || entry.name == "destroySchematic") && entry[0].text() == name)
                done.emplace_back(entry.name == "createSchematic", entry[1].vector3());
        }
        return done;
    }
    /// Buys what the figure at that place sells, with just enough money.
    void buy(const Actor& owner, const Vector3& builder, double price) {
        // This brings the balance to the price rather than adding to it. In the purchase test Ann
        // still holds 4 when she is given 5 for the house, and 0 is left afterwards.
        game.giveMoney(owner, price);
        owner.attackActorNpc(figureAt(builder));
    }

    racetest::Race game;
};

// World positions on Ann's plot: this one is (4, 1, 4) in the plot's own coordinates.
const Vector3 houseBuilder{4, 65, 4};
const Vector3 towerBuilder{10, 65, 4};
const Vector3 gateBuilder{15, 65, 4};
const Vector3 portalBuilder{22, 65, 18};
const Vector3 tntBoxBuilder{8, 65, 20};
const Vector3 firstGuard{13, 65, 1};
const Vector3 secondGuard{17, 65, 1};

TEST_F(BuildingsTest, theOwnerBuysWithExactlyThePriceAndWhatWaitedForTheBuildingAppearsAtOnce) {
    auto [ann, bob] = game.join<2>();
    game.toGame();
    // His respawn point, lifted by the half block of every move into the game.
    ASSERT_EQ(ann.position(), (Vector3{3.5, 65.5, 3.5}));
    // Kept for later, because the purchase removes this figure and its id is then used to show
    // that it is gone.
    const EntityId house = figureAt(houseBuilder);
    ASSERT_NE(house, EntityId{});

    bob.attackActorNpc(house);
    // One less than the price of 5: the purchase is refused and the 4 stay untouched.
    game.giveMoney(ann, 4);
    ann.attackActorNpc(house);
    EXPECT_EQ(sentTo(Messages::noSelfItem, bob), 1);
    EXPECT_EQ(sentTo(Messages::noMoney, ann), 1);
    EXPECT_EQ(game.money(ann), 4);
    for (const Vector3& waiting : {towerBuilder, gateBuilder, portalBuilder, tntBoxBuilder})
        EXPECT_EQ(figureAt(waiting), EntityId{});

    buy(ann, houseBuilder, 5);
    EXPECT_EQ(game.money(ann), 0);
    EXPECT_FALSE(game.host.world->getEntity(house));
    // The house starts at (2, 0, 8) on the plot, which is (2, 64, 8) in the world.
    EXPECT_THAT(schematics("race.house.small"), Contains(std::pair{true, Vector3{2, 64, 8}}));
    EXPECT_EQ(sentTo(Messages::buildsucceed, ann), 1);
    for (const Vector3& offered : {towerBuilder, gateBuilder, portalBuilder, tntBoxBuilder})
        EXPECT_NE(figureAt(offered), EntityId{});

    buy(ann, towerBuilder, 10);
    EXPECT_EQ(sentTo(Messages::rewradLadder, ann), 1);
    EXPECT_EQ(ann.itemCount(BlockID::LADDER), 5);
    EXPECT_EQ(figureAt(towerBuilder), EntityId{});
}

TEST_F(BuildingsTest, theGuardsCloseTheGateAndAPlateLetGoInThePlotClosesItAgainAfterTwoSecondsFirstThenOne) {
    auto [ann, bob] = game.join<2>();
    game.toGame();
    buy(ann, houseBuilder, 5);
    EXPECT_FALSE(bob.pressPlate({5, 64, 5})) << "nobody with a gate pressed";
    buy(ann, gateBuilder, 10);
    const Vector3 gate{13, 64, 0};
    EXPECT_THAT(schematics("race.gate"), ElementsAre(std::pair{true, gate}));
    // One for the house and one for the gate.
    EXPECT_EQ(sentTo(Messages::buildsucceed, ann), 2);
    const EntityId guard = figureAt(firstGuard);
    ASSERT_NE(guard, EntityId{});
    EXPECT_THAT(game.headNames(), Contains(std::pair{guard, std::string{"#"}})) << "a guard shows its name as written";
    EXPECT_NE(figureAt(secondGuard), EntityId{});

    // The guard obeys only the owner: Bob's hit adds no call, Ann's takes the gate away.
    bob.attackActorNpc(guard);
    EXPECT_THAT(schematics("race.gate"), SizeIs(1));
    ann.attackActorNpc(guard);
    EXPECT_THAT(schematics("race.gate"), ElementsAre(std::pair{true, gate}, std::pair{false, gate}));

    // Counts from the purchase on, so it begins at 1 with the gate that was stamped then.
    const auto closes = [&] { return std::ranges::count(schematics("race.gate"), std::pair{true, gate}); };
    // The gate is open already, so pressing adds no call; it is letting go that starts the wait
    // for closing.
    EXPECT_TRUE(ann.pressPlate({5, 64, 5}));
    EXPECT_TRUE(ann.pressPlate({5, 64, 5}, false));
    game.run(1s);
    // Still open after one second. The first closing takes two.
    EXPECT_EQ(closes(), 1);
    game.run(1s);
    EXPECT_EQ(closes(), 2);

    EXPECT_TRUE(ann.pressPlate({34, 64, 30}));
    EXPECT_TRUE(ann.pressPlate({34, 64, 30}, false));
    game.run(2s);
    // Bought, opened and closed make three calls; the plate at (34, 64, 30) added none.
    EXPECT_THAT(schematics("race.gate"), SizeIs(3)) << "a plate outside his plot leaves the gate";

    EXPECT_TRUE(ann.pressPlate({5, 64, 5}));
    // This time the gate was closed, so pressing opens it at once and adds the fourth call.
    EXPECT_THAT(schematics("race.gate"), SizeIs(4));
    EXPECT_TRUE(ann.pressPlate({5, 64, 5}, false));
    game.run(1s);
    // The second closing comes after a single second, as the third stamp in all.
    EXPECT_EQ(closes(), 3);

    ann.attackActorNpc(guard);
    ann.leave();
    game.run(3s);
    // Ann's guard opened it just before she left, and nothing stamps it again in the three seconds
    // that follow.
    EXPECT_EQ(schematics("race.gate").back(), (std::pair{false, gate})) << "a departed owner leaves it open";
}

TEST_F(BuildingsTest, onlyLaddersAreBrokenAndPlacedAndNoExplosionBreaksBlocksOrHurtsLyingItems) {
    const Actor ann = game.join();
    // Run once in the lobby and once in the game, as the same rules hold in both. The blocks to be
    // broken are set anew in each run.
    const auto blockRules = [&] {
        EXPECT_FALSE(ann.placeBlock({1, 65, 1}, 1));
        EXPECT_TRUE(ann.placeBlock({1, 65, 1}, BlockID::LADDER));
        game.host.world->setBlock({2, 65, 1}, 1, 0, 0, true);
        EXPECT_FALSE(ann.breakBlock({2, 65, 1}));
        game.host.world->setBlock({2, 65, 1}, BlockID::LADDER, 0, 0, true);
        EXPECT_TRUE(ann.breakBlock({2, 65, 1}));
        host::ExplosionAttributes explosion;
        // The explosion is refused, and its attributes are also changed in place so that neither
        // blocks nor lying items suffer.
        EXPECT_FALSE(ann.igniteTnt({1, 65, 1}, explosion));
        EXPECT_FALSE(explosion.isBreakBlock);
        EXPECT_FALSE(explosion.isHurtEntityItem);
    };
    blockRules();
    game.toGame();
    blockRules();
}

} // namespace
} // namespace gamelayer::g1025
