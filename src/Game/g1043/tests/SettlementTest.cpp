/*
 * Checks the reward tables and the settlement of a finished match. The table tests hand small
 * in-memory tables to the config readers and check either the looked-up values or the text of the
 * DataError. The settlement tests play a royale and a duel with simulated players, advance the
 * game clock in steps and compare the result data sent to a player, the rank queued for him and
 * his match report. The waits between the steps matter there, since a result or report is read
 * only once the game has had time to produce it.
 */
#include <filesystem>
#include <functional>

#include "Game/g1043/server/GamePlayer.h"
#include "Game/g1043/server/config/AwardConfig.h"
#include "Game/g1043/server/config/TeamConfig.h"
#include "Game/g1043/tests/DuelFixture.h"
#include "Game/g1043/tests/MatchSteps.h"
#include "engine_base/Errors.h"
#include "standin/platform/SettlementService.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::settlementtest {
namespace {

using namespace testing;
using namespace matchsteps;
using namespace playtest;

// Builds a table in the form the readers take: an object of rows under their keys, with the file
// name for error texts. The key is the value of a row's first field, so that field must be a
// string and a row can't be empty. Rows with equal first values collapse into the last of them, so
// a test of duplicates needs rows with different keys.
Field table(std::string_view file, const std::vector<Object>& rows) {
    Object byKey;
    for (const Object& row : rows) byKey[std::string{row.begin()->value().as_string()}] = row;
    return Field{Value(std::move(byKey)), std::string{file}};
}

// The other amounts are the same in each row, so a test can tell by exp alone which row a lookup
// returned.
Object awardRow(std::string_view id, double exp, std::string_view iswin) {
    return {{"id", id}, {"exp", exp}, {"money", 1}, {"yaoshi", 1}, {"integral", 1}, {"iswin", iswin}};
}

TEST(RewardTables, EachListIsInTheOrderOfIdsAndARankBeyondItTakesItsLastRow) {
    AwardConfig awards;
    // Rows given as 9, 3, 5, 4 become the winners' list 3, 9 and the losers' list 4, 5. Winner
    // rank 2 is therefore exp 90, and rank 7, past the end of two rows, is 90 again.
    awards.read(table("AwardConfig.csv", {awardRow("9", 90, "1"), awardRow("3", 30, "1"), awardRow("5", 50, "0"),
                                          awardRow("4", 40, "win")}));
    EXPECT_EQ(awards.getWinByRank(1).exp, 30);
    EXPECT_EQ(awards.getWinByRank(2).exp, 90);
    EXPECT_EQ(awards.getWinByRank(7).exp, 90);
    EXPECT_EQ(awards.getLoseByRank(1).exp, 40) << "any iswin but 1 is a loser's row";
    EXPECT_EQ(awards.getLoseByRank(3).exp, 50);
}

TEST(RewardTables, AListWithoutRowsIsRefused) {
    // The single row fills one list and leaves the other empty: with iswin "1" it is the losers'
    // list that has no rows.
    for (const std::string_view iswin : {"1", "0"}) {
        AwardConfig awards;
        EXPECT_THROW(awards.read(table("AwardConfig.csv", {awardRow("1", 10, iswin)})), DataError) << iswin;
    }
}

TEST(RewardTables, AMissingBonusOrRateCountsOneAndAFactorThatIsNoNumberToo) {
    ExtraAwardConfig extra;
    // Type and name together select a bonus. Money has a row of type 2 only, so the random map
    // gives 10 while the first game falls back to 1.
    extra.read(table("ExtraAwardConfig.csv", {{{"key", "1"}, {"type", "1"}, {"name", "exp"}, {"num", "2"}},
                                              {{"key", "2"}, {"type", "2"}, {"name", "money"}, {"num", "10"}},
                                              {{"key", "3"}, {"type", "3"}, {"name", "yaoshi"}, {"num", "lots"}},
                                              {{"key", "4"}, {"type", "3"}, {"name", "exp"}}}));
    EXPECT_EQ(extra.getFirstAward("exp"), 2);
    EXPECT_EQ(extra.getFirstAward("money"), 1);
    EXPECT_EQ(extra.getRandomMapAward("money"), 10);
    EXPECT_EQ(extra.getRandomMapAward("exp"), 1) << "a random map without a row still adds 1";
    EXPECT_EQ(extra.getVipAward("yaoshi"), 1);
    EXPECT_EQ(extra.getVipAward("exp"), 1);

    HonorExponentConfig rates;
    rates.read(table("HonorExponentConfig.csv", {{{"id", "1"}, {"name", "headshot"}, {"rate", "2.5"}}}));
    EXPECT_EQ(rates.getRateById(GamePlayer::HEADSHOT), 2.5);
    EXPECT_EQ(rates.getRateById(GamePlayer::KILL), 1);

    FirstAwardCheck first;
    first.read(table("FirstAwardCheck.csv",
                     {{{"gameType", "g1043"}, {"isAward", "1"}}, {{"gameType", "g1044"}, {"isAward", "0"}}}));
    EXPECT_TRUE(first.isFirstAward("g1043"));
    EXPECT_FALSE(first.isFirstAward("g1044"));
    EXPECT_FALSE(first.isFirstAward("g1053"));
}

TEST(RewardTables, ABonusOfNoKnownKindOrMemberIsRefusedWithFileRowAndColumn) {
    const struct {
        std::string_view type, name, error;
    } cases[] = {
        {"4", "exp", "ExtraAwardConfig.csv: 1.type: expected 1 (first game), 2 (random map) or 3 (VIP)"},
        {"1", "gold", "ExtraAwardConfig.csv: 1.name: expected one of exp, money, yaoshi, integral"},
    };
    for (const auto& bad : cases) {
        ExtraAwardConfig extra;
        EXPECT_THAT(
            [&] {
                extra.read(table("ExtraAwardConfig.csv",
                                 {{{"key", "1"}, {"type", bad.type}, {"name", bad.name}, {"num", "2"}}}));
            },
            ThrowsMessage<DataError>(HasSubstr(bad.error)));
    }
}

TEST(RewardTables, ASecondRowOfATeamABonusOrARateAndATableWithoutBothTeamsAreRefused) {
    const Object blue{{"id", "1"}, {"teamId", "1"}, {"nameColor", "#"}, {"teamName", "Blue"}};
    const Object red{{"id", "2"}, {"teamId", "2"}, {"nameColor", "#"}, {"teamName", "Red"}};
    Object blueAgain = blue;
    // A new id keeps this row apart in table(). Under id 1 it would replace the blue row, and the
    // reader would meet team 1 only once.
    blueAgain["id"] = "3";
    const struct {
        std::function<void()> read;
        std::string_view error;
    } cases[] = {
        {[&] {
             TeamConfig{}.read(table("TeamConfig.csv", {blue, red, blueAgain}));
         },
         "TeamConfig.csv: 3.teamId: this team has a row already"},
        {[&] { TeamConfig{}.read(table("TeamConfig.csv", {blue})); }, "TeamConfig.csv: needs a row of team 2"},
        {[] {
             ExtraAwardConfig{}.read(
                 table("ExtraAwardConfig.csv", {{{"key", "1"}, {"type", "1"}, {"name", "exp"}, {"num", "2"}},
                                                {{"key", "2"}, {"type", "1"}, {"name", "exp"}, {"num", "3"}}}));
         },
         "ExtraAwardConfig.csv: 2.name: this bonus has a row already"},
        {[] {
             // "1" and "01" are different keys, so both rows reach the reader, which has to
             // compare the ids as numbers to find the second one taken.
             HonorExponentConfig{}.read(
                 table("HonorExponentConfig.csv",
                       {{{"id", "1"}, {"name", "a"}, {"rate", "2"}}, {{"id", "01"}, {"name", "b"}, {"rate", "3"}}}));
         },
         "HonorExponentConfig.csv: 01.id: this id has a row already"},
    };
    for (const auto& bad : cases) EXPECT_THAT(bad.read, ThrowsMessage<DataError>(HasSubstr(bad.error))) << bad.error;
}

/// The royale's map, with nobody sent off for idling.
struct RoyaleMap : test::EditedMap {
    RoyaleMap() : EditedMap("g1043") {
        // A header without rows stands in when the map has no such table; an existing one is left
        // as it is.
        if (!std::filesystem::exists(path("g1053/MapAreaConfigResult.csv")))
            write("g1053/MapAreaConfigResult.csv", "id\n");
        replace("standByTime: 60", "standByTime: 600", "g1053/config.yml");
    }
};

TEST(RoyaleSettlement, EachPlayerOutIsSettledAtOnceAtHisRankAndTheLastStandingThreeSecondsLaterAtRankOne) {
    const RoyaleMap map;
    // The map is declared before the game and so destroyed after it, which keeps it alive while
    // the game uses its path.
    Playtest game{"g1043", {.map = map.path("g1053/")}};
    const auto [ann, bob, cid] = game.join<3>();
    // Past the countdown, the flight and the revive stage.
    game.runUntilPhase("Flying");
    game.run(30s);
    // The first of three to go out gets rank 3, the number of players still in the match when he
    // fell.
    ASSERT_TRUE(cid.fallOutOfWorld());
    game.run(200ms);
    Value third = lastJson(game, cid, "ChickenResultData");
    EXPECT_THAT(asText(member(third, "Honor")).value_or(""), StartsWith("set:vortiqgameresult.json image:rank"));
    // Honor is checked by its prefix alone and then removed, because the comparison below covers
    // the whole object and an extra member would make it unequal.
    third.as_object().erase("Honor");
    // Beyond the lose list: its last row, exp and money doubled on a first royale, less 0.5 integral for the death;
    // the gold is that of platform rank 3.
    EXPECT_TRUE(deepEqual(third, parseJson(R"({"Rank": 3, "Total": 3, "Name": ")" + cid.name() + R"(", "Kill": "0",
        "Win": false, "LoginNum": "80", "Gold": "40", "Key": "0", "Exp": "80", "HonorNum": "4.5", "Show_Ad": true})")))
        << toJson(third);
    EXPECT_THAT(queuedRanks(game, cid), ElementsAre(3));

    ASSERT_TRUE(shoot(ann, bob));
    game.run(200ms);
    EXPECT_EQ(member(lastJson(game, bob, "ChickenResultData"), "Rank"), Value(2));
    // Ann is the last one standing by now, yet nothing has been sent to her: her result waits for
    // the three seconds run next.
    EXPECT_THAT(game.commonData(ann, "ChickenResultData"), IsEmpty());
    game.run(3s);
    const Value first = lastJson(game, ann, "ChickenResultData");
    // Lose row 1 for the winner too, with its kill's integral; the first-play bonus has no integral row.
    EXPECT_EQ(member(first, "Win"), Value(true));
    // The row's 60 exp is doubled to 120. The integral isn't doubled: 10 of the row and 1 for the
    // kill make 11.
    EXPECT_EQ(member(first, "Exp"), Value("120"));
    EXPECT_EQ(member(first, "HonorNum"), Value("11"));
    EXPECT_EQ(member(first, "Kill"), Value("1"));
    EXPECT_THAT(queuedRanks(game, ann), ElementsAre(1));
    game.run(2s);
    EXPECT_EQ(test::reportOf(game, ann), (test::MatchReport{.kills = 1, .rank = 1, .isWin = true, .isCount = true}));
    EXPECT_EQ(test::reportOf(game, bob).rank, 2);
    EXPECT_EQ(test::reportOf(game, cid).rank, 3);
}

TEST(DuelSettlement, TheWinnerTakesWinRowOneAndTheLoserLoseRowOneAndEachIsRankedByTheOutcome) {
    const dueltest::DuelMap map;
    Playtest game{"g1045", map.options()};
    const auto [ann, bob] = game.join<2>();
    dueltest::runToFight(game);
    // Bob, who joined second, wins, so ranks or rewards handed out in the order of joining would
    // fail the checks below.
    dueltest::defeat(bob, ann);
    dueltest::runToResult(game, ann);
    const Value lost = lastJson(game, ann, "1v1ResultData");
    const Value won = lastJson(game, bob, "1v1ResultData");
    // No first-play bonus for duels; a kill adds 1 integral and a death -0.5.
    EXPECT_THAT(rewardOf(won), ElementsAre(100, 50, 2, 21));
    // The row's 10 integral less 0.5 for the death gives 9.5, as the winner's 20 and 1 for his
    // kill give 21.
    EXPECT_THAT(rewardOf(lost), ElementsAre(60, 30, 1, 9.5));
    EXPECT_EQ(member(won, "self_team"), Value(2));
    EXPECT_EQ(member(lost, "self_team"), Value(1));
    EXPECT_EQ(member(won, "reward_gold_num"), Value(standin::SettlementService::goldsForRank(1)));
    EXPECT_THAT(queuedRanks(game, bob), ElementsAre(1));
    EXPECT_THAT(queuedRanks(game, ann), ElementsAre(2));
    game.run(2s);
    EXPECT_EQ(test::reportOf(game, bob), (test::MatchReport{.kills = 1, .rank = 1, .isWin = true, .isCount = true}));
    EXPECT_EQ(test::reportOf(game, ann).rank, 2);
}

} // namespace
} // namespace gamelayer::g1043::settlementtest
