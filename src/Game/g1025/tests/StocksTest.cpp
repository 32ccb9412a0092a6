#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "host/server/PlatformApi.h"
#include "support/EditedMap.h"

namespace gamelayer::g1025 {
namespace {

using namespace testing;
using namespace racetest;

/// The stocks of the map's field: "1" (id 1) with output 2.5 every 4 s up to 50, placed at once; "4" (id 4) with 4
/// every 5 s up to 80, placed at second 30.
const Vector3 firstSpot{48.5, 64, 48.5};
const Vector3 laterSpot{59.5, 64, 47.5};
constexpr std::string_view firstColour = "▢FFFFFF00";

/// The race, with the clock counted in the game time's running seconds.
struct Stocks : Race {
    using Race::Race;

    EntityId figureAt(const Vector3& at) const {
        for (const auto& figure : figures()) {
            if (figure->getPosition() == at) return figure->hashCode();
        }
        return {};
    }
    std::vector<standin::TraceEntry> labels(EntityId npc) const {
        auto written = calls("updateActorNpcContent");
        std::erase_if(written, [&](const standin::TraceEntry& entry) { return EntityId{entry[0].int64()} != npc; });
        return written;
    }
    std::string label(EntityId npc) const {
        const auto written = labels(npc);
        return written.empty() ? std::string{} : written.back()[1].text();
    }

    /// Into the game time, up to its second `tick`: the first stock of the field is placed at the first.
    void toTick(std::int64_t tick) {
        if (firstTick < 0) {
            runUntilPhase("GameTime");
            runUntil([&] { return !labels(figureAt(firstSpot)).empty(); }, "the first public stock");
            firstTick = labels(figureAt(firstSpot)).front().milliseconds;
        }
        const std::int64_t left = firstTick + (tick - 1) * 1000 - scheduler.milliseconds();
        ASSERT_GE(left, 0) << "second " << tick << " has gone";
        run(std::chrono::milliseconds{left});
    }

    std::int64_t firstTick = -1;
};

std::string money(double amount) {
    return std::string{firstColour} + "$" + toText(amount);
}

TEST(PublicStockTest, theFirstStandsFromTheFirstSecondUntoldAndTheLaterOneComesAtItsSecondForEverybody) {
    Stocks game;
    game.join<2>();
    game.toTick(1);
    const EntityId first = game.figureAt(firstSpot);
    ASSERT_NE(first, EntityId{});
    EXPECT_EQ(game.label(first), money(0));
    EXPECT_EQ(game.timesSent(Messages::publicResourceHint), 0);
    EXPECT_THAT(game.headNames(), Not(Contains(Key(first)))) << "its name is never shown";

    game.toTick(29);
    EXPECT_EQ(game.figureAt(laterSpot), EntityId{});
    game.toTick(30);
    const EntityId later = game.figureAt(laterSpot);
    ASSERT_NE(later, EntityId{});
    EXPECT_EQ(game.label(later), "$0");
    const auto told = game.messages(Messages::publicResourceHint);
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_EQ(told[0][0].int64(), 0) << "to everybody";
    EXPECT_EQ(told[0][2].int64(), 4);
    EXPECT_EQ(told[0].milliseconds, game.labels(later).front().milliseconds);
}

TEST(PublicStockTest, itGrowsOnThePhaseClockByTheFactorsOfThePlayersThereAndALeaverDropsItsCap) {
    Stocks game;
    const auto players = game.join<3>();
    game.toTick(3);
    const EntityId first = game.figureAt(firstSpot);
    // Three players: speed 1.5 and ceiling 2, so 3.75 every 4 s up to 100.
    game.toTick(4);
    EXPECT_EQ(game.label(first), money(3.75));
    game.toTick(7);
    EXPECT_EQ(game.label(first), money(3.75));
    game.toTick(8);
    EXPECT_EQ(game.label(first), money(7.5));
    game.toTick(104);
    EXPECT_EQ(game.label(first), money(97.5));
    game.toTick(108);
    EXPECT_EQ(game.label(first), money(100));
    const auto steps = game.labels(first).size();
    game.toTick(112);
    EXPECT_EQ(game.label(first), money(100));
    EXPECT_EQ(game.labels(first).size(), steps + 1) << "written at every step";

    // Two players: speed 1.25 and ceiling 1.5, a cap of 75 below the stock.
    players[2].leave();
    game.toTick(116);
    EXPECT_EQ(game.label(first), money(75));
    game.toTick(120);
    EXPECT_EQ(game.label(first), money(75));
}

TEST(PublicStockTest, walkingUpTakesAllOnceAVisitWithinTwoBlocksOfHeightAndAHitWaitsForTheCooldown) {
    Stocks game;
    const auto ann = game.join();
    game.toTick(2);
    const EntityId first = game.figureAt(firstSpot);
    const double start = game.money(ann);
    const auto gained = [&] { return game.money(ann) - start; };
    const Vector3 away{53.5, 64, 48.5};

    // Up to an empty stock: nothing, and nothing either once it has grown, until he steps out and back.
    game.walk(ann, firstSpot);
    game.toTick(5);
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(game.label(first), money(2.5));
    game.walk(ann, away);
    game.toTick(6);
    game.walk(ann, firstSpot);
    game.toTick(7);
    EXPECT_EQ(gained(), 2.5) << "the fraction too";
    EXPECT_EQ(game.label(first), money(0));

    // The walk-up started his cooldown of 20 s for hits.
    game.toTick(9);
    ann.attackActorNpc(first);
    const auto waits = game.messages(Messages::hintGetResourceCd);
    ASSERT_THAT(waits, SizeIs(1));
    EXPECT_EQ(waits[0][0].int64(), ann.rakssid().value());
    EXPECT_EQ(waits[0][4].text(), "18");
    EXPECT_EQ(gained(), 2.5);
    game.toTick(27);
    ann.attackActorNpc(first);
    EXPECT_EQ(gained(), 2.5 + 5 * 2.5) << "the outputs of seconds 8 to 24";
    EXPECT_THAT(game.messages(Messages::hintGetResourceCd), SizeIs(1));

    // Above or below by more than two blocks he is neither let go nor taken for.
    struct Step {
        Vector3 to;
        double gained;
    };
    for (const Step& step : {
             Step{{56.5, 67, 48.5}, 15}, // out of reach but too high to be let go
             Step{firstSpot, 15},        // so coming back takes nothing
             Step{away, 15},             // let go
             Step{{48.5, 67, 48.5}, 15}, // over the spot, too high
             Step{{48.5, 66, 48.5}, 20}, // two blocks up reaches it: the outputs of seconds 28 and 32
         }) {
        game.walk(ann, step.to);
        game.run(std::chrono::seconds{1});
        EXPECT_EQ(gained(), step.gained) << step.to.x << ", " << step.to.y;
    }
    // Each move into the stock's box after a move out of it showed the hint.
    EXPECT_EQ(game.timesSent(Messages::enterResource), 4);
}

/// The stock of plot template 1 ("Money", id 1): 10 every 5 s up to 100, stolen from once every 30 s, with levels
/// "Bank" (20, +5 and +50) and one at 40 that building 101 unlocks. Ann's plot lies on the first basic point,
/// unturned, Bob's on the second; both play hero 8, who steals `share`. The plots' boxes "health" and
/// "regeneration" add 3 to each output of the stock and double its output.
struct PlotsMap {
    PlotsMap(std::string_view share, std::string_view output) {
        map.replace("\t1\t0.2\t10258", "\t1\t" + std::string{share} + "\t10258", "Occupation.csv");
        map.replace("1\t100\t▢FF00FF00\t5\t10\t", "1\t100\t▢FF00FF00\t5\t" + std::string{output} + "\t",
                    "PrivateResource.csv");
        map.replace("\t2#0#10\t", "\t1#0#3\t", "EquipBox.csv");
        map.replace("\t4#3#2\t", "\t12#0#2\t", "EquipBox.csv");
    }

    test::EditedMap map{"g1025"};
};

struct Plots : PlotsMap, Stocks {
    explicit Plots(std::string_view share, std::string_view output = "10")
        : PlotsMap(share, output), Stocks({.map = map.path()}) {}

    /// Into the game time until both stocks stand and the field's first one with them; `at` then counts the
    /// stocks' steps, the seconds of the game time that have come since they were made.
    void toStocks() {
        runUntilPhase("GameTime");
        runUntil([&] { return stockOf(bob) != EntityId{} && !labels(figureAt(firstSpot)).empty(); },
                 "the stocks of the plots");
        firstTick = labels(figureAt(firstSpot)).front().milliseconds;
        const std::int64_t made = labels(stockOf(ann)).front().milliseconds;
        firstStep = firstTick;
        while (firstStep <= made) firstStep += 1000;
    }
    /// Half a second past that step, clear of what falls due on the second.
    void at(int step) {
        const std::int64_t left = firstStep + (step - 1) * 1000 + 500 - scheduler.milliseconds();
        ASSERT_GE(left, 0) << "step " << step << " has gone";
        run(std::chrono::milliseconds{left});
    }
    EntityId figure(std::string_view name, const Vector3& place) const {
        for (const auto& [id, shown] : headNames()) {
            const auto thing = host.world->getEntity(id);
            if (shown == name && thing && thing->getPosition() == place) return id;
        }
        return {};
    }

    EntityId stockOf(const Actor& owner) const {
        for (const auto& [id, name] : headNames()) {
            const auto thing = host.world->getEntity(id);
            if (name != "Money" || !thing) continue;
            if ((thing->getPosition() == annSpot) == (owner == ann)) return id;
        }
        return {};
    }
    /// The arguments of each time that the message went to him.
    std::vector<std::string> sentTo(host::MessageId message, const Actor& actor) const {
        std::vector<std::string> sent;
        for (const standin::TraceEntry& entry : messages(message))
            if (entry[0].int64() == actor.rakssid().value()) sent.push_back(entry[4].text());
        return sent;
    }

    /// The advert offers sent to him, without the app shop's.
    std::vector<std::string> offers(const Actor& actor) const {
        auto sent = commonData(actor, "VideoAd");
        std::erase_if(sent, [](const std::string& offer) { return offer.find("&AdType=") == std::string::npos; });
        return sent;
    }

    const Vector3 annSpot{4.5, 64, 4.5};
    Actor ann = join();
    Actor bob = join();
    std::int64_t firstStep = 0;
};

TEST(PrivateStockTest, itGrowsEveryIntervalUpToItsCapAndTheOwnerTakesItsWholeCoinsWalkingUp) {
    Plots game{"0.2", "7.5"};
    game.toStocks();
    const EntityId stock = game.stockOf(game.ann);
    ASSERT_NE(stock, EntityId{});
    EXPECT_EQ(game.label(stock), "▢FF00FF00$0\n ▢FF00FF007.5/5 s");
    game.at(4);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$0\n ▢FF00FF007.5/5 s") << "not before its interval";
    game.at(5);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$7\n ▢FF00FF007.5/5 s");
    game.at(25);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$37\n ▢FF00FF007.5/5 s") << "37.5 shows its whole coins";

    const double before = game.money(game.ann);
    game.walk(game.ann, game.annSpot);
    game.run(std::chrono::seconds{1});
    EXPECT_EQ(game.money(game.ann) - before, 37);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$0\n ▢FF00FF007.5/5 s");
    game.at(30);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$8\n ▢FF00FF007.5/5 s") << "the half coin stayed";
    EXPECT_EQ(game.money(game.ann) - before, 37) << "standing on the spot, he does not collect again";

    game.walk(game.ann, {20, 64, 20});
    game.at(100);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$100\n ▢FF00FF007.5/5 s");
    EXPECT_THAT(game.sentTo(Messages::informResourceByStealed, game.ann), IsEmpty());
}

TEST(PrivateStockTest, theOwnersMultiplierScalesTheOutputAndABoxIncrementIsAddedFlat) {
    Plots game{"0.2"};
    game.toStocks();
    game.at(1);
    game.giveMoney(game.ann, 8);
    game.takeBox(game.ann, "brakkel.box.regeneration=($4)");
    game.takeBox(game.ann, "brakkel.box.health=($4)");
    const EntityId stock = game.stockOf(game.ann);
    // 10 × 2 + 3 a step, while the label shows the row's output.
    game.at(5);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$23\n ▢FF00FF0010/5 s");
    game.at(10);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$46\n ▢FF00FF0010/5 s");
    game.at(25);
    EXPECT_EQ(game.label(stock), "▢FF00FF00$100\n ▢FF00FF0010/5 s");
    EXPECT_EQ(game.label(game.stockOf(game.bob)), "▢FF00FF00$50\n ▢FF00FF0010/5 s") << "Bob's grows as it is";
}

TEST(PrivateStockTest, theOwnerReachesHisSpotFromTwoBlocksAboveAndHigherIsNeitherTakenForNorLetGo) {
    Plots game{"0.2"};
    game.toStocks();
    const double start = game.money(game.ann);
    const auto gained = [&] { return game.money(game.ann) - start; };
    struct Step {
        int step;
        Vector3 to;
        double gained;
    };
    for (const Step& step : {
             Step{5, {4.5, 67, 4.5}, 0},   // over the spot, three blocks up
             Step{6, {4.5, 66, 4.5}, 10},  // two blocks up takes the 10 of step 5
             Step{10, {7.5, 67, 4.5}, 10}, // out of reach but too high to be let go
             Step{11, game.annSpot, 10},   // so coming back takes nothing
             Step{12, {20, 64, 20}, 10},   // let go
             Step{13, game.annSpot, 20},   // and back: the 10 of step 10
         }) {
        game.at(step.step);
        game.walk(game.ann, step.to);
        game.at(step.step + 1);
        EXPECT_EQ(gained(), step.gained) << "step " << step.step;
    }
}

TEST(PrivateStockTest, everyCollectionAndStealOffersTheMoneyAdvertASecondLaterAlsoAtAnEmptyStock) {
    Plots game{"0.3"};
    game.toStocks();
    game.at(1);
    const EntityId bobsStock = game.stockOf(game.bob);
    game.ann.attackActorNpc(bobsStock);
    game.bob.attackActorNpc(bobsStock);
    EXPECT_THAT(game.offers(game.ann), IsEmpty());
    EXPECT_THAT(game.offers(game.bob), IsEmpty());
    game.run(std::chrono::seconds{2});
    EXPECT_THAT(game.offers(game.ann), ElementsAre(HasSubstr("AdType=102501")));
    EXPECT_THAT(game.offers(game.bob), ElementsAre(HasSubstr("AdType=102501")));
}

TEST(PrivateStockTest, anOwnerShortOfALevelsPriceIsOfferedTheBuildingAdvertWhichBuysTheLevelForLess) {
    Plots game{"0.2"};
    const Vector3 firstPlace{7.5, 64, 4.5};
    game.toStocks();
    game.at(1);
    game.giveMoney(game.ann, 19);
    game.ann.attackActorNpc(game.figure("Bank=($20)", firstPlace));
    EXPECT_THAT(game.sentTo(Messages::noMoney, game.ann), SizeIs(1));
    game.run(std::chrono::seconds{2});
    EXPECT_THAT(game.offers(game.ann), ElementsAre(HasSubstr("AdType=102502")));

    game.ann.raise<host::WatchAdvertFinishedEvent>(102502, "", 1);
    game.settle();
    EXPECT_EQ(game.money(game.ann), 19) << "the advert covers the whole price";
    EXPECT_THAT(game.sentTo(Messages::buildsucceed, game.ann), SizeIs(1));
    EXPECT_EQ(game.figure("Bank=($20)", firstPlace), EntityId{});
    EXPECT_NE(game.figure("=(+5)", firstPlace), EntityId{});
    game.at(5);
    EXPECT_EQ(game.label(game.stockOf(game.ann)), "▢FF00FF00$15\n ▢FF00FF0015/5 s");
}

TEST(PrivateStockTest, theCollectFiguresStandOnQuartzWithSlabsBeside) {
    Plots game{"0.2"};
    game.toStocks();
    const auto block = [&](const Vector3i& at) {
        return std::pair{game.host.world->getBlockId(at), game.host.world->getBlockMeta(at)};
    };
    constexpr std::pair quartz{155, 7};
    constexpr std::pair slab{44, 7};
    // The field's stock at (48.5, 64, 48.5): three by three under its foot, quartz in the middle.
    for (int x = 47; x <= 49; ++x) {
        for (int z = 47; z <= 49; ++z)
            EXPECT_EQ(block({x, 63, z}), x == 48 && z == 48 ? quartz : slab) << x << ", " << z;
    }
    // Ann's plot is unturned: the slab lies one block further along z; Bob's is turned by a half turn: one block back.
    EXPECT_EQ(block({4, 63, 4}), quartz);
    EXPECT_EQ(block({4, 63, 5}), slab);
    const Vector3 bobs = game.host.world->getEntity(game.stockOf(game.bob))->getPosition();
    const Vector3i under = VectorUtil::newVector3i(bobs.x, bobs.y - 1, bobs.z);
    EXPECT_EQ(block(under), quartz);
    EXPECT_EQ(block({under.x, under.y, under.z - 1}), slab);
}

TEST(PrivateStockTest, aThiefTakesHisShareRoundedDownOnceEveryCooldownAndTheOwnerIsToldWho) {
    struct Case {
        std::string_view share;
        int step;
        double stolen;
        std::string left;
    };
    for (const Case& test : {
             Case{"0.3", 50, 30, "$70"}, // a stock of 100
             Case{"1.2", 25, 60, "$0"},  // a stock of 50
         }) {
        SCOPED_TRACE(test.share);
        Plots game{test.share};
        game.toStocks();
        const EntityId stock = game.stockOf(game.bob);
        const double before = game.money(game.ann);

        game.at(test.step);
        game.ann.attackActorNpc(stock);
        EXPECT_EQ(game.money(game.ann) - before, test.stolen);
        EXPECT_THAT(game.label(stock), StartsWith("▢FF00FF00" + test.left + "\n"));
        EXPECT_THAT(game.sentTo(Messages::informResourceByStealed, game.bob), ElementsAre("ann"));
        EXPECT_THAT(game.sentTo(Messages::informResourceByStealed, game.ann), IsEmpty());

        game.at(test.step + 10);
        game.ann.attackActorNpc(stock);
        EXPECT_EQ(game.money(game.ann) - before, test.stolen);
        EXPECT_THAT(game.sentTo(Messages::hintGetResourceCd, game.ann), ElementsAre("20"));
        EXPECT_THAT(game.sentTo(Messages::informResourceByStealed, game.bob), SizeIs(1));
    }
}

TEST(PrivateStockTest, aStockGoesOnAfterItsOwnerHasLeftAndHisThievesAreStillReported) {
    Plots game{"0.3"};
    game.toStocks();
    const EntityId stock = game.stockOf(game.bob);
    game.at(1);
    game.bob.leave();
    game.at(50);
    const double before = game.money(game.ann);
    game.ann.attackActorNpc(stock);
    EXPECT_EQ(game.money(game.ann) - before, 30);
    EXPECT_THAT(game.label(stock), StartsWith("▢FF00FF00$70\n"));
    EXPECT_THAT(game.sentTo(Messages::informResourceByStealed, game.bob), ElementsAre("ann"));
}

TEST(PrivateStockTest, aStealAtAnEmptyStockTakesNothingYetStartsTheCooldownAndTellsTheOwner) {
    Plots game{"0.3"};
    game.toStocks();
    const EntityId stock = game.stockOf(game.bob);
    const double before = game.money(game.ann);
    game.at(1);
    game.ann.attackActorNpc(stock);
    EXPECT_EQ(game.money(game.ann), before);
    EXPECT_THAT(game.sentTo(Messages::informResourceByStealed, game.bob), ElementsAre("ann"));
    game.at(6);
    game.ann.attackActorNpc(stock);
    EXPECT_EQ(game.money(game.ann), before);
    EXPECT_THAT(game.sentTo(Messages::hintGetResourceCd, game.ann), ElementsAre("25"));
    EXPECT_THAT(game.sentTo(Messages::informResourceByStealed, game.bob), SizeIs(1));
}

TEST(PrivateStockTest, aCollectionAtAPublicStockOfTheSameIdPutsAStealThereUnderCooldown) {
    Plots game{"0.3"};
    game.toStocks();
    const double before = game.money(game.ann);
    game.at(5);
    game.walk(game.ann, firstSpot);
    game.at(6);
    const double collected = game.money(game.ann);
    ASSERT_GT(collected, before);
    game.ann.attackActorNpc(game.stockOf(game.bob));
    EXPECT_EQ(game.money(game.ann), collected);
    EXPECT_THAT(game.sentTo(Messages::hintGetResourceCd, game.ann), SizeIs(1));
    EXPECT_THAT(game.sentTo(Messages::informResourceByStealed, game.bob), IsEmpty());
}

TEST(PrivateStockTest, anyOfferedLevelFigureSellsTheNextLevelAndABuildingUnlocksTheSecond) {
    Plots game{"0.2"};
    const Vector3 firstPlace{7.5, 64, 4.5};
    const Vector3 secondPlace{9.5, 64, 4.5};
    const auto succeeded = [&] { return game.sentTo(Messages::buildsucceed, game.ann).size(); };
    game.toStocks();
    game.at(1);
    EXPECT_NE(game.figure("Bank=($20)", firstPlace), EntityId{});
    EXPECT_EQ(game.figure("=($40)", secondPlace), EntityId{}) << "it waits for building 101";
    game.giveMoney(game.ann, 5);
    game.ann.attackActorNpc(game.figure("House=($5)", {4, 65, 4}));
    const EntityId second = game.figure("=($40)", secondPlace);
    ASSERT_NE(second, EntityId{});

    game.bob.attackActorNpc(second);
    EXPECT_THAT(game.sentTo(Messages::noSelfItem, game.bob), SizeIs(1));
    game.giveMoney(game.ann, 19);
    game.ann.attackActorNpc(second);
    EXPECT_THAT(game.sentTo(Messages::noMoney, game.ann), SizeIs(1)) << "the price is the first level's";

    const auto bought = succeeded();
    game.giveMoney(game.ann, 100);
    game.ann.attackActorNpc(second);
    EXPECT_EQ(game.money(game.ann), 80);
    EXPECT_EQ(succeeded(), bought + 1);
    EXPECT_EQ(game.figure("=($40)", secondPlace), EntityId{});
    EXPECT_NE(game.figure("=(+5)", firstPlace), EntityId{}) << "the first level's own figure";
    EXPECT_EQ(game.figure("Vault=(+5)", secondPlace), EntityId{});
    game.at(5);
    EXPECT_EQ(game.label(game.stockOf(game.ann)), "▢FF00FF00$15\n ▢FF00FF0015/5 s");

    const EntityId first = game.figure("Bank=($20)", firstPlace);
    ASSERT_NE(first, EntityId{});
    game.ann.attackActorNpc(first);
    EXPECT_EQ(game.money(game.ann), 40) << "the second level's price";
    EXPECT_EQ(succeeded(), bought + 2);
    EXPECT_EQ(game.figure("Bank=($20)", firstPlace), EntityId{});
    EXPECT_NE(game.figure("Vault=(+5)", secondPlace), EntityId{});
    game.at(10);
    EXPECT_EQ(game.label(game.stockOf(game.ann)), "▢FF00FF00$35\n ▢FF00FF0020/5 s");
    EXPECT_EQ(game.label(game.stockOf(game.bob)), "▢FF00FF00$20\n ▢FF00FF0010/5 s") << "Bob's is his own";
}

} // namespace
} // namespace gamelayer::g1025
