/*
 * Tests the lucky lottery panel without a server: a test writes the price table, opens the panel,
 * and then sends the cool-down and result messages itself. The panel counts the cool-down on its
 * own between messages and derives prices, discounts and the red point from it. A draw that was
 * sent locks both buttons until a result, a refusal or a time limit frees them. Prices have to be
 * written before the panel is opened, as each game reads them anew.
 */
#include "engine_client/activity/ActivityTest.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

// The left button makes the single draw, sent as type 1, and the right one the multiple draw, sent
// as type 2.
class LuckyPanel : public ActivityTest {
protected:
    /// Each row is a price, a discount price and a cycle.
    void setPrices(const std::string& single, const std::string& multi) const {
        // Each argument fills the last three columns of its row and so must hold exactly two tabs:
        // "100\t50\t60" is a price of 100, a discount price of 50 and a cycle of 60 seconds.
        write("LuckyLotteryPrice.csv",
              "-\n-\nid\tgroupId\ttimes\tmoneyImage\tpriceLang\tprice\tdiscountPrice\tdiscountCycle\n"
              "1\t1\t1\tcoin\tone\t" +
                  single + "\n2\t1\t10\tcoin\tten\t" + multi + "\n");
    }
    // The message does not name an activity, so the client must remember which one asked. A
    // discountCd of -1 leaves a running cool-down as it is.
    void answer(int type, std::size_t draws, int discountCd, int luckyValue = 0) {
        send("LuckyLotteryResult", {{"type", type},
                                    {"results", Array(draws, Object{{"rewardId", 103}, {"isGrandPrize", false}})},
                                    {"luckyValue", luckyValue},
                                    {"discountCd", discountCd},
                                    {"lotteryTimes", draws}});
    }
    // The number of texts tells the state: after the label and the price comes either a discount
    // with its percentage, or the clock, or nothing.
    std::vector<std::string> left() const { return screen.texts("LuckyTurntablePanel-Left-Btn"); }
    std::vector<std::string> right() const { return screen.texts("LuckyTurntablePanel-Right-Btn"); }
    bool tap(std::string_view part) const { return screen.tap(std::string{"LuckyTurntablePanel-"}.append(part)); }
    int litStars() const {
        int count = 0;
        for (const char* star : {"1", "2", "3"}) {
            count += screen(std::string{"LuckyTurntablePanel-Lucky-Star-"} + star).image.ends_with("light") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(LuckyPanel, TheButtonsShowWhatTheServerWillCharge) {
    using Texts = std::vector<std::string>;
    // The percentage is what remains to be paid, rounded: 20 of 30 gives 67%. A cool-down of 3661
    // seconds reads 01:01:01 and hides the discount of the multiple draw too. In the last row a
    // discount price equal to the price counts as none, so no clock appears, and the cycle of 0
    // lets the multiple draw keep its discount.
    const struct {
        std::string single, multi, discountCd;
        Texts left, right;
    } cases[] = {
        {"100\t55\t60", "1000\t900\t60", "", {"one", "100"}, {"ten", "1000", "900"}},
        {"100\t55\t60", "1000\t900\t60", "0", {"one", "100", "55", "55%"}, {"ten", "1000", "900"}},
        {"30\t20\t60", "500\t#\t0", "0", {"one", "30", "20", "67%"}, {"ten", "500"}},
        {"100\t55\t60", "1000\t900\t60", "3661", {"one", "100", "01:01:01"}, {"ten", "1000"}},
        {"100\t100\t60", "1000\t900\t0", "5", {"one", "100"}, {"ten", "1000", "900"}},
    };
    for (const auto& expected : cases) {
        setPrices(expected.single, expected.multi);
        openOn(lucky);
        rig.receive("LuckyLotteryDiscountCd", expected.discountCd);
        EXPECT_EQ(left(), expected.left);
        EXPECT_EQ(right(), expected.right);
        rig.destroyGame();
    }
}

TEST_F(LuckyPanel, TheEndOfTheCoolDownBringsBothDiscountsAndARedPoint) {
    setPrices("100\t50\t60", "1000\t900\t60");
    openOn(lucky);
    rig.receive("LuckyLotteryDiscountCd", "30");
    // The later message replaces the earlier one: after two seconds, 1 of 3 is left and not 28 of
    // 30.
    rig.receive("LuckyLotteryDiscountCd", "3");
    rig.run(2s);
    EXPECT_THAT(left(), ElementsAre("one", "100", "00:00:01"));
    // The cool-down must go on while the window is closed. Together 3.1 seconds pass, just more
    // than the 3 that were announced.
    screen.tap("CommonActivityLayout-Close");
    rig.run(1100ms);
    EXPECT_TRUE(screen.shows("CommonActivityMain-Red-Point"));
    openWindow();
    EXPECT_THAT(left(), ElementsAre("one", "100", "50", "50%"));
    EXPECT_EQ(screen("LuckyTurntablePanel-Left-Btn-Value").width, pixels(30));
    EXPECT_THAT(right(), ElementsAre("ten", "1000", "900"));
}

TEST_F(LuckyPanel, ADiscountOfTheMultipleDrawAloneComesBackToo) {
    // The single draw has no real discount and shows no clock, yet the cool-down has to be counted
    // for the other button.
    setPrices("100\t100\t60", "1000\t900\t60");
    openOn(lucky);
    rig.receive("LuckyLotteryDiscountCd", "2");
    EXPECT_THAT(right(), ElementsAre("ten", "1000"));
    rig.run(2s);
    EXPECT_THAT(right(), ElementsAre("ten", "1000", "900"));
}

TEST_F(LuckyPanel, ATapIsReportedCheckedAgainstTheWalletAndLocksBothButtons) {
    setPrices("100\t50\t60", "1000\t900\t0");
    openOn(lucky);
    setDiamonds(50);
    tap("Left-Btn");
    tap("Right-Btn");
    // 950 is what 50 diamonds lack to the full price of 1000.
    EXPECT_THAT(screen.texts("CustomDialog"), Contains("950"));
    EXPECT_THAT(rig.sent("LuckyLottery"), IsEmpty());

    // A cool-down of 0 makes the single draw's discount available, and its price of 50 is just
    // what the wallet holds.
    rig.receive("LuckyLotteryDiscountCd", "0");
    tap("Left-Btn");
    EXPECT_FALSE(tap("Left-Btn"));
    EXPECT_FALSE(tap("Right-Btn"));
    EXPECT_THAT(rig.sent("LuckyLottery"), ElementsAre(R"({"activityId":2,"type":1})"));
    // The two taps refused for lack of money are reported as well, while those on locked buttons
    // are not. The discounted draw ends in 0.5, which is 50 of 100.
    EXPECT_THAT(echoes(),
                ElementsAre(_, "1LuckLotteryClickg9001_1", "1LuckLotteryClickg9001_2", "1LuckLotteryClickg9001_0.5"));

    // The server's refusal because of a full backpack frees the buttons at once. The next tap gets
    // no answer, and the lock has to end by itself within 8 seconds.
    rig.receive("TipNeedBackPack");
    EXPECT_TRUE(tap("Left-Btn"));
    rig.run(8s);
    EXPECT_TRUE(tap("Right-Btn"));
}

TEST_F(LuckyPanel, AResultUpdatesThePanelAndOffersAnotherDraw) {
    setPrices("100\t50\t86400", "1000\t900\t0");
    openOn(lucky);
    tap("Left-Btn");
    answer(1, 1, 86400, 10);
    EXPECT_THAT(left(), ElementsAre("one", "100", "24:00:00"));
    EXPECT_EQ(litStars(), 1);
    rig.run(1s);
    EXPECT_THAT(screen.texts("CommonActivityShowReward"), ElementsAre("You got", "Try again", "100", "OK"));
    screen.tap("CommonActivityShowReward-Right");

    EXPECT_TRUE(tap("Right-Btn"));
    answer(2, 10, -1, 60);
    rig.run(2s);
    // The -1 did not touch the cool-down: 86400 seconds less the 1 + 2 that have run are 23:59:57.
    EXPECT_THAT(left(), ElementsAre("one", "100", "23:59:57"));
    EXPECT_EQ(litStars(), 3);
    EXPECT_THAT(screen.chests(), ElementsAre("chest_ready", "chest_locked", "chest_locked"));
    EXPECT_THAT(screen.texts("CommonActivityShowReward"), ElementsAre(_, "10", "Luck", "Try again", "1000", "OK"));
    // Ten rewards were sent, so the window adds one item of its own.
    EXPECT_THAT(screen.rewards(), SizeIs(11));

    screen.tap("CommonActivityShowReward-Left");
    EXPECT_THAT(rig.sent("LuckyLottery"), ElementsAre(_, _, R"({"activityId":2,"type":2})"));
    // A result of type 3 still sets the luck, but opens no reward window.
    answer(3, 1, -1, 0);
    EXPECT_EQ(litStars(), 0);
    EXPECT_FALSE(screen.shows("CommonActivityShowReward"));
}

TEST_F(LuckyPanel, OfTwoLotteriesOnlyTheOneThatAskedTakesTheResult) {
    // Turns activity 1 into a second lucky lottery beside activity 2.
    edit("CommonActivity.csv", "\n1\t1\t", "\n1\t2\t");
    openOn(1, {{"luckyValue", 3}});
    announce(2, {{"luckyValue", 40}});
    tap("Left-Btn");
    answer(1, 1, -1, 4);
    rig.run(1s);
    EXPECT_EQ(screen("LuckyTurntablePanel-Lucky-Value").text, "4");
    screen.tap("CommonActivityShowReward-Left");
    EXPECT_THAT(rig.sent("LuckyLottery"), Each(R"({"activityId":1,"type":1})"));

    answer(1, 1, -1, 5);
    rig.run(1s);
    // The panel of activity 2 comes up with its own luck of 40, so neither result was written to
    // it. The reward window outlives the activity that opened it.
    endActivity(1);
    EXPECT_EQ(screen("LuckyTurntablePanel-Lucky-Value").text, "40");
    EXPECT_TRUE(screen.tap("CommonActivityShowReward-Left"));
    // The button for another draw could still be tapped, but its activity is gone and nothing more
    // is sent.
    EXPECT_THAT(rig.sent("LuckyLottery"), SizeIs(2));
}

TEST_F(LuckyPanel, AllRewardsStandInFourColumnsAndExplainThemselves) {
    // Moves a row into the shown group as its ninth reward, so that two rows of four are full and
    // a third begins.
    edit("CommonActivityRewardGroup.csv", "301\t3\t1\t107", "301\t2\t9\t109");
    openOn(lucky);
    tap("Lucky-Bg");
    EXPECT_THAT(screen.texts("CommonActivityRewardFloat"), ElementsAre(StartsWith("Each draw")));
    screen.tap("CommonActivityRewardFloat-Close");

    EXPECT_THAT(screen.rewards(), IsEmpty());
    tap("Click-Box");
    EXPECT_FALSE(screen.shows("LuckyTurntablePanel-Reward-Show"));
    // The list is 430 pixels wide.
    EXPECT_EQ(screen("LuckyTurntablePanel-Reward-List-Container-2").GetPixelSize(), (Vector2{430, 316}));
    // The columns are 110 pixels apart, so the fourth starts at 3 * 110 = 330. The ninth cell
    // returns to the left edge in the third row, at 2 * 108 = 216, which leaves 100 of the list's
    // 316 pixels for it.
    EXPECT_EQ(screen("CommonActivityRewardItem", 7).x, pixels(330));
    EXPECT_EQ(screen("CommonActivityRewardItem", 8).x, Dim{});
    EXPECT_EQ(screen("CommonActivityRewardItem", 8).y, pixels(216));

    screen.tap("CommonActivityRewardItem", 8);
    EXPECT_THAT(screen.texts("CommonActivityRewardFloat"), Contains("reward.snowball"));
    EXPECT_EQ(echoes().back(), "4LuckLotteryViewg9001_109");
    // Closing the list brings back the display that it had replaced.
    tap("Reward-Back-Show-Bg");
    EXPECT_TRUE(screen.shows("LuckyTurntablePanel-Reward-Show"));
}

TEST_F(LuckyPanel, WithoutPricesTheButtonsDoNothing) {
    remove("LuckyLotteryPrice.csv");
    openOn(lucky);
    // The cool-down runs out within the three seconds, so its end is also handled without a price
    // to show.
    rig.receive("LuckyLotteryDiscountCd", "1");
    rig.run(3s);
    tap("Left-Btn");
    EXPECT_THAT(left(), IsEmpty());
    EXPECT_THAT(rig.sent("LuckyLottery"), IsEmpty());
}

} // namespace
} // namespace gamelayer::client
