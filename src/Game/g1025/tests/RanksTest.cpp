#include <fmt/core.h>

#include "Game/g1025/tests/RaceFixture.h"
#include "host/server/SortedSetApi.h"
#include "standin/platform/SortedSetStore.h"
#include "standin/platform/UserService.h"
#include "support/EditedMap.h"

namespace gamelayer::g1025 {
namespace {

using namespace ::testing;
using namespace playtest;
using racetest::Race;

/// Monday 1 February 2021, 12:00: day 32 of week 6, which began on Sunday 31 January.
constexpr UnixTime boardMonday = 1612180800;
// The week number follows the year without padding, while the day of the year is padded to three
// digits: 2021 and 6, but 2021 and 032.
constexpr std::string_view week = "g1025.week.1.20216";
constexpr std::string_view day = "g1025.day.1.2021032";

TEST(RaceBoards, TheBoardExpiresWithItsWeekAndDayAndShowsBothListsWithTheViewersOwnEntries) {
    standin::User max;
    // The scores have to be stored in `prepare`, since the race asks for both lists before anybody
    // has joined. `max` is captured by reference so that his id is still at hand for the expected
    // JSON.
    Race game{{.prepare = [&](Rig& rig) {
        rig.scheduler.setWallClock(boardMonday);
        max = rig.newUser();
        rig.platform.service<standin::UserService>().details(max.attr.userId)["nickName"] = "Max";
        auto& store = rig.platform.service<standin::SortedSetStore>();
        store.incrementBy(week, max.attr.userId.text(), 40);
        // No details are set for this user, which is why the board shows him under the fallback
        // name "user:4242".
        store.incrementBy(week, "4242", 35);
        store.incrementBy(day, max.attr.userId.text(), 7);
    }}};
    // The end of Saturday 6 February and of the day, each a day late.
    EXPECT_THAT(game.callTexts({"ZExpireat"}), ElementsAre(R"(ZExpireat("g1025.week.1.20216", "1612742400"))",
                                                           R"(ZExpireat("g1025.day.1.2021032", "1612310400"))"));
    EXPECT_THAT(game.callTexts({"addRankNpc", "ZRange"}),
                ElementsAre(R"(addRankNpc([6,64,-20], 180, "brakkel.rank.build"))",
                            R"(ZRange("g1025.week.1.20216", 0, 9))", R"(ZRange("g1025.day.1.2021032", 0, 9))"));

    const Actor ann = game.join();
    game.settle();
    const auto boards = game.calls("sendRankData");
    ASSERT_THAT(boards, SizeIs(1));
    const Field board = boards[0].json(2);
    EXPECT_EQ(board["title"].text(), "brakkel.rank.build");
    EXPECT_THAT(board["ranks"]["week"], test::IsJson(fmt::format(
                                            R"([{{"rank": 1, "userId": {}, "score": 40, "name": "Max", "vip": 0}},
                                                {{"rank": 2, "userId": 4242, "score": 35, "name": "user:4242",
                                                  "vip": 0}}])",
                                            max.attr.userId.value())));
    EXPECT_EQ(board["ranks"]["day"][0]["score"].number(), 7);
    // Ann has no score in either set, yet both boards carry an entry of her own.
    EXPECT_EQ(board["own"]["week"]["userId"].int64(), ann.userId().value());
    EXPECT_EQ(board["own"]["day"]["name"].text(), ann.name());

    // Every second list that comes in shows the boards again, with what came in.
    game.raise<host::ZRangeFromRedisDBEvent>(week, std::string_view{"4242:50#junk"});
    // The week list alone sends nothing; the count rises to two only with the day list.
    EXPECT_THAT(game.calls("sendRankData"), SizeIs(1));
    game.raise<host::ZRangeFromRedisDBEvent>(day, std::string_view{""});
    ASSERT_THAT(game.calls("sendRankData"), SizeIs(2));
    const Field again = game.calls("sendRankData")[1].json(2);
    // The new list replaces the old one, so Max is gone and 4242 moves up to rank 1. The piece
    // "junk", which has no score, is dropped.
    EXPECT_THAT(again["ranks"]["week"], test::IsJson(R"([{"rank": 1, "userId": 4242, "score": 50, "name": "user:4242",
                                                          "vip": 0}])"));
    EXPECT_THAT(again["ranks"]["day"].items(), IsEmpty());
}

TEST(RaceBoards, TheEndAddsTheBuildValueAsItStoodThenInHundredsToBothBoards) {
    // The house alone reaches the maximum; the tower would add another hundred.
    const test::EditedMap map{"g1025"};
    map.replace("race.house.small\t10\t5", "race.house.small\t250\t5", "Building.csv")
        .replace("race.house.tall\t10\t10", "race.house.tall\t100\t10", "Building.csv");
    Race game{{.map = map.path(), .prepare = [](Rig& rig) { rig.scheduler.setWallClock(boardMonday); }}};
    const Actor ann = game.join();
    const Actor bob = game.join();
    game.toGame();
    // Holding the settlement request keeps the race between its end and the board update, which
    // leaves time to build once more.
    game.platform.fail("settlement/list", standin::WebFault::held(), standin::WebPlatform::always);

    ann.attackActorNpc(game.figureStandingAt({4, 65, 4}));
    EXPECT_EQ(game.phase(), "GameOver");
    ann.attackActorNpc(game.figureStandingAt({10, 65, 4}));
    // The tower really is built after the end, so the value at the time of writing is 350. An
    // increment of 2 rather than 3 below proves that the earlier 250 was used.
    EXPECT_EQ(game.calls("createSchematic").back()[0].text(), "race.house.tall");
    EXPECT_THAT(game.calls("ZIncrBy"), IsEmpty());
    // Only the answered settlement lets the increments go out, so `recover` must come before
    // `settle`.
    game.platform.recover();
    game.settle();
    // Nothing for bob, who built nothing.
    EXPECT_THAT(game.callTexts({"ZIncrBy"}),
                ElementsAre(fmt::format(R"(ZIncrBy("{}", "{}", 2))", week, ann.userId().value()),
                            fmt::format(R"(ZIncrBy("{}", "{}", 2))", day, ann.userId().value())));
}

} // namespace
} // namespace gamelayer::g1025
