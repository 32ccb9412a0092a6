/*
 * Tests the sure-win lottery of the client: first the timing of its running light alone, then the
 * board as a player sees and taps it. A board test opens the activity with a stored record, taps,
 * plays the server's replies with send, and lets the rig's time run before it reads the screen
 * again. Messages and choose count cells from 1, while a screen query by index counts from 0. In a
 * board string a dot is a plain cell, x a removed one, w a won one and * the lit one. Two cells
 * must be removed before the centre offers a draw.
 */
#include "engine_client/activity/ActivityTest.h"
#include "engine_client/activity/lottery/RingLight.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

class SureWinPanel : public ActivityTest {
protected:
    void openDeleted() { openOn(sureWin, {{"deleteSeq", "2,3"}, {"getSeq", "0"}}); }
    // Tells whether the button took the tap, not whether a request went out: after the end of the
    // activity the tap still succeeds and nothing is sent.
    bool draw() { return screen.tap("MustLotteryPanel-Lottery"); }
    // Plays the server's answer to a draw. The popup follows rewardId and not the cell: cell 7
    // shows bread for 108 but a diamond for 110.
    void win(int groupSeq, int rewardId, int lotteryTimes = 1) {
        send("MustLotteryResult",
             {{"activityId", sureWin}, {"groupSeq", groupSeq}, {"rewardId", rewardId}, {"lotteryTimes", lotteryTimes}});
    }
    std::vector<std::string> center() const { return screen.texts("MustLotteryPanel-Center"); }
};

/// The milliseconds before each step.
std::vector<double> intervalsOf(RingLight light) {
    std::vector<double> intervals;
    // The wait is read before the step it leads to, so the last entry is the wait before the light
    // arrives on its target.
    for (int step = 0; step < light.stepCount(); ++step, light.step()) intervals.push_back(light.interval().count());
    return intervals;
}

TEST(RingLight, SlowsDownWithTheLaterLapsAndTheLastSteps) {
    // Ten cells and target 7 make 8 * 10 + 7 = 87 steps: 50 + 10 + 10 + 10 + 3 + 4. The last four
    // add 50, 100, 150 and 200 to the pace of their lap, here 280.
    std::vector<double> expected;
    for (const auto& [steps, interval] : {std::pair{50U, 30}, {10U, 55}, {10U, 105}, {10U, 180}, {3U, 280}}) {
        expected.insert(expected.end(), steps, interval);
    }
    expected.insert(expected.end(), {330, 380, 430, 480});
    EXPECT_EQ(intervalsOf({10, 7}), expected);

    // Target 1 makes 81 steps, so three of the last four still belong to the eighth lap: 180 + 50,
    // 180 + 100 and 180 + 150, then 280 + 200.
    const auto toFirst = intervalsOf({10, 1});
    EXPECT_THAT(std::span{toFirst}.subspan(77), ElementsAre(230, 280, 330, 480));
    EXPECT_THAT(intervalsOf({7, 3}), SizeIs(59));
}

TEST_F(SureWinPanel, TheBoardIsARingOfAtMostTenCells) {
    // Moves a row of group 2 into group 1 as its eleventh reward, which must get no cell.
    edit("CommonActivityRewardGroup.csv", "201\t2\t1\t", "201\t1\t11\t");
    openOn(sureWin);
    std::string places;
    // Cells of 120 pixels stand 128 apart, so the division gives column and row. The ring runs
    // clockwise from the upper left around a grid of four by three.
    for (std::size_t index = 0; index < screen.count("MustLotteryItem"); ++index) {
        const auto& cell = screen("MustLotteryItem", index);
        EXPECT_EQ(cell.GetPixelSize(), (Vector2{120, 120}));
        places += fmt::format("{}{} ", cell.x.offset / 128, cell.y.offset / 128);
    }
    EXPECT_EQ(places, "00 10 20 30 31 32 22 12 02 01 ");
    EXPECT_EQ(screen("MustLotteryPanel-Center").GetPixelSize(), (Vector2{248, 120}));
}

TEST_F(SureWinPanel, ThePlayerChoosesExactlyTwoOrdinaryCells) {
    openOn(sureWin);
    EXPECT_FALSE(screen.choose(1));
    screen.choose(2);
    screen.tap("MustLotteryPanel-Delete");
    EXPECT_THAT(screen.texts("CommonActivityLayout-Tip"), ElementsAre("Choose two rewards first"));
    EXPECT_EQ(screen("CommonActivityLayout-Tip").width, pixels(24 * 10 + 50));

    // The second tip comes one second after the first and must last its own 1.5 seconds. If the
    // first tip's timer still ran, it would hide the second after 500 ms.
    rig.run(1s);
    screen.choose(7);
    screen.choose(3);
    rig.run(1480ms);
    EXPECT_THAT(screen.texts("CommonActivityLayout-Tip"), ElementsAre("You can remove only two rewards"));
    rig.run(20ms);
    EXPECT_FALSE(screen.shows("CommonActivityLayout-Tip"));
    // Choosing a chosen cell again gives it back, which leaves only 7. Cell 3 then joins behind
    // it, hence the order "7,3" in the request.
    screen.choose(2);
    EXPECT_THAT(center(), ElementsAre("Chosen: 1 of 2", "Remove"));
    screen.choose(3);

    screen.tap("MustLotteryPanel-Delete");
    screen.tap("CommonActivityRewardPreview-Close");
    EXPECT_THAT(rig.sent("MustLotteryDelete"), IsEmpty());
    screen.tap("MustLotteryPanel-Delete");
    EXPECT_THAT(screen.rewards(), ElementsAre("bread", "iron_sword"));
    screen.tap("CommonActivityRewardPreview-Sure");
    EXPECT_THAT(rig.sent("MustLotteryDelete"), ElementsAre(R"({"activityId":1,"deleteSeq":"7,3"})"));

    // Neither a reply for another activity nor one that names a cell off the board may change
    // anything. An activityId sent as text counts like a number.
    send("MustLotteryDelete", {{"activityId", lucky}, {"deleteSeq", "7,3"}});
    send("MustLotteryDelete", {{"activityId", sureWin}, {"deleteSeq", "7,30"}});
    EXPECT_EQ(screen.board(), "..........");
    send("MustLotteryDelete", {{"activityId", "1"}, {"deleteSeq", "7,3"}});
    EXPECT_EQ(screen.board(), "..x...x...");
    EXPECT_EQ(screen.count("MustLotteryItem-Selected"), 0);
    EXPECT_THAT(center(), ElementsAre("20", "10", "-50%", "Draw", "activity.sure.hint"));
    EXPECT_EQ(screen("MustLotteryPanel-Lottery-Price-Icon").x, pixels(-26.5));
}

TEST_F(SureWinPanel, AStoredRecordRestoresTheBoardAndThePriceOfTheNextDraw) {
    edit("MustLotteryPrice.csv", "\t40\t30\t", "\t100\t71\t");
    // The number of cells won picks the price. "0,5" counts as one win, so the second price
    // applies, and the empty entry in ",5,1,10" is skipped, which leaves three wins and the fourth
    // price.
    const struct {
        std::string getSeq, board;
        std::vector<std::string> center;
    } cases[] = {{"0,5", ".xx.w.....", {"100", "71", "-29%", "Draw", "activity.sure.hint"}},
                 {",5,1,10", "wxx.w....w", {"80", "Draw", "activity.sure.hint"}},
                 {"1,4,5,6,7,8,9,10", "wxxwwwwwww", {"You have won them all"}}};
    for (const auto& expected : cases) {
        openOn(sureWin, {{"deleteSeq", "2,3"}, {"getSeq", expected.getSeq}});
        EXPECT_EQ(screen.board(), expected.board);
        EXPECT_EQ(center(), expected.center);
        rig.destroyGame();

        // The same if the record comes only after the activity has been announced.
        openOn(sureWin);
        announce(sureWin, {{"deleteSeq", "2,3"}, {"getSeq", expected.getSeq}});
        EXPECT_EQ(screen.board(), expected.board);
        EXPECT_EQ(center(), expected.center);
        rig.destroyGame();
    }
}

TEST_F(SureWinPanel, TheRingStopsOnTheWonCellAndThenTheRewardIsShown) {
    openDeleted();
    EXPECT_TRUE(draw());
    EXPECT_FALSE(draw());
    EXPECT_THAT(rig.sent("MustLotteryDoLottery"), ElementsAre(R"({"activityId":1})"));
    rig.run(2s);
    win(7, 110, 2);
    rig.run(40ms);
    EXPECT_EQ(screen.board(), "*xx.......");
    // The 87 waits add up to 7360 ms, so after 7340 ms the light is still on cell 6. It then rests
    // on cell 7 for about a second before the cell counts as won, and price and chests change only
    // then.
    rig.run(7300ms);
    EXPECT_EQ(screen.board(), ".xx..*....");
    rig.run(1020ms);
    EXPECT_EQ(screen.board(), ".xx...*...");
    EXPECT_FALSE(draw());
    EXPECT_THAT(screen.chests(), Each("chest_locked"));

    rig.run(20ms);
    EXPECT_EQ(screen.board(), ".xx...w...");
    EXPECT_THAT(center(), ElementsAre("40", "30", "-25%", _, _));
    rig.runFrames();
    EXPECT_THAT(screen.rewards(), ElementsAre("diamond"));
    EXPECT_THAT(screen.chests(), ElementsAre("chest_ready", "chest_locked"));
    EXPECT_TRUE(draw());
}

TEST_F(SureWinPanel, NothingIsSentWithAShortWalletOrAfterTheEnd) {
    openOn(sureWin, {{"deleteSeq", "2,3"}, {"lastTime", 2}});
    setDiamonds(9);
    draw();
    EXPECT_THAT(screen.texts("CustomDialog"), IsSupersetOf({"Not enough money", "1"}));
    setDiamonds(10);
    rig.run(2s);
    EXPECT_TRUE(draw());
    EXPECT_THAT(rig.sent("MustLotteryDoLottery"), IsEmpty());
}

TEST_F(SureWinPanel, EachRequestLocksTheButtonForEightSecondsOfItsOwn) {
    openDeleted();
    draw();
    rig.run(5s);
    // This message frees the button early. The new request after it must lock for a full eight
    // seconds; a timer left from the first one would free it after three.
    rig.receive("TipNeedBackPack");
    EXPECT_TRUE(draw());
    rig.run(7980ms);
    EXPECT_FALSE(draw());
    rig.run(20ms);
    EXPECT_TRUE(draw());
}

TEST_F(SureWinPanel, TheButtonNeverWorksWhileItShowsThePriceOfAnEarlierDraw) {
    openDeleted();
    draw();
    // The lock has run out by now, so the result comes late and it is the ring that keeps the
    // button shut.
    rig.run(9s);
    win(7, 108);
    rig.run(1s);
    EXPECT_FALSE(draw());
    rig.receive("TipNeedBackPack");
    EXPECT_THAT(center(), ElementsAre("40", "30", _, _, _));
    EXPECT_TRUE(draw());

    // The first ring stops at once, and neither reward goes unseen.
    win(1, 101);
    rig.run(1100ms);
    EXPECT_THAT(screen.rewards(), ElementsAre("bread"));
    rig.run(8s);
    EXPECT_TRUE(screen.shows("CommonActivityGrandPrize"));
    EXPECT_EQ(screen.board(), "wxx...w...");
}

TEST_F(SureWinPanel, ADrawDoesNotCountForAChestCycleThatBeganDuringItsRing) {
    openDeleted();
    win(7, 108, 2);
    // The refresh starts the count again at 0 while the ring runs. The 2 that came with the draw
    // must not be applied when the ring stops, or a chest would open.
    send("CommonActivityRefreshChest", {{"activityId", sureWin}, {"lotteryTimes", 0}, {"getChest", ""}});
    rig.run(10s);
    EXPECT_THAT(screen.chests(), ElementsAre("chest_locked", "chest_locked"));
}

TEST_F(SureWinPanel, AResultForNoCellOnlyUnlocksTheButton) {
    openDeleted();
    draw();
    win(77, 108);
    // Long enough for a whole ring and its popup, so either would have shown by now.
    rig.run(10s);
    EXPECT_EQ(screen.board(), ".xx.......");
    EXPECT_FALSE(screen.shows("CommonActivityShowReward"));
    EXPECT_TRUE(draw());
}

TEST_F(SureWinPanel, AnEndedActivityLeavesNeitherRingNorListener) {
    openOn(lucky);
    // Taken before the sure-win activity exists, so a timer that its panel leaves behind would
    // raise the count.
    const std::size_t timerCount = rig.game().timer().getTaskList().size();
    announce(sureWin);
    screen.tap("CommonActivityTab-Click", 1);
    screen.choose(2);
    screen.choose(3);
    screen.tap("MustLotteryPanel-Delete");
    win(7, 108);
    rig.run(1s);
    screen.tap("CommonActivityTab-Click", 0);
    endActivity(sureWin);

    // The preview outlives the panel that opened it, and its button still works, but the request
    // must no longer go out.
    EXPECT_TRUE(screen.tap("CommonActivityRewardPreview-Sure"));
    EXPECT_THAT(rig.sent("MustLotteryDelete"), IsEmpty());
    win(8, 109);
    rig.runFrames(2);
    EXPECT_THAT(rig.game().timer().getTaskList(), SizeIs(Le(timerCount)));
    rig.receive("TipNeedBackPack");
    rig.run(20s);
    EXPECT_FALSE(screen.shows("CommonActivityShowReward"));
}

} // namespace
} // namespace gamelayer::client
