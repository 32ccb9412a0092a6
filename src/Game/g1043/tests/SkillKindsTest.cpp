/*
 * Exercises the kinds of skill by casting rows of the skill config in a running gun game. A test
 * prepares the players, casts at the caster's position or a chosen point, lets game time pass and
 * then reads the players' fields and the calls recorded for the engine. Gadget bonuses are put
 * into equip_props before the cast. Many checks sit just before and at the end of a skill's life,
 * because a skill that changes a player has to undo exactly its own change when it leaves the
 * match's skill list.
 */
#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "Game/g1043/server/skill/SkillKinds.h"
#include "Game/g1043/tests/GunGameFixture.h"

namespace gamelayer::g1043 {
namespace {

using namespace gungametest;
using namespace testing;
using namespace std::chrono_literals;

/// Casts the row of that item where the caster stands.
void cast(GunGame& gun, GamePlayer& caster, int itemId) {
    // The result of getSkill is dereferenced unchecked, so the item id must have a row in the
    // skill config.
    gun.match().skills.createSkill(*gun.match().config.skills.getSkill(itemId), caster, caster.getPosition());
}

/// Puts the others where the caster stands, on another team.
void gather(GunGame& gun, GamePlayer& caster, std::initializer_list<const playtest::Actor*> others) {
    // The position is taken once, so those gathered don't follow a caster who moves later. The
    // caster must not be on team 2 himself, or they would be his teammates.
    for (const auto* actor : others) {
        gun.player(*actor).teleportPos(caster.getPosition());
        gun.player(*actor).teamId = 2;
    }
}

TEST(SkillKinds, AnAttackBoostIsGivenOnceAndTakenBackAtItsEndAndItsDurationBonusLengthensItsEffectToo) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& caster = gun.player(ann);
    // Pieces are split at "#" and read as id=value. 6041 lengthens the boost by 5 s and 6042
    // raises its damage by 2, which with the row's 5 makes 7; "bad" and "=" have no usable id and
    // value and change nothing.
    caster.equip_props = Array{Object{{"ItemId", 1505}, {"AddValues", "6041=5#6042=2#bad#=#"}}};
    cast(gun, caster, 1505);
    EXPECT_EQ(caster.addDamage, 7);
    const auto effects = gun.callsFor(ann, "addCustomEffect");
    ASSERT_THAT(effects, SizeIs(1));
    EXPECT_EQ(effects[0][1].text(), "AddAttackSkill");
    EXPECT_EQ(effects[0][3].number(), 10000);
    // The boost belongs to the caster and not to the place of the cast, so walking 50 away must
    // not end it.
    caster.teleportPos({caster.getPosition().x + 50, caster.getPosition().y, caster.getPosition().z});
    // The value is still 7 after 3 s: the boost is added once and not again while the skill goes
    // on.
    gun.game.run(3s);
    EXPECT_EQ(caster.addDamage, 7);
    // 5 s of the row and 5 of the bonus.
    gun.game.run(6s);
    EXPECT_EQ(caster.addDamage, 7);
    // This completes the 10 s; the check before it was made at 9 s, so the boost ends neither
    // early nor late.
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
    // At 5 s from the first cast one skill has subtracted its 2 and the 250 of the other stays; by
    // 7 s that is gone too. Setting the field to 0 at the first end would lose the 250 early.
    gun.game.run(3s);
    EXPECT_EQ(caster.addSpeed, 250);
    gun.game.run(2s);
    EXPECT_EQ(caster.addSpeed, 0);
    EXPECT_EQ(caster.addDamage, 0);
}

/// Health out of 100, without armour.
void bare(GamePlayer& player, double health) {
    // Armour is cleared so that a hit takes its full damage and the expected health can be written
    // as 100 minus that damage. The maximum is set first so that the health given fits under it.
    player.armour = {};
    player.changeMaxHealth(100);
    player.setHealth(health);
}

TEST(SkillKinds, ASlowingFieldGivesTheSpeedBackAtItsEndToThoseStillInTheGameEvenWithoutItsCaster) {
    GunGame gun;
    auto [ann, bob, cat] = gun.game.join<3>();
    GamePlayer& caster = gun.player(ann);
    gather(gun, caster, {&bob, &cat});
    cast(gun, caster, 1507);
    EXPECT_EQ(gun.player(bob).addSpeed, -1);
    EXPECT_EQ(gun.player(cat).addSpeed, -1);
    // One slowed player and the caster both leave while the field lasts, so its end must cope with
    // a missing target and a missing caster and still reach Bob.
    cat.leave();
    ann.leave();
    // Its 4 s.
    gun.game.run(4s);
    EXPECT_EQ(gun.match().skills.size(), 0U);
    EXPECT_EQ(gun.player(bob).addSpeed, 0);
    const auto told = gun.callsFor(bob, "setSpeedAdditionLevel");
    // One call slows Bob and one restores him with level 0. Cat, who left, got only the first.
    ASSERT_THAT(told, SizeIs(2));
    EXPECT_EQ(told[1][1].number(), 0);
    EXPECT_THAT(gun.callsFor(cat, "setSpeedAdditionLevel"), SizeIs(1));
}

TEST(SkillKinds, AGrenadeKillIsTheCastersWithAGrenadeComboWhetherTheDeathComesInsideTheHitOrAfterIt) {
    for (const bool nestsEvents : {true, false}) {
        SCOPED_TRACE(nestsEvents ? "the death inside the hit" : "the death after the handler");
        GunGame gun;
        // The flag decides whether the engine reports a death within the call that deals the
        // damage or after the running handler. The kill must be credited alike in both orders.
        gun.game.host.link->nestsEvents = nestsEvents;
        auto [ann, bob, cat] = gun.game.join<3>();
        GamePlayer& caster = gun.player(ann);
        gather(gun, caster, {&bob, &cat});
        // Bob falls to the first hit; Cat, hit after him in the same action, survives it.
        bare(gun.player(bob), 10);
        bare(gun.player(cat), 100);
        cast(gun, caster, 1501);
        EXPECT_EQ(gun.player(cat).getHealth(), 100 - 30);
        // Cat survives, so no death event follows that could clear this mark; it has to be empty
        // as soon as the cast returns. Bob's is checked after settle(), when his death has been
        // handled in either order.
        EXPECT_EQ(gun.player(cat).onSkillDamageUid, std::nullopt);
        gun.game.settle();
        EXPECT_EQ(caster.kills, 1);
        EXPECT_EQ(gun.player(bob).onSkillDamageUid, std::nullopt);
        const auto notices = gun.callsFor(ann, "notifyKills");
        ASSERT_THAT(notices, SizeIs(1));
        EXPECT_EQ(notices[0][1].text(), "kill_grenade");
    }
}

TEST(SkillKinds, AnAreaBonusGrowsEachAxisOfTheBoxByItsWholeValueAndANegativeHalfSizeReachesNobody) {
    struct Case {
        // The bonus 6121 is added to the full width, so each half-size grows by half of it: 2
        // turns the half-size 2 into 3, which reaches offset 3 but not 3.01. With -6 it becomes 2
        // - 3 = -1, and even a target at the centre is missed.
        std::string_view addValues;
        /// Where Bob stands, along x from the cast point.
        double offset;
        // Health Bob loses; 0 means that he stands outside the box. Its edge counts as inside, as
        // the hit at offset 2 and the miss at 2.01 show.
        double damage;
    };
    // The grenade's row: half-sizes of 2 and 30 damage; "6121" widens it, "6122" adds damage.
    for (const Case& c : std::initializer_list<Case>{
             {"", 2, 30},
             {"", 2.01, 0},
             {"6121=2#6122=5", 3, 35},
             {"6121=2", 3.01, 0},
             {"6121=-6", 0, 0},
             // Runs of "=" count as one; a piece without its value is passed over and leaves the bonus before it.
             {"6121==2", 3, 30},
             {"6121=2#6121=", 3, 30},
             {"6121=2#=5", 3, 30},
         }) {
        SCOPED_TRACE(std::string{c.addValues} + " at " + std::to_string(c.offset));
        GunGame gun;
        auto [ann, bob] = gun.game.join<2>();
        GamePlayer& caster = gun.player(ann);
        caster.equip_props = Array{Object{{"ItemId", 1501}, {"AddValues", c.addValues}}};
        const Vector3 at = caster.getPosition();
        gather(gun, caster, {&bob});
        // Only x is shifted, so the reach along that one axis decides whether he is hit.
        gun.player(bob).teleportPos({at.x + c.offset, at.y, at.z});
        bare(gun.player(bob), 100);
        cast(gun, caster, 1501);
        EXPECT_EQ(gun.player(bob).getHealth(), 100 - c.damage);
    }
}

TEST(SkillKinds, ALaterGadgetEntryOverwritesABonusAndOneThatIsNoNumberLeavesItAt0) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& caster = gun.player(ann);
    // Entries for the same item are read in order. The second sets 6122 to 0 instead of leaving
    // the first one's 5, so the damage stays at the row's 30. A piece with no value at all, by
    // contrast, keeps the earlier bonus.
    caster.equip_props =
        Array{Object{{"ItemId", 1501}, {"AddValues", "6122=5"}}, Object{{"ItemId", 1501}, {"AddValues", "6122=lots"}}};
    gather(gun, caster, {&bob});
    bare(gun.player(bob), 100);
    cast(gun, caster, 1501);
    EXPECT_EQ(gun.player(bob).getHealth(), 100 - 30);
}

TEST(SkillKinds, AMineWithThreeInReachDamagesAllThreeAndEndsTakingItsItemAway) {
    GunGame gun;
    auto [ann, bob, cat, dan] = gun.game.join<4>();
    GamePlayer& caster = gun.player(ann);
    // The mine lies 20 away from the caster so that nobody sets it off at once. The others only
    // change team here, since gather() would also move them.
    const Vector3 at{caster.getPosition().x + 20, caster.getPosition().y, caster.getPosition().z};
    for (const auto* actor : {&bob, &cat, &dan}) gun.player(*actor).teamId = 2;
    gun.match().skills.createSkill(*gun.match().config.skills.getSkill(1511), caster, at);
    // With nobody in reach the mine waits, so the skill must still be listed before the targets
    // are moved onto it.
    ASSERT_EQ(gun.match().skills.size(), 1U);
    // Its own item, lying for its 20 s.
    const auto items = gun.game.calls("spawnItemInWorld");
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_THAT(items[0].text(), StartsWith("spawnItemInWorld(1511, 0, 0, 20, "));
    for (const auto* actor : {&bob, &cat, &dan}) {
        bare(gun.player(*actor), 100);
        gun.player(*actor).teleportPos(at);
    }
    // One second is enough for the mine to notice them. It then ends well before its 20 s, and its
    // item has to be removed by the skill rather than left to expire.
    gun.game.run(1s);
    for (const auto* actor : {&bob, &cat, &dan}) EXPECT_EQ(gun.player(*actor).getHealth(), 100 - 40);
    EXPECT_EQ(gun.match().skills.size(), 0U);
    EXPECT_THAT(gun.game.calls("removeEntity"), SizeIs(1));
    const auto effects = gun.game.calls("addSimpleEffect");
    ASSERT_THAT(effects, SizeIs(1));
    EXPECT_THAT(effects[0].text(), StartsWith(R"(addSimpleEffect("explosion.effect", )"));
    EXPECT_EQ(effects[0][3].number(), 1000);
}

TEST(SkillKinds, ASnowstormFreezesOnlyThoseWhomItsDamageLeftAlive) {
    GunGame gun;
    auto [ann, bob, cat] = gun.game.join<3>();
    GamePlayer& caster = gun.player(ann);
    gather(gun, caster, {&bob, &cat});
    gun.player(bob).changeMaxHealth(100);
    // With 1 health the storm's first hit kills Cat, while Bob lives through it.
    gun.player(cat).setHealth(1);
    cast(gun, caster, 1512);
    // Lets pending events finish, so that a freeze sent late to Cat would also be seen.
    gun.game.settle();
    ASSERT_THAT(gun.callsFor(bob, "setOnFrozen"), SizeIs(1));
    // Half of its 2 s period.
    EXPECT_EQ(gun.callsFor(bob, "setOnFrozen")[0][1].number(), 1000);
    EXPECT_THAT(gun.callsFor(cat, "setOnFrozen"), IsEmpty());
}

TEST(SkillKinds, ASnowstormEndsWithItsEffectAboveTheCastAndWithoutItsCasterDoesNothingMore) {
    for (const bool casterStays : {true, false}) {
        SCOPED_TRACE(casterStays ? "the caster stays" : "the caster leaves after the cast");
        GunGame gun;
        auto [ann, bob] = gun.game.join<2>();
        GamePlayer& caster = gun.player(ann);
        // 3000 ms of the row and 2 s of the bonus; the storm lives 4 + 2 s.
        caster.equip_props = Array{Object{{"ItemId", 1512}, {"AddValues", "6112=2"}}};
        const Vector3 at = caster.getPosition();
        gather(gun, caster, {&bob});
        bare(gun.player(bob), 100);
        cast(gun, caster, 1512);
        // The first hit falls at the moment of the cast, before any time has run.
        EXPECT_EQ(gun.player(bob).getHealth(), 100 - 5);
        const auto shown = gun.game.calls("addSimpleEffect");
        ASSERT_THAT(shown, SizeIs(1));
        EXPECT_THAT(shown[0].text(), StartsWith(R"(addSimpleEffect("snowstorm.effect", )"));
        EXPECT_EQ(shown[0][3].number(), 5000);
        if (!casterStays) ann.leave();
        // At 5 s the storm has acted at ages 0, 2 and 4, so Bob has lost 3 * 5 = 15. Without the
        // caster only the hit at the cast counts, which leaves him at 95.
        gun.game.run(5s);
        // Actions at ages 2 and 4.
        EXPECT_EQ(gun.player(bob).getHealth(), casterStays ? 100 - 3 * 5 : 100 - 5);
        EXPECT_THAT(gun.callsFor(bob, "setOnFrozen"), SizeIs(casterStays ? 3 : 1));
        // The skill stays listed for its full 6 s even when the caster is gone; it merely stops
        // acting.
        EXPECT_EQ(gun.match().skills.size(), 1U);
        gun.game.run(1s);
        EXPECT_EQ(gun.match().skills.size(), 0U);
        const auto effects = gun.game.calls("addSimpleEffect");
        if (!casterStays) {
            // Without the caster the closing effect is left out too, so only the one from the cast
            // exists and the checks of a second effect are skipped.
            EXPECT_THAT(effects, SizeIs(1));
            continue;
        }
        ASSERT_THAT(effects, SizeIs(2));
        EXPECT_EQ(effects[1][0].text(), "snowstorm_boom.effect");
        const Value where = effects[1][1].value();
        const auto axis = [&where](std::size_t index) { return asNumber(where.at(index)).value_or(-1); };
        // The closing effect is placed 0.3 above the cast point. DoubleEq allows for rounding in
        // that sum, while x and z are passed through unchanged and compared exactly.
        EXPECT_THAT((std::vector{axis(0), axis(1), axis(2)}), ElementsAre(at.x, DoubleEq(at.y + 0.3), at.z));
        EXPECT_EQ(effects[1][3].number(), 1000);
    }
}

TEST(SkillKinds, FlightIsAllowedOnceForTheSkillsLifeAndForbiddenAgainAtItsEnd) {
    GunGame gun;
    auto [ann] = gun.game.join<1>();
    GamePlayer& caster = gun.player(ann);
    caster.equip_props = Array{Object{{"ItemId", 1509}, {"AddValues", "6091=2"}}};
    cast(gun, caster, 1509);
    const auto effects = gun.callsFor(ann, "addCustomEffect");
    ASSERT_THAT(effects, SizeIs(1));
    EXPECT_EQ(effects[0][1].text(), "FlySkill");
    EXPECT_EQ(effects[0][3].number(), 5000 + 2000);
    // Its 5 s and 2 of the bonus.
    gun.game.run(6s);
    EXPECT_THAT(gun.game.callTexts({"setAllowFlying"}), SizeIs(1));
    gun.game.run(1s);
    const auto flying = gun.callsFor(ann, "setAllowFlying");
    ASSERT_THAT(flying, SizeIs(2));
    EXPECT_TRUE(flying[0][1].value().as_bool());
    EXPECT_FALSE(flying[1][1].value().as_bool());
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
    // The row's damage is measured with a first cast instead of written down, so the test checks
    // only the 4 added by the weapon, whatever the row holds.
    const double rowDamage = plain - target.getHealth();
    caster.equip_guns = Object{{"3", Object{{"ItemId", 267}, {"AddDamage", 4}}}};
    // Both hits must start from the same health, because the second loss is measured against plain
    // as well.
    target.setHealth(100);
    cast(gun, caster, 267);
    EXPECT_EQ(plain - target.getHealth(), rowDamage + 4);
}

TEST(SkillKinds, InvisibilityComesASecondLaterForTheSecondsLeftAndNotForOneWhoLeft) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    cast(gun, gun.player(ann), 1508);
    cast(gun, gun.player(bob), 1508);
    // Bob leaves within the second between the cast and the effect, so the delayed step finds its
    // caster gone and must pass over him.
    bob.leave();
    gun.game.run(2s);
    const auto potions = gun.callsFor(ann, "addEffect");
    ASSERT_THAT(potions, SizeIs(1));
    EXPECT_EQ(potions[0][1].number(), 14);
    // The effect gets the 5 s that remain when it starts, not the whole life counted from the
    // cast, so that it ends together with the skill.
    EXPECT_EQ(potions[0][2].number(), 5);
}

} // namespace
} // namespace gamelayer::g1043
