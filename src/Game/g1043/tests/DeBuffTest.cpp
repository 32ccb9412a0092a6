/*
 * Plays bleeding and disarming through hits with an equipped item and checks, one second of game
 * time after another, what they do to the target's health, who gets the kill and when the effect
 * ends. Each case builds its own game, lets players join, hits, and then advances the clock, since
 * the periodic damage comes only as the game runs. Running effects are looked up in the match by
 * the target's user id and the row's id, "6" or "7"; a null result means that none is left.
 */
#include <chrono>

#include "Game/g1043/server/deBuff/BaseDeBuff.h"
#include "Game/g1043/tests/GunGameFixture.h"
#include "support/EditedMap.h"

namespace gamelayer::g1043 {
namespace {

using namespace gungametest;
using namespace testing;
using namespace std::chrono_literals;

/// Bob's health after each of the next seconds.
std::vector<double> healthEachSecond(GunGame& gun, const playtest::Actor& bob, int seconds) {
    std::vector<double> health;
    for (int second = 0; second < seconds; ++second) {
        gun.game.run(1s);
        health.push_back(bob.body().getHealth());
    }
    return health;
}

/// Ann holds an item with the bleeding row (5 s, every 1 s, 4 health) and hits bob.
void bleed(GunGame& gun, const playtest::Actor& ann, const playtest::Actor& bob) {
    GamePlayer& attacker = gun.player(ann);
    // A case may call this twice for the same attacker, so the row is given only with the first
    // hit.
    if (!attacker.allProperties.contains("1001")) attacker.onGetProperties(1001, "7");
    attacker.onEquipItem(1001);
    double damage = 1;
    attacker.onUsedItem(gun.player(bob), damage);
}

TEST(DeBuffs, BleedingTakesItsAmountAtEachWholeSecondOfItsDurationAndARefreshCountsFromTheFirstHit) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    gun.player(bob).changeMaxHealth(100);
    const double full = 100;
    bleed(gun, ann, bob);
    EXPECT_THAT(healthEachSecond(gun, bob, 3), ElementsAre(full - 4, full - 8, full - 12));
    // The refresh comes at age 3 and moves the end from 5 to 8, so eight ticks of 4 take 32 in
    // all.
    bleed(gun, ann, bob);
    // Five seconds from the second hit: ages 4 to 8 still hurt, age 9 does not.
    EXPECT_THAT(healthEachSecond(gun, bob, 6),
                ElementsAre(full - 16, full - 20, full - 24, full - 28, full - 32, full - 32));
    EXPECT_EQ(gun.match().deBuffs.find(bob.userId(), "7"), nullptr);
}

TEST(DeBuffs, TheLastAttackerIsCreditedWithABleedingDeathWhetherItComesInsideTheChangeOrAfterIt) {
    for (const bool inside : {true, false}) {
        GunGame gun;
        // Runs the case in both orders of delivery, the death arriving within the health change or
        // only after it.
        gun.game.host.link->nestsEvents = inside;
        auto [ann, bob, cat] = gun.game.join<3>();
        bleed(gun, ann, bob);
        bleed(gun, cat, bob);
        EXPECT_EQ(gun.match().deBuffs.find(bob.userId(), "7")->creatorUid, cat.userId());
        // Less than one tick of 4, so the next second kills him.
        gun.player(bob).setHealth(3);
        gun.game.run(1s);
        EXPECT_LE(bob.body().getHealth(), 0);
        // The credit stayed on him until his death read it.
        EXPECT_EQ(gun.player(cat).kills, 1) << inside;
        EXPECT_EQ(gun.player(ann).kills, 0) << inside;
        EXPECT_EQ(gun.player(bob).onSkillDamageUid, std::nullopt) << inside;
        EXPECT_EQ(gun.player(bob).dies, 1) << inside;
    }
}

TEST(DeBuffs, ADeadTargetEndsBleedingWithoutDamage) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    bleed(gun, ann, bob);
    // Only the flag changes and his body keeps its health, so a tick that ignored the flag would
    // show.
    gun.player(bob).isLife = false;
    const double health = bob.body().getHealth();
    gun.game.run(1s);
    EXPECT_EQ(bob.body().getHealth(), health);
    EXPECT_EQ(gun.match().deBuffs.find(bob.userId(), "7"), nullptr);
}

TEST(DeBuffs, WithoutAPeriodBleedingNeverHurtsAndStillEnds) {
    const test::EditedMap map{"g1043"};
    // The third column is the period: 1 becomes 0, while the duration of 5 and the amount of 4
    // stay.
    map.replace("7\t5\t1\t4\t7\t", "7\t5\t0\t4\t7\t", "PropertyConfig.csv");
    GunGame gun{map.path()};
    auto [ann, bob] = gun.game.join<2>();
    const double full = bob.body().getHealth();
    bleed(gun, ann, bob);
    EXPECT_THAT(healthEachSecond(gun, bob, 6), Each(full));
    EXPECT_EQ(gun.match().deBuffs.find(bob.userId(), "7"), nullptr);
}

TEST(DeBuffs, TwoRowsRunSideBySideAndADisarmLastsItsDuration) {
    GunGame gun;
    auto [ann, bob] = gun.game.join<2>();
    GamePlayer& attacker = gun.player(ann);
    attacker.onGetProperties(1001, "6#7");
    attacker.onEquipItem(1001);
    double damage = 1;
    attacker.onUsedItem(gun.player(bob), damage);
    EXPECT_NE(gun.match().deBuffs.find(bob.userId(), "6"), nullptr);
    EXPECT_NE(gun.match().deBuffs.find(bob.userId(), "7"), nullptr);
    // Row 6 lasts 3 s and row 7 lasts 5 s, so only the bleeding remains.
    gun.game.run(3s);
    EXPECT_EQ(gun.match().deBuffs.find(bob.userId(), "6"), nullptr);
    EXPECT_NE(gun.match().deBuffs.find(bob.userId(), "7"), nullptr);
}

} // namespace
} // namespace gamelayer::g1043
