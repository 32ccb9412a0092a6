/*
 * Plays contests through the playtest harness: actors join, raise the events of the host, and the
 * clock is run from phase to phase. What the game did is read back from the recorded host calls,
 * log lines, messages and stored documents. The phases come in a fixed order, so a test has to act
 * while the right one is current, and calls settle where a reply of the platform has to arrive
 * first. The numbers expected here rest on the map's configuration, which some tests edit before
 * starting.
 */
#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_base/util/DateUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/HathrelPanelApi.h"
#include "standin/platform/GameDataService.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1023 {
namespace {

using namespace playtest;
using namespace testing;

// Indexed from 0 while rooms count from 1, so room 2 stands at roomX[1].
constexpr int roomX[] = {100, 200, 300};
constexpr int cannotGradeSelf = 1023522;
// The id for grade 1; grade 5 is four above it.
constexpr int firstFinalGrade = 1023515;

/// The contest on its own map: rooms 1 to 3 along x, grades worth 1 to 5, the average grade 3.
struct Contest : Playtest {
    explicit Contest(RigOptions options = {}) : Playtest("g1023", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    // The key is the game, the user and "1", the same one that the preset document below is stored
    // under.
    Value stored(const Actor& actor) { return documents().stored({"g1023", actor.userId(), "1"}); }

    /// The calls of that operation that went to him.
    std::vector<standin::TraceEntry> callsTo(std::string_view name, const Actor& actor) const {
        std::vector<standin::TraceEntry> sent;
        // Works for operations whose first argument is the connection id; others would be compared
        // by an unrelated value.
        for (const auto& entry : calls(name))
            if (entry[0].int64() == actor.rakssid().value()) sent.push_back(entry);
        return sent;
    }
    // Needs at least one screen to have gone to him, since back is taken unchecked. The JSON is
    // the third argument.
    Field lastGuessScreen(const Actor& actor) const { return callsTo("showBuildGuessUi", actor).back().json(2); }

    /// Runs to the grading of that room, which comes in the order of the rooms.
    void runToGradeTurn(int turn) {
        // Passes through GradeInterval between turns, so that the next Grade is a new one and not
        // the phase already running. Turn 3 takes Grade, GradeInterval, Grade, GradeInterval,
        // Grade. It counts from the first turn, so it has to be called before any grading.
        for (int done = 0; done < turn; ++done) {
            runUntilPhase("Grade");
            if (done + 1 < turn) runUntilPhase("GradeInterval");
        }
    }
};

// Checks what happens before anybody joins. The 8 goods are 4 merchants with 2 goods apiece, and
// the hardness calls run over ids 1 to 256 in order.
TEST(BuildingContest, AtGameInitMerchantsBoardsAndHardnessReachTheHost) {
    Contest game;
    EXPECT_THAT(game.calls("addMerchant"), SizeIs(4));
    // Every merchant's list holds every goods of the file.
    EXPECT_THAT(game.calls("addCommodity"), SizeIs(8));
    EXPECT_THAT(game.calls("addRankNpc"), SizeIs(2));
    const auto hardness = game.calls("setBlockAttr");
    ASSERT_THAT(hardness, SizeIs(256));
    EXPECT_EQ(hardness.front()[0].integer(), 1);
    EXPECT_EQ(hardness.back()[0].integer(), 256);
    // The all-time list never expires: only the week's key does.
    const auto expiries = game.calls("ZExpireat");
    // Two expiries, one for the week's scores and one for the week's wins.
    ASSERT_THAT(expiries, SizeIs(2));
    EXPECT_THAT(expiries[0][0].text(), StartsWith("g1023.score.week."));
    const auto ranges = game.callTexts({"ZRange"});
    EXPECT_THAT(ranges, Contains(R"(ZRange("g1023.score", 0, 9))"));
    EXPECT_THAT(ranges, Contains(R"(ZRange("g1023.winner", 0, 9))"));
}

// Rooms are handed out in the order of joining, so ann, bob and cat stand at x 100, 200 and 300.
TEST(BuildingContest, ThreeGetRoomsAreMovedInAndBuildTheTopic) {
    Contest game;
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("ReadyToStart");
    EXPECT_NEAR(ann.position().x, roomX[0], 1);
    EXPECT_NEAR(bob.position().x, roomX[1], 0);
    EXPECT_NEAR(cat.position().x, roomX[2], 2);

    game.runUntilPhase("Buiding");
    const auto panel = game.callsTo("showHathrelLeftTime", ann);
    ASSERT_THAT(panel, SizeIs(1));
    EXPECT_TRUE(panel[0][1].boolean());
    // The panel opens with the whole building time of the map, 20.
    EXPECT_EQ(panel[0][2].integer(), 20);
    // The topic is drawn, so the test accepts the whole range that the map sets.
    EXPECT_THAT(panel[0][3].integer(), AllOf(Ge(1023601), Le(1023603)));
    // A late comer is refused.
    EXPECT_FALSE(game.join().connection().isPlaying());
}

TEST(BuildingContest, BlocksArePlacedOnlyWhileWaitingAndBuildingAndAStrayIsBroughtBack) {
    Contest game;
    auto [ann, bob] = game.join<2>();
    EXPECT_TRUE(ann.placeBlock({1, 64, 1}, BlockID::STONE));
    game.runUntilPhase("ReadyToStart");
    // The same place is tried before and after building begins, so the phase alone makes the
    // difference.
    EXPECT_FALSE(ann.placeBlock({101, 64, 1}, BlockID::STONE));
    game.runUntilPhase("Buiding");
    EXPECT_TRUE(ann.placeBlock({101, 64, 1}, BlockID::STONE));

    // x 160 lies beyond the 135 where the box of room 1 ends, so the check of strays has to act.
    // The three seconds give it time to run, and the single log line shows that it does not fire
    // again once she is back.
    ann.move({160, 90, 0});
    game.run(3s);
    EXPECT_NEAR(ann.position().x, roomX[0], 1);
    EXPECT_THAT(game.logLines("player cheat and pull it back to hall"), SizeIs(1));

    game.runUntilPhase("BuidOverInterval");
    EXPECT_FALSE(bob.placeBlock({201, 64, 1}, BlockID::STONE));
}

// Follows one contest from the first grade to the stored money. The grades give ann 5 + 3 = 8, cat
// 2 + 2 = 4 and bob 1 + 1 = 2, so ann wins and the later checks on guesses, payment and boards all
// build on that order.
TEST(BuildingContest, AWholeContestGradesGuessesPaysAndCloses) {
    Contest game;
    auto [ann, bob, cat] = game.join<3>();

    // Room 1, ann's: bob changes his mind from 2 to 5, cat gives nothing and counts the average, 3.
    game.runToGradeTurn(1);
    ann.raise<host::HathrelGradeEvent>(5);
    // Ann owns the room on turn, so her grade brings the refusal and does not count.
    EXPECT_EQ(game.messages({cannotGradeSelf, ""}).size(), 1U);
    bob.raise<host::HathrelGradeEvent>(2);
    bob.raise<host::HathrelGradeEvent>(5);
    game.runUntilPhase("GradeInterval");
    // One message alone: ann could not grade her own room, and cat gave nothing, so neither has a
    // final grade to be shown.
    const auto finals = game.messages({firstFinalGrade + 4, ""});
    ASSERT_THAT(finals, SizeIs(1));
    EXPECT_EQ(finals[0][0].int64(), bob.rakssid().value());
    // Room 2, bob's: worth 1 + 1. Room 3, cat's: 2 + 2.
    game.runUntilPhase("Grade");
    EXPECT_NEAR(ann.position().x, roomX[1], 0);
    ann.raise<host::HathrelGradeEvent>(1);
    cat.raise<host::HathrelGradeEvent>(1);
    game.runUntilPhase("GradeInterval");
    game.runUntilPhase("Grade");
    ann.raise<host::HathrelGradeEvent>(2);
    bob.raise<host::HathrelGradeEvent>(2);

    // A guess screen once the rewards are in; bob guesses cat's, then ann's; cat guesses wrongly; ann not at all.
    game.runUntilPhase("Guess");
    // The guess screens wait for the reply to the reward request, so without this there would be
    // none to read.
    game.settle();
    EXPECT_THAT(game.lastGuessScreen(ann)["player_info"], test::IsJson(R"([
        {"room_id": 1, "name": "ann", "platformUid": 1001}, {"room_id": 2, "name": "bob", "platformUid": 1002},
        {"room_id": 3, "name": "cat", "platformUid": 1003}])"));
    // Ann's own grades, the highest first: 2 for room 3, then 1 for room 2.
    EXPECT_THAT(game.lastGuessScreen(ann)["grade_room"],
                test::IsJson(R"([{"room_id": 3, "grade": 2}, {"room_id": 2, "grade": 1}])"));
    bob.raise<host::HathrelGuessSucEvent>(3);
    bob.raise<host::HathrelGuessSucEvent>(1);
    // The second guess has replaced the first, and the screen is sent again with it.
    EXPECT_EQ(game.callsTo("showBuildGuessUi", bob).back()[1].integer(), 1);
    cat.raise<host::HathrelGuessSucEvent>(2);
    // Taken after the wrong guess and compared once guessing is over, to show that nothing was
    // paid.
    const double before = cat.body().getCurrency();

    game.runUntilPhase("GuessOverInterval");
    // Ann did not guess, so her own room counts as her guess, and it won. Bob is paid for his last
    // guess, not his first.
    EXPECT_EQ(ann.body().getCurrency(), 100);
    EXPECT_EQ(bob.body().getCurrency(), 100);
    EXPECT_EQ(cat.body().getCurrency(), before);

    game.runUntilPhase("GameOver");
    game.settle();
    // Everybody is gathered in the winner's room, at x 100.
    for (const Actor& actor : {ann, bob, cat}) EXPECT_NEAR(actor.position().x, roomX[0], 1);
    const Field result = ann.lastSettlement();
    EXPECT_EQ(result["players"][0]["name"].text(), "ann");
    EXPECT_EQ(result["players"][0]["hathrel_score"].number(), 8);
    EXPECT_EQ(result["players"][0]["isWin"].integer(), 1);
    // The second place is cat with 4 and the third bob with 2, so the items follow the score and
    // not the order of joining.
    EXPECT_EQ(result["players"][1]["hathrel_score"].number(), 4);
    EXPECT_EQ(result["players"][2]["hathrel_score"].number(), 2);
    EXPECT_THAT(result["own"].value(), test::IsJson(toJson(result["players"][0].value())));
    // The name is that of the guessed room's holder, so cat, who guessed room 2, is shown bob and
    // no reward.
    EXPECT_THAT(game.callTexts({"sendGameSettlementExtra"}),
                ElementsAre(fmt::format(R"(sendGameSettlementExtra({}, true, "ann", 100))", ann.rakssid().value()),
                            fmt::format(R"(sendGameSettlementExtra({}, true, "ann", 100))", bob.rakssid().value()),
                            fmt::format(R"(sendGameSettlementExtra({}, false, "bob", 0))", cat.rakssid().value())));

    // The boards get the score and the win on both keys, then each leaves with his money stored.
    game.runUntilStopped();
    const auto increments = game.callTexts({"ZIncrBy"});
    EXPECT_THAT(increments, Contains(R"(ZIncrBy("g1023.score", "1001", 8))"));
    EXPECT_THAT(increments, Contains(R"(ZIncrBy("g1023.winner", "1001", 1))"));
    // Somebody who did not win is still written to the winners' board, with 0.
    EXPECT_THAT(increments, Contains(R"(ZIncrBy("g1023.winner", "1002", 0))"));
    EXPECT_EQ(member(game.stored(bob), "money"), Value(100));
    EXPECT_THAT(game.calls("sendGameover"), Not(IsEmpty()));
}

// Cat leaves after building has begun and must remain in the ranking: he is listed among the
// builders on the guess screen, and the reward list counts him exactly once.
TEST(BuildingContest, AContestantWhoLeavesWhileBuildingIsStillRankedAndRewardedOnce) {
    Contest game;
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Buiding");
    cat.leave();
    game.runUntilPhase("Guess");
    game.settle();
    EXPECT_THAT(game.lastGuessScreen(ann)["player_info"], test::IsJson(R"([
        {"room_id": 1, "name": "ann", "platformUid": 1001}, {"room_id": 2, "name": "bob", "platformUid": 1002},
        {"room_id": 3, "name": "cat", "platformUid": 1003}])"));
    game.runUntilStopped();
    for (const Actor& actor : {ann, bob, cat}) EXPECT_EQ(test::timesRewarded(game, actor), 1) << actor.name();
}

// Ann holds the better score, 5 against the average 3 for bob, and drops out after the rewards
// have come. Her guess money, her own item and a single extra message show that the returning
// player is matched to the same copy.
TEST(BuildingContest, AContestantWhoReconnectsKeepsHisResultAndGuessMoney) {
    Contest game;
    auto [ann, bob] = game.join<2>();
    game.runToGradeTurn(1);
    bob.raise<host::HathrelGradeEvent>(5);
    game.runUntilPhase("Guess");
    game.settle();
    ann.reconnect();
    game.settle();
    game.runUntilPhase("GameOver");
    game.settle();
    // She did not guess, so her own winning room earns the 100.
    EXPECT_EQ(ann.body().getCurrency(), 100);
    EXPECT_EQ(ann.lastSettlement()["own"]["name"].text(), "ann");
    EXPECT_THAT(game.callsTo("sendGameSettlementExtra", ann), SizeIs(1));
}

// One player comes with a document and one without. The first gets his balance from it and the
// second starts at 0; on leaving, the same document is written back, which shows that loading and
// saving agree on the shape.
TEST(BuildingContest, AStoredDocumentRestoresMoneyAndUnlockedGoods) {
    Contest game;
    const standin::User user = game.newUser();
    game.documents().preset({"g1023", user.attr.userId, "1"},
                            parseJson(R"({"money": 250, "unlockedCommodities": [[5, 1]]})").as_object());
    const Actor rich = game.join(user);
    const Actor newcomer = game.join();
    game.settle();
    EXPECT_EQ(rich.body().getCurrency(), 250);
    EXPECT_EQ(newcomer.body().getCurrency(), 0);
    rich.leave();
    game.settle();
    EXPECT_THAT(game.stored(rich), test::IsJson(R"({"money": 250, "unlockedCommodities": [[5, 1]]})"));
}

// A single contestant is enough to start the countdown, and his leaving empties the room. The
// announced start must then be taken back and the phase return to waiting.
TEST(BuildingContest, LeavingDuringTheCountdownCallsOffTheAnnouncedStart) {
    Contest game;
    const Actor ann = game.join();
    game.runUntil([&] { return !game.calls("sendStartGame").empty(); }, "the start is announced");
    EXPECT_EQ(game.callTexts({"sendStartGame"}), std::vector<std::string>{"sendStartGame(1)"});
    ann.leave();
    game.run(1s);
    EXPECT_THAT(game.callTexts({"sendResetGame"}), ElementsAre("sendResetGame(0)"));
    EXPECT_EQ(game.phase(), "WaitingPlayer");
}

// Bob gives back room 2, which dan then takes; cat gives back room 3, which nobody takes. The
// order of leaving and joining matters: with cat gone before dan came, two rooms would have been
// free.
TEST(BuildingContest, ARoomGivenBackBeforeTheStartGoesToTheNextComerAndStillHasItsGradingTurn) {
    Contest game;
    auto [ann, bob, cat] = game.join<3>();
    bob.leave();
    const Actor dan = game.join();
    cat.leave();
    game.runUntilPhase("ReadyToStart");
    EXPECT_EQ(dan.position().x, roomX[1]);

    // Room 3 was handed out, so it is graded, though nobody holds it: everybody stays in room 2 and sees the panel.
    game.runToGradeTurn(3);
    // Room 2 was graded just before, and the empty room 3 moves nobody, so the position is
    // unchanged.
    EXPECT_EQ(ann.position().x, roomX[1]);
    EXPECT_TRUE(game.callsTo("showBuildGrade", ann).back()[2].boolean());
    EXPECT_THAT(game.logLines("Grade a room 3"), SizeIs(1));
}

// Tests each tried edge in pairs, the last point inside and one unit beyond: x 135 stays and x 136
// is brought back.
TEST(BuildingContest, ABuilderIsBroughtBackOnlyFromBeyondTheMarginOfHisHall) {
    // Room 1 stands at (100, 64, 0) with a hall of 20 on each axis: its box runs over x 85 to 135 and y 49 to 99,
    // and, the hall being centred on its point along z, over z -25 to 25.
    const std::tuple<Vector3, bool> cases[] = {
        {{135, 64, 0}, false}, {{136, 64, 0}, true},  {{85, 64, 0}, false},   {{84, 64, 0}, true},
        {{100, 99, 0}, false}, {{100, 100, 0}, true}, {{100, 64, 25}, false}, {{100, 64, 26}, true},
    };
    for (const auto& [to, isBroughtBack] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple{to.x, to.y, to.z}));
        // A new contest for each case, so that log lines of an earlier one are not counted.
        Contest game;
        const Actor ann = game.join();
        game.runUntilPhase("Buiding");
        ann.move(to);
        game.run(3s);
        EXPECT_THAT(game.logLines("player cheat and pull it back to hall"), SizeIs(isBroughtBack ? 1 : 0));
    }
}

// Scores and wins are booked when doGradeOver runs, between the two phases tried. Leaving during
// GradeInterval comes before that and adds 0 and 0; leaving during GradeOverInterval comes after
// it and adds 5 and 1.
TEST(BuildingContest, ALeaverAddsToTheBoardsOnlyOnceTheResultsAreOut) {
    // Bob grades ann's room 5: she scores 5 and wins.
    const std::tuple<std::string_view, double, double> cases[] = {{"GradeInterval", 0, 0}, {"GradeOverInterval", 5, 1}};
    for (const auto& [phase, score, wins] : cases) {
        SCOPED_TRACE(phase);
        Contest game;
        auto [ann, bob] = game.join<2>();
        game.runToGradeTurn(1);
        bob.raise<host::HathrelGradeEvent>(5);
        game.runUntilPhase(phase);
        ann.leave();
        game.settle();
        game.runUntilStopped();
        std::vector<std::string> added;
        for (const auto& entry : game.calls("ZIncrBy"))
            if (entry[1].text() == "1001") added.push_back(entry[0].text() + " " + toText(entry[2].number()));
        const std::string week = "." + DateUtil::getYearWeek(game.room().clock());
        // Exactly four additions, the week's key and the lasting key for score and for win. A
        // second saving when the contest closes would show up as more.
        EXPECT_THAT(added,
                    ElementsAre("g1023.score.week" + week + " " + toText(score), "g1023.score " + toText(score),
                                "g1023.winner.week" + week + " " + toText(wins), "g1023.winner " + toText(wins)));
    }
}

// Ann is given vip 2 and joins first, so she has the smallest id of the three and still leads. Bob
// and cat are equal in score and vip, and cat, who joined later with the greater id, comes before
// him.
TEST(BuildingContest, EqualScoresRankByVipThenByTheGreaterUserId) {
    Contest game;
    standin::User ann = game.newUser();
    ann.attr.vip = 2;
    game.join(ann);
    auto [bob, cat] = game.join<2>();
    // Nobody grades: each room scores twice the average grade.
    game.runUntilPhase("GameOver");
    game.settle();
    const Field result = bob.lastSettlement();
    std::vector<std::string> ranking;
    for (const Field& item : result["players"].items()) ranking.push_back(item["name"].text());
    EXPECT_THAT(ranking, ElementsAre("ann", "cat", "bob"));
    // Two others stand at the average of 3 in her row, which makes 6.
    EXPECT_EQ(result["players"][0]["hathrel_score"].number(), 6);
    EXPECT_EQ(result["players"][0]["isWin"].integer(), 1);
    // Bob asks for nothing here; the rank in his own item shows that it agrees with the ranking
    // above.
    EXPECT_EQ(result["own"]["rank"].integer(), 3);
}

// Makes the reward request fail and checks that the contest goes on: the guess screen still comes
// once, and the settlement is sent without gold.
TEST(BuildingContest, AFailedRewardStillShowsTheGuessScreenAndASettlementWithoutGold) {
    Contest game;
    game.platform.fail("settlement/list", standin::WebFault::code(2));
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Guess");
    game.settle();
    EXPECT_THAT(game.callsTo("showBuildGuessUi", ann), SizeIs(1));
    // Of three rooms only the two that were handed out are graded.
    EXPECT_THAT(game.logLines("Grade a room"), ElementsAre(HasSubstr("Grade a room 2")));
    game.runUntilPhase("GameOver");
    game.settle();
    for (const Field& item : ann.lastSettlement()["players"].items()) {
        EXPECT_EQ(item["gold"].number(), 0);
        // adSwitch is passed on only together with gold, so it has to be 0 as well.
        EXPECT_EQ(item["adSwitch"].number(), 0);
    }
}

TEST(BuildingContest, OnlyTheFirstGuessResultRequestPlaysItsSoundAndNoResultComesBeforeBuilding) {
    Contest game;
    auto [ann, bob] = game.join<2>();
    // Nobody has been ranked yet, so there is no winner: the request sends nothing and leaves one
    // log line.
    ann.raise<host::HathrelShowResultEvent>();
    EXPECT_THAT(game.calls("sendGameSettlement"), IsEmpty());
    EXPECT_THAT(game.logLines("GameMatch:getWinner error"), SizeIs(1));

    game.runUntilPhase("Guess");
    game.settle();
    // Bob asks first, then ann, then bob again. The sound goes to bob once and to ann not at all,
    // while each of the three requests gets its result.
    bob.raise<host::HathrelOpenGuessResultEvent>();
    ann.raise<host::HathrelOpenGuessResultEvent>();
    bob.raise<host::HathrelOpenGuessResultEvent>();
    const auto fire = game.callTexts({"sendPlaySound"});
    EXPECT_EQ(std::ranges::count(fire, fmt::format("sendPlaySound({}, 143)", bob.rakssid().value())), 1);
    EXPECT_EQ(std::ranges::count(fire, fmt::format("sendPlaySound({}, 143)", ann.rakssid().value())), 0);
    EXPECT_THAT(game.calls("showBuildGuessResult"), SizeIs(3));
}

TEST(BuildingContest, TheShopOpensTheMerchantOfTheRoomHeStandsIn) {
    Contest game;
    const Actor ann = game.join();
    // The merchant that shows list i was placed from the i-th place of the file: 4 serves the waiting hall.
    const auto merchantOfList = [&](int index) {
        for (const auto& entry : game.calls("changeCommodityList"))
            if (entry[1].int64() == ann.rakssid().value() && entry[2].integer() == index) return entry[0].int64();
        return std::int64_t{-1};
    };
    // Looks at the latest opening, so it has to be read right after the event it belongs to.
    const auto opened = [&] { return game.callsTo("shopOpenShopByEntityId", ann).back()[1].int64(); };
    ann.raise<host::HathrelOpenShopEvent>();
    EXPECT_EQ(opened(), merchantOfList(4));
    // By this phase ann has been moved into room 1, and the same request now leads to another
    // merchant.
    game.runUntilPhase("Buiding");
    ann.raise<host::HathrelOpenShopEvent>();
    EXPECT_EQ(opened(), merchantOfList(1));
}

// Shortens the countdowns and stretches building to 200 seconds, so that the marks of 180 and 60
// on the panel come into reach.
TEST(BuildingContest, ShortCountdownsAnnounceNothingAheadAndThePanelTellsOnlyTheMarkedSeconds) {
    const test::EditedMap map{"g1023"};
    map.replace("prepareTime: 15", "prepareTime: 5");
    map.replace("readyToStartTime: 3", "readyToStartTime: 0");
    map.replace("buildTime: 20", "buildTime: 200");
    Contest game{{.map = map.path()}};
    const Actor ann = game.join();
    game.runUntilPhase("BuidOverInterval");
    // No start is announced 12 seconds ahead; the start comes 6 seconds after the countdown began.
    const auto starts = game.calls("sendStartGame");
    ASSERT_THAT(starts, SizeIs(1));
    // Measured from the message that the countdown began to the start itself, in milliseconds.
    EXPECT_EQ(starts[0].milliseconds - game.messages(server::IMessages::msgCanStartGame)[0].milliseconds, 6000);
    // Building begins in the same second as the players are moved in.
    const auto panel = game.callsTo("showHathrelLeftTime", ann);
    // With readyToStartTime at 0, no time passes between the announced start and the opening of
    // the panel.
    EXPECT_EQ(panel.front().milliseconds, starts[0].milliseconds);
    std::vector<int> told;
    // Calls with a false flag are written as negative numbers, so one list shows both the seconds
    // told and the closing call, here -200.
    for (const auto& entry : panel) told.push_back(entry[1].boolean() ? entry[2].integer() : -entry[2].integer());
    EXPECT_THAT(told, ElementsAre(200, 180, 60, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, -200));
}

// The map adds a word after the three coordinates. The game must still start, and the merchant is
// placed by the first three values alone.
TEST(BuildingContest, AMerchantPlaceMayCarryAFourthValueThatIsNotRead) {
    const test::EditedMap map{"g1023"};
    map.replace("{pos: [104, 64, 4], sp_room_id: 1}", "{pos: [104, 64, 4, east], sp_room_id: 1}", "merchant.yml");
    Contest game{{.map = map.path()}};
    ASSERT_TRUE(game.hasStarted());
    EXPECT_THAT(game.callTexts({"addMerchant"}).front(), HasSubstr("[104,64,4]"));
}

// Each case changes one value of a map that otherwise works, and names the start of the message
// expected for it, so the error has to point at the changed key.
TEST(BuildingContest, AMapThatCannotWorkIsRefusedAtLoad) {
    const std::tuple<std::string_view, std::string_view, std::string_view, std::string> cases[] = {
        {"config.yml", "{id: 2, pos: [200", "{id: 5, pos: [200", "targetPos[1].id: expected 2, the room's place"},
        {"config.yml", "waitingRoomId: 4", "waitingRoomId: 3", "waitingRoomId: expected a number above 3"},
        {"config.yml", "questionRange: [1023601, 1023603]", "questionRange: [1023603, 1023601]",
         "questionRange: expected the first topic to come before the last"},
        {"config.yml", "gradeAverage: 3", "gradeAverage: fair", "gradeAverage: expected a number"},
        {"merchant.yml", "sp_room_id: 3}", "sp_room_id: 9}", "sp_room_id: expected the id of a room or of the"},
    };
    for (const auto& [file, from, to, error] : cases) {
        SCOPED_TRACE(to);
        // A new copy of the map for each case keeps the edits apart; otherwise the errors of
        // earlier cases would add up.
        const test::EditedMap map{"g1023"};
        map.replace(from, to, file);
        Contest game{{.map = map.path()}};
        EXPECT_FALSE(game.hasStarted());
        // Exactly one failure is expected, so a wrong value must not cause further messages.
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace gamelayer::g1023
