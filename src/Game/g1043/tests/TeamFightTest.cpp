/*
 * Plays team-fight matches against a simulated platform and checks what players are sent, what the
 * host is told and what is booked and stored. Each test builds its own game, so nothing carries
 * over between them. Join order decides the teams, which is why the tests can shoot by player name
 * without asking who is on which side. Game time moves by explicit runs, so an expectation depends
 * on the seconds run before it. Results follow the final phase by three seconds, and the stored
 * documents are read after the room has stopped.
 */
#include "Game/g1043/server/Define.h"
#include "Game/g1043/tests/MatchSteps.h"
#include "engine_base/util/StringUtil.h"
#include "standin/platform/GameAideService.h"
#include "standin/platform/SettlementService.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::teamfighttest {
namespace {

using namespace playtest;
using namespace matchsteps;
using namespace testing;

/// The value of a key of the last payload of that kind that he got.
std::string lastOf(const Playtest& game, const Actor& receiver, std::string_view key, std::string_view param) {
    // Payloads are taken as oldest first, so the back one is the newest. No payload, or no such
    // key in the "a=1&b=2" form, gives an empty text, which then fails a comparison with a
    // number's text.
    const auto payloads = game.commonData(receiver, key);
    if (payloads.empty()) return {};
    const std::string& payload = payloads.back();
    // A value from a JSON payload is written back as JSON, so the number 2 becomes "2", while a
    // string would keep its quotes.
    if (payload.starts_with('{')) return toJson(parseJson(payload).as_object().at(param));
    // The "=" belongs to the prefix so that a longer key beginning with the same letters does not
    // match: "selfTeam=2" loses the 9 characters of "selfTeam=" and leaves "2".
    const std::string wanted = std::string{param} + "=";
    for (const std::string& pair : StringUtil::split(payload, "&")) {
        if (pair.starts_with(wanted)) return pair.substr(wanted.size());
    }
    return {};
}

std::string teamOf(const Playtest& game, const Actor& player) {
    return lastOf(game, player, "VortiqTeamData", "selfTeam");
}

// The map: two players start, 5 s of preparation, 30 s of play, 10 s of extra time, team 2 Red and team 1 Blue.

TEST(TeamFight, PlayersGoRedAndBlueInTurnAndAFreedRedPlaceIsFilledFirst) {
    Playtest game{"g1043"};
    const auto [ann, bob, cid, dan] = game.join<4>();
    EXPECT_EQ(teamOf(game, ann), "2");
    EXPECT_EQ(teamOf(game, bob), "1");
    EXPECT_EQ(teamOf(game, cid), "2");
    EXPECT_EQ(teamOf(game, dan), "1");

    // Red keeps ann alone against bob and dan, so the next player must go Red to make it two
    // against two.
    cid.leave();
    game.run(1s);
    const Actor eve = game.join();
    EXPECT_EQ(teamOf(game, eve), "2");
    // Eve is Red, yet reads her own side under the blue name: ann and eve make 2.
    EXPECT_EQ(lastOf(game, eve, "VortiqTeamData", "blueCurPlayers"), "2") << "his own team in the blue fields";
}

TEST(TeamFight, ATieWithBothTeamsMannedIsPlayedOnUntilAKillDecidesIt) {
    Playtest game{"g1043"};
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Running");
    // Uses up all 30 s of play at 0 to 0, with a player on each side, so the match goes into extra
    // time instead of ending.
    game.run(30s);
    EXPECT_EQ(game.phase(), "ExtraTime");
    game.run(10s);
    EXPECT_EQ(game.phase(), "ExtraTime") << "still equal: another extra time";

    ASSERT_TRUE(shoot(ann, bob));
    game.run(1s);
    // Each sees his own team's kills in the blue fields.
    EXPECT_EQ(lastOf(game, ann, "VortiqTeamData", "blueKills"), "1");
    EXPECT_EQ(lastOf(game, bob, "VortiqTeamData", "redKills"), "1");
    EXPECT_EQ(lastOf(game, bob, "VortiqTeamData", "blueKills"), "0");
    // With the second already run after the kill this fills the 10 s of the second extra time, at
    // whose end 1 to 0 is no longer a tie.
    game.run(9s);
    EXPECT_EQ(game.phase(), "GameOver");
    game.run(4s);
    // Unlike the running team data, the result names the teams the same way to both receivers:
    // bob, who is Blue, also reads 2 for Red's win.
    EXPECT_EQ(lastOf(game, bob, "TeamResultData", "win_team"), "2");
    EXPECT_EQ(lastOf(game, ann, "TeamResultData", "red_team_score"), "1");
}

TEST(TeamFight, ATeamLeftWithoutPlayersLosesAndTheLeaverLosesHonour) {
    Playtest game{"g1043"};
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Running");
    shoot(bob, ann);
    bob.leave();
    // One second more than the 30 s of play; had the match counted as a tie, the phase would now
    // be extra time.
    game.run(31s);
    EXPECT_EQ(game.phase(), "GameOver") << "equal kills with one team empty are no tie";
    game.run(4s);
    EXPECT_EQ(lastOf(game, ann, "TeamResultData", "win_team"), "2");
    EXPECT_EQ(game.platform.service<standin::GameAideService>().season(bob.userId()).integral, -10);
    EXPECT_NE(game.platform.service<standin::GameAideService>().season(ann.userId()).integral, -10);
}

TEST(TeamFight, LeavingBeforeThePlayBeginsCostsNoHonour) {
    // Alone he waits for a second player; with two more the countdown runs.
    for (const auto& [others, phase] : {std::pair{0, "Waitting"}, std::pair{2, "Prepare"}}) {
        // A new game for each case, so the phase depends on this case's joins alone: one player
        // waits, three are past the minimum of two.
        Playtest game{"g1043"};
        const Actor leaver = game.join();
        for (int other = 0; other < others; ++other) game.join();
        game.run(1s);
        // Asserted before he leaves, since a match already running would bring the penalty and
        // test something else.
        ASSERT_EQ(game.phase(), phase);
        leaver.leave();
        game.run(1s);
        EXPECT_EQ(game.platform.service<standin::GameAideService>().season(leaver.userId()).integral, 0) << phase;
    }
}

TEST(TeamFight, TheWinnersBookTheWinTheResultsComeThreeSecondsLaterAndTheRoomClosesWithTheDocumentsSaved) {
    const test::EditedMap map{"g1043"};
    // Lowered from 20 to 1 so that ann's two kills go over the cap, which the task record shows
    // further down.
    map.replace("maxWinAndKillCount: 20", "maxWinAndKillCount: 1");
    Playtest game{"g1043", {.map = map.path()}};
    // The map id set here comes back as the remark of the win and completion tasks and as the id
    // of the stored map fragment.
    const std::map<int, std::string_view> documents{{SubKey::GAME_DATA, R"({"cur_map_id": "m7"})"}};
    const Actor ann = joinWith(game, documents);
    const Actor bob = joinWith(game, documents);
    game.runUntilPhase("Running");
    ASSERT_TRUE(shoot(ann, bob));
    // Back after 5 s, then 3 s invincible.
    game.run(9s);
    ASSERT_TRUE(shoot(ann, bob)) << "respawned";
    game.runUntilPhase("GameOver");
    EXPECT_THAT(game.callTexts({"sendStartGame"}),
                ElementsAre("sendStartGame(2, true)", "sendStartGame(2)", "sendStartGame(2)"))
        << "at the start, at the final time and at the result";

    // Two runs of 2 s straddle the delay of three: nothing may have come after 2 s, and the
    // results must be there after 4 s.
    game.run(2s);
    EXPECT_THAT(game.commonData(ann, "TeamResultData"), IsEmpty()) << "three seconds after the result";
    game.run(2s);
    const Value won = lastJson(game, ann, "TeamResultData");
    const Value lost = lastJson(game, bob, "TeamResultData");
    EXPECT_EQ(member(won, "win_team"), Value(2));
    EXPECT_EQ(member(won, "red_team_score"), Value(2)) << "team 2, whoever receives it";
    EXPECT_EQ(member(lost, "blue_team_score"), Value(0));
    EXPECT_EQ(member(elements(member(won, "red_team"))[0], "name"), Value(ann.name()));
    EXPECT_EQ(member(elements(member(lost, "blue_team"))[0], "kills"), Value(0));
    EXPECT_EQ(member(lost, "self_team"), Value(1));
    // This rank counts within his own team, where bob is alone and so first; the platform report
    // below ranks him 2 among both players.
    EXPECT_EQ(member(lost, "self_rank"), Value(1));
    EXPECT_EQ(member(won, "show_ad"), Value(true));
    EXPECT_EQ(member(won, "reward_gold_num"), Value(standin::SettlementService::goldsForRank(1)));
    // Win row 1 and lose row 1, exp and money doubled on a first team fight; a kill adds 1 integral, a death -0.5.
    EXPECT_THAT(rewardOf(won), ElementsAre(200, 100, 2, 22));
    // Bob died twice, so a row of 10 integral gives 10 - 2 x 0.5 = 9; ann's two kills make 20 + 2
    // = 22 above. The doubled experience and money come from 60 and 30 here.
    EXPECT_THAT(rewardOf(lost), ElementsAre(120, 60, 1, 9));
    EXPECT_THAT(game.commonData(ann, "LevelUpData"), SizeIs(1));
    EXPECT_EQ(test::reportOf(game, ann), (test::MatchReport{.kills = 2, .rank = 1, .isWin = true, .isCount = true}));
    EXPECT_EQ(test::reportOf(game, bob), (test::MatchReport{.kills = 0, .rank = 2, .isCount = true}));
    EXPECT_EQ(test::timesRewarded(game, ann), 1);
    EXPECT_EQ(test::timesRewarded(game, bob), 1);

    // Read once the match reward is in, so the difference measured below comes from the adverts
    // alone.
    const double money = ann.body().getCurrency();
    ann.finishAdvert(AdType::Game);
    // The second advert must pay nothing: another double would add a further 100 money to the sum
    // expected below.
    ann.finishAdvert(AdType::Game);
    game.settle();
    // The money once more, and the experience once more, which reaches level 3 and its 80 money.
    EXPECT_EQ(ann.body().getCurrency(), money + 100 + 80) << "one double a day";

    game.runUntilStopped();
    // Gathers the remarks as JSON text, so a map id appears with its quotes and a count as a bare
    // number.
    const auto remarks = [&](const Actor& player, int type) {
        std::vector<std::string> found;
        for (const Value& record : tasksOf(game, player, type)) found.push_back(toJson(member(record, "Remarks")));
        return found;
    };
    EXPECT_THAT(remarks(ann, TaskType::WinGame), ElementsAre(R"("m7")"));
    EXPECT_THAT(remarks(ann, TaskType::WinAndKill), ElementsAre("1")) << "capped";
    EXPECT_THAT(tasksOf(game, ann, TaskType::WinKill), Not(IsEmpty())) << "the kills held back for a win";
    EXPECT_THAT(remarks(ann, TaskType::CompleteGame), ElementsAre(R"("m7")"));
    EXPECT_THAT(remarks(bob, TaskType::CompleteGame), ElementsAre(R"("m7")"));
    EXPECT_THAT(tasksOf(game, bob, TaskType::WinGame), IsEmpty());
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(2));
    // The game, reward and advert documents are saved too: the first team fight, the map fragment and the double.
    EXPECT_THAT(toJson(member(stored(game, ann, SubKey::GAME_DATA), "mode_first")), HasSubstr(R"("g1043")"));
    // Compared as text, so the order of the keys in the saved document matters here as well as
    // their values.
    EXPECT_THAT(toJson(stored(game, bob, SubKey::REWARD_DATA)), HasSubstr(R"({"Id":"m7","Count":1,"Type":4})"));
    // One, though two adverts were finished: the count follows the doubles granted.
    EXPECT_EQ(asNumber(member(member(stored(game, ann, SubKey::ADVERT_DATA), "advert_record"), "GameAdTimes")), 1);
}

TEST(TeamFight, ARedPlayerFirstOfHisTeamButFifthOverallTakesRowOneAndPlatformRankFive) {
    Playtest game{"g1043"};
    // In turn Red, Blue, Red, Blue ...: every Blue player kills a Red one.
    const auto players = game.join<8>();
    game.runUntilPhase("Running");
    // Pairs 1 with 0, 3 with 2 and so on, leaving each Blue player with one kill and each Red
    // player with one death. The four Blues fill platform ranks 1 to 4, and the first of the equal
    // Reds gets 5.
    for (std::size_t index = 1; index < players.size(); index += 2)
        ASSERT_TRUE(shoot(players[index], players[index - 1]));
    game.runUntilPhase("GameOver");
    game.run(4s);
    const Actor& firstRed = players[0];
    const Value result = lastJson(game, firstRed, "TeamResultData");
    EXPECT_EQ(member(result, "win_team"), Value(1));
    EXPECT_EQ(member(result, "self_rank"), Value(1));
    // Lose row 1, exp and money doubled on a first team fight; his death takes 0.5 integral.
    EXPECT_THAT(rewardOf(result), ElementsAre(120, 60, 1, 9.5));
    EXPECT_THAT(queuedRanks(game, firstRed), ElementsAre(5));
    EXPECT_EQ(test::reportOf(game, firstRed).rank, 5);
    EXPECT_THAT(queuedRanks(game, players[1]), ElementsAre(1));
    EXPECT_THAT(elements(member(result, "red_team")), SizeIs(4));
}

TEST(TeamFight, ALeaverInTheThreeSecondsIsStillQueuedReportedAndGivenHonourButSentNothing) {
    Playtest game{"g1043"};
    const auto [ann, bob, cid] = game.join<3>();
    game.runUntilPhase("Running");
    // Join order makes ann and cid Red and bob Blue, so Blue wins 1 to 0 and cid ends as the
    // second of the losing team.
    ASSERT_TRUE(shoot(bob, cid));
    game.runUntilPhase("GameOver");
    game.run(1s);
    cid.leave();
    // Makes 4 s since the end of the match, past the three-second delay that cid left in the
    // middle of.
    game.run(3s);
    EXPECT_THAT(queuedRanks(game, cid), ElementsAre(3)) << "behind Blue's killer and Red's lower user id";
    EXPECT_EQ(test::reportOf(game, cid).rank, 3);
    // The penalty for leaving before his reward, then lose row 2 for second of his team: 5 integral, less 0.5 for
    // his death.
    EXPECT_EQ(game.platform.service<standin::GameAideService>().season(cid.userId()).integral, -10 + 4.5);
    EXPECT_THAT(game.commonData(cid, "TeamResultData"), IsEmpty());
    const Value shown = lastJson(game, ann, "TeamResultData");
    ASSERT_THAT(elements(member(shown, "red_team")), SizeIs(2));
    EXPECT_EQ(member(elements(member(shown, "red_team"))[1], "name"), Value(cid.name()));
    // Handling a player who has gone must not raise a failure on the way, even though his reward
    // is still booked.
    EXPECT_THAT(game.takeFailures(), IsEmpty());
}

TEST(TeamFight, AReplyWithoutDataStillSendsTheResultsAndOneThatNeverComesLeavesTheCloseOnTime) {
    struct Case {
        std::string name;
        standin::WebFault fault;
        bool results;
    };
    for (const Case& item :
         {Case{"without data", standin::WebFault::text(R"({"code": 1, "message": "SUCCESS"})"), true},
          Case{"never", standin::WebFault::held(), false}}) {
        SCOPED_TRACE(item.name);
        Playtest game{"g1043"};
        // Set before anyone joins, so the settlement request at the end of the match already meets
        // the fault.
        game.platform.fail("/settlement/list", item.fault);
        const auto [ann, bob] = game.join<2>();
        game.runUntilPhase("Running");
        ASSERT_TRUE(shoot(bob, ann));
        game.runUntilPhase("GameOver");
        game.run(4s);
        EXPECT_EQ(game.commonData(ann, "TeamResultData").size(), item.results ? 1U : 0U);
        if (item.results) {
            // The results still go out without settlement data, with 0 gold in place of the amount
            // for his rank.
            EXPECT_EQ(member(lastJson(game, bob, "TeamResultData"), "reward_gold_num"), Value(0));
        }
        EXPECT_EQ(test::reportOf(game, bob).rank, 1) << "the reports do not wait for the reply";
        // Reached in both cases: even a reply held back for good must not keep the room open, and
        // both players are sent on.
        game.runUntilStopped();
        EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(2));
    }
}

TEST(TeamFight, ASecondLoginKeepsHisTeamWhichTheHostLearnsAgainAndCountsHimOnce) {
    Playtest game{"g1043"};
    const auto [ann, bob] = game.join<2>();
    ann.reconnect();
    game.run(1s);
    const auto told = game.callTexts({"changePlayerTeam"});
    // Built after the reconnect so that it holds the new connection id; the text of a call made
    // for the old connection would not match it.
    const std::string annIsRed = "changePlayerTeam(" + ann.rakssid().text() + ", " + ann.userId().text() + ", 2)";
    EXPECT_THAT(told, Contains(annIsRed)) << "told on his new connection";
    EXPECT_EQ(lastOf(game, bob, "VortiqTeamData", "redCurPlayers"), "1") << "Red counts him once";
    // A further check on the count: if ann stood twice in Red it would be 2 to 1, and cid would be
    // put in Blue.
    const Actor cid = game.join();
    EXPECT_EQ(teamOf(game, cid), "2") << "the teams are even";
}

} // namespace
} // namespace gamelayer::g1043::teamfighttest
