/*
 * Checks portals twice over: first the two config tables on hand-built rows, then a running race
 * in which players buy portals, walk into entries and pay for extra trips. The race tests act
 * through the players and judge by the recorded host calls, the money left and the figures that
 * stand on the map. Time moves only through the run calls between steps, so each expected cooldown
 * is a sum of those seconds, and adding or dropping a run changes the numbers after it.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/server/config/PortalConfig.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "engine_base/Errors.h"
#include "host/server/DialogApi.h"

namespace gamelayer::g1025 {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using playtest::Actor;

TEST(PortalConfigTest, aPortalRowKeepsItsEntryNamesAndDropsOnlyItsBuildersHash) {
    const Object row{{"id", "1"},
                     {"actor", "p"},
                     {"name", "#"},
                     {"entryX", 25},
                     {"entryY", 1},
                     {"entryZ", 18},
                     {"entryYaw", 0},
                     {"exitX", 34},
                     {"exitY", 65},
                     {"exitZ", 30},
                     {"goBackActor", "p"},
                     {"goBackName", "Home"},
                     {"goBackEntryX", 34},
                     {"goBackEntryY", 65},
                     {"goBackEntryZ", 34},
                     {"goBackEntryYaw", 90},
                     {"goBackExitX", 5},
                     {"goBackExitY", 1},
                     {"goBackExitZ", 12},
                     {"value", 10},
                     {"price", 15},
                     {"cd", 10},
                     {"npcActor", "b"},
                     {"npcName", "#"},
                     {"npcX", 22},
                     {"npcY", 1},
                     {"npcZ", 18},
                     {"npcYaw", 0},
                     {"buildingIds", "101#102"}};
    PortalConfig portals;
    portals.init(Field{Value(Object{{"1", row}}), "PortalBuilding.csv"});

    const PortalRow& portal = portals.getPortalBuildingById("1");
    EXPECT_EQ(portal.name, "#");
    // The lone # is emptied for the builder's name only; in buildingIds the same sign separates
    // the entries.
    EXPECT_EQ(portal.npcName, "");
    EXPECT_EQ(portal.gobackEntryPos, (Vector3{34, 65, 34}));
    EXPECT_EQ(portal.gobackExitPos, (Vector3{5, 1, 12}));
    EXPECT_EQ(portal.cd, 10);
    EXPECT_THAT(portal.buildingIds, ElementsAre("101", "102"));
    EXPECT_THAT([&] { portals.getPortalBuildingById("2"); },
                ThrowsMessage<DataError>(HasSubstr("portal config error, can't find groupId:2")));
}

TEST(PortalConfigTest, extraPortalsKeepTableOrder) {
    const auto row = [](std::string_view id, double time) {
        return Object{{"id", id},          {"actor", "p"},      {"name", "Far"},      {"entryX", 30},
                      {"entryY", 65},      {"entryZ", 30},      {"entryYaw", 0},      {"exitX", 20},
                      {"exitY", 65},       {"exitZ", 34},       {"goBackActor", "#"}, {"goBackName", "#"},
                      {"goBackEntryX", 0}, {"goBackEntryY", 0}, {"goBackEntryZ", 0},  {"goBackEntryYaw", 0},
                      {"payHint", "Pay?"}, {"price", 5},        {"time", time}};
    };
    ExtraPortalConfig extras;
    // Row 2 goes in first, so sorting by id anywhere on the way would put row 1 in front and fail
    // the check below.
    extras.init(Field{Value(Object{{"2", row("2", 30)}, {"1", row("1", 0)}}), "ExtraPortal.csv"});

    ASSERT_THAT(extras.rows(), SizeIs(2));
    EXPECT_EQ(extras.rows()[0].id, "2");
    EXPECT_EQ(extras.getPortalBuildingById("1").time, 0);
    EXPECT_EQ(extras.getPortalBuildingById("2").payHint, "Pay?");
    EXPECT_THROW(extras.getPortalBuildingById("3"), DataError);
}

/// The race on its map. Ann's plot lies on the first basic point, unturned; Bob's on the second, a half turn at
/// (40, 64, 0).
class PortalsTest : public Test {
protected:
    // A fatal failure here keeps the test body from running, so no test acts on a race that never
    // started.
    void SetUp() override { ASSERT_TRUE(game.hasStarted()) << "the map does not load"; }

    // Compares positions exactly and gives an empty id when nothing stands there, which the tests
    // use to show that a figure is absent.
    EntityId figureAt(const Vector3& place) const {
        for (const auto& thing : game.figures())
            if (thing->getPosition() == place) return thing->hashCode();
        return {};
    }
    /// The arguments of each time that the message went to him.
    std::vector<std::string> sentTo(host::MessageId message, const Actor& actor) const {
        std::vector<std::string> sent;
        // Argument 0 holds the receiver's connection and argument 4 the text of the message's own
        // arguments.
        for (const standin::TraceEntry& entry : game.messages(message))
            if (entry[0].int64() == actor.rakssid().value()) sent.push_back(entry[4].text());
        return sent;
    }
    /// Where he was put since the game began, leaving out the match's own moves into the game.
    std::vector<Vector3> tripsOf(const Actor& actor) const {
        std::vector<Vector3> trips;
        const auto calls = game.calls("resetPos");
        for (std::size_t at = movesBeforeTrips; at < calls.size(); ++at)
            if (calls[at][0].int64() == actor.rakssid().value()) trips.push_back(calls[at][1].vector3());
        return trips;
    }
    void buy(const Actor& owner, const Vector3& builder, double price) {
        // giveMoney sets the balance and does not add to it: a player with 14 who is given 15 and
        // pays 15 ends with 0.
        game.giveMoney(owner, price);
        owner.attackActorNpc(figureAt(builder));
    }
    /// Ann and Bob each with a portal, Ann's bought first.
    std::pair<Actor, Actor> twoPortals() {
        auto [ann, bob] = game.join<2>();
        game.toGame();
        // Taken after toGame, so that the moves into the game lie below the mark, and before any
        // purchase or walk, so that no trip is lost.
        movesBeforeTrips = game.calls("resetPos").size();
        buy(ann, {4, 65, 4}, 5);
        buy(bob, {65, 65, 18}, 5);
        buy(ann, annPortalBuilder, 15);
        buy(bob, {47, 65, 4}, 15);
        return {ann, bob};
    }

    racetest::Race game;
    // Index of the first resetPos call that counts as a trip. While it is 0, tripsOf also returns
    // the match's own moves, so a test that reads trips sets it first.
    std::size_t movesBeforeTrips = 0;
    const Vector3 annPortalBuilder{22, 65, 18};
    const Vector3 annEntry{25, 65, 18};
    // Ann's entry seen through the half turn of Bob's plot: x is 40 + 29 - 25 = 44 and z is 22 -
    // 18 = 4. The builders' places in buy follow the same sums.
    const Vector3 bobEntry{44, 65, 4};
    const Vector3 exit{34, 65, 30};
    const Vector3 goBackEntry{34, 65, 34};
};

TEST_F(PortalsTest, onlyTheOwnerBuysAPortalAndEverybodyHearsOfIt) {
    auto [ann, bob] = game.join<2>();
    game.toGame();
    buy(ann, {4, 65, 4}, 5);
    // With 100 in hand Bob could pay, so a lack of money can't be what stops him.
    game.giveMoney(bob, 100);
    bob.attackActorNpc(figureAt(annPortalBuilder));
    EXPECT_THAT(sentTo(Messages::noSelfItem, bob), IsEmpty());
    EXPECT_EQ(game.money(bob), 100);
    // One short of the price of 15, to meet the refusal right at its edge.
    game.giveMoney(ann, 14);
    ann.attackActorNpc(figureAt(annPortalBuilder));
    EXPECT_THAT(sentTo(Messages::noMoney, ann), SizeIs(1));

    buy(ann, annPortalBuilder, 15);
    EXPECT_EQ(game.money(ann), 0);
    EXPECT_THAT(game.messages(Messages::succeedBuildingPortal), SizeIs(1));
    EXPECT_NE(figureAt(annEntry), EntityId{});
    EXPECT_NE(figureAt(goBackEntry), EntityId{});
}

TEST_F(PortalsTest, allPlotsShareOneCooldownAndAnEntryCarriesOncePerVisit) {
    auto [ann, bob] = twoPortals();
    const auto goBacks =
        std::ranges::count_if(game.figures(), [&](const auto& thing) { return thing->getPosition() == goBackEntry; });
    EXPECT_EQ(goBacks, 1) << "one go-back entry, however many portals are bought";

    // Half a block aside and two above the entry still counts as standing in it.
    game.walk(ann, {annEntry.x + 0.5, 67, annEntry.z});
    game.run(1s);
    EXPECT_THAT(tripsOf(ann), ElementsAre(exit));
    game.walk(bob, bobEntry);
    game.run(1s);
    EXPECT_THAT(tripsOf(bob), IsEmpty());
    // Bob steps in one second after Ann's trip, so 10 - 1 = 9 seconds are left, though the portal
    // she used is not his.
    EXPECT_THAT(sentTo(Messages::portalOverload, bob), ElementsAre("9"));

    game.run(9s);
    EXPECT_THAT(tripsOf(bob), IsEmpty()) << "standing still, he is not served again";
    // The second spent 1.6 blocks away ends the visit; without it the return would not count as a
    // new one.
    game.walk(bob, {bobEntry.x + 1.6, bobEntry.y, bobEntry.z});
    game.run(1s);
    game.walk(bob, bobEntry);
    game.run(1s);
    EXPECT_THAT(tripsOf(bob), ElementsAre(exit));

    game.walk(ann, {goBackEntry.x, 68, goBackEntry.z});
    game.run(1s);
    EXPECT_THAT(tripsOf(ann), SizeIs(1)) << "three blocks above the entry is out of its reach";
    // Only two seconds after Bob's trip, so the way back does not wait for the cooldown that holds
    // the portals.
    game.walk(ann, goBackEntry);
    game.run(1s);
    EXPECT_THAT(tripsOf(ann), ElementsAre(exit, Vector3{5, 65, 12}));

    bob.attackActorNpc(figureAt(annEntry));
    EXPECT_THAT(tripsOf(bob), SizeIs(1)) << "an entry serves its owner alone";
}

TEST_F(PortalsTest, eachEntryWaitsItsOwnCooldownFromTheLastTripThroughAnyEntry) {
    // Carl owns the locked hero, whose plot's portal waits 20 seconds; his plot lies where Bob's does elsewhere.
    const Actor ann = game.join();
    // The stored hero has to be there at the join, as it gives Carl the plot with the longer
    // cooldown.
    const Actor carl = game.joinWithDocument(R"({"supOccIds": [9]})");
    game.toGame();
    movesBeforeTrips = game.calls("resetPos").size();
    buy(ann, {4, 65, 4}, 5);
    buy(ann, annPortalBuilder, 15);
    buy(carl, {65, 65, 18}, 5);
    buy(carl, {47, 65, 4}, 15);
    // Without this entry the walks below would yield no trips for the wrong reason.
    ASSERT_NE(figureAt(bobEntry), EntityId{});
    // Costs two seconds, one outside to end the visit and one inside to begin the next; the sums
    // below include them.
    const auto stepOutAndIn = [&] {
        game.walk(carl, {bobEntry.x + 2, bobEntry.y, bobEntry.z});
        game.run(1s);
        game.walk(carl, bobEntry);
        game.run(1s);
    };

    game.walk(ann, annEntry);
    game.run(1s);
    ASSERT_THAT(tripsOf(ann), ElementsAre(exit));
    game.walk(carl, bobEntry);
    game.run(1s);
    // Past Ann's ten seconds, eleven after her trip.
    game.run(8s);
    stepOutAndIn();
    // The first refusal came one second after Ann's trip, 20 - 1 = 19. The second came after 1 + 8
    // + 2 = 11 seconds, which leaves 9.
    EXPECT_THAT(sentTo(Messages::portalOverload, carl), ElementsAre("19", "9")) << "his own cooldown, not Ann's";
    carl.attackActorNpc(figureAt(bobEntry));
    EXPECT_THAT(sentTo(Messages::portalOverload, carl), ElementsAre("19", "9", "9")) << "a hit needs no new visit";
    EXPECT_THAT(tripsOf(carl), IsEmpty());

    // Eleven seconds had passed; twenty have at his next visit.
    game.run(7s);
    // 11 + 7 + 2 = 20 seconds since Ann's trip, so a wait of exactly the cooldown is enough.
    stepOutAndIn();
    EXPECT_THAT(tripsOf(carl), ElementsAre(Vector3{34, 65, 26}));
    EXPECT_THAT(sentTo(Messages::portalOverload, carl), SizeIs(3));
}

TEST_F(PortalsTest, anExtraPortalStandsTenSecondsAfterTheFirstPortalAndTakesOnlyMoreMoneyThanItsPrice) {
    auto [ann, bob] = twoPortals();
    const Vector3 extraEntry{30, 65, 30};
    // Both portals were bought with no time passing between them, so one second before the ten are
    // over nothing may stand here yet.
    game.run(9s);
    EXPECT_EQ(figureAt(extraEntry), EntityId{});
    game.run(1s);
    const EntityId extra = figureAt(extraEntry);
    ASSERT_NE(extra, EntityId{});
    EXPECT_THAT(game.messages(Messages::extraPortalStart), SizeIs(1));

    // Bob spent all he had on his portal, yet the question still comes: money is looked at when he
    // answers, not when he hits.
    bob.attackActorNpc(extra);
    const auto asked = game.calls("sendCustomTip");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0][1].text(), "Pay 5 to go to the far field?");
    EXPECT_EQ(asked[0][2].text(), "ExtraPortal=" + extra.text());

    // Exactly the price is refused, as the balance must be above it; with 6 he pays 5 and keeps 1.
    game.giveMoney(bob, 5);
    EXPECT_TRUE(bob.answerCustomTip(true));
    EXPECT_THAT(sentTo(Messages::noMoney, bob), SizeIs(1));
    EXPECT_EQ(game.money(bob), 5);

    // The refused answer used up its question, so he has to hit the portal again before he can
    // confirm.
    bob.attackActorNpc(extra);
    game.giveMoney(bob, 6);
    EXPECT_TRUE(bob.answerCustomTip(true));
    EXPECT_EQ(game.money(bob), 1);
    EXPECT_THAT(tripsOf(bob), ElementsAre(Vector3{20, 65, 34}));

    // An answer that no dialog asked for buys nothing.
    game.giveMoney(bob, 50);
    // Repeats the text of a real question with enough money in hand, so only the lack of an open
    // dialog can stop the purchase.
    game.raise<host::CustomTipMsgEvent>(bob.rakssid(), std::string_view{asked[0][2].text()}, true);
    EXPECT_EQ(game.money(bob), 50);
    EXPECT_THAT(tripsOf(bob), SizeIs(1));
}

} // namespace
} // namespace gamelayer::g1025
