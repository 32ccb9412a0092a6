/*
 * Plays whole matches of the flag war against a simulated host and web platform, and checks what
 * players, world and platform get to see. Each test opens its own Playtest, lets actors join a
 * side, runs the clock up to a message or for a time, and then compares recorded calls and
 * messages. The order matters, because a run carries the clock forward and the records pile up
 * over the rounds of one test. Tests that need other times or a broken map work on an edited map
 * instead of the mode's own.
 */
#include <set>

#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/messages/IMessages.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1005 {
namespace {

using namespace server::IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

// The ids of the two sides. The map is mirrored at x = 0: red lies at negative x, blue at positive
// x.
constexpr int red = 1;
constexpr int blue = 2;
// The tests find sent messages by these numbers, so a change of number in the mode has to be made
// here too.
constexpr host::MessageId msgTeamCounters{38, "msgTeamCounters"};
constexpr host::MessageId msgOwnFlagArea{39, "msgOwnFlagArea"};
constexpr host::MessageId msgEnemyBornArea{40, "msgEnemyBornArea"};
constexpr host::MessageId msgStayInBornArea{41, "msgStayInBornArea"};

constexpr Vector3i redFlagChest{-38, 64, 0};
constexpr Vector3i blueFlagChest{38, 64, 0};
// A spot on the flag platform of each side, where a placed flag can count.
constexpr Vector3i redPlatform{-21, 64, 4};
constexpr Vector3i bluePlatform{21, 64, 4};
constexpr Vector3i redStripChest{-27, 64, -4};
/// A flag of the kind that blue's flag chests hold, which counts on red's platform, and the other.
constexpr int blueFlag = 5;
// The block meta tells the kinds of flag apart; the block id is CLOTH for both.
constexpr int redFlag = 2;
constexpr int ironSword = 267;

/// The clan-war result lists that went out, in their order.
std::vector<Field> clanWarLists(const Rig& game) {
    std::vector<Field> lists;
    // Argument 2 of each call, counted from 0, holds the list as JSON text.
    for (const auto& entry : game.calls("sendSettlement")) lists.push_back(entry.json(2));
    return lists;
}

/// The result of the round that he was last shown.
Field roundResult(const Actor& actor) {
    const auto& shown = actor.screen().gameSettlements;
    // Searches from the newest text backwards and passes over all that is not a JSON object, such
    // as a list, so that a list sent after the result does not hide it.
    for (auto text = shown.rbegin(); text != shown.rend(); ++text) {
        if (Field result{parseJson(*text), "settlement"}; result.value().is_object()) return result;
    }
    // Throwing stops the test with the player's name, where an empty result would only fail later
    // at some missing field.
    throw UsageError("no result for " + actor.name());
}

// Each text is the complete call, its name included, as in sendGameover(..., 23, 5).
std::vector<std::string> argumentTexts(const Rig& game, std::string_view call) {
    std::vector<std::string> texts;
    for (const auto& entry : game.calls(call)) texts.push_back(entry.text());
    return texts;
}

// One full round and the start of a second. Later checks build on earlier steps: the flag and the
// kill here make up the counters, the winner, the web request and the result lists further down.
TEST(FlagWar, PlaysRoundAfterRoundThroughTheFrontDoor) {
    Playtest game{"g1005"};
    // The signs are already written before anybody has joined, red's first.
    EXPECT_THAT(argumentTexts(game, "resetSignText"),
                ElementsAre(R"(resetSignText([-21,64,-4], 1, "Put the flag here"))",
                            R"(resetSignText([21,64,-4], 1, "Put the flag here"))"));
    EXPECT_EQ(game.host.world->getBlockId({-21, 64, -4}), BlockID::SIGN_POST);
    EXPECT_EQ(game.host.world->getBlockMeta({21, 64, -4}), 4);
    EXPECT_EQ(game.host.world->getBlockId({-28, 64, -4}), BlockID::CHEST);
    // The strip of chests ends at x = -28; one block further there is nothing.
    EXPECT_EQ(game.host.world->getBlockId({-29, 64, -4}), 0);

    const Actor ann = game.joinTeam(red);
    const Actor bob = game.joinTeam(blue);
    // Team 0 is neither side, so this login is answered with a game over. A third player as such
    // is welcome, as the test of the kill streaks shows.
    const Actor cat = game.joinTeam(0);
    EXPECT_THAT(argumentTexts(game, "sendGameover"), ElementsAre("sendGameover(" + cat.rakssid().text() + ", 23, 5)"));
    EXPECT_EQ(bob.position(), (Vector3{25, 64.5, 0}));
    EXPECT_EQ(ann.itemCount(ironSword), 1);
    EXPECT_EQ(bob.screen().showName, "▢FFFFFFFFbob▢FF0000FF[Blue]");

    // Before the round nobody is hurt or leaves his born area.
    EXPECT_FALSE(ann.hit(bob));
    // The refused step is also what sends the one message counted below.
    EXPECT_FALSE(ann.move({-10, 64, 0}));
    EXPECT_EQ(game.timesSent(msgStayInBornArea), 1);
    game.runUntilMessage(msgGameStart);
    EXPECT_EQ(game.phase(), "Running");
    EXPECT_THAT(argumentsOf(game, msgGameEndTimeHint), ElementsAre("▢FFFF00002\t#1#"));

    // Red raids blue's flag chest, sets a flag on his own platform and kills blue.
    ASSERT_TRUE(ann.move(blueFlagChest));
    EXPECT_THAT(ann.openChest(blueFlagChest), ElementsAre(host::ItemStackInfo{BlockID::CLOTH, blueFlag, 10}));
    EXPECT_TRUE(ann.placeBlock(redPlatform, BlockID::CLOTH, blueFlag));
    // A kind counts once for a team in a round, so the second flag of kind 5 is refused.
    EXPECT_FALSE(ann.placeBlock(redPlatform, BlockID::CLOTH, blueFlag));
    ann.kill(bob);
    // The victim comes first and the killer second, each with the colour and name of his side.
    EXPECT_EQ(game.messages(msgPlayerKillPlayer).at(0)[4].text(),
              "▢FF0000FF[Blue]▢FFFFFFFFbob\t▢FFFF0000[Red]▢FFFFFFFFann");
    // With his things gone, the sword found after the respawn can only be a newly given one.
    bob.connection().body().inventory->clear();
    game.run(3100ms);
    EXPECT_TRUE(bob.isStanding());
    EXPECT_EQ(bob.itemCount(ironSword), 1);
    // One more second lets the counters go out again with the kill in them.
    game.run(1s);
    // Four pairs, red before blue: flags, kills, players and score. Red has 40 for the flag and 10
    // for the kill, which makes 50; blue's death leaves its score at 0.
    EXPECT_EQ(game.messages(msgTeamCounters).back()[4].text(),
              "▢FFFF00001\t▢FF0000FF0\t▢FFFF00001\t▢FF0000FF0\t▢FFFF00001\t▢FF0000FF1\t▢FFFF000050\t▢FF0000FF0");

    // The time runs out: red wins, both see the result, and the clan war answers.
    game.runUntilMessage(msgWinnerInfo);
    EXPECT_EQ(game.messages(msgWinnerInfo).at(0)[4].text(), "▢FFFF0000[Red]");
    const Field result = roundResult(ann);
    EXPECT_EQ(result["own"]["isWin"].integer(), 1);
    EXPECT_EQ(result["own"]["points"]["1"].integer(), 1);
    EXPECT_FALSE(result["own"]["adSwitch"].exists());
    EXPECT_EQ(roundResult(bob)["own"]["rank"].integer(), 2);
    // Requests are found by the end of their path; the full path is checked separately below.
    const auto posts = game.platform.requests("/clans/war/rewards");
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].path, "/clans/i/api/1/clans/war/rewards");
    EXPECT_EQ(toJson(posts[0].json()["userdataList"][0].value()),
              R"({"userId":"1001","clanId":0,"score":50,"isWin":true,"region":1001})");
    // The sounds and the lists come after the winner message, so they need this second to arrive.
    game.run(1s);
    // 10023 goes to the winner and 10024 to the loser.
    EXPECT_THAT(soundsOf(game, ann.rakssid()), Contains(10023));
    EXPECT_THAT(soundsOf(game, bob.rakssid()), Contains(10024));
    const auto lists = clanWarLists(game);
    ASSERT_THAT(lists, SizeIs(2));
    const Field annList = lists[0];
    // The receiver's own entry and then one for each of the two players, so he is in his list
    // twice.
    EXPECT_EQ(annList.size(), 3);
    EXPECT_EQ(annList[2]["killanddie"].text(), "1/0");
    // The last two characters of the platform's score are cut off and the ending is put in their
    // place.
    EXPECT_EQ(annList[2]["score"].text(), "40.%%)");

    // Pause, reset and reset wait; the second round starts from nothing and the chests fill again.
    game.runUntilMessage(msgGameResetHint);
    EXPECT_EQ(ann.position(), (Vector3{-25, 64.5, 0}));
    game.runUntilMessage(msgGameStart);
    game.run(2s);
    // Flags, kills and scores are back at 0, but the player counts stay at 1 each, because they
    // follow logins and logouts and not the rounds.
    EXPECT_EQ(game.messages(msgTeamCounters).back()[4].text(),
              "▢FFFF00000\t▢FF0000FF0\t▢FFFF00000\t▢FF0000FF0\t▢FFFF00001\t▢FF0000FF1\t▢FFFF00000\t▢FF0000FF0");
    ASSERT_TRUE(ann.move(blueFlagChest));
    // The same ten flags as in round one: the chest is filled at its first opening in each round.
    EXPECT_THAT(ann.openChest(blueFlagChest), ElementsAre(host::ItemStackInfo{BlockID::CLOTH, blueFlag, 10}));
    // The kind counted in the last round is free again.
    EXPECT_TRUE(ann.placeBlock(redPlatform, BlockID::CLOTH, blueFlag));
}

// The same actions are tried in different areas, first before the start and then in play, to show
// which area rule refuses which step.
TEST(FlagWar, AreasRuleWhereBlocksGoAndPlayersWalk) {
    Playtest game{"g1005"};
    const Actor ann = game.joinTeam(red);
    const Actor bob = game.joinTeam(blue);
    // Before the start nothing can be broken, though placing in the open middle already works.
    EXPECT_FALSE(ann.breakBlock({0, 64, 0}));
    EXPECT_TRUE(ann.placeBlock({0, 70, 0}, BlockID::PLANKS));
    game.runUntilMessage(msgGameStart);

    EXPECT_TRUE(ann.breakBlock({0, 64, 0}));
    // Ten is far below the ground at 64 and the spot is still protected, as is the one at height
    // 90 further down: the areas rule over the whole column.
    EXPECT_FALSE(ann.breakBlock({-38, 10, 0}));
    // A flag counts for the platform's owner whoever sets it, but only his own side gets the credit.
    EXPECT_FALSE(bob.placeBlock(redPlatform, BlockID::CLOTH, redFlag));
    EXPECT_TRUE(bob.placeBlock(redPlatform, BlockID::CLOTH, blueFlag));
    // Bob's flag has used up kind 5 for red, so red's own player comes too late with it.
    EXPECT_FALSE(ann.placeBlock(redPlatform, BlockID::CLOTH, blueFlag));
    EXPECT_FALSE(ann.placeBlock({-25, 90, 0}, BlockID::PLANKS));
    EXPECT_FALSE(ann.placeBlock({38, 64, 2}, BlockID::PLANKS));

    // Refused as his own side's flag area, while the next step is refused as the enemy's born
    // area; each sends its own message once.
    EXPECT_FALSE(ann.move({-38.5, 64, 0}));
    EXPECT_FALSE(ann.move({25, 64, 0}));
    EXPECT_TRUE(ann.move({-19.5, 64, 0}));
    // Blue's born area begins at x = 20, so 19.9 is still outside. Rounding to the nearest block
    // would wrongly shut him out here.
    EXPECT_TRUE(ann.move({19.9, 64, 0}));
    EXPECT_EQ(game.timesSent(msgOwnFlagArea), 1);
    EXPECT_EQ(game.timesSent(msgEnemyBornArea), 1);

    game.run(2s);
    // Red has the flag and its 40 points although a blue player set it, and nobody has a kill.
    EXPECT_EQ(game.messages(msgTeamCounters).back()[4].text(),
              "▢FFFF00001\t▢FF0000FF0\t▢FFFF00000\t▢FF0000FF0\t▢FFFF00001\t▢FF0000FF1\t▢FFFF000040\t▢FF0000FF0");
}

// Counts the streak messages of one killer and follows the scores through deaths that would push
// them below zero.
TEST(FlagWar, KillStreaksGoByNameAndScoresStayAboveZero) {
    Playtest game{"g1005"};
    const Actor ann = game.joinTeam(red);
    const Actor bob = game.joinTeam(blue);
    const Actor cat = game.joinTeam(blue);
    game.runUntilMessage(msgGameStart);
    // A death without a killer while blue has 0 points: the score has to stay at 0.
    bob.fallOutOfWorld();
    for (int kill = 0; kill < 6; ++kill) {
        // The victims take turns four seconds apart, so each has eight seconds to respawn before
        // he is killed again.
        game.run(4s);
        ann.kill(kill % 2 == 0 ? bob : cat);
    }
    cat.kill(ann);

    // The six kills share out as one first, one double for the second, two of the third-kill
    // message for the third and fourth, and two of the five-kill message for the fifth and sixth.
    EXPECT_EQ(game.timesSent(msgFirstKill), 1);
    EXPECT_THAT(argumentsOf(game, msgDoubleKill), SizeIs(1));
    EXPECT_THAT(argumentsOf(game, msgThirdKill), SizeIs(2));
    EXPECT_THAT(argumentsOf(game, msgFiveKill), SizeIs(2));
    game.run(2s);
    // Red has 6 kills at 10 points less 3 for its death, so 57. Blue's deaths all came while it
    // had nothing to lose, so cat's kill leaves it a clean 10.
    EXPECT_EQ(game.messages(msgTeamCounters).back()[4].text(),
              "▢FFFF00000\t▢FF0000FF0\t▢FFFF00006\t▢FF0000FF1\t▢FFFF00001\t▢FF0000FF2\t▢FFFF000057\t▢FF0000FF10");
}

// The platform's reply is replaced, so order, number formats and strangers in it can be chosen
// freely.
TEST(FlagWar, TheClanWarListsFollowTheReplyAndNeverRepeatARequestId) {
    Playtest game{"g1005"};
    const Actor ann = game.joinTeam(red);
    const Actor bob = game.joinTeam(blue);
    // User 7 is not in the room and must not appear in a list. The ids come once as a number and
    // twice as text, and both forms have to match a player.
    game.platform.fail("/clans/war/rewards", standin::WebFault::text(R"({"code":1,"data":[
        {"userId":1002,"clanName":"B","orderno":1,"exp":1,"energy":2,"money":3,"score":"123456"},
        {"userId":"7","clanName":"X","orderno":2,"score":"1"},
        {"userId":"1001","clanName":"A","orderno":3,"exp":4,"energy":5,"money":6,"score":"12"}]})"));
    game.runUntilMessage(msgGameResetHint);

    const auto lists = clanWarLists(game);
    ASSERT_THAT(lists, SizeIs(2));
    // Bob's list goes out first because the reply names him first, though ann joined before him.
    const Field bobList = lists[0];
    ASSERT_EQ(bobList.size(), 3);
    // "123456" loses its last two characters and becomes "1234"; ann's "12" becomes empty, so only
    // the ending is left.
    EXPECT_EQ(bobList[0]["score"].text(), "1234%%)");
    EXPECT_EQ(bobList[1]["score"].text(), "%%)");
    EXPECT_EQ(bobList[1]["name"].text(), "ann");
    EXPECT_EQ(bobList[2]["userId"].integer(), 1002);

    // The answer to the second round carries another code than 1, so no lists follow it and the
    // count stays at two.
    game.platform.fail("/clans/war/rewards", standin::WebFault::code(2));
    game.runUntilMessage(msgWinnerInfo);
    game.run(2s);
    EXPECT_THAT(clanWarLists(game), SizeIs(2));
    const auto posts = game.platform.requests("/clans/war/rewards");
    ASSERT_THAT(posts, SizeIs(2));
    EXPECT_NE(posts[0].json()["requestId"].text(), posts[1].json()["requestId"].text());
    (void)ann;
}

// Both leave in the middle of play. The round is not cut short or stuck, and the platform still
// gets its request, with no users in it.
TEST(FlagWar, ARoundWithoutPlayersStillEndsOnTimeAndPostsAnEmptyList) {
    Playtest game{"g1005"};
    const Actor ann = game.joinTeam(red);
    const Actor bob = game.joinTeam(blue);
    game.runUntilMessage(msgGameStart);
    ann.leave();
    bob.leave();
    game.runUntilMessage(msgWinnerInfo);
    const auto posts = game.platform.requests("/clans/war/rewards");
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(toJson(posts[0].json()["userdataList"].value()), "[]");
}

// With all three times at 0, the tick that ends a round runs on through pause and reset wait into
// the next start.
TEST(FlagWar, ZeroTimesHandOverWithinATick) {
    const EditedMap map{"g1005"};
    map.replace("gameTime: 2", "gameTime: 0");
    map.replace("gameOverTime: 5", "gameOverTime: 0");
    map.replace("resetTime: 10", "resetTime: 0");
    Playtest game{"g1005", {.map = map.path()}};
    game.joinTeam(red);
    game.joinTeam(blue);
    game.runUntilMessage(msgWinnerInfo);
    // When the run stops, round one is over and round two has begun, hence two starts but only one
    // reset hint.
    EXPECT_EQ(game.timesSent(msgGameStart), 2);
    EXPECT_EQ(game.timesSent(msgGameResetHint), 1);
    EXPECT_EQ(game.timesSent(msgGameEndTimeHint), 0);
    game.run(1s);
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 2);
}

TEST(FlagWar, TheResetWaitTicksSharperOnlyFromThreeSecondsOn) {
    const EditedMap map{"g1005"};
    map.replace("gameTime: 2", "gameTime: 0");
    map.replace("gameOverTime: 5", "gameOverTime: 0");
    map.replace("resetTime: 10", "resetTime: 4.5");
    Playtest game{"g1005", {.map = map.path()}};
    game.joinTeam(red);
    game.joinTeam(blue);
    game.runUntilMessage(msgGameResetHint);
    // Long enough for the wait of 4.5 seconds and the start that follows it.
    game.run(5s);

    std::vector<int> ticks;
    for (const auto& played : game.calls("sendPlaySound")) {
        // Other sounds also go out in this time; only the two ticking sounds matter here.
        if (const int id = played[1].integer(); id == 11 || id == 12) ticks.push_back(id);
    }
    // 4.5 seconds left in the tick of the reset, then 3.5, 2.5 and 1.5.
    EXPECT_THAT(ticks, ElementsAre(11, 11, 12, 12));
    EXPECT_EQ(game.timesSent(msgGameStart), 2);
}

// Each case swaps one piece of the map's text and names the error that must stop the room at init,
// with the place in the file or the path of the field.
TEST(FlagWar, ABrokenMapFailsAtInit) {
    const struct {
        std::string_view from, to, error;
    } cases[] = {
        {"startPlayers: 2", "startPlayers: many",
         R"(config.yml:6: startPlayers: expected a whole number, found "many")"},
        {"rewardAddr:", "rewardAdress:", "config.yml:1: rewardAddr: expected a text, found nothing"},
        {"matrix: [[20, 64, -5], [30, 64, 5]]", "matrix: []",
         "TeamInfo[1].bornArea.area.matrix: expected at least one entry, found none"},
        {"{flagLoc: [21, 64, 4], flagId: 1}", "{flagLoc: [21, 64], flagId: 1}",
         "TeamInfo[1].flagPlatforms[0].flagLoc: expected 3 numbers, found 2"},
        {"TeamInfo:", "TeamInfo: []\nformerTeams:", "TeamInfo: expected at least two teams"},
        // A group that is never drawn from must still be listed.
        {"foodNumRange: [1, 1]\n    food:\n      - {id: 297, randomRange: [1, 3], probability: 1}  # bread",
         "foodNumRange: [0, 0]", "inventory[0].food: expected a list, found nothing"},
        {"initItem: {267: 1,", "initItem: {1e20: 1,", R"(expected a whole number as key, found "1e20")"},
    };
    // The trace names the replaced text, so a failure can be told from those of the other cases.
    for (const auto& [from, to, error] : cases) {
        SCOPED_TRACE(from);
        expectInitError("g1005", from, to, std::string{error});
    }
}

} // namespace
} // namespace gamelayer::g1005
