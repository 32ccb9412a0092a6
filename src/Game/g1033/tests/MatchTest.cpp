/*
 * Drives whole matches by the clock and checks the phases from Waiting through Prepare, Running,
 * GameOver and WaitClose to the stop of the server. A test usually edits the map, starts the match
 * on it, lets players join, runs time forward and compares the recorded messages and calls with
 * the seconds at which they should come. The first test fixes the default timeline in full; the
 * others change one condition, such as the number of players, a kill, a desertion or a setting.
 * The last test checks that broken configurations do not start at all.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Game/g1033/tests/MatchFixture.h"
#include "engine_server/player/PlayerManager.h"
#include "support/EditedMap.h"

namespace gamelayer::g1033::matchtest {
namespace {

using namespace ::testing;

// Message ids as the client knows them. The tests tell messages apart by these and by the kind of
// display, since one id may be shown both in chat and as a bottom tip.
constexpr host::MessageId startHint{5};
constexpr host::MessageId endHint{6};
constexpr host::MessageId closeHint{9};
constexpr host::MessageId gameOver{23};
constexpr host::MessageId waitPlayer{74};
constexpr host::MessageId playerNum{83};
constexpr host::MessageId longWaiting{20053};
constexpr host::MessageId standToBuy{1033002};
constexpr int chatKind = 0;
constexpr int bottomKind = 2;

/// The least `config.yml`: every other key takes its default.
constexpr std::string_view leastConfig = R"(initPos: [0.5, 64, 0.5]
rankNpc: []
shop: []
bullet:
  price: 5
  notifyId: 441
  items: [[441, 30]]
)";

// With one tick a second and the first join before tick 1, Prepare fills ticks 1 to 10, the play
// 11 to 70, the game over 71 to 80 and the wait for the close 81 to 90. The seconds expected below
// are derived from these bounds.
TEST(GunMatch, TheLeastConfigurationPlaysTheDefaultTimelineWithItsMessagesSoundsAndFreeze) {
    const test::EditedMap map{"g1033"};
    // The map's own config is replaced, not merged, so its values cannot hide a wrong default. Its
    // tables stay in use.
    map.write("config.yml", leastConfig);
    Match game{{.map = map.path()}};
    ASSERT_TRUE(game.hasStarted()) << ::testing::PrintToString(game.takeFailures());
    // The calls are compared as one ordered list, so a change in the order of the initialisation
    // fails here as much as a wrong argument does.
    EXPECT_THAT(game.callTexts({"setServerGameType", "setAllowHeadshot", "setNeedFoodStats", "setFoodHeal",
                                "GameInitEvent", "setInitPos", "setWorldTime", "setTimeStopped", "startRedisDBService",
                                "setRedisDBHost", "setEntityItemLife"}),
                ElementsAre(R"(setServerGameType("g1033"))", "setAllowHeadshot(true)", "setNeedFoodStats(false)",
                            "setFoodHeal(false)", StartsWith("GameInitEvent("), "setInitPos([0.5,64,0.5])",
                            "setWorldTime(6000)", "setTimeStopped(true)", "startRedisDBService()", "setRedisDBHost(1)",
                            "setEntityItemLife(20)"));
    const Actor ann = game.join();
    const Actor bob = game.join();
    EXPECT_THAT(game.callTexts({"changePlayerTeam"}), Contains(HasSubstr(fmt::format("{}, 2)", bob.userId().value()))))
        << "teams of one: the second of team 1 goes to team 2";
    EXPECT_EQ(game.calls("updateTeamResources").back().json(0)[0]["maxValue"].integer(), 10);

    // The extra half second places this check and the following ones between two ticks, so none
    // depends on whether a tick or the check comes first.
    game.run(5500ms);
    EXPECT_EQ(game.phase(), "Prepare");
    // Moving is still free during Prepare; the freeze begins with the play.
    EXPECT_TRUE(ann.move({3, 64, 3}));
    game.run(6s); // 11.5 s: the first tick of play, frozen
    EXPECT_EQ(game.phase(), "Running");
    // The default unableMoveTick is 1, so ticks 11 and 12 are frozen. The moves at 11.5 and 12.5
    // seconds are refused and the one at 13.5 goes through.
    EXPECT_FALSE(ann.move({4, 64, 4}));
    game.run(1s);
    EXPECT_FALSE(ann.move({5, 64, 5})) << "the freeze lasts unableMoveTick + 1 ticks";
    game.run(1s);
    EXPECT_TRUE(ann.move({6, 64, 6}));
    // Counts the requests afresh at each call. Settlements go out under the hall's game id, not
    // the match's own.
    const auto settlements = [&] { return game.platform.requests(R"("gameId":"g1032")").size(); };
    game.run(58s); // 71.5 s
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_EQ(settlements(), 0U);
    game.run(1s);
    EXPECT_EQ(settlements(), 1U) << "on the second tick of the game over";

    game.runUntilStopped();
    // Still one after the full run: neither the remaining ticks of the game over nor the close
    // settles again.
    EXPECT_EQ(settlements(), 1U);
    // Prepare begins on the first tick with a player; its last ten seconds are counted aloud.
    EXPECT_THAT(game.ticksOf(startHint, bottomKind), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(game.ticksOf(startHint, chatKind), IsEmpty());
    const auto starts = game.messages(startHint);
    EXPECT_EQ(starts.front()[2].integer(), 3);
    // The text counts the seconds left, so the tip on tick 1 shows 10 and the one on tick 10 shows
    // 1; zero is not shown before the play.
    EXPECT_EQ(starts.front()[4].text(), "▢FFFF000010\t#2#");
    EXPECT_EQ(starts.back()[4].text(), "▢FFFF00001\t#2#");

    // Running on tick 11: the freeze tip of unableMoveTick - 20 seconds, passed on as it is, and a minute of play.
    const auto tips = game.messages(standToBuy);
    ASSERT_THAT(tips, SizeIs(1));
    EXPECT_EQ(tips[0].milliseconds / 1000, 11);
    EXPECT_EQ(tips[0][1].integer(), bottomKind);
    // The value is 1 - 20 = -19: the subtraction is not clamped at zero.
    EXPECT_EQ(tips[0][2].integer(), -19);
    EXPECT_THAT(game.ticksOf(endHint, chatKind), ElementsAre(11));
    EXPECT_EQ(game.messages(endHint).front()[4].text(), "▢FFFF00001\t#1#");
    // The play of 60 ticks ends on tick 71, so its last ten seconds start at tick 61 with 10 left.
    EXPECT_THAT(game.ticksOf(endHint, bottomKind), ElementsAre(61, 62, 63, 64, 65, 66, 67, 68, 69, 70));
    std::vector<std::pair<std::int64_t, std::string>> sounds;
    for (const auto& sound : game.calls("sendPlaySound")) sounds.emplace_back(sound.milliseconds / 1000, sound.text());
    // Both countdowns, before the play and at its end, use sound 11 for seven seconds and then
    // sound 12 for the last three.
    const auto tick = [](std::int64_t second) { return std::pair{second, std::string{"sendPlaySound(0, 11)"}}; };
    const auto last = [](std::int64_t second) { return std::pair{second, std::string{"sendPlaySound(0, 12)"}}; };
    EXPECT_THAT(sounds, ElementsAre(tick(1), tick(2), tick(3), tick(4), tick(5), tick(6), tick(7), last(8), last(9),
                                    last(10), tick(61), tick(62), tick(63), tick(64), tick(65), tick(66), tick(67),
                                    last(68), last(69), last(70)));

    // Game over on tick 71, shown to its last tick; the settlement on its second tick; the screens at 81 (nobody
    // reached the winning kills); the close ten ticks later.
    EXPECT_THAT(game.ticksOf(closeHint, bottomKind), ElementsAre(71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81));
    EXPECT_EQ(game.messages(closeHint).front()[4].text(), "▢FFFF000010\t#2#");
    // Unlike the two earlier countdowns, this one is also shown at 0, on tick 81, which gives
    // eleven tips instead of ten.
    EXPECT_EQ(game.messages(closeHint).back()[4].text(), "▢FFFF00000\t#2#");
    // Goes out once, on the tick that ends the play and not on the one that begins it.
    const auto started = game.calls("sendStartGame");
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started[0].milliseconds / 1000, 71);
    EXPECT_EQ(started[0].text(), "sendStartGame(2)");
    std::vector<std::pair<std::int64_t, std::string>> screens;
    for (const auto& screen : game.calls("sendGameover"))
        screens.emplace_back(screen.milliseconds / 1000, screen.text());
    EXPECT_THAT(screens, ElementsAre(Pair(81, HasSubstr(", 23, 1)")), Pair(81, HasSubstr(", 23, 1)"))));
    const auto stops = game.calls("stopServer");
    ASSERT_THAT(stops, SizeIs(1));
    EXPECT_EQ(stops[0].milliseconds / 1000, 91 + 5) << "the host stops five seconds after the close";
    EXPECT_EQ(game.timesSent(gameOver), 2);
}

TEST(GunMatch, TooFewPlayersHearEveryThirtyTicksHowManyAreHereAndTheBoardsRefreshOnlyWithPlayers) {
    Match game;
    const auto boardsAsked = [&] { return game.calls("ZRange").size(); };
    // Taken before any time has run, as the baseline that separates the requests of the
    // initialisation from those of the later refreshes.
    const std::size_t atInit = boardsAsked();
    EXPECT_GT(atInit, 0U) << "game init asks the boards whoever is there";
    // Passes tick 300 with the match still empty, where a refresh would fall due.
    game.run(300500ms);
    EXPECT_EQ(boardsAsked(), atInit) << "nobody is there at tick 300";
    EXPECT_EQ(game.phase(), "Waiting");

    game.join();
    // One player is below the two needed, so the match keeps waiting up to tick 600 and the
    // refresh there finds somebody present.
    game.run(300s);
    EXPECT_GT(boardsAsked(), atInit) << "tick 600, with a player";
    const std::size_t atSixHundred = boardsAsked();
    game.join();
    game.run(5s);
    EXPECT_EQ(game.phase(), "Prepare");
    // The second player started Prepare, and the five seconds since then brought no further
    // request.
    EXPECT_EQ(boardsAsked(), atSixHundred);

    std::vector<std::int64_t> every30;
    // Gives 20 seconds, from 30 to 600. The waiting messages go on across the first join, without
    // restarting their count of ticks.
    for (std::int64_t second = 30; second <= 600; second += 30) every30.push_back(second);
    EXPECT_THAT(game.ticksOf(waitPlayer, chatKind), ElementsAreArray(every30));
    EXPECT_THAT(game.ticksOf(longWaiting, chatKind), ElementsAreArray(every30));
    const auto counts = game.messages(playerNum);
    ASSERT_THAT(counts, SizeIs(every30.size()));
    // The text is the number of players here and the number needed: nobody of two at second 30,
    // one of two at second 600.
    EXPECT_EQ(counts.front()[4].text(), "0\t2");
    EXPECT_EQ(counts.back()[4].text(), "1\t2");
    EXPECT_EQ(counts.back()[1].integer(), chatKind);
}

TEST(GunMatch, TheStartIsToldAt45And30SecondsAndThePlayAtWholeMinutesLeftButNotAtHalfOnes) {
    const test::EditedMap map{"g1033"};
    // A preparation of 50 seconds is long enough to pass both the 45 and the 30 second marks,
    // which the usual 10 would skip. A play of 150 makes the minutes fall on half-minute offsets
    // from its start.
    map.replace("gameTime: 120", "gameTime: 150").replace("prepareTime: 10", "prepareTime: 50");
    Match game{{.map = map.path()}};
    game.join();
    game.join();
    game.toRunning();
    std::vector<std::string> told;
    for (const auto& sent : game.messages(startHint))
        if (sent[1].integer() == chatKind) told.push_back(sent[4].text());
    EXPECT_THAT(told, ElementsAre("▢FFFF000045\t#2#", "▢FFFF000030\t#2#"));
    EXPECT_THAT(game.ticksOf(startHint, bottomKind), SizeIs(10));
    // Read as soon as the play has begun, so the minutes below are offsets from its first second.
    const std::int64_t running = game.scheduler.milliseconds() / 1000;
    game.runUntil([&] { return game.phase() == "GameOver"; }, "the time-out", 200s);
    std::vector<std::pair<std::int64_t, std::string>> minutes;
    for (const auto& sent : game.messages(endHint))
        if (sent[1].integer() == chatKind) minutes.emplace_back(sent.milliseconds / 1000 - running, sent[4].text());
    // After 30 seconds 120 are left, which is 2 minutes, and after 90 seconds 60 are left. At the
    // start 2.5 minutes remain and after 60 seconds 1.5, and neither is told.
    EXPECT_THAT(minutes, ElementsAre(Pair(30, "▢FFFF00002\t#1#"), Pair(90, "▢FFFF00001\t#1#")));
}

TEST(GunMatch, AKillThatReachesTheWinningKillsDuringTheFreezeEndsThePlayAtOnce) {
    const test::EditedMap map{"g1033"};
    // One kill now wins, and the freeze is stretched to four ticks so that the kill at 1.5 seconds
    // falls well inside it.
    map.replace("winKill: 2", "winKill: 1").replace("unableMoveTick: 1", "unableMoveTick: 3");
    Match game{{.map = map.path()}};
    const Actor ann = game.join();
    const Actor bob = game.join();
    game.toRunning();
    const std::int64_t running = game.scheduler.milliseconds() / 1000;
    game.run(1500ms);
    // Proves that the freeze is on; without this the test could pass after the thaw and show
    // nothing about it.
    ASSERT_FALSE(ann.move({3, 64, 3})) << "frozen";
    ASSERT_TRUE(ann.kill(bob));
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(1));
    const auto settlements = [&] { return game.platform.requests(R"("gameId":"g1032")").size(); };
    // The kill ends the play but does not settle it. The settlement belongs to a tick of the game
    // over.
    EXPECT_EQ(settlements(), 0U);
    game.run(1s);
    EXPECT_EQ(settlements(), 1U) << "the next tick is the second of the game over";
    game.runUntilStopped();
    EXPECT_THAT(game.calls("sendStartGame"), SizeIs(1)) << "the play ends once";
    // The game over counts from the tick before the kill: its next tick is its second, with the settlement.
    const auto closing = game.messages(closeHint);
    ASSERT_FALSE(closing.empty());
    EXPECT_EQ(closing.front().milliseconds / 1000, running + 2);
    // The first tip says 9, not 10, because the tick on which 10 would have been shown had already
    // passed when bob died.
    EXPECT_EQ(closing.front()[4].text(), "▢FFFF00009\t#2#");
    EXPECT_EQ(settlements(), 1U);
    EXPECT_THAT(game.callTexts({"sendGameover"}), ElementsAre(HasSubstr(", 24, 1)"), HasSubstr(", 23, 1)")));
}

TEST(GunMatch, ADesertedTeamDoesNotEndThePlayAndALeaderAtTheTimeOutSeesTheLosersScreen) {
    Match game;
    const Actor ann = game.join();
    const Actor bob = game.join();
    game.toRunning();
    const std::int64_t running = game.scheduler.milliseconds() / 1000;
    // Past the two frozen ticks, as the walk below insists that the moves succeed.
    game.run(3s);
    ASSERT_TRUE(ann.kill(bob));
    bob.leave();
    // Ann walks about, so that she is not sent off for idling.
    for (int step = 0; game.phase() == "Running"; ++step) {
        // The x goes round from 0 to 4, so each step is to a new place and counts as movement.
        ASSERT_TRUE(ann.move({static_cast<double>(step % 5), 64, 2}));
        game.run(1s);
    }
    EXPECT_EQ(game.scheduler.milliseconds() / 1000, running + 120) << "the play runs to its time-out";
    game.runUntilStopped();
    // Bob has left, so there is one screen. Ann leads by one kill, but screen 24 needs the winning
    // kills and she gets 23.
    EXPECT_THAT(game.callTexts({"sendGameover"}),
                ElementsAre(fmt::format("sendGameover({}, 23, 1)", ann.rakssid().value())))
        << "one kill of two is no win by kills";
    // The settlement goes by the score instead: it names her the winner although her screen is
    // that of the losers.
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
}

TEST(GunMatch, ASettlementSecondPastTheGameOverClosesTheMatchWithoutASettlement) {
    const test::EditedMap map{"g1033"};
    // The game over lasts ten ticks, so an eleventh never comes and the settlement due on it is
    // skipped, while the screens and the close go on as usual.
    map.replace("showRankTick: 1", "showRankTick: 11");
    Match game{{.map = map.path()}};
    game.join();
    game.join();
    game.runUntilStopped();
    EXPECT_THAT(game.platform.requests(R"("gameId":"g1032")"), IsEmpty());
    EXPECT_THAT(game.calls("sendGameover"), SizeIs(2));
    EXPECT_THAT(game.calls("stopServer"), SizeIs(1));
}

TEST(GunMatch, ALoginWhileTheMatchWaitsToCloseIsLetIn) {
    Match game;
    game.join();
    game.join();
    game.runUntilPhase("WaitClose");
    const Actor late = game.join();
    EXPECT_TRUE(late.isConnected());
    EXPECT_TRUE(game.room().playerManager().getPlayerByUserId(late.userId()) != nullptr);
    // Both screens were sent as this phase began. The count is still two, so the late player got
    // none.
    EXPECT_THAT(game.callTexts({"sendGameover"}), SizeIs(2)) << "only the two screens of the end";
    game.runUntilStopped();
}

TEST(GunMatchConfig, AMapWithoutARequiredKeyOrTableOrWithAWrongNumberIsRefusedAtInit) {
    // Each entry is a text of the config, its replacement and a part of the error. Renaming a key
    // leaves its content in place, so what fails is the missing name and not a broken file.
    const struct {
        std::string_view from, to, error;
    } cases[] = {
        {"initPos: [0.5, 64, 0.5]\n", "", "initPos"},
        {"initPos: [0.5, 64, 0.5]", "initPos: [0.5, 64]", "initPos: expected 3 numbers, found 2"},
        {"rankNpc:\n", "rankNpcs:\n", "rankNpc"},
        {"shop:\n", "shops:\n", "shop"},
        {"bullet:\n", "bullets:\n", "bullet"},
        {"prepareTime: 10", "prepareTime: soon", "prepareTime"},
        {"winKill: 2", "winKill: many", "winKill"},
        {"initPlayerHealth: \"20\"", "initPlayerHealth: \"strong\"", "initPlayerHealth"},
    };
    for (const auto& bad : cases) {
        // A new copy of the map for each case, so that one edit cannot cause the failure expected
        // from the next.
        const test::EditedMap map{"g1033"};
        map.replace(bad.from, bad.to);
        Match game{{.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
    // A missing table is a case of its own, since it is a file to remove and not a text to
    // replace. The error has to name the file.
    const test::EditedMap map{"g1033"};
    std::filesystem::remove(map.path("Team.csv"));
    Match game{{.map = map.path()}};
    EXPECT_FALSE(game.hasStarted());
    EXPECT_THAT(game.takeFailures(), Contains(HasSubstr("Team.csv")));
}

} // namespace
} // namespace gamelayer::g1033::matchtest
