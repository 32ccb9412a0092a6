/*
 * Checks weapon properties from their table rows to their effect on players. Some tests edit
 * PropertyConfig.csv before the game starts, because the rows are read at load. The others hand
 * property ids to a player under an item id, put that item in hand where the property needs it,
 * and strike a victim. Results are read from the player's fields, from the damage that the hit
 * changes in place, and from the calls recorded at the host.
 */
#include "Game/g1043/server/property/BaseProperty.h"
#include "Game/g1043/tests/GunGameFixture.h"
#include "support/EditedMap.h"

namespace gamelayer::g1043 {
namespace {

using namespace gungametest;
using namespace testing;

std::vector<std::string> idsOf(const std::vector<std::shared_ptr<const BaseProperty>>& properties) {
    std::vector<std::string> ids;
    for (const auto& property : properties) ids.push_back(property->config.id);
    return ids;
}

TEST(WeaponProperties, ListsKeepTheirOrderAndSkipIdsAndKindsWithoutARow) {
    const test::EditedMap map{"g1043"};
    // Row 12 becomes row 13 with a kind, 77, that has no property. In the list below 99 has no
    // row, the double # leaves an empty id and 13 has no usable kind, so 8 and 4 remain.
    map.replace("12\t2\t#\t#\t12\t", "13\t2\t#\t#\t77\t", "PropertyConfig.csv");
    GunGame gun{map.path()};
    const PropertyConfig& properties = gun.match().config.properties;
    EXPECT_THAT(idsOf(properties.getPropertyByIds("8#99##4#13")), ElementsAre("8", "4"));
    EXPECT_THAT(properties.getPropertyByIds(""), IsEmpty());
    EXPECT_EQ(properties.getPropertyById("13"), nullptr);
}

TEST(WeaponProperties, APotionLevelThatIsNoWholeNumberStopsTheLoad) {
    const test::EditedMap map{"g1043"};
    // The level of row 2 turns from 1 into 1.5. The room then does not start, and the failure
    // names the table.
    map.replace("2\t3\t#\t1\t2\t", "2\t3\t#\t1.5\t2\t", "PropertyConfig.csv");
    GunGame gun{map.path()};
    EXPECT_FALSE(gun.game.hasStarted());
    EXPECT_THAT(gun.game.takeFailures(), Contains(HasSubstr("PropertyConfig.csv")));
}

TEST(WeaponProperties, EachOwnedItemRaisesTheMaximumHealthAndLosingOneLowersItByItsOwnValue) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    const double base = player.maxHealth;
    // Two items with the same property count separately, at 20 health each, which makes 40.
    player.onGetProperties(1001, "8");
    player.onGetProperties(1002, "8");
    EXPECT_EQ(player.maxHealth, base + 40);
    player.onRemoveProperties(1001, "8");
    // Removing the same item again finds nothing left to take, so the maximum stays at base + 20
    // instead of falling back to base.
    player.onRemoveProperties(1001, "8");
    EXPECT_EQ(player.maxHealth, base + 20);
    EXPECT_EQ(ann.body().getMaxHealth(), base + 20);
}

TEST(WeaponProperties, MoreArmourFillsTheBarOutsideTheRoyale) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    player.onGetProperties(2001, "9");
    EXPECT_EQ(player.armour.maxDefense, 20);
    // The current defence rises together with the maximum, from one call and without any refill.
    EXPECT_EQ(player.armour.curDefense, 20);
}

TEST(WeaponProperties, ChangingHandsPutsAwayTheOldPotionFirstAndTheSameItemAgainDoesNothing) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& player = gun.player(ann);
    player.onGetProperties(1001, "10");
    // Both items carry property 10, which gives effect 1; property 11 adds effect 8.
    player.onGetProperties(1002, "10#11");
    player.onEquipItem(1001);
    player.onEquipItem(1002);
    player.onEquipItem(1002);
    std::vector<std::string> effects;
    for (const auto& call : gun.callsFor(ann, "addEffect")) effects.push_back("+" + call[1].text());
    EXPECT_THAT(effects, ElementsAre("+1", "+1", "+8"));
    // The four calls are add, remove, add, add. The removal has to come before the new effects:
    // made after them, it would take away the effect 1 that the second item had just given. The
    // third onEquipItem adds no call.
    const auto order = gun.game.callTexts({"addEffect", "removeEffect"});
    ASSERT_THAT(order, SizeIs(4));
    EXPECT_THAT(order[1], HasSubstr("removeEffect"));
}

TEST(WeaponProperties, ADeadlyHitAtFullChanceAndTheLifeStealBeforeOrAfterIt) {
    const test::EditedMap map{"g1043"};
    map.replace("4\t#\t#\t10\t4\t", "4\t#\t#\t100\t4\t", "PropertyConfig.csv");
    GunGame gun{map.path()};
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& attacker = gun.player(ann);
    GamePlayer& victim = gun.player(bob);
    struct Case {
        std::string ids;
        double healed;
    };
    // Properties work in the order of the list, and property 5 heals a fifth of the damage as it
    // stands at its turn. Before the deadly hit that is 10 / 5 = 2, after it 99999 / 5 = 19999.8.
    for (const Case& item : {Case{"5#4", 2}, Case{"4#5", 19999.8}}) {
        attacker.onGetProperties(1001, item.ids);
        // Emptying the hand first matters in the second round: item 1001 is still held, and
        // equipping the same item again does nothing.
        attacker.onEquipItem(0);
        attacker.onEquipItem(1001);
        // Both rounds use the same victim, so the mark of the first must be cleared to prove the
        // second.
        victim.killBySpike = false;
        double damage = 10;
        attacker.onUsedItem(victim, damage);
        EXPECT_EQ(damage, 99999) << item.ids;
        EXPECT_TRUE(victim.killBySpike) << item.ids;
        // The heal calls of both rounds pile up, so the last one is the one that belongs to this
        // hit.
        EXPECT_DOUBLE_EQ(gun.callsFor(ann, "heal").back()[1].number(), item.healed) << item.ids;
    }
}

TEST(WeaponProperties, ADeadlyHitAtNoChanceLeavesTheDamage) {
    const test::EditedMap map{"g1043"};
    map.replace("4\t#\t#\t10\t4\t", "4\t#\t#\t0\t4\t", "PropertyConfig.csv");
    GunGame gun{map.path()};
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& attacker = gun.player(ann);
    attacker.onGetProperties(1001, "4");
    attacker.onEquipItem(1001);
    int hits = 0;
    // With the table's own chance of 10 in 100, 200 shots without a deadly hit would come up less
    // than once in a billion runs, so no hits means that the 0 is in force.
    for (int shot = 0; shot < 200; ++shot) {
        double damage = 10;
        attacker.onUsedItem(gun.player(bob), damage);
        hits += damage == 99999 ? 1 : 0;
    }
    EXPECT_EQ(hits, 0);
}

TEST(WeaponProperties, HitsHandTheirEffectsToTheHostAndNameWhoseFireOrPoisonItIs) {
    // PropertyConfig.csv: 1 fire for 3, 2 slow-down of level 1 for 3, 3 poison of level 1 for 3, 12 freezing for 2.
    struct Case {
        std::string id;
        // BOB holds the place of the victim's id at the host, which is known after he joins.
        std::string call;
    };
    for (const Case& item : {Case{"1", "setOnFire(BOB, 3)"}, Case{"2", "addEffect(BOB, 2, 3, 1)"},
                             Case{"3", "addEffect(BOB, 19, 3, 1)"}, Case{"12", "setOnFrozen(BOB, 2)"}}) {
        // Each case needs a new game, because the exact list of calls and the two marks on the
        // victim would otherwise still hold those of the case before.
        GunGame gun;
        auto [ann, bob] = gun.game.join<2>();
        GamePlayer& attacker = gun.player(ann);
        const GamePlayer& victim = gun.player(bob);
        attacker.onGetProperties(1001, item.id);
        attacker.onEquipItem(1001);
        double damage = 10;
        attacker.onUsedItem(gun.player(bob), damage);
        std::string expected = item.call;
        expected.replace(expected.find("BOB"), 3, bob.rakssid().text());
        EXPECT_THAT(gun.game.callTexts({"setOnFire", "addEffect", "setOnFrozen"}), ElementsAre(expected)) << item.id;
        EXPECT_EQ(damage, 10) << item.id;
        // Fire and poison keep the attacker's user id in separate fields. Slowing and freezing
        // leave both empty, and none of the four changes the damage of the hit itself.
        EXPECT_EQ(victim.onFireDamageUid, item.id == "1" ? std::optional{ann.userId()} : std::nullopt) << item.id;
        EXPECT_EQ(victim.onPosionDamageUid, item.id == "3" ? std::optional{ann.userId()} : std::nullopt) << item.id;
    }
}

} // namespace
} // namespace gamelayer::g1043
