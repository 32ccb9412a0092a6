#include <gtest/gtest.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "support/EditedMap.h"

namespace gamelayer::g1025 {
namespace {

using namespace racetest;

/// Buys the box of that name on his plot and answers the figure that hands it out.
EntityId buyBox(Race& game, const Actor& buyer, std::string_view name) {
    const EntityId builder = game.ownFigure(buyer, name);
    EXPECT_NE(builder, EntityId{}) << name;
    if (builder == EntityId{}) return {};
    const Vector3 at = game.host.world->getEntity(builder)->getPosition();
    buyer.attackActorNpc(builder);
    return game.figureAt(at);
}

/// Buys the potion box of that name on his plot and takes its effect.
void takePotion(Race& game, const Actor& buyer, std::string_view name) {
    const EntityId box = buyBox(game, buyer, name);
    ASSERT_NE(box, EntityId{}) << name;
    buyer.attackActorNpc(box);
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

/// The speed levels that the host was told for him, in order.
std::vector<double> speedsOf(const Race& game, const Actor& actor) {
    std::vector<double> speeds;
    for (const auto& entry : game.calls("setSpeedAdditionLevel"))
        if (entry[0].int64() == actor.rakssid().value()) speeds.push_back(entry[1].number());
    return speeds;
}

/// The last text written over that figure.
std::string labelOf(const Race& game, EntityId figure) {
    std::string text;
    for (const auto& entry : game.calls("updateActorNpcContent"))
        if (EntityId{entry[0].int64()} == figure) text = entry[1].text();
    return text;
}

/// Hurts him by the world down to that health.
void hurtTo(const Actor& actor, double health) {
    ASSERT_TRUE(actor.suffer(actor.body().getHealth() - health, "magic"));
    ASSERT_DOUBLE_EQ(actor.body().getHealth(), health);
}

TEST(PotionEffectTest, aBoxTakenTwiceInALifeHintsEachTimeButRaisesHealthOnce) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toGame();
    const EntityId box = buyBox(game, ann, "brakkel.box.health=($4)");
    ann.attackActorNpc(box);
    ann.attackActorNpc(box);
    EXPECT_EQ(game.timesSent(Messages::enhanceAddHp), 2);
    // A knight's 30 and the box's 10, once; the host fills him up to it.
    EXPECT_EQ(ann.body().getMaxHealth(), 40);
    EXPECT_EQ(ann.body().getHealth(), 40);
}

// Speed box of the archer's plot: 1 in its normal row, 2 upgraded.
TEST(PotionEffectTest, aSpeedBoxSetsItsSpeedAgainFromItsNormalRowWhenAHostSpeedOrSlownessPotionEnds) {
    for (const bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded ? "upgraded" : "normal");
        Race game;
        const Actor ann = game.join();
        const standin::User user = game.newUser();
        Object document{{"supOccIds", Array{9}}};
        if (upgraded) document.emplace("upgradeEquips", Array{Object{{"occid", 9}, {"type", Array{2}}}});
        game.platform.service<standin::GameDataService>().preset({"g1025", user.attr.userId, "1"}, document);
        const Actor bob = game.join(user);
        game.toHeroSelection();
        game.pickArcher(bob);
        game.toGame();
        const auto before = speedsOf(game, bob).size();
        takePotion(game, bob, upgraded ? "brakkel.box.speed.plus=($4)" : "brakkel.box.speed=($4)");
        EXPECT_EQ(game.timesSent(Messages::enhanceAddMoveSpeed), 1);
        bob.outlastEffect(1);
        bob.outlastEffect(2);
        bob.outlastEffect(3);
        const auto speeds = speedsOf(game, bob);
        EXPECT_EQ(std::vector<double>(speeds.begin() + static_cast<std::ptrdiff_t>(before), speeds.end()),
                  (std::vector<double>{upgraded ? 2.0 : 1.0, 1, 1}));
        // His death takes the speed off.
        bob.die();
        EXPECT_EQ(speedsOf(game, bob).back(), 0);
    }
}

// The knight's regeneration box: 2 every 3 s. The leech box here is a second one: 3 every 2 s.
TEST(PotionEffectTest, regenerationHealsEveryPeriodOfHisStepsAndASecondBoxChangesItWithoutRestartingTheCount) {
    const test::EditedMap map{"g1025"};
    map.replace("\t8#0#0.2\t", "\t4#2#3\t", "EquipBox.csv");
    Race game{{.map = map.path()}};
    auto [ann, bob] = game.join<2>();
    game.toGame();
    hurtTo(ann, 10);
    // Half way between two steps.
    game.run(std::chrono::milliseconds{500});
    takePotion(game, ann, "brakkel.box.regeneration=($4)");
    EXPECT_EQ(game.timesSent(Messages::enhanceDurationReturnHp), 1);
    std::vector<double> healths;
    for (int step = 0; step < 6; ++step) {
        game.run(std::chrono::seconds{1});
        healths.push_back(ann.body().getHealth());
    }
    EXPECT_EQ(healths, (std::vector<double>{10, 10, 12, 12, 12, 14}));

    // Its count stands at 7 after one more step: the second box heals 3 at 8 and at 10, not at 9.
    game.run(std::chrono::seconds{1});
    takePotion(game, ann, "brakkel.box.leech=($4)");
    healths.clear();
    for (int step = 0; step < 3; ++step) {
        game.run(std::chrono::seconds{1});
        healths.push_back(ann.body().getHealth());
    }
    EXPECT_EQ(healths, (std::vector<double>{17, 17, 20}));
}

// A knight has attack 2 and defence 0.1, an archer attack 3 times 1.2 and no defence.
TEST(PotionEffectTest, defenceAndTheLowHealthBonusesChangeEveryHitAndEndWithTheLife) {
    Race game;
    const Actor ann = game.join();
    const Actor bob = game.joinArcher();
    game.toHeroSelection();
    game.pickArcher(bob);
    game.toGame();
    takePotion(game, ann, "brakkel.box.strength=($4)");
    EXPECT_DOUBLE_EQ(hitOf(ann, bob), 4);
    takePotion(game, bob, "brakkel.box.armour=($4)");
    EXPECT_DOUBLE_EQ(hitOf(ann, bob), 3);

    takePotion(game, bob, "brakkel.box.fury=($4)");
    takePotion(game, ann, "brakkel.box.last_stand=($4)");
    // Half of his health: 0.1 of the missing half, in hundredths, is 5 more attack; at her full health she has no
    // more defence.
    hurtTo(bob, 12);
    game.run(std::chrono::seconds{1});
    EXPECT_NEAR(hitOf(bob, ann), 1.2 * (3 + 5) * 0.9, 1e-9);
    // And 5 more defence for her at half of hers.
    hurtTo(ann, 15);
    game.run(std::chrono::seconds{1});
    EXPECT_NEAR(hitOf(bob, ann), 1.2 * (3 + 5 - 5) * 0.9, 1e-9);

    // A new life starts without the bonus, at full health, and his box comes back with it.
    ann.die();
    awaitRespawn(game, ann);
    EXPECT_NEAR(hitOf(bob, ann), 1.2 * (3 + 5) * 0.9, 1e-9);
}

// The archer's plot: the stock "Coins" of 4 every 3 s up to 60; his boxes of more output (2 flat) and of wealth
// (output times 2). The lobby shows his plot's boxes.
TEST(PotionEffectTest, anOutputBoxNeedsAPlotAndBothOutputBoxesChangeThePlotsStockSteps) {
    const test::EditedMap map{"g1025"};
    map.replace("8\texplain.knight", "9\texplain.knight", "GameExplain.csv");
    Race game{{.map = map.path()}};
    const Actor ann = game.join();
    const Actor bob = game.joinArcher();
    game.settle();
    // The first of the archer's boxes stands beside the lobby's explain figure.
    const EntityId demo = game.figureAt({38, 64, -16});
    ASSERT_NE(demo, EntityId{});
    bob.attackActorNpc(demo);
    bob.attackActorNpc(demo);
    EXPECT_EQ(game.timesSent(Messages::enhanceResourceOutput), 0);

    game.toHeroSelection();
    game.pickArcher(bob);
    game.toGame();
    const EntityId stock = game.ownFigure(bob, "Coins");
    ASSERT_NE(stock, EntityId{});
    takePotion(game, bob, "brakkel.box.output=($4)");
    EXPECT_EQ(game.timesSent(Messages::enhanceResourceOutput), 1);
    takePotion(game, bob, "brakkel.box.wealth=($4)");
    EXPECT_EQ(game.timesSent(Messages::enhanceAddResourceOutput), 1);
    // Each step now adds 4 times 2, and 2 more.
    const std::string taken = labelOf(game, stock);
    ASSERT_TRUE(taken.ends_with("\n ▢FFFFFF004/3 s")) << taken;
    const int coins = std::stoi(taken.substr(taken.find('$') + 1));
    game.run(std::chrono::seconds{3});
    EXPECT_EQ(labelOf(game, stock), "▢FFFFFF00$" + std::to_string(coins + 10) + "\n ▢FFFFFF004/3 s");
}

// Both knights' stocks give 7.5 every 5 s here; the robber's box of the knight's plot pays half the victim's stock.
TEST(PotionEffectTest, aKillTakesTheRobbersShareOfTheVictimsStockUnroundedBesideTheKillReward) {
    const test::EditedMap map{"g1025"};
    map.replace("1\t100\t▢FF00FF00\t5\t10\t", "1\t100\t▢FF00FF00\t5\t7.5\t", "PrivateResource.csv");
    Race game{{.map = map.path()}};
    auto [ann, bob] = game.join<2>();
    game.toGame();
    takePotion(game, ann, "brakkel.box.robber=($4)");
    EXPECT_EQ(game.timesSent(Messages::enhanceGetMoneyByKill), 1);
    const EntityId stock = game.ownFigure(bob, "Money");
    ASSERT_NE(stock, EntityId{});
    game.runUntil([&] { return labelOf(game, stock).starts_with("▢FF00FF00$75\n"); }, "a stock of 75",
                  std::chrono::seconds{120});
    game.giveMoney(ann, 10);
    game.giveMoney(bob, 20);

    killOff(ann, bob);
    // A share of his money, 0.3 of 20, and half of his stock.
    EXPECT_DOUBLE_EQ(game.money(ann), 10 + 6 + 37.5);
    EXPECT_EQ(game.money(bob), 10);
    EXPECT_EQ(labelOf(game, stock), "▢FF00FF00$37\n ▢FF00FF007.5/5 s");
    // The half coin left shows once the next step has come.
    game.runUntil([&] { return labelOf(game, stock).starts_with("▢FF00FF00$45\n"); }, "the next step",
                  std::chrono::seconds{6});
}

} // namespace
} // namespace gamelayer::g1025
