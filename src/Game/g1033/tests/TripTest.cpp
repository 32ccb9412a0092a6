#include <fmt/core.h>

#include "Game/g1033/tests/MatchFixture.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SortedSetStore.h"

namespace gamelayer::g1033::matchtest {
namespace {

using namespace ::testing;

/// Wednesday 10 October 2018, 12:00, in week 41.
constexpr UnixTime wednesday = 1539172800;
constexpr std::string_view thisWeek = "g1032.score.week.201841";

/// His hall record: a forged base gun 426 with its paint 4261 in use, the team 2 skin 3 worn, and camp 1 chosen,
/// which is team 2.
constexpr std::string_view hallRecord = R"({"money": 5, "guns": {"426": [2, 10, 0.05]}, "gunSprayPaints": {"4261": 1},
                                            "specialClothing": {"3": "2"}, "teamId": 2})";

TEST(Trip, APlayerWhoGoesFromTheHallToAMatchAndBackFindsHisMoneyAndHisKillsOnTheWeeksBoard) {
    const auto stage = std::make_shared<Stage>();
    stage->scheduler.setWallClock(wednesday);
    standin::User ann;
    {
        Playtest hall{"g1032", {.stage = stage}};
        ann = hall.newUser();
        hall.platform.service<standin::GameDataService>().preset({"g1032", ann.attr.userId, "1"},
                                                                 parseJson(hallRecord).as_object());
        const Actor player = hall.join(ann);
        hall.settle();
        EXPECT_EQ(player.body().getCurrency(), 5);
        player.leave();
        hall.settle();
    }
    {
        Match match{{.stage = stage}};
        const Actor player = match.join(ann);
        const Actor bob = match.join();
        match.settle();
        // His team, his skin and his forged bonuses on the base gun and its painted variant.
        EXPECT_THAT(match.callTexts({"changePlayerActor"}), Contains(HasSubstr("g1033_skin3")));
        EXPECT_THAT(match.callTexts({"addGunDamage"}), IsSupersetOf({HasSubstr("426, 2"), HasSubstr("4261, 2")}));
        match.toRunning();
        match.run(3s);
        player.kill(bob);
        match.run(5s);
        player.kill(bob);
        EXPECT_EQ(match.phase(), "GameOver");
        match.settle();
        EXPECT_THAT(match.callTexts({"ZIncrBy"}),
                    ElementsAre(fmt::format(R"(ZIncrBy("{}", "{}", 2))", thisWeek, ann.attr.userId.value())));
        EXPECT_EQ(player.lastSettlement()["own"]["isWin"].integer(), 1);
        player.leave();
        bob.leave();
        match.settle();
    }
    Playtest hall{"g1032", {.stage = stage}};
    const Actor player = hall.join(ann);
    hall.run(300s);
    hall.settle();
    EXPECT_EQ(player.body().getCurrency(), 7);
    const auto boards = hall.calls("sendRankData");
    ASSERT_THAT(boards, Not(IsEmpty()));
    const Field board = boards.back().json(2);
    const Field week = board["ranks"]["week"];
    ASSERT_THAT(week.items(), SizeIs(1));
    EXPECT_EQ(week[0]["userId"].int64(), ann.attr.userId.value());
    EXPECT_EQ(week[0]["score"].number(), 2);
}

} // namespace
} // namespace gamelayer::g1033::matchtest
