#include <fmt/core.h>

#include "Game/g1032/tests/HallFixture.h"
#include "host/server/SortedSetApi.h"
#include "standin/platform/SortedSetStore.h"
#include "standin/platform/UserService.h"
#include "support/EditedMap.h"
#include "support/Matchers.h"

namespace gamelayer::g1032::halltest {
namespace {

using namespace ::testing;

/// Wednesday 10 October 2018, 12:00: week 41, whose board lives until Monday 22 October.
constexpr UnixTime wednesday = 1539172800;
constexpr std::string_view thisWeek = "g1032.score.week.201841";
constexpr std::string_view lastWeek = "g1032.score.week.201840";

/// A second rank NPC after the first.
void addSecondRankNpc(const test::EditedMap& map) {
    map.replace(R"(    title: "Kills this week")", R"(    title: "Kills this week"
  - id: 2
    initPos: [6, 64, 6, 0]
    name: "More gunners"
    title: "Kills again")");
}

/// She walks about until the wall clock has gone that far from the start, so as not to be sent off for standing idle.
void walkUntil(Hall& game, const Actor& walker, std::chrono::seconds until) {
    for (int step = 0; game.scheduler.elapsed() < until; ++step) {
        walker.move({1.5 + step % 5, 64, 1.5});
        game.run(10s);
    }
}

struct WeekCase {
    UnixTime now;
    std::string_view week;
    std::string_view lastWeek;
    std::string_view expiry;
};

TEST(HallBoards, GameInitSetsTheWeeksExpiryOnceAndAsksThisWeeksAndLastWeeksBoards) {
    const WeekCase cases[] = {
        {wednesday, thisWeek, lastWeek, "1540166400"},
        // A Saturday: the midnight that ends it, as on any other day.
        {wednesday + 3 * 86400, thisWeek, lastWeek, "1540166400"},
        // The board restarts on 1 January, in the middle of a week; both keys expire on Monday 14 January.
        {1546257600, "g1032.score.week.201853", "g1032.score.week.201852", "1547424000"},
        {1546344000, "g1032.score.week.20191", "g1032.score.week.201852", "1547424000"},
    };
    for (const WeekCase& at : cases) {
        Hall game{{.prepare = [&](Rig& rig) { rig.scheduler.setWallClock(at.now); }}};
        EXPECT_THAT(game.callTexts({"ZExpireat", "ZRange"}),
                    ElementsAre(fmt::format(R"(ZExpireat("{}", "{}"))", at.week, at.expiry),
                                fmt::format(R"(ZRange("{}", 0, 9))", at.week),
                                fmt::format(R"(ZRange("{}", 0, 9))", at.lastWeek)))
            << at.now;
    }
}

TEST(HallBoards, ARefreshShowsThisWeekAndLastWeekAsDayWithNamesAndTheViewersOwnPlaces) {
    standin::User max;
    standin::User ann;
    Hall game{{.prepare = [&](Rig& rig) {
        rig.scheduler.setWallClock(wednesday);
        max = rig.newUser();
        ann = rig.newUser();
        auto& users = rig.platform.service<standin::UserService>();
        users.details(max.attr.userId)["nickName"] = "Max";
        users.details(ann.attr.userId)["nickName"] = "Ann";
        auto& store = rig.platform.service<standin::SortedSetStore>();
        store.incrementBy(thisWeek, max.attr.userId.text(), 5);
        store.incrementBy(thisWeek, "4242", 3);
        store.incrementBy(lastWeek, max.attr.userId.text(), 7);
    }}};
    const Actor viewer = game.join(ann);
    game.platform.service<standin::SortedSetStore>().incrementBy(thisWeek, ann.attr.userId.text(), 1);
    // The refresh of the three hundredth second asks the boards, and then the players' own places. She walks about,
    // so as not to be sent off for standing idle.
    for (int step = 0; step < 10; ++step) {
        viewer.move({1.5 + step, 64, 1.5});
        game.run(30s);
    }
    game.settle();
    const auto boards = game.calls("sendRankData");
    ASSERT_THAT(boards, Not(IsEmpty()));
    const Field board = boards.back().json(2);
    EXPECT_EQ(board["title"].text(), "Kills this week");
    EXPECT_FALSE(board["subType"].exists());
    const std::string annEntry =
        fmt::format(R"({{"rank": 3, "userId": {}, "score": 1, "name": "Ann", "vip": 0}})", ann.attr.userId.value());
    EXPECT_THAT(board["ranks"], test::IsJson(fmt::format(
                                    R"({{"week": [{{"rank": 1, "userId": {0}, "score": 5, "name": "Max", "vip": 0}},
                                                 {{"rank": 2, "userId": 4242, "score": 3, "name": "user:4242",
                                                   "vip": 0}},
                                                 {1}],
                                         "day": [{{"rank": 1, "userId": {0}, "score": 7, "name": "Max", "vip": 0}}]}})",
                                    max.attr.userId.value(), annEntry)));
    // His own entries carry his own name.
    EXPECT_EQ(board["own"]["week"]["rank"].integer(), 3);
    EXPECT_EQ(board["own"]["week"]["score"].number(), 1);
    EXPECT_EQ(board["own"]["day"]["userId"].int64(), ann.attr.userId.value());

    // His own places are asked again after every second board that comes in; an empty board counts as complete.
    const std::size_t sent = boards.size();
    game.raise<host::ZRangeFromRedisDBEvent>(thisWeek, std::string_view{""});
    game.settle();
    EXPECT_THAT(game.calls("sendRankData"), SizeIs(sent));
    game.raise<host::ZRangeFromRedisDBEvent>(lastWeek, std::string_view{""});
    game.settle();
    ASSERT_THAT(game.calls("sendRankData"), SizeIs(sent + 1));
    const Field again = game.calls("sendRankData").back().json(2);
    EXPECT_THAT(again["ranks"]["week"].items(), IsEmpty());
    EXPECT_THAT(again["ranks"]["day"].items(), IsEmpty());
}

TEST(HallBoards, WithTwoRankNpcsEveryReplyReachesBothButThePlayersOnePairOfOwnEntriesServesOnlyTheFirst) {
    const test::EditedMap map{"g1032"};
    addSecondRankNpc(map);
    Hall game{{.map = map.path(), .prepare = [](Rig& rig) { rig.scheduler.setWallClock(wednesday); }}};
    EXPECT_THAT(
        game.callTexts({"ZExpireat", "ZRange"}),
        ElementsAre(fmt::format(R"(ZExpireat("{}", "1540166400"))", thisWeek),
                    fmt::format(R"(ZExpireat("{}", "1540166400"))", thisWeek),
                    fmt::format(R"(ZRange("{}", 0, 9))", thisWeek), fmt::format(R"(ZRange("{}", 0, 9))", lastWeek),
                    fmt::format(R"(ZRange("{}", 0, 9))", thisWeek), fmt::format(R"(ZRange("{}", 0, 9))", lastWeek)));
    const auto figures = game.host.world->things(EntityType::RankNpc);
    ASSERT_THAT(figures, SizeIs(2));
    const std::int64_t first = figures[0]->hashCode().value();

    const Actor viewer = game.join();
    game.settle();
    // At ready, each NPC asks both of his places.
    EXPECT_THAT(game.calls("ZScore"), SizeIs(4));
    walkUntil(game, viewer, 290s);
    const std::size_t asked = game.calls("ZScore").size();
    walkUntil(game, viewer, 310s);
    game.settle();
    // Each of the four boards of the refresh reaches both NPCs, and each asks after his every second board.
    EXPECT_THAT(game.calls("ZScore"), SizeIs(asked + 2 * 2 * 2));
    EXPECT_THAT(game.calls("ZExpireat"), SizeIs(2)) << "the expiry is set at game init alone";
    const auto boards = game.calls("sendRankData");
    ASSERT_THAT(boards, SizeIs(2)) << "at ready and again after the refresh";
    for (const auto& board : boards) {
        EXPECT_EQ(board[1].int64(), first);
        EXPECT_EQ(board.json(2)["title"].text(), "Kills this week");
    }

    // A place of a user who is not here, and boards or places under a key of no NPC, change nothing.
    game.raise<host::ZScoreFromRedisDBEvent>(thisWeek, std::string_view{"4242"}, 3.0, 1);
    game.raise<host::ZRangeFromRedisDBEvent>(std::string_view{"g1032.score.week.201839"}, std::string_view{"4242:3"});
    game.raise<host::ZScoreFromRedisDBEvent>(std::string_view{"g1032.score.week.201839"}, viewer.userId().text(), 3.0,
                                             1);
    game.settle();
    EXPECT_THAT(game.calls("ZScore"), SizeIs(asked + 8));
    EXPECT_THAT(game.calls("sendRankData"), SizeIs(2));
}

TEST(HallBoards, ABoardReplyThatNeverComesMakesLaterRefreshesAskTheOwnPlacesAfterTheirFirstBoard) {
    struct Case {
        bool lostAtInit;
        std::size_t askedBeforeLastWeek;
        std::size_t askedAfterLastWeek;
    };
    for (const Case& item : {Case{false, 0, 2}, Case{true, 2, 0}}) {
        SCOPED_TRACE(item.lostAtInit ? "last week's board lost at init" : "every board came");
        int lastWeekBoards = 0;
        Hall game{{.prepare = [&](Rig& rig) {
            rig.scheduler.setWallClock(wednesday);
            // The last week's board of game init may be lost; the refresh's waits.
            rig.platform.service<standin::SortedSetStore>().setFaultPlan(
                [&](std::string_view operation,
                    std::string_view key) -> std::optional<standin::SortedSetStore::ReplyFault> {
                    if (operation != "ZRange" || key != lastWeek) return std::nullopt;
                    if (++lastWeekBoards == 1) return standin::SortedSetStore::ReplyFault{.isLost = item.lostAtInit};
                    return standin::SortedSetStore::ReplyFault{.isHeld = true};
                });
        }}};
        const Actor viewer = game.join();
        walkUntil(game, viewer, 310s);
        game.settle();
        auto& store = game.platform.service<standin::SortedSetStore>();
        ASSERT_EQ(store.heldCount(), 1U);
        const std::size_t asked = game.calls("ZScore").size();
        // Her two places at ready; then the refresh's week board is here and last week's is held.
        EXPECT_EQ(asked, 2 + item.askedBeforeLastWeek);
        store.release();
        game.settle();
        EXPECT_THAT(game.calls("ZScore"), SizeIs(asked + item.askedAfterLastWeek));
    }
}

} // namespace
} // namespace gamelayer::g1032::halltest
