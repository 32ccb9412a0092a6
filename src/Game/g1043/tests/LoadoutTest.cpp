#include "Game/g1043/server/data/WeaponSupply.h"
#include "Game/g1043/tests/GunGameFixture.h"
#include "support/EditedMap.h"

namespace gamelayer::g1043 {
namespace {

using namespace gungametest;
using namespace testing;

TEST(Loadout, ArmourTakesTheHitFirstAndItsCapacityMoves) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    struct Case {
        double armour;
        double damage;
        double left;
        double passes;
    };
    // For 30 damage against 20 armour, the armour drops to 0 and the remaining 10 is returned for
    // the health to take.
    for (const Case& item : {Case{20, 20, 0, 0}, Case{20, 30, 0, 10}, Case{0, 15, 0, 15}, Case{20, 5, 15, 0}}) {
        player.armor_value = item.armour;
        // The current armour is refilled from armor_value here, so the cases do not affect one
        // another.
        player.initDefense();
        EXPECT_EQ(player.subDefense(item.damage), item.passes) << item.armour << " against " << item.damage;
        EXPECT_EQ(player.armour.curDefense, item.left) << item.armour << " against " << item.damage;
    }
    player.armor_value = 20;
    player.initDefense();
    player.subDefense(10);
    // Raising the maximum to 30 leaves the current 10 alone; adding 50 then stops at 30, and
    // lowering the maximum by 15 pulls the current value down to 15 with it.
    player.addMaxDefense(10, false);
    EXPECT_EQ(player.armour.curDefense, 10);
    player.addDefense(50);
    EXPECT_EQ(player.armour.curDefense, 30);
    player.subMaxDefense(15, false);
    EXPECT_EQ(player.armour.curDefense, 15);
    EXPECT_EQ(gun.callsFor(ann, "changeDefense").back().text(), "changeDefense(" + ann.rakssid().text() + ", 15, 15)");
}

TEST(Loadout, EachRecordGoesToTheSlotOfItsKind) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    // Gun keys count from 1 and slots from 0, so "4" goes to slot 3. The entry under "x" places
    // nothing.
    player.equip_guns = Object{{"1", Object{{"ItemId", 1001}}}, {"4", Object{{"ItemId", 1004}}}, {"x", Object{}}};
    // Props fill the slots from 6 on in the order of the array, and a record without Count is
    // placed as one item.
    player.equip_props = Array{Object{{"ItemId", 2001}}, Object{{"ItemId", 2002}}};
    player.equip_blocks = Object{{"7", Object{{"ItemId", 3001}, {"Count", 16}}}};
    player.initEquipItems();
    // Each entry is written as item, count and slot, taken from arguments 1, 2 and 4 of the
    // recorded call.
    std::vector<std::string> placed;
    for (const auto& call : gun.callsFor(ann, "replaceItem"))
        placed.push_back(call[1].text() + "x" + call[2].text() + "@" + call[4].text());
    EXPECT_THAT(placed, ElementsAre("1001x1@0", "1004x1@3", "2001x1@6", "2002x1@7", "3001x16@8"));
}

TEST(Loadout, ASecondLoadAttachesThePropertiesAgainButAddsTheGunDamageOnce) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    player.equip_guns = Object{{"1", Object{{"ItemId", 1001}, {"PropertyIds", 9}, {"AddDamage", 3}}}};
    player.initEquipItemsAttr();
    // Clearing the armour between the loads makes the 20 at the end proof that the second load
    // attached property 9 again, while the gun damage must not be added twice.
    player.armor_value = 0;
    player.initDefense();
    player.initEquipItemsAttr();
    EXPECT_THAT(gun.callsFor(ann, "addGunDamage"), SizeIs(1));
    EXPECT_EQ(player.armour.maxDefense, 20);
}

TEST(Loadout, GunsTakenAwayAtARespawnTakeTheirPropertiesWithThem) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    const double base = player.maxHealth;
    player.equip_guns = Object{{"3", Object{{"ItemId", 1003}, {"PropertyIds", "1"}}}};
    player.initEquipItemsAttr();
    // Property 8 adds 20 to the maximum health and 9 adds armour. They are attached here directly,
    // and the matching gun record is then added by hand.
    player.onGetProperties(1001, "8#9");
    player.equip_guns.emplace("1", Object{{"ItemId", 1001}, {"PropertyIds", "8#9"}});
    EXPECT_EQ(player.maxHealth, base + 20);
    player.equip_guns.erase("1");
    // Erasing the record changes only the loadout; this call compares it with the attached
    // properties and takes off those of guns that are gone. Gun 1003 is still carried and keeps
    // its entry.
    player.initEquipItems();
    EXPECT_EQ(player.maxHealth, base);
    EXPECT_EQ(player.armour.maxDefense, 0);
    EXPECT_THAT(player.allProperties, ElementsAre(Key("1003")));
}

TEST(Loadout, TheNearestLegendaryGunGoneHidesItsWarning) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    gun.player(ann).resetClosestWeapon(std::nullopt, 5000);
    EXPECT_THAT(gun.game.commonData(ann, "HideChickenWarning"), ElementsAre(HasSubstr("3")));
}

// GunConfig.csv: 426 a rifle (60 spare and 30 picked-up bullets of 441, quality 1), 4262 a golden rifle (the same
// bullets, quality 4), 427 a sniper (10 spare and 5 picked-up bullets of 442, quality 3); 9999 has no row.

TEST(Loadout, GunsBringTheirSpareBulletsOutsideTheRoyaleAndPickUpsAddTheirRowsBullets) {
    const test::EditedMap map{"g1043"};
    struct Case {
        std::string folder;
        int spare441;
        int spare442;
    };
    // The second folder is the royale, where guns come without spare bullets and both counts start
    // at 0.
    for (const Case& item : {Case{"", 60, 10}, Case{"g1053/", 0, 0}}) {
        GunGame gun{map.path(item.folder)};
        auto [ann] = gun.game.join<1>();
        GamePlayer& player = gun.player(ann);
        player.equip_guns =
            Object{{"1", Object{{"ItemId", 426}}}, {"4", Object{{"ItemId", 427}}}, {"2", Object{{"ItemId", 9999}}}};
        player.equip_props = Array{};
        player.equip_blocks = Object{};
        player.initEquipItems();
        EXPECT_EQ(ann.itemCount(441), item.spare441) << item.folder;
        EXPECT_EQ(ann.itemCount(442), item.spare442) << item.folder;
        EXPECT_EQ(ann.itemCount(9999), 1) << "a gun without a row still goes to its slot";
        EXPECT_EQ(ann.body().getBulletNum(0), 1000);
        // The amount multiplies the picked-up bullets of each gun's row: 2 x 30 = 60 of item 441
        // and 2 x 5 = 10 of item 442.
        player.onPickUpBullet(2);
        EXPECT_EQ(ann.itemCount(441), item.spare441 + 60) << item.folder;
        EXPECT_EQ(ann.itemCount(442), item.spare442 + 10) << item.folder;
    }
}

TEST(Loadout, PickedUpBlocksAddToWhatHeHasOfEachBlock) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    player.equip_guns = Object{};
    player.equip_props = Array{};
    player.equip_blocks = Object{{"7", Object{{"ItemId", 5}, {"Count", 16}}}};
    player.initEquipItems();
    // 16 less 6 leaves 10, and the 8 picked up make 18, so the pick-up adds to what is left rather
    // than to the starting count.
    player.removeItem(5, 6);
    player.onPickUpBlock(8);
    EXPECT_EQ(ann.itemCount(5), 18);
    EXPECT_EQ(ann.body().inventory->getItemStackInfo(8).id, 5);
}

TEST(Loadout, APickedUpGunTakesTheSlotOfItsTypeAndDropsTheOldOneWithItsBulletsBarredOnlyWhenBetter) {
    const test::EditedMap map{"g1043"};
    // The golden rifle raises the maximum health; the rifle gives speed in hand.
    map.replace("gun_rifle_gold.actor	#", "gun_rifle_gold.actor	8", "GunConfig.csv");
    map.replace("gun_rifle.actor	#", "gun_rifle.actor	10", "GunConfig.csv");
    GunGame gun{map.path()};
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    const double health = player.maxHealth;
    player.equip_guns = Object{{"1", Object{{"ItemId", 426}, {"PropertyIds", "10"}}}};
    player.equip_props = Array{};
    player.equip_blocks = Object{};
    player.initEquipItemsAttr();
    player.initEquipItems();
    // Puts the rifle back in slot 0 with 17 bullets, a number that can be recognised later in the
    // dropped supply.
    player.replaceItem(426, 1, 0, 0, 17);

    // The sniper goes to the empty slot 3 with its own 4 bullets.
    player.onPickupGun(427, 4);
    EXPECT_TRUE(gun.match().supplies.weaponSupplies().empty()) << "a type that he did not have drops nothing";
    EXPECT_EQ(ann.body().getBulletNum(3), 4);

    // The golden rifle has the rifle's type, so it takes slot 0 and the key "1". The rifle is
    // dropped with its 17 bullets, and its properties are replaced by those of the new gun.
    player.onPickupGun(4262, 25);
    ASSERT_EQ(gun.match().supplies.weaponSupplies().size(), 1U);
    const WeaponSupply& dropped = *gun.match().supplies.weaponSupplies().begin()->second;
    EXPECT_EQ(dropped.gunId, 426);
    EXPECT_EQ(dropped.bulletNum, 17);
    EXPECT_EQ(dropped.banPlayer, std::nullopt) << "a worse gun is not barred";
    EXPECT_EQ(ann.itemCount(426), 0);
    EXPECT_EQ(ann.body().inventory->getItemStackInfo(0).id, 4262);
    EXPECT_EQ(ann.body().getBulletNum(0), 25);
    EXPECT_TRUE(deepEqual(player.equip_guns.at("1"),
                          Value(Object{{"Id", 2}, {"ItemId", 4262}, {"PropertyIds", "8"}, {"AddDamage", 0}})));
    EXPECT_EQ(player.maxHealth, health + 20);
    EXPECT_FALSE(player.allProperties.contains("426"));

    player.onPickupGun(426, 3);
    std::optional<UserId> barred;
    // The rifle dropped earlier may still lie there too, so the golden one is looked up by its gun
    // id.
    for (const auto& [id, lying] : gun.match().supplies.weaponSupplies())
        if (lying->gunId == 4262) barred = lying->banPlayer;
    EXPECT_EQ(barred, ann.userId()) << "the better gun that he gave up";
    EXPECT_EQ(player.maxHealth, health);
    // Quality 4 counts as legend and quality 3 as epic; the rifle of quality 1 adds nothing to
    // rare.
    EXPECT_EQ(player.qualitySupplys.legend, 1);
    EXPECT_EQ(player.qualitySupplys.epic, 1);
    EXPECT_EQ(player.qualitySupplys.rare, 0);

    player.isLife = false;
    player.onPickupGun(4262, 25);
    EXPECT_EQ(ann.body().inventory->getItemStackInfo(0).id, 426) << "the dead take nothing";
}

TEST(Loadout, TheWeaponPanelFollowsTheHandOnlyWhenItChanges) {
    const test::EditedMap map{"g1043"};
    // Id 99 gives no line in the panel, so only the properties 8 and 1 are listed, in that order.
    map.replace("gun_rifle.actor	#", "gun_rifle.actor	8#99#1", "GunConfig.csv");
    GunGame gun{map.path()};
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    player.equip_guns = Object{{"1", Object{{"ItemId", 426}}}};
    player.equip_props = Array{Object{{"ItemId", 1501}}};
    player.equip_blocks = Object{};
    player.initEquipItems();
    ann.holdItem(0);
    player.setWeaponInfo();
    // The hand has not changed since the first call, so no second packet may follow.
    player.setWeaponInfo();
    const auto panels = gun.game.commonData(ann, "WeaponInfo");
    ASSERT_THAT(panels, SizeIs(1));
    const Value expected = parseJson(R"({"img": "gun_rifle", "damage": "4", "speed": "5", "properties": [
        {"img": "set:vortiqproperty.json image:max_health", "name": "property.max_health"},
        {"img": "set:vortiqproperty.json image:fire", "name": "property.fire"}]})");
    EXPECT_TRUE(deepEqual(parseJson(panels[0]), expected)) << panels[0];
    // Slot 6 holds the prop and slot 2 is empty. Moving from one to the other is also a change, so
    // the hide packet with type 4 is sent each time.
    ann.holdItem(6);
    player.setWeaponInfo();
    ann.holdItem(2);
    player.setWeaponInfo();
    EXPECT_THAT(gun.game.commonData(ann, "HideChickenWarning"), ElementsAre(HasSubstr("4"), HasSubstr("4")))
        << "a gadget, then an empty hand";
}

} // namespace
} // namespace gamelayer::g1043
