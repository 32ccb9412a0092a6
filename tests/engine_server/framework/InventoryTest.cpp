/*
 * Checks how inventories and chests are read, stored and filled: slots of the fake host become
 * snapshots, stored snapshots become host calls, and loot tables read from YAML are drawn into
 * chests. The fixture supplies one joined player with direct access to her slots, so tests place
 * stacks there and ask the utilities about them. The chest tests share one YAML text, which the
 * last test damages piece by piece to check the error messages.
 */
#include <set>

#include "engine_base/value/Files.h"
#include "engine_server/framework/Framework.h"
#include "engine_server/inventory/InventoryUtil.h"

namespace gamelayer::server::framework {
namespace {

class InventoryTest : public Test {
protected:
    static constexpr int gun = 500;

    // A constructor's body runs after its members are built, so the gun is registered once the
    // player has joined but before a test places an item.
    InventoryTest() { game.host.itemRegistry.guns = {gun}; }

    // Members are built in the order of their declaration, and each one below needs those above
    // it, so the order must stay.
    Playtest game{plainMode};
    InventoryUtil& util = game.room().inventoryUtil();
    const Actor ann = game.join();
    const PlayerPtr player = playerOf(game, ann);
    // This refers to the inventory of the body she joined with; a respawn would give her another
    // body.
    standin::Slots& slots = *ann.body().inventory;
};

TEST_F(InventoryTest, ASnapshotSortsTheSlotsIntoItemsGunsAndArmour) {
    slots.put(4, {268, 9, 1});
    slots.put(7, {gun, 5, 2, 30});
    // Item 10000 shows up in none of the three lists.
    slots.put(8, {10000, 0, 1});
    slots.put(99, {3, 0, 64});
    slots.put(103, {298, 12, 1});
    slots.put(104, {3377, 6, 1});
    slots.put(105, {3440, 6, 1});

    // A gun is always written as one piece with meta 0, whatever its slot says (here 2 and 5).
    // Armour loses its meta too: 12 becomes 0 for item 298, while 3377 keeps its 6.
    EXPECT_THAT(util.getPlayerInventoryInfo(*player).toValue(), IsJson(R"({
        "item": [{"id": 268, "meta": 9, "num": 1, "stackIndex": 4}, {"id": 3, "meta": 0, "num": 64, "stackIndex": 99}],
        "gun": [{"id": 500, "meta": 0, "num": 1, "stackIndex": 7, "bullets": 30}],
        "armor": [{"id": 298, "meta": 0, "num": 1, "stackIndex": 103}, {"id": 3377, "meta": 6, "num": 1, "stackIndex": 104},
                  {"id": 3440, "meta": 0, "num": 1, "stackIndex": 105}]})"));
    // With the flag set, the armour keeps the meta of its slot.
    EXPECT_EQ(util.getPlayerInventoryInfo(*player, true).armor.at(0).meta, 12);

    ann.body().enderChest->put(26, {gun, 0, 1, 3});
    // The ender form has no armour list at all.
    EXPECT_THAT(util.getPlayerEnderInventoryInfo(*player).toEnderValue(),
                IsJson(R"({"item": [], "gun": [{"id": 500, "meta": 0, "num": 1, "stackIndex": 26, "bullets": 3}]})"));
}

TEST_F(InventoryTest, AStoredSnapshotRefillsHimAndHisEnderChest) {
    // Damaged input on purpose: an entry with id 0 and one that is no object are skipped, and guns
    // may come as an object with keys instead of a list.
    const auto read = InventorySnapshot::fromValue(parseJson(R"({
        "item": [{"id": 0, "num": 1}, {"id": 3, "meta": 1, "num": 20, "stackIndex": 50, "enchantList": [[16, 2]]},
                 "junk", {"id": 4, "meta": 0, "num": 2}],
        "gun": {"2": {"id": 12000, "meta": 0, "num": 1, "bullets": 8}},
        "armor": [{"id": 298, "meta": 12, "num": 1}, {"id": 10000}]})"));
    // Written out and read again, so the calls below also prove that nothing needed is lost on the
    // way.
    const auto snapshot = InventorySnapshot::fromValue(read.toValue());
    game.trace.clear();

    player->fillInvetory(snapshot);
    player->fillEnderInvetory(snapshot);
    // A null value reads as an empty snapshot, which only clears the inventory.
    player->fillInvetory(InventorySnapshot::fromValue(nullptr));
    // The inventory is cleared first, then filled with armour, guns and items. The ender chest is
    // filled from slot 0 with guns first, ignoring the stored index 50, and is the only one to get
    // the enchantments.
    EXPECT_THAT(
        allCalls(game),
        ElementsAre("clear(100)", "equipArmor(100, 298, 12)", "addGunItem(100, 12000, 1, 0, 8, false)",
                    "addItem(100, 3, 20, 1, false, 0)", "addItem(100, 4, 2, 0, false, 0)",
                    "addGunItemToEnderChest(100, 0, 12000, 1, 0, 8)", "addItemToEnderChest(100, 1, 3, 20, 1, [[16,2]])",
                    "addItemToEnderChest(100, 2, 4, 2, 0, [])", "clear(100)"));
}

TEST_F(InventoryTest, EachQuestionLooksAtItsOwnSlots) {
    slots.put(35, {3, 0, 1});
    slots.put(36, {4, 0, 1});
    slots.put(105, {298, 0, 1});
    ann.body().enderChest->put(26, {5, 0, 1});

    // Only the 36 slots from 0 to 35 count. One is taken, so 35 are free: asking for 35 succeeds
    // and for 36 fails.
    EXPECT_EQ(util.getPlayerInvSlotFullNum(*player), 1);
    EXPECT_TRUE(util.isPlayerInvHasEnoughSlot(*player, 35));
    EXPECT_FALSE(util.isPlayerInvHasEnoughSlot(*player, 36));
    EXPECT_FALSE(util.isPlayerInvHasEnoughSlot(*player, -1));
    const auto placesOf = [&](int itemId) {
        return std::tuple{util.getPlayerInventoryHaveItem(*player, itemId), util.getPlayerHasEquipItem(*player, itemId),
                          util.getPlayerEnderInventoryHaveItem(*player, itemId)};
    };
    // Slot 36 lies outside the counted slots but is still searched for items.
    EXPECT_THAT(placesOf(4), FieldsAre(true, false, false));
    EXPECT_THAT(placesOf(298), FieldsAre(true, true, false));
    EXPECT_THAT(placesOf(5), FieldsAre(false, false, true));

    // The player object is still held after she leaves. Each question must then answer with
    // nothing found instead of failing.
    ann.leave();
    EXPECT_THAT(placesOf(298), FieldsAre(false, false, false));
    EXPECT_EQ(util.getPlayerInvSlotFullNum(*player), 0);
    EXPECT_FALSE(util.isPlayerInvHasEnoughSlot(*player, 1));
    EXPECT_THAT(util.getPlayerInventoryInfo(*player).toValue(), IsJson(R"({"item": [], "gun": [], "armor": []})"));
    EXPECT_THAT(util.getPlayerEnderInventoryInfo(*player).item, IsEmpty());
}

const std::string chestYaml = R"(foodNumRange: [1, 1]
food:
  - {id: 297, probability: 1, randomRange: [3, 3], extraItems: [{id: "262", num: "8"}]}
  - {id: 354, probability: 0, randomRange: [1, 1]}
equipNumRange: [0, 0]
equip: []
weaponNumRange: [1, 1]
weapon: [{id: 332, probability: 5, randomRange: [9, 12]}]
materialsNumRange: [1, 1]
materials: [{id: 4, probability: 5, randomRange: [100, 100]}]
pos: [{x: 1.9, y: 64, z: -2.9}]
)";

TEST_F(InventoryTest, AChestIsPlacedAndFilledCategoryByCategory) {
    const RandomChest config = RandomChest::read(readYaml(chestYaml, "chest.yml"));
    util.prepareChest(config.pos);
    // Positions are cut towards zero: -2.9 becomes -2, where rounding down would give -3.
    EXPECT_THAT(game.host.world->findBlocks(54), ElementsAre(Vector3i{1, 64, -2}));

    standin::Slots& chest = game.host.world->chestAt(config.pos[0]);
    util.fillItem(chest, config.loot);
    // Each category adds its draw in turn, and equipment adds none. Amounts are cut to what a
    // stack holds: 9 to 12 becomes 1, and 100 becomes 64. The extra items are not placed.
    EXPECT_THAT(std::span{chest.stacks}.first(4), ElementsAre(ItemStackInfo{297, 0, 3}, ItemStackInfo{332, 0, 1},
                                                              ItemStackInfo{4, 0, 64}, ItemStackInfo{}));
    util.fillItem(chest, config.loot, InventoryUtil::uncapped);
    EXPECT_EQ(chest.stacks[2].num, 100);
    EXPECT_THAT(util.randomItem(config.loot.food), ElementsAre(FieldsAre(297, 3, ElementsAre(FieldsAre(262, 8)))));
}

TEST_F(InventoryTest, AFillStopsAtTheChestsLastSlot) {
    const RandomChest config = RandomChest::read(readYaml(chestYaml, "chest.yml"));
    // Two slots for three drawn stacks: the materials find no room.
    standin::Slots chest{game.host.link, Value("small chest"), 2};
    game.trace.clear();

    util.fillItem(chest, config.loot);
    EXPECT_THAT(chest.stacks, ElementsAre(ItemStackInfo{297, 0, 3}, testing::Field(&ItemStackInfo::id, 332)));
    // The fill ends at the last slot without trying a third call.
    EXPECT_THAT(game.calls("initByItem"), SizeIs(2));
}

TEST_F(InventoryTest, ADrawTakesDifferentEntriesByWeight) {
    // The weights are 0, 1 and 3, so item 1 never appears and item 2 comes first in a quarter of
    // the draws.
    const LootTable loot{{{1, 0, {1, 1}}, {2, 1, {2, 4}}, {3, 3, {2, 4}}}, {1, 2}};
    std::map<int, int> firsts;
    std::set<int> counts;
    std::set<std::size_t> sizes;
    for (int draw = 0; draw < 2000; ++draw) {
        const auto drawn = util.randomItem(loot);
        ++firsts[drawn.at(0).id];
        counts.insert(drawn[0].num);
        sizes.insert(drawn.size());
        // With two entries drawn the ids must add up to 5, which only the pair of 2 and 3 does, so
        // no entry is drawn twice.
        ASSERT_TRUE(drawn.size() == 1 || drawn[0].id + drawn[1].id == 2 + 3);
    }
    // Of 2000 draws about 500 should start with item 2. The standard deviation is about 19, so the
    // bounds lie some four of them away.
    EXPECT_THAT(firsts, ElementsAre(Pair(2, AllOf(Gt(420), Lt(580))), Key(3)));
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
    EXPECT_THAT(sizes, ElementsAre(1, 2));
}

TEST_F(InventoryTest, ADrawEndsWhenNothingIsLeftAndLeavesOutWhatTheHostDoesNotKnow) {
    constexpr int huge = std::numeric_limits<int>::max();
    // The largest int plus 1 does not fit an int, so the weights must be summed in a wider type.
    // Five draws are asked for, but only two entries have any weight.
    const LootTable loot{{{1, 0, {1, 1}}, {2, 1, {1, 1}}, {20000, huge, {1, 1}}}, {5, 5}};

    EXPECT_THAT(util.randomItem(loot), ElementsAre(FieldsAre(2, 1, IsEmpty())));
    EXPECT_THAT(game.logLines("get item null"), ElementsAre("get item null20000"));
}

TEST(RandomChest, ABadConfigurationIsRefusedWithItsPlace) {
    const std::array<std::string, 3> cases[]{
        {"foodNumRange: [1, 1]", "foodNumRange: [1, 2]",
         "chest.yml:1: foodNumRange: asks for up to 2 entries, but food has 1"},
        {"probability: 0", "probability: -1", "chest.yml:4: food[1].probability: expected a whole number, 0 or more"},
        {"[9, 12]", "[12, 9]", "chest.yml:8: weapon[0].randomRange: expected the lower number first"},
        {"equipNumRange", "equipRange", "equipNumRange: expected a value, found nothing"},
        {"pos:", "places:", "pos: expected a list"},
    };
    for (const auto& [from, to, error] : cases) {
        std::string yaml = chestYaml;
        // Each first text must occur in the YAML: replace throws when find returns npos. The first
        // occurrence is the one changed.
        yaml.replace(yaml.find(from), from.size(), to);
        EXPECT_THAT(errorOf([&] { RandomChest::read(readYaml(yaml, "chest.yml")); }), HasSubstr(error));
    }
}

} // namespace
} // namespace gamelayer::server::framework
