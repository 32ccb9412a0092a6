#include <gtest/gtest.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/tests/RaceFixture.h"

namespace gamelayer::g1025 {
namespace {

using namespace racetest;

/// Buys the potion box of that name on his plot and takes its effect.
void takePotion(Race& game, const Actor& buyer, std::string_view name) {
    const EntityId builder = game.ownFigure(buyer, name);
    ASSERT_NE(builder, EntityId{}) << name;
    const Vector3 at = game.host.world->getEntity(builder)->getPosition();
    buyer.attackActorNpc(builder);
    for (const auto& thing : game.figures()) {
        if (thing->getPosition() == at) buyer.attackActorNpc(thing->hashCode());
    }
}

/// What one hit of the hitter takes off the victim.
double hitOf(const Actor& hitter, const Actor& victim) {
    const double before = victim.body().getHealth();
    hitter.hit(victim);
    return before - victim.body().getHealth();
}

// Both builders are knights: attack 2, defence 0.1, health 30.
TEST(PotionEffectTest, attackAndLeechActOnEveryHitAndComeBackWithTheBoxesAfterARespawn) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toGame();
    EXPECT_DOUBLE_EQ(hitOf(ann, bob), 1.8);

    takePotion(game, ann, "brakkel.box.strength=($4)");
    EXPECT_EQ(game.timesSent(Messages::enhanceAddAttack), 1);
    EXPECT_DOUBLE_EQ(hitOf(ann, bob), 3.6);

    takePotion(game, ann, "brakkel.box.leech=($4)");
    bob.hit(ann);
    const double health = ann.body().getHealth();
    ann.hit(bob);
    EXPECT_DOUBLE_EQ(ann.body().getHealth(), health + 3.6 * 0.2);

    ann.die();
    game.runUntil([&] { return ann.isStanding(); }, "ann's respawn", std::chrono::seconds{30});
    EXPECT_DOUBLE_EQ(hitOf(ann, bob), 3.6);
}

TEST(PotionEffectTest, theLowHealthTeleportFiresOnceUntilHealthRisesAboveItsThreshold) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toGame();
    takePotion(game, ann, "brakkel.box.escape=($4)");
    while (ann.body().getHealth() >= 6) bob.hit(ann);
    game.run(std::chrono::seconds{1});
    EXPECT_EQ(ann.body().getPosition(), (Vector3{20, 65.5, 20}));

    game.walk(ann, {21, 65, 21});
    game.run(std::chrono::seconds{2});
    EXPECT_EQ(ann.body().getPosition(), (Vector3{21, 65, 21}));
}

/// Hits him until he dies.
void killOff(const Actor& killer, const Actor& victim) {
    for (int hits = 0; victim.isStanding() && hits < 100; ++hits) killer.hit(victim);
    ASSERT_FALSE(victim.isStanding());
}

void awaitRespawn(Race& game, const Actor& actor) {
    game.runUntil([&] { return actor.isStanding(); }, actor.name() + "'s respawn", std::chrono::seconds{30});
}

// An archer: attack 3 times 1.2, health 24; his hits on a knight lose a tenth.
TEST(PotionEffectTest, killsRaiseHealthEachTimeAndAttackOncePerHeroKilled) {
    Race game;
    const Actor ann = game.join();
    const Actor bob = game.joinArcher();
    const Actor carol = game.join();
    game.toHeroSelection();
    game.pickArcher(bob);
    game.toGame();
    takePotion(game, bob, "brakkel.box.hunter=($4)");
    takePotion(game, bob, "brakkel.box.giant=($4)");
    EXPECT_DOUBLE_EQ(hitOf(bob, ann), 3.24);

    killOff(bob, ann);
    EXPECT_EQ(bob.body().getMaxHealth(), 28);
    EXPECT_EQ(bob.body().getHealth(), 28);
    awaitRespawn(game, ann);
    EXPECT_DOUBLE_EQ(hitOf(bob, ann), 1.2 * 5 * 0.9);

    // Another knight: more health, but no more attack.
    killOff(bob, carol);
    EXPECT_EQ(bob.body().getMaxHealth(), 32);
    EXPECT_DOUBLE_EQ(hitOf(bob, ann), 1.2 * 5 * 0.9);
}

TEST(PotionEffectTest, aStealBoxRaisesTheShareForALifeAndOneTriedInTheLobbyLeavesTheHerosShareWhole) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.settle();
    // The lobby's demo of the thief's box, the eighth beside the knight's explain figure.
    const EntityId demoThief = game.figureAt({24, 64, -16});
    ASSERT_NE(demoThief, EntityId{});
    ann.attackActorNpc(demoThief);
    EXPECT_EQ(game.timesSent(Messages::enhanceAddStealPercent), 1);
    game.toGame();
    const EntityId stock = game.ownFigure(bob, "Money");
    // His stock is full at 100; a steal waits 30 s for the next.
    const auto steal = [&] {
        game.run(std::chrono::seconds{30});
        const double before = game.money(ann);
        ann.attackActorNpc(stock);
        return game.money(ann) - before;
    };
    game.run(std::chrono::seconds{30});
    EXPECT_EQ(steal(), 20);

    takePotion(game, ann, "brakkel.box.thief=($4)");
    EXPECT_EQ(steal(), 40);
    // The death takes the increment off, and the respawn hands his own box out again: once, not twice.
    ann.die();
    awaitRespawn(game, ann);
    EXPECT_EQ(steal(), 40);
}

} // namespace
} // namespace gamelayer::g1025
