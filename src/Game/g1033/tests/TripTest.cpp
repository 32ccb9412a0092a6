#include <fmt/core.h>

#include "Game/g1033/tests/MatchFixture.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/UserService.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1033::matchtest {
namespace {

using namespace ::testing;

/// Wednesday 10 October 2018, 12:00, in week 41.
constexpr UnixTime wednesday = 1539172800;
constexpr std::string_view thisWeek = "g1032.score.week.201841";

// The hall's panel: gun row "2" forges the bullets of gun 426, +5 always, for 2; paint "11" is 426's variant 4261,
// for 5; skin "23" is the team 2 skin of clothing 3, for 8. The mode figure stands at (0, 10); its camp 1 is team 2.
constexpr int broughtMoney = 20;
constexpr int spentInTheHall = 2 + 5 + 8;

EntityId modeFigure(const Rig& hall) {
    for (const auto& figure : hall.host.world->things(EntityType::ActorNpc)) {
        const Vector3 at = figure->getPosition();
        if (at.x == 0 && at.z == 10) return figure->hashCode();
    }
    ADD_FAILURE() << "no mode figure";
    return EntityId{0};
}

Field stored(Rig& rig, UserId userId) {
    return Field{rig.platform.service<standin::GameDataService>().stored({"g1032", userId, "1"}), "stored"};
}

/// The game ids of every entry that the platform was posted on that path.
std::vector<std::string> gameIdsPosted(const Rig& rig, std::string_view path) {
    std::vector<std::string> ids;
    for (const auto& request : rig.platform.requests(path))
        for (const Field& entry : request.json().items()) ids.push_back(entry["gameId"].text());
    return ids;
}

TEST(Trip, APlayerWhoGoesFromTheHallToAMatchAndBackFindsHisMoneyAndHisKillsOnTheWeeksBoard) {
    const auto stage = std::make_shared<Stage>();
    stage->scheduler.setWallClock(wednesday);
    standin::User ann;
    {
        // In the hall he forges, buys a paint and a skin, and picks camp 1 at the mode figure.
        Playtest hall{"g1032", {.stage = stage}};
        ann = hall.newUser();
        hall.platform.service<standin::GameDataService>().preset({"g1032", ann.attr.userId, "1"},
                                                                 Object{{"money", broughtMoney}});
        hall.platform.service<standin::UserService>().details(ann.attr.userId)["nickName"] = "Ann";
        const Actor player = hall.join(ann);
        hall.settle();
        for (const std::string_view prop : {"2", "11", "23"}) player.buyCustomProp(prop);
        EXPECT_EQ(player.body().getCurrency(), broughtMoney - spentInTheHall);
        player.attackActorNpc(modeFigure(hall));
        ASSERT_TRUE(player.answerCustomTip(true));
        player.chooseRole(1);
        hall.runUntil([&] { return !player.isConnected(); }, "his move to the match", 10s);
        const auto moves = hall.calls("sendEnterOtherGame");
        ASSERT_THAT(moves, SizeIs(1));
        EXPECT_EQ(moves[0][1].text(), "g1033");
        const Field record = stored(hall, ann.attr.userId);
        EXPECT_EQ(record["teamId"].integer(), 2) << "saved before the move";
        EXPECT_THAT(record["guns"]["426"], test::IsJson("[0, 5, 0]"));
        EXPECT_THAT(record["gunSprayPaints"]["4261"], test::IsJson("1"));
        EXPECT_EQ(record["specialClothing"]["3"].text(), "2");
    }
    {
        Match match{{.stage = stage}};
        const Actor player = match.join(ann);
        // Each rig counts its users from ann on: the match's second user is bob, who has no record.
        match.newUser();
        const Actor bob = match.join(match.newUser());
        match.settle();
        // Team 2, with his skin and his forged bonus on the base gun and its painted variant.
        EXPECT_THAT(match.callTexts({"changePlayerTeam"}),
                    Contains(fmt::format("changePlayerTeam(0, {}, 2)", ann.attr.userId.value())));
        EXPECT_THAT(match.callTexts({"changePlayerActor"}), Contains(HasSubstr("g1033_skin3")));
        EXPECT_THAT(match.callTexts({"addGunBulletNum"}), IsSupersetOf({HasSubstr("426, 5"), HasSubstr("4261, 5")}));
        match.toRunning();
        match.run(3s);
        player.kill(bob);
        match.run(5s);
        player.kill(bob);
        EXPECT_EQ(match.phase(), "GameOver") << "blue reached the winning kills";
        match.run(2s);
        EXPECT_THAT(match.callTexts({"ZIncrBy"}),
                    ElementsAre(fmt::format(R"(ZIncrBy("{}", "{}", 2))", thisWeek, ann.attr.userId.value())));
        EXPECT_THAT(gameIdsPosted(match, "/settlement/list"), ElementsAre("g1032", "g1032"));
        const Field own = player.lastSettlement()["own"];
        EXPECT_EQ(own["isWin"].integer(), 1);
        EXPECT_EQ(own["rank"].integer(), 1);
        EXPECT_EQ(own["kills"].integer(), 2);

        // He asks for the hall and is moved after his save; bob sees the game-over screen; the server closes.
        player.pressBackToHall();
        match.runUntil([&] { return !player.isConnected(); }, "his move to the hall", 10s);
        // The trace goes on from the hall's.
        EXPECT_THAT(match.callTexts({"sendEnterOtherGame"}).back(),
                    HasSubstr(fmt::format(R"(({}, "g1032", {})", player.rakssid().value(), ann.attr.userId.value())));
        EXPECT_EQ(stored(match, ann.attr.userId)["money"].integer(), broughtMoney - spentInTheHall + 2);
        match.runUntilStopped();
        EXPECT_EQ(bob.screen().gameOverMessage.value().number, 23);
        EXPECT_THAT(gameIdsPosted(match, "/reporting/list"), Each("g1033"));
        EXPECT_TRUE(test::reportOf(match, player).isWin);
        EXPECT_GT(test::experienceOf(match, player), 0);
        EXPECT_THAT(match.platform.requests("/games/records"),
                    Each(Property(&standin::WebRequest::text, HasSubstr(R"("gameId":"g1033")"))));
    }
    Playtest hall{"g1032", {.stage = stage}};
    const Actor player = hall.join(ann);
    // His own places come with his ready; the boards were asked at game init.
    hall.run(2s);
    EXPECT_EQ(player.body().getCurrency(), broughtMoney - spentInTheHall + 2);
    const auto boards = hall.calls("sendRankData");
    ASSERT_THAT(boards, Not(IsEmpty()));
    const Field board = boards.back().json(2);
    const Field week = board["ranks"]["week"];
    ASSERT_THAT(week.items(), SizeIs(1));
    EXPECT_EQ(week[0]["userId"].int64(), ann.attr.userId.value());
    EXPECT_EQ(week[0]["name"].text(), "Ann");
    EXPECT_EQ(week[0]["score"].number(), 2);
}

} // namespace
} // namespace gamelayer::g1033::matchtest
