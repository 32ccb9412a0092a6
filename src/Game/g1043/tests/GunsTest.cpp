/*
 * Checks the gun table from two sides. Small tables built by gunsOf cover lookups, defaults and
 * weighted draws, where drawn feeds chosen numbers to the random source so that each result can be
 * worked out by hand. Whole rooms cover what the table sends to the host at game init, what a hit
 * without a gun takes from the victim, and how a bad cell stops the start. A room reads its tables
 * while it is made, so edits to the map come before the Playtest.
 */
#include <map>
#include <string>
#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/config/GunConfig.h"
#include "engine_base/Errors.h"
#include "engine_base/Random.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

/// A table of guns made in the test: item id, category and weight of each.
GunConfig gunsOf(const std::vector<std::vector<double>>& rows) {
    Object table;
    int id = 0;
    for (const auto& row : rows) {
        // The row keys count from 1, as the increment comes before the use. A row has just these
        // three cells, so initGuns has to accept rows that lack the other columns.
        table[std::to_string(++id)] = Object{{"itemId", row[0]}, {"gunType", row[1]}, {"weight", row[2]}};
    }
    GunConfig guns;
    guns.initGuns(Field{Value(table), "GunConfig.csv"});
    return guns;
}

// Draws once for each scripted number and lists the item ids in that order, with 0 for a draw that
// gives no gun.
std::vector<int> drawn(const GunConfig& guns, int type, const std::vector<std::int64_t>& draws) {
    Random random{1};
    random.script(draws);
    std::vector<int> items;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const GunRow* gun = guns.getRandomGun(random, type);
        items.push_back(gun ? gun->itemId : 0);
    }
    return items;
}

TEST(GunTable, EachGunHandsItsBulletClipAndThenItsSettingToTheHostInFileOrder) {
    Playtest game{"g1043"};
    const std::vector<std::string> calls = game.callTexts({"setBulletClipSetting", "setGunSetting"});
    // Stops here when there are too few calls, since the checks below index up to the fourth.
    ASSERT_GE(calls.size(), 4U);
    // Clip 441 belongs to the first gun, whose setting follows with bulletId 441. The calls
    // therefore come in pairs, and the second gun's setting is the fourth call.
    EXPECT_EQ(calls[0], "setBulletClipSetting(441, 64)");
    EXPECT_THAT(calls[1], StartsWith("setGunSetting({\"gunId\":426,\"gunType\":1,\"damage\":4,\"maxBulletNum\":30,"
                                     "\"knockback\":0.5,\"bulletId\":441,\"shootRange\":60,\"cdTime\":0.2,"));
    EXPECT_THAT(calls[3], StartsWith("setGunSetting({\"gunId\":4262,"));
}

TEST(GunTable, TheHostGetsEveryFiringFieldAndOnlyEffectsOfMoreThanSevenCharacters) {
    const test::EditedMap map{"g1043"};
    // The rifle's bullet effect gets 7 characters and its flame 8.
    map.replace("bullet_line.effect\tflame_a", "abcdefg\tabcdefgh", "GunConfig.csv");
    Playtest game{"g1043", {.map = map.path()}};
    std::map<int, Field> settings;
    for (const auto& call : game.calls("setGunSetting")) {
        const Field setting = call[0];
        // The host's gunId is the item id of the table, such as 426, and not the key of the row.
        // As emplace keeps the first entry of a key, the size of 6 checked below stands for six
        // different guns.
        settings.emplace(static_cast<int>(setting["gunId"].integer()), setting);
    }
    ASSERT_THAT(settings, SizeIs(6));
    const Field& rifleGun = settings.at(426);
    EXPECT_FALSE(rifleGun["bulletEffect"].hasValue()) << "7 characters are not handed over";
    EXPECT_EQ(rifleGun["flameEffect"].text(), "abcdefgh");
    EXPECT_EQ(rifleGun["headshotDamage"].number(), 8);
    EXPECT_EQ(rifleGun["mouseSensitivity"].number(), 1);
    EXPECT_EQ(rifleGun["recoil"].number(), 2);
    EXPECT_EQ(rifleGun["bulletSpeed"].number(), -1);
    EXPECT_TRUE(rifleGun["isAutoShoot"].boolean());
    EXPECT_FALSE(rifleGun["isPiercing"].boolean());
    EXPECT_EQ(settings.at(4262)["bulletEffect"].text(), "bullet_gold.effect");
    const Field& sniperGun = settings.at(427);
    EXPECT_TRUE(sniperGun["isPiercing"].boolean());
    EXPECT_EQ(sniperGun["bulletSpeed"].number(), 200);
    EXPECT_EQ(sniperGun["sniperDistance"].number(), 8);
    EXPECT_FALSE(sniperGun["isAutoShoot"].boolean());
    EXPECT_FALSE(sniperGun["flameEffect"].hasValue()) << "no effect at all";
    const Field& bazookaGun = settings.at(430);
    EXPECT_EQ(bazookaGun["explosionRange"].number(), 3);
    EXPECT_EQ(bazookaGun["gravityVelocity"].number(), 0.5);
    EXPECT_EQ(bazookaGun["bounceTimes"].integer(), 1);
    EXPECT_EQ(bazookaGun["bulletSpeed"].number(), 40);
}

TEST(HandDamage, AHitWithoutAGunDealsThePropDamagePlusTheEquippedBonusAndTwoWithoutARow) {
    struct Case {
        std::string name;
        int held;
        double addDamage;
        double taken;
    };
    // A knife of 20 with a bonus of 5 takes 25. The grenade has no damage of its own and starts
    // from the same 2 as an empty hand, so a bonus of 3 makes 5.
    for (const Case& hand : {
             Case{"an empty hand", 0, 0, 2},
             Case{"an item without a row", 1, 0, 2},
             Case{"a knife of 20", 267, 0, 20},
             Case{"a knife of 20 with 5 more", 267, 5, 25},
             Case{"a grenade without damage of its own, with 3 more", 1501, 3, 5},
         }) {
        // A room for each case keeps the health lost in one from reaching the next.
        Playtest game{"g1043"};
        auto [ann, bob] = game.join<2>();
        game.runUntilPhase("Running");
        GamePlayer& attacker = *Players<GamePlayer>(game.room().playerManager()).byUserId(ann.userId());
        // The bonus comes from the loadout entry, while the item itself has to be put into the
        // inventory separately below.
        attacker.equip_guns = Object{{"3", Object{{"ItemId", hand.held}, {"AddDamage", hand.addDamage}}}};
        // Emptied first, so that the added item is the one in slot 0 and the case without an item
        // really has an empty hand.
        attacker.clearInv();
        if (hand.held != 0) attacker.addItem(hand.held, 1);
        ann.holdItem(0);
        const double health = bob.body().getHealth();
        // The 50 passed with the hit appears in none of the expected amounts: the game replaces it
        // with the damage of the hand.
        EXPECT_TRUE(ann.hit(bob, 50, "player")) << hand.name;
        EXPECT_DOUBLE_EQ(health - bob.body().getHealth(), hand.taken) << hand.name;
    }
}

TEST(GunTable, ADrawWalksTheCategoryByWeightAndTheWholeWeightGivesNoGun) {
    const GunConfig guns = gunsOf({{426, 1, 3}, {4262, 1, 1}, {428, 2, 0}, {429, 2, 0}});
    // The rifles weigh 3 and 1. Draws below 3 fall to 426 and a draw of 3 falls to 4262, while 4
    // equals the whole weight, lies past the last share and gives no gun.
    EXPECT_THAT(drawn(guns, GunType::Rifle, {0, 2, 3, 4}), ElementsAre(426, 426, 4262, 0));
    EXPECT_THAT(drawn(guns, GunType::Pistol, {0}), ElementsAre(0)) << "weights of 0 are never drawn";
    EXPECT_THROW(drawn(guns, GunType::Snipe, {0}), UsageError) << "a category without guns has no pool";

    // A fixed seed makes the 4000 draws the same in every run, so the tolerance below cannot fail
    // now and then.
    Random random{7};
    int first = 0;
    int second = 0;
    for (int i = 0; i < 4000; ++i) {
        const GunRow* gun = guns.getRandomGun(random, GunType::Rifle);
        // Draws without a gun are left out, so the ratio compares the two rifles alone and should
        // come near 3 to 1.
        if (gun) ++(gun->itemId == 426 ? first : second);
    }
    EXPECT_NEAR(static_cast<double>(first) / second, 3, 0.3);
}

TEST(GunTable, AGunIsDrawableOnlyWhereAWholeDrawLandsOnItsShare) {
    // Of weights 1.2, 0.3 and 1 the draws 0 to 2 give the first, the first and the third: never the second.
    const GunConfig guns = gunsOf({{426, 1, 1.2}, {4262, 1, 0.3}, {427, 1, 1}, {428, 2, 0}});
    // The shares end at 1.2, 1.5 and 2.5. No whole number lies from 1.2 up to 1.5, so the second
    // gun cannot come up although its weight is above 0.
    EXPECT_THAT(drawn(guns, GunType::Rifle, {0, 1, 2}), ElementsAre(426, 426, 427));
    // The lookup is dereferenced unchecked, so ask just for item ids that are in the table above.
    const auto drawable = [&](int itemId) { return guns.canDraw(*guns.getGunByItemId(itemId)); };
    EXPECT_TRUE(drawable(426));
    EXPECT_FALSE(drawable(4262));
    EXPECT_TRUE(drawable(427));
    EXPECT_FALSE(drawable(428)) << "a weight of 0";
}

TEST(GunTable, LookupsFindGunsByItemIdAndCellsWithoutValueTakeTheirDefaults) {
    GunConfig guns;
    // A cell of "#" counts as having no value. The row key 7 becomes the gunId, which is separate
    // from the itemId used for lookups.
    guns.initGuns(Field{
        Value(Object{
            {"7",
             Object{{"itemId", 426}, {"attack", "#"}, {"weight", "#"}, {"bulletSpeed", "#"}, {"bulletEffect", "#"}}}}),
        "GunConfig.csv"});
    const GunRow* gun = guns.getGunByItemId(426);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gunId, 7);
    // A missing attack stays empty instead of becoming 0, so the two can be told apart.
    EXPECT_FALSE(gun->attack.has_value());
    EXPECT_EQ(gun->weight, 0);
    EXPECT_EQ(gun->bulletSpeed, -1);
    EXPECT_EQ(gun->bulletEffect, "");
    EXPECT_EQ(guns.getGunByItemId(427), nullptr);
}

TEST(GunTable, AMapWithAMisTypedOrRepeatedGunOrPropFailsAtGameInitNamingTheCell) {
    struct Case {
        std::string file;
        std::string from;
        std::string to;
        std::string error;
    };
    // Each error names the file, its line, the row key and the column. The replaced texts include
    // the neighbouring cells and their tabs to hit the intended cell. The two repeats give a
    // second row an item id that an earlier row already has.
    for (const Case& bad : {
             Case{"GunConfig.csv", "1\t426\t1\tRifle", "1\tx\t1\tRifle", "GunConfig.csv:3: 1.itemId: expected"},
             Case{"GunConfig.csv", "0.2\t0.5\t2", "fast\t0.5\t2", "GunConfig.csv:3: 1.speed: expected"},
             Case{"GunConfig.csv", "2\t4262\t1", "2\t426\t1", "GunConfig.csv:4: 2.itemId: another gun"},
             Case{"GunConfig.csv", "\t1\t3\t1\t-1", "\t1\t-3\t1\t-1", "GunConfig.csv:3: 1.weight: expected a weight"},
             Case{"PropConfig.csv", "3\t5\t", "3\t267\t", "PropConfig.csv:5: 3.ItemId: another prop"},
             Case{"MapBlock.csv", "1\t1\t20", "1\tstone\t20", "MapBlock.csv:3: 1.BlockId: expected"},
         }) {
        const test::EditedMap map{"g1043"};
        map.replace(bad.from, bad.to, bad.file);
        Playtest game{"g1043", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        // Contains allows further failures beside the expected one.
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
}

} // namespace
} // namespace gamelayer::g1043
