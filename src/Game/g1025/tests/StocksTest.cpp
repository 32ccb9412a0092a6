#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/tests/RaceFixture.h"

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

} // namespace
} // namespace gamelayer::g1025
