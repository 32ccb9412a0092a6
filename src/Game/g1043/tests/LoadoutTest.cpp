#include "Game/g1043/tests/GunGameFixture.h"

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
    for (const Case& item : {Case{20, 20, 0, 0}, Case{20, 30, 0, 10}, Case{0, 15, 0, 15}, Case{20, 5, 15, 0}}) {
        player.armor_value = item.armour;
        player.initDefense();
        EXPECT_EQ(player.subDefense(item.damage), item.passes) << item.armour << " against " << item.damage;
        EXPECT_EQ(player.armour.curDefense, item.left) << item.armour << " against " << item.damage;
    }
    player.armor_value = 20;
    player.initDefense();
    player.subDefense(10);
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
    player.equip_guns = Object{{"1", Object{{"ItemId", 1001}}}, {"4", Object{{"ItemId", 1004}}}, {"x", Object{}}};
    player.equip_props = Array{Object{{"ItemId", 2001}}, Object{{"ItemId", 2002}}};
    player.equip_blocks = Object{{"7", Object{{"ItemId", 3001}, {"Count", 16}}}};
    player.initEquipItems();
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
    player.onGetProperties(1001, "8#9");
    player.equip_guns.emplace("1", Object{{"ItemId", 1001}, {"PropertyIds", "8#9"}});
    EXPECT_EQ(player.maxHealth, base + 20);
    player.equip_guns.erase("1");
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

} // namespace
} // namespace gamelayer::g1043
