#include <chrono>

#include "Game/g1043/server/skill/SkillKinds.h"
#include "Game/g1043/tests/GunGameFixture.h"

namespace gamelayer::g1043 {
namespace {

using namespace gungametest;
using namespace testing;
using namespace std::chrono_literals;

/// Casts the row of that item where the caster stands.
void cast(GunGame& gun, GamePlayer& caster, int itemId) {
    gun.match().skills.createSkill(*gun.match().config.skills.getSkill(itemId), caster, caster.getPosition());
}

/// Puts the others where the caster stands, on another team.
void gather(GunGame& gun, GamePlayer& caster, std::initializer_list<const playtest::Actor*> others) {
    for (const auto* actor : others) {
        gun.player(*actor).teleportPos(caster.getPosition());
        gun.player(*actor).teamId = 2;
    }
}

TEST(SkillKinds, AnAttackBoostIsGivenOnceAndTakenBackAtItsEndAndItsDurationBonusLengthensItsEffectToo) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& caster = gun.player(ann);
    caster.equip_props = Array{Object{{"ItemId", 1505}, {"AddValues", "6041=5#6042=2#bad#=#"}}};
    cast(gun, caster, 1505);
    EXPECT_EQ(caster.addDamage, 7);
    const auto effects = gun.callsFor(ann, "addCustomEffect");
    ASSERT_THAT(effects, SizeIs(1));
    EXPECT_EQ(effects[0][1].text(), "AddAttackSkill");
    EXPECT_EQ(effects[0][3].number(), 10000);
    caster.teleportPos({caster.getPosition().x + 50, caster.getPosition().y, caster.getPosition().z});
    gun.game.run(3s);
    EXPECT_EQ(caster.addDamage, 7);
    // 5 s of the row and 5 of the bonus.
    gun.game.run(6s);
    EXPECT_EQ(caster.addDamage, 7);
    gun.game.run(1s);
    EXPECT_EQ(caster.addDamage, 0);
}

TEST(SkillKinds, TwoSpeedSkillsAddUpAndEachTakesBackItsOwn) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& caster = gun.player(ann);
    cast(gun, caster, 1504);
    gun.game.run(2s);
    cast(gun, caster, 1510);
    EXPECT_EQ(caster.addSpeed, 2 + 250);
    EXPECT_EQ(caster.addDamage, 3);
    gun.game.run(3s);
    EXPECT_EQ(caster.addSpeed, 250);
    gun.game.run(2s);
    EXPECT_EQ(caster.addSpeed, 0);
    EXPECT_EQ(caster.addDamage, 0);
}

TEST(SkillKinds, AGrenadeDamagesThroughArmourAndItsKillIsTheCastersWithAGrenadeCombo) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& caster = gun.player(ann);
    gather(gun, caster, {&bob});
    GamePlayer& target = gun.player(bob);
    target.armour = {};
    target.changeMaxHealth(100);
    target.setHealth(100);
    cast(gun, caster, 1501);
    EXPECT_EQ(target.getHealth(), 100 - 30);
    EXPECT_EQ(target.onSkillDamageUid, std::nullopt);
    EXPECT_EQ(caster.killType, "");

    target.setHealth(10);
    cast(gun, caster, 1501);
    gun.game.settle();
    EXPECT_EQ(caster.kills, 1);
    EXPECT_EQ(target.onSkillDamageUid, std::nullopt);
}

TEST(SkillKinds, AMineWithThreeInReachDamagesAllThreeAndEndsTakingItsItemAway) {
    GunGame gun;
    auto [ann, bob, cat, dan] = gun.game.join<4>();
    GamePlayer& caster = gun.player(ann);
    const Vector3 at{caster.getPosition().x + 20, caster.getPosition().y, caster.getPosition().z};
    for (const auto* actor : {&bob, &cat, &dan}) gun.player(*actor).teamId = 2;
    gun.match().skills.createSkill(*gun.match().config.skills.getSkill(1511), caster, at);
    ASSERT_EQ(gun.match().skills.size(), 1U);
    for (const auto* actor : {&bob, &cat, &dan}) {
        gun.player(*actor).changeMaxHealth(100);
        gun.player(*actor).teleportPos(at);
    }
    gun.game.run(2s);
    for (const auto* actor : {&bob, &cat, &dan}) EXPECT_LT(gun.player(*actor).getHealth(), 100);
    EXPECT_EQ(gun.match().skills.size(), 0U);
    EXPECT_THAT(gun.game.calls("removeEntity"), SizeIs(1));
}

TEST(SkillKinds, ASnowstormFreezesOnlyThoseWhomItsDamageLeftAlive) {
    GunGame gun;
    auto [ann, bob, cat] = gun.game.join<3>();
    GamePlayer& caster = gun.player(ann);
    gather(gun, caster, {&bob, &cat});
    gun.player(bob).changeMaxHealth(100);
    gun.player(cat).setHealth(1);
    cast(gun, caster, 1512);
    gun.game.settle();
    ASSERT_THAT(gun.callsFor(bob, "setOnFrozen"), SizeIs(1));
    // Half of its 2 s period.
    EXPECT_EQ(gun.callsFor(bob, "setOnFrozen")[0][1].number(), 1000);
    EXPECT_THAT(gun.callsFor(cat, "setOnFrozen"), IsEmpty());
}

TEST(SkillKinds, ASwordGasAddsTheDamageBonusOfTheCastersWeaponOfItsItem) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& caster = gun.player(ann);
    gather(gun, caster, {&bob});
    GamePlayer& target = gun.player(bob);
    target.changeMaxHealth(100);
    target.armour = {};
    const double plain = target.getHealth();
    cast(gun, caster, 267);
    const double rowDamage = plain - target.getHealth();
    caster.equip_guns = Object{{"3", Object{{"ItemId", 267}, {"AddDamage", 4}}}};
    target.setHealth(100);
    cast(gun, caster, 267);
    EXPECT_EQ(plain - target.getHealth(), rowDamage + 4);
}

TEST(SkillKinds, InvisibilityComesASecondLaterForTheSecondsLeftAndNotForOneWhoLeft) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    cast(gun, gun.player(ann), 1508);
    cast(gun, gun.player(bob), 1508);
    bob.leave();
    gun.game.run(2s);
    const auto potions = gun.callsFor(ann, "addEffect");
    ASSERT_THAT(potions, SizeIs(1));
    EXPECT_EQ(potions[0][1].number(), 14);
    EXPECT_EQ(potions[0][2].number(), 5);
}

} // namespace
} // namespace gamelayer::g1043
