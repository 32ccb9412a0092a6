/*
 * Checks how the equipment box tables are read and which faulty cells stop the load, then plays
 * races to see boxes bought, used and restored. The table tests change single cells of a default
 * row and read the upgraded rows before the normal ones. The race tests buy a box through its
 * builder, then hit the pick-up figure that takes its place to get the equipment. Message counts
 * cover the whole race, so they add up over the steps of a test.
 */
#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/server/config/EquipBoxConfig.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "engine_base/Errors.h"
#include "support/EditedMap.h"

namespace gamelayer::g1025 {
namespace {

using ::testing::HasSubstr;

/// A plain weapon box of group "1", with the cells given in place of the defaults.
Object boxRow(const Object& cells = {}) {
    Object row{{"groupId", "1"},
               {"type", 3},
               {"builderActor", "builder.actor"},
               {"name", "#"},
               {"actor", "box.actor"},
               {"equipEffect", "halo.effect"},
               {"x", 2},
               {"y", 1},
               {"z", 20},
               {"yaw", 180},
               {"price", 6},
               {"value", 2},
               {"buildingIds", "#"},
               {"floor", 0},
               {"isShare", 0},
               {"clothesEffect", "#"},
               {"clothesHp", 0},
               {"clothesActor", "#"},
               {"effect", "#"},
               {"armsId", 261},
               {"damage", 3},
               {"num", 1},
               {"bullet", "262#16"},
               {"enchantments", "0:0"}};
    // A given cell replaces the default of the same name, and a new name is added. A test thus
    // shows only the cells it is about.
    for (const auto& [key, value] : cells) row.insert_or_assign(key, value);
    return row;
}

// The file name goes along with the rows because load errors begin with it, as in "EquipBox.csv:
// 7.type".
Field table(std::string_view file, const std::vector<std::pair<std::string, Object>>& rows) {
    Object all;
    for (const auto& [id, row] : rows) all.insert_or_assign(id, row);
    return Field{Value(all), std::string{file}};
}

// Kept together because a normal box row leads to its upgraded row through upgradeConfig.
struct Boxes {
    UpgradeEquipBoxConfig upgrades;
    EquipBoxConfig boxes;
};

/// Reads both tables; an upgraded row with the same cells stands beside each normal row unless told otherwise.
void read(Boxes& into, const std::vector<std::pair<std::string, Object>>& rows, bool withUpgrades = true) {
    std::vector<std::pair<std::string, Object>> upgraded;
    if (withUpgrades) {
        // Works on copies, so the normal rows keep their group and their damage of 3. The 9 shows
        // later that upgradeConfig leads to the upgraded row.
        for (auto [id, row] : rows) {
            row.erase("groupId");
            row.insert_or_assign("damage", 9);
            upgraded.emplace_back(id, row);
        }
    }
    // The upgrades go first: reading the boxes looks up the upgraded row of each box and fails if
    // it is not there.
    into.upgrades.init(table("UpgradeEquipBox.csv", upgraded));
    into.boxes.init(table("EquipBox.csv", rows), into.upgrades);
}

TEST(EquipBoxConfigTest, aRowReadsItsEquipmentAndFindsItsUpgradeAndGroup) {
    Boxes config;
    // Row 7 is of type 1 and yet has effect, bullet and enchantment cells, all of which are read
    // whatever the type.
    read(config, {{"7", boxRow({{"type", 1},
                                {"buildingIds", "3##08"},
                                {"isShare", 1},
                                {"clothesEffect", "m.actor=1#f.actor=2#any.actor=0"},
                                {"effect", "10#0#6#20#65.5#-3"},
                                {"enchantments", "16:2#19:1"}})},
                  {"08", boxRow({{"groupId", "2"}, {"bullet", "#"}, {"enchantments", "#"}})},
                  {"09", boxRow({{"groupId", "2"}, {"type", 5}})}});

    const EquipBoxRow* box = config.boxes.getEquipBoxInfoById("7");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, "#");
    EXPECT_EQ(box->position, (Vector3{2, 1, 20}));
    // The blank piece in "3##08" is dropped, and "08" keeps its leading zero.
    EXPECT_EQ(box->buildingIds, (std::vector<std::string>{"3", "08"}));
    EXPECT_TRUE(box->isShare);
    ASSERT_EQ(box->clothes.size(), 3U);
    EXPECT_EQ(box->clothes[1].actor, "f.actor");
    EXPECT_EQ(box->clothes[2].sex, 0);
    // "10#0#6#20#65.5#-3" is read as the id 10, the time 0, the value 6 and then the three numbers
    // of an optional position.
    EXPECT_EQ(box->effect.id, 10);
    EXPECT_EQ(box->effect.value, 6);
    EXPECT_EQ(box->effect.position, (Vector3{20, 65.5, -3}));
    EXPECT_EQ(box->enchantments, (std::vector<std::pair<int, int>>{{16, 2}, {19, 1}}));
    // From "262#16": the item id, then the count.
    EXPECT_EQ(box->bulletId, 262);
    EXPECT_EQ(box->bulletCount, 16);
    ASSERT_NE(box->upgradeConfig, nullptr);
    EXPECT_EQ(box->upgradeConfig->damage, 9);
    EXPECT_EQ(box->upgradeConfig->id, "7");

    // Ids are exact texts; an empty enchantment cell is a plain weapon, an empty bullet cell no ammunition.
    EXPECT_EQ(config.boxes.getEquipBoxInfoById("8"), nullptr);
    const EquipBoxRow* plain = config.boxes.getEquipBoxInfoById("08");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->enchantments.empty());
    EXPECT_EQ(plain->bulletCount, 0);
    EXPECT_EQ(box->effect.position.has_value(), true);
    EXPECT_FALSE(plain->effect.position);
    // A kind outside the four loads, to be built for its value alone.
    const EquipBoxRow* other = config.boxes.getEquipBoxInfoById("09");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->type, 5);
    // A group lists its boxes in table order, here 08 before 09.
    EXPECT_EQ(config.boxes.getEquipBoxsByGroupId("2"), (std::vector<const EquipBoxRow*>{plain, other}));
    EXPECT_EQ(config.boxes.getEquipBoxsByGroupId("1"), (std::vector<const EquipBoxRow*>{box}));
}

TEST(EquipBoxConfigTest, aTableThatCannotWorkStopsTheLoadAndSaysWhere) {
    struct Case {
        Object cells;
        std::string message;
    };
    // The effect cases set type 2 because only there an effect is demanded: the default row of
    // type 3 loads with "#". A position is all or nothing, so "10#0#6#1#2" fails with two of its
    // three numbers.
    for (const Case& bad : {
             Case{{{"type", "clothes"}}, "EquipBox.csv: 7.type"},
             Case{{{"type", 2}, {"effect", "#"}}, "7.effect: expected an effect id, a time and a value"},
             Case{{{"type", 2}, {"effect", "4#0#2"}}, "7.effect: expected a regeneration period above 0"},
             Case{{{"type", 2}, {"effect", "10#0#6#1#2"}}, "7.effect: expected a position of three numbers"},
             Case{{{"type", 2}, {"effect", "2#0#many"}}, "7.effect: \"many\" is no number"},
             Case{{{"clothesEffect", "m.actor"}}, "7.clothesEffect: \"m.actor\" is no actor=sex"},
             Case{{{"enchantments", "16"}}, "7.enchantments: \"16\" is no enchantment:level"},
             Case{{{"bullet", "262"}}, "7.bullet: expected an item id and a count"},
             Case{{{"price", ""}}, "7.price"},
         }) {
        // Each case starts with empty tables, so a failed load leaves nothing behind for the next.
        Boxes config;
        try {
            read(config, {{"7", boxRow(bad.cells)}});
            // Reached only when the faulty row was accepted. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded: " << bad.message;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(bad.message));
        }
    }
}

TEST(EquipBoxConfigTest, aBoxWithoutUpgradedRowAndAMissingGroupStopTheLoad) {
    Boxes config;
    try {
        read(config, {{"7", boxRow()}}, false);
        ADD_FAILURE() << "loaded without upgraded rows";
    } catch (const DataError& error) {
        // The 7 in this text is the id of the box whose upgraded row is missing; its group is "1".
        EXPECT_THAT(error.what(), HasSubstr("EquipBox config error, can't find groupId:7"));
    }
    read(config, {{"7", boxRow()}});
    try {
        config.boxes.getEquipBoxsByGroupId("3");
        ADD_FAILURE() << "found group 3";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr("EquipBox config error, can't find groupId:3"));
    }
    // An unknown upgraded row throws, whereas getEquipBoxInfoById answers an unknown box with
    // nullptr.
    EXPECT_THROW(config.upgrades.getConfigById("9"), DataError);
}

} // namespace
} // namespace gamelayer::g1025

namespace gamelayer::g1025 {
namespace {

using namespace racetest;

// Item ids as the players' inventories count them; the bow and the arrow are also the defaults of
// boxRow.
constexpr int enchantedSword = 276;
constexpr int bow = 261;
constexpr int arrow = 262;

struct BoxRace : Race {
    using Race::Race;

    /// Buys the box of that name on his plot and gives back its pick-up figure.
    EntityId buy(const Actor& buyer, std::string_view name) {
        // The buyer must hold the price already, since no money is given here. The name is the one
        // shown on the figure, with the price in it.
        const EntityId builder = ownFigure(buyer, name);
        EXPECT_NE(builder, EntityId{}) << name;
        // A fatal assertion cannot be used in a function that returns a value, so the missing
        // builder is reported above and the purchase left out.
        if (builder == EntityId{}) return {};
        // Noted before the hit, because the purchase removes the builder and the pick-up figure is
        // then looked for at the same place.
        const Vector3 at = host.world->getEntity(builder)->getPosition();
        buyer.attackActorNpc(builder);
        return figureAt(at);
    }
    /// The actor that his last change of model gave him.
    std::string lastActor() const { return calls("changePlayerActor").back()[1].text(); }
};

TEST(EquipBoxTest, aBoxIsBoughtForItsPriceAndHandsOutOnceALifeToItsOwnerOnly) {
    BoxRace game;
    auto [ann, bob] = game.join<2>();
    game.toGame();
    const double money = game.money(ann);

    const EntityId sword = game.buy(ann, "brakkel.box.sword=($6)");
    ASSERT_NE(sword, EntityId{});
    // The price in the builder's name, 6, is what leaves the balance.
    EXPECT_EQ(game.money(ann), money - 6);
    EXPECT_EQ(game.timesSent(Messages::buildsucceed), 1);
    EXPECT_EQ(game.ownFigure(ann, "brakkel.box.sword=($6)"), game.ownFigure(bob, "brakkel.box.sword=($6)"));

    ann.attackActorNpc(sword);
    // The second take in the same life gives no second sword, only the tip counted below.
    ann.attackActorNpc(sword);
    EXPECT_EQ(ann.itemCount(enchantedSword), 1);
    EXPECT_EQ(game.timesSent(Messages::clothceHave), 1);
    bob.attackActorNpc(sword);
    EXPECT_EQ(bob.itemCount(enchantedSword), 0);
    // Bob is turned away with a message of his own and gets nothing, since the box is not shared.
    EXPECT_EQ(game.timesSent(Messages::occSpecialHas), 1);

    // A plain weapon: the second take in a life tops up the arrows, a dropped bow comes anew.
    const EntityId bowBox = game.buy(ann, "brakkel.box.bow=($6)");
    ann.attackActorNpc(bowBox);
    EXPECT_EQ(ann.itemCount(bow), 1);
    EXPECT_EQ(ann.itemCount(arrow), 16);
    // Leaves 5 of the 16 arrows. The next take fills up to 16 again instead of adding 16 to make
    // 21, and the bow she still has is not doubled.
    ann.body().inventory->removeItem(arrow, 11, host::Inventory::anyMeta);
    ann.attackActorNpc(bowBox);
    EXPECT_EQ(ann.itemCount(arrow), 16);
    EXPECT_EQ(ann.itemCount(bow), 1);
}

TEST(EquipBoxTest, aKillMovesMoneyAndTheRespawnReturnsTheEquipmentOfTheBoxesHeBuilt) {
    BoxRace game;
    auto [ann, bob] = game.join<2>();
    game.toGame();
    ann.attackActorNpc(game.buy(ann, "brakkel.box.sword=($6)"));
    // Given after the purchase, so that the price of the sword does not enter the sums below.
    game.giveMoney(ann, 100);
    game.giveMoney(bob, 10);

    // The limit of 100 hits ends the loop if Ann cannot be struck down; the assertion after it
    // then fails the test.
    for (int hits = 0; ann.isStanding() && hits < 100; ++hits) bob.hit(ann);
    ASSERT_FALSE(ann.isStanding());
    // Ann loses half of her 100. Bob rises from 10 to 40, so he gains 30 and not the whole 50.
    EXPECT_EQ(game.money(ann), 50);
    EXPECT_EQ(game.money(bob), 40);
    // Death takes the sword away. That makes the one she holds after the respawn a new one, which
    // she gets without hitting the box again.
    EXPECT_EQ(ann.itemCount(enchantedSword), 0);

    game.runUntil([&] { return ann.isStanding(); }, "ann's respawn", std::chrono::seconds{30});
    EXPECT_EQ(ann.itemCount(enchantedSword), 1);
}

// A knight has health 30, an archer 24.
TEST(EquipBoxTest, clothesFitHisSexAndASecondSuitTakesThePlaceOfTheFirstSuitsBonus) {
    BoxRace game;
    const Actor ann = game.join();
    // Bob plays the archer, whose plot has the cloak and whose health differs from the knight's.
    // The hero has to be picked during the selection, before the game begins.
    const Actor bob = game.joinArcher();
    game.toHeroSelection();
    game.pickArcher(bob);
    game.toGame();
    // Set before the suit is taken, because the model is chosen from the wearer's sex.
    ann.body().state.sex = host::Sex::Female;

    const EntityId suit = game.buy(ann, "brakkel.box.suit=($5)");
    ann.attackActorNpc(suit);
    EXPECT_EQ(game.lastActor(), "race_suit_f.actor");
    // The knight's 30 and the suit's 10.
    EXPECT_EQ(ann.body().getMaxHealth(), 40);
    ann.attackActorNpc(suit);
    EXPECT_EQ(game.timesSent(Messages::clothceHave), 1);
    // Taking the worn suit again gives a tip and does not add its bonus a second time.
    EXPECT_EQ(ann.body().getMaxHealth(), 40);

    // The cloak, for any sex, is shared, and waits on its plot for the first building.
    game.buy(bob, "=($5)");
    const EntityId cloak = game.buy(bob, "brakkel.box.cloak=($5)");
    ASSERT_NE(cloak, EntityId{});
    ann.attackActorNpc(cloak);
    EXPECT_EQ(game.lastActor(), "race_cloak.actor");
    // The cloak is worth 8: 30 and 8 make 38. If the suit's 10 had stayed, it would be 48.
    EXPECT_EQ(ann.body().getMaxHealth(), 38);
    bob.attackActorNpc(cloak);
    // The archer's 24 and the cloak's 8.
    EXPECT_EQ(bob.body().getMaxHealth(), 32);
    // Ann took the cloak from Bob's plot without being turned away, as the box is shared.
    EXPECT_EQ(game.timesSent(Messages::occSpecialHas), 0);
}

TEST(EquipBoxTest, aStackIsToppedUpToItsCountAndASkillItemComesOnceALifeWithOneTip) {
    BoxRace game;
    const Actor ann = game.join();
    game.toGame();
    constexpr int tnt = 46;
    constexpr int pearl = 368;

    // Not offered before the house stands.
    EXPECT_EQ(game.ownFigure(ann, "brakkel.box.tnt=($8)"), EntityId{});
    game.buy(ann, "House=($5)");
    const EntityId stack = game.buy(ann, "brakkel.box.tnt=($8)");
    // Items held before the take, items held after it, and the tips sent so far. The box fills up
    // to 3: with 0 or 1 it tops up silently, with 3 or 5 it gives nothing, takes nothing away and
    // sends a tip.
    for (const auto& [held, after, tips] : {std::tuple{0, 3, 0}, {1, 3, 0}, {3, 3, 1}, {5, 5, 2}}) {
        // Clears what the previous case left, so that each starts with exactly the number it
        // names.
        ann.body().inventory->removeItem(tnt, ann.itemCount(tnt), host::Inventory::anyMeta);
        if (held > 0) ann.body().addItem(tnt, held, 0, false, 0);
        ann.attackActorNpc(stack);
        EXPECT_EQ(ann.itemCount(tnt), after) << held;
        EXPECT_EQ(game.timesSent(Messages::clothceHave), tips) << held;
    }

    const EntityId skill = game.buy(ann, "brakkel.box.skill=($8)");
    ann.attackActorNpc(skill);
    ann.attackActorNpc(skill);
    // Two takes in one life leave a single pearl.
    EXPECT_EQ(ann.itemCount(pearl), 1);
    EXPECT_EQ(game.timesSent(Messages::skillHave), 1);
    // A dropped item comes again.
    ann.dropItem(pearl);
    ann.attackActorNpc(skill);
    EXPECT_EQ(game.timesSent(Messages::skillHave), 2);
}

TEST(EquipBoxTest, aLeaverHasHisFirstFloorBoxesThatWereNeverOfferedBuiltAtOnce) {
    BoxRace game;
    const auto [ann, bob] = game.join<2>();
    game.toGame();
    constexpr int tnt = 46;
    // Lists where TNT lies as an item in the world. A finished TNT box shows one above itself,
    // which makes the count a sign of how many stand.
    const auto shown = [&] {
        std::vector<Vector3> at;
        for (const auto& item : game.host.world->things(EntityType::Item))
            if (item->stack.id == tnt) at.push_back(item->getPosition());
        return at;
    };
    // The lobby's demo shows one.
    const std::size_t before = shown().size();

    ann.leave();
    // Lets the server finish with the departure before the items are counted again.
    game.settle();
    // The TNT box, which waited for his house, stands with its item over it; it is still his alone.
    ASSERT_EQ(shown().size(), before + 1);
    // The item that came with the new box is taken from the end of the list.
    const Vector3 item = shown().back();
    // Goes back from the item to its box: over a box at (8, 65, 20) the item lies at (8.1, 66,
    // 20.05).
    const EntityId box = game.figureAt({item.x - 0.1, item.y - 1, item.z - 0.05});
    ASSERT_NE(box, EntityId{});
    bob.attackActorNpc(box);
    EXPECT_EQ(bob.itemCount(tnt), 0);
    EXPECT_EQ(game.timesSent(Messages::occSpecialHas), 1);
    // The box came without its builder ever being put up for sale.
    EXPECT_EQ(game.figureNamed("brakkel.box.tnt=($8)"), EntityId{});
}

TEST(EquipBoxTest, theRespawnPutsHisLastBuiltSuitOnAgainAndHandsEachBuiltPotionOutOnce) {
    BoxRace game;
    auto [ann, bob] = game.join<2>();
    game.toGame();
    ann.body().state.sex = host::Sex::Female;
    // Enough for the suit at 5 and the potion at 4.
    game.giveMoney(ann, 100);
    ann.attackActorNpc(game.buy(ann, "brakkel.box.suit=($5)"));
    ann.attackActorNpc(game.buy(ann, "brakkel.box.health=($4)"));
    // A knight's 30, the suit's 10 and the potion's 10.
    EXPECT_EQ(ann.body().getMaxHealth(), 50);

    // Dies without a killer, so only the respawn is at work here.
    ann.die();
    game.runUntil([&] { return ann.isStanding(); }, "ann's respawn", std::chrono::seconds{30});
    EXPECT_EQ(game.lastActor(), "race_suit_f.actor");
    // Again 30, 10 and 10. A bonus carried over from the life before would make it more than 50.
    EXPECT_EQ(ann.body().getMaxHealth(), 50);
    // Once when she took the potion herself and once at the respawn.
    EXPECT_EQ(game.timesSent(Messages::enhanceAddHp), 2);
    // Putting the suit on again does not count as a second take, so no tip is sent.
    EXPECT_EQ(game.timesSent(Messages::clothceHave), 0);
}

// The health box of the knight's plot is worth more here than the archer's whole plot, the maximum of the match.
TEST(EquipBoxTest, aBoxThatBringsHisPlotToTheMaximumEndsTheMatchAndIsStillHis) {
    const test::EditedMap map{"g1025"};
    // Changes the value of the box from 1 to 1000 and leaves its price at 4. The long text around
    // the number makes sure that this row is the one changed.
    map.replace("brakkel.box.health\tequip_box.actor\tequip_halo.effect\t12\t1\t20\t180\t4\t1\t",
                "brakkel.box.health\tequip_box.actor\tequip_halo.effect\t12\t1\t20\t180\t4\t1000\t", "EquipBox.csv");
    BoxRace game{{.map = map.path()}};
    auto [ann, bob] = game.join<2>();
    game.toGame();
    // Makes certain that the building phase is running, so that the end seen below comes from the
    // purchase.
    ASSERT_EQ(game.phase(), "GameTime");
    const EntityId box = game.buy(ann, "brakkel.box.health=($4)");
    ASSERT_NE(box, EntityId{});
    EXPECT_EQ(game.timesSent(Messages::buildsucceed), 1);
    // The end is looked for one second after the purchase, to give the match a step.
    game.run(std::chrono::seconds{1});
    EXPECT_EQ(game.phase(), "GameOver");
    ann.attackActorNpc(box);
    // The box still works for its owner after the end: the knight's 30 and the potion's 10.
    EXPECT_EQ(ann.body().getMaxHealth(), 40);
}

} // namespace
} // namespace gamelayer::g1025
