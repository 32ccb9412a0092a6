#include <gtest/gtest.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/tests/RaceFixture.h"

namespace gamelayer::g1025 {
namespace {

using namespace racetest;

/// The figure of that head name on his own plot: the nearest one.
EntityId ownFigure(const Race& game, const Actor& actor, std::string_view name) {
    EntityId best;
    double bestDistance = 0;
    for (const auto& [id, shown] : game.headNames()) {
        const auto thing = game.host.world->getEntity(id);
        if (shown != name || !thing) continue;
        const double distance = VectorUtil::distance(thing->getPosition(), actor.body().getPosition());
        if (best == EntityId{} || distance < bestDistance) std::tie(best, bestDistance) = std::pair{id, distance};
    }
    return best;
}

/// Buys the potion box of that name on his plot and takes its effect.
void takePotion(Race& game, const Actor& buyer, std::string_view name) {
    const EntityId builder = ownFigure(game, buyer, name);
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

} // namespace
} // namespace gamelayer::g1025
