#include <fmt/core.h>

#include "Game/g1032/tests/HallFixture.h"
#include "host/server/SortedSetApi.h"
#include "standin/platform/SortedSetStore.h"
#include "standin/platform/UserService.h"
#include "support/Matchers.h"

namespace gamelayer::g1032::halltest {
namespace {

using namespace ::testing;

/// Wednesday 10 October 2018, 12:00: week 41, whose board lives until Monday 22 October.
constexpr UnixTime wednesday = 1539172800;
constexpr std::string_view thisWeek = "g1032.score.week.201841";
constexpr std::string_view lastWeek = "g1032.score.week.201840";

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

} // namespace
} // namespace gamelayer::g1032::halltest
