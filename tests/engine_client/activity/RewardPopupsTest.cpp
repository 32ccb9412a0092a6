/*
 * Drives the reward popups: the preview, the result, the celebration of a grand prize and the
 * tooltip of a cell. A result shows its entries in turn; a grand prize stops the row with a
 * celebration until that is closed, and the result's buttons work only when the last entry has
 * appeared. Calling builder starts a popup afresh, so texts and listeners of an earlier use do not
 * carry over. Much of this is timed, so many checks stand just before and just after a deadline.
 */
#include "engine_client/activity/ActivityTest.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

class RewardPopups : public ActivityTest {
protected:
    // The popups exist only in a started game, so each test begins with one.
    RewardPopups() { startGame(); }

    void showResult(const std::vector<ResultEntry>& entries) {
        popups().showReward().builder().setRewardView(entries).show();
    }
    std::size_t cellCount() const { return screen.count("CommonActivityRewardItem"); }
};

TEST_F(RewardPopups, ThePreviewGrowsWithItsRewards) {
    // The size follows the number of ids, though the unknown 999 gets no cell. Three ids need 3 *
    // 84 + 2 * 16 = 284 pixels of width, and two rows need 2 * 84 + 16 = 184 of height. Three rows
    // would need 284, but the height stops at 244.
    const std::pair<std::size_t, Vector2> cases[] = {{3, {284, 84}}, {6, {486, 184}}, {11, {486, 244}}};
    for (const auto& [count, size] : cases) {
        std::vector<int> ids(count, 103);
        ids.front() = 999;
        popups().rewardPreview().builder().setRewardView(ids).show();
        EXPECT_EQ(screen("CommonActivityRewardPreview-Reward-Layout").GetPixelSize(), size);
        EXPECT_EQ(cellCount(), count - 1);
    }
}

TEST_F(RewardPopups, AListenerKeepsThePreviewOpenOnlyByReturningTrue) {
    CommonActivityRewardPreview& preview = popups().rewardPreview();
    // Rebuilds the preview from inside its own listener. That also clears the listener, so the
    // second tap on the button finds none and closes the preview.
    const auto askAgain = [&preview, text = std::string(40, 'x')] {
        preview.builder().setBottomText(text).setTitleText("gui.sure").setTitleText("").setRewardViewByGroupId(4);
        return true;
    };
    preview.builder().setCenterTip("first").setSureClickListener(askAgain).show();
    screen.tap("CommonActivityRewardPreview-Sure");
    EXPECT_THAT(screen.texts("CommonActivityRewardPreview"), ElementsAre("Yes", "x16", "x8", SizeIs(40), "OK"));
    screen.tap("CommonActivityRewardPreview-Sure");
    EXPECT_FALSE(preview.isShow());
    // One 4 for the opening and a 5 for each tap; the rebuilding in between makes no sound.
    EXPECT_THAT(sounds(), ElementsAre(4, 5, 5));

    // Showing it again without a builder brings back the defaults, as closing has cleared what was
    // set.
    preview.show();
    EXPECT_THAT(screen.texts("CommonActivityRewardPreview"), ElementsAre("Rewards", "OK"));
    EXPECT_EQ(screen("CommonActivityRewardPreview-Reward-Layout").y, pixels(10));
}

TEST_F(RewardPopups, OneRewardShowsAtOnceAndGrowsFor160Milliseconds) {
    windows.imageSets().addImage("common_activity_reward.json", "diamond_sword", {200, 100});
    showResult({{101}});
    EXPECT_EQ(screen("CommonActivityRewardItem-Bg").width, Dim{});
    EXPECT_EQ(screen("CommonActivityRewardItem-Bg").image, "set:common_activity.json image:img_iconboard_gold");
    EXPECT_EQ(screen("CommonActivityRewardItem-Effect").effect, "reward_glow.effect");
    // Half of the 160 ms gives half of the width. The button stays shut while the cell grows.
    rig.run(80ms);
    EXPECT_EQ(screen("CommonActivityRewardItem-Bg").width, relative(0.5));
    EXPECT_FALSE(screen.tap("CommonActivityShowReward-Right"));

    rig.run(1s);
    EXPECT_EQ(screen("CommonActivityRewardItem-Bg").width, relative(1));
    // The image is twice as wide as high, so its width fills the icon's box of 84 * 0.89 * 0.9 and
    // its height takes half of that.
    EXPECT_DOUBLE_EQ(screen("CommonActivityRewardItem-Icon").GetPixelSize().x, 84 * 0.89 * 0.9);
    EXPECT_TRUE(screen.tap("CommonActivityShowReward-Right"));
    EXPECT_FALSE(popups().showReward().isShow());
}

TEST_F(RewardPopups, ElevenEntriesAppearOneByOneInTwoRows) {
    std::vector<ResultEntry> entries(10, {111});
    // An entry without a reward can still fill a cell, here with a gain of luck.
    entries.push_back({.extra = LuckyValueEntry{"", "lucky", "10"}});
    showResult(entries);
    // An entry appears every 150 ms: none by 140 ms, ten by 1640 ms, and the eleventh at 1650 ms,
    // which also frees the buttons.
    rig.run(140ms);
    EXPECT_EQ(cellCount(), 0);
    rig.run(1500ms);
    EXPECT_EQ(cellCount(), 10);
    EXPECT_FALSE(screen.tap("CommonActivityShowReward-Left"));
    rig.run(20ms);
    EXPECT_TRUE(screen("CommonActivityShowReward-Left").touchable);

    // The box is 1100 pixels wide.
    const double size = (1100.0 - 22 * 10 - 20) / 11;
    EXPECT_EQ(screen("CommonActivityShowReward-Rewards").GetPixelSize(), (Vector2{106 * 6 - 22, 84 * 2 + 28}));
    EXPECT_EQ(screen("CommonActivityRewardItem", 7).x, pixels(size + 22));
    EXPECT_EQ(screen("CommonActivityRewardItem", 7).y, pixels(size + 28));
    EXPECT_EQ(screen("CommonActivityRewardItem-Mask").image, "set:common_activity.json image:img_iconboard_blue_mask");
    rig.run(1s);
    EXPECT_THAT(screen.texts("CommonActivityRewardItem", 10), ElementsAre("10", "Luck"));
    EXPECT_EQ(screen("CommonActivityRewardItem-Bg", 10).width, relative(0.95));
}

TEST_F(RewardPopups, AnEmptyOrUnknownResultCanBeClosed) {
    // Nothing here can be shown, not even a celebration for the unknown grand prize. The result
    // must still reach its end, or the player could never close it.
    for (const auto& entries : {std::vector<ResultEntry>{}, std::vector<ResultEntry>{{999, true}, {}}}) {
        showResult(entries);
        rig.run(1s);
        EXPECT_EQ(cellCount(), 0);
        EXPECT_TRUE(screen.tap("CommonActivityShowReward-Right"));
    }
}

TEST_F(RewardPopups, TheButtonsAndTheTipArrangeThemselves) {
    CommonActivityShowReward& result = popups().showReward();
    result.builder().setTitleText("gui.sure").setBottomTip("worth").setLeftButton("again", "", "5");
    // A listener that returns true keeps the result open. With the right button hidden the left
    // one moves to the middle, and the tip pushes the rewards up by 20 pixels.
    result.setLeftClickListener([] { return true; }).setHideRightButton().show();
    EXPECT_THAT(screen.texts("CommonActivityShowReward"), ElementsAre("Yes", "worth", "again"));
    EXPECT_EQ(screen("CommonActivityShowReward-Left").x, Dim{});
    EXPECT_EQ(screen("CommonActivityShowReward-Rewards").y, pixels(-20));
    screen.tap("CommonActivityShowReward-Left");
    EXPECT_TRUE(result.isShow());

    int clicks = 0;
    // The new builder brings back the default title and left button and drops the tip. This
    // listener returns nothing, which counts as leave to close.
    result.builder().setRightButton("buy", "coin", "5").setRightClickListener([&] { ++clicks; }).show();
    EXPECT_THAT(screen.texts("CommonActivityShowReward"), ElementsAre("You got", "Try again", "buy", "5"));
    EXPECT_EQ(screen("CommonActivityShowReward-Left").x, pixels(-150));
    EXPECT_EQ(screen("CommonActivityShowReward-Rewards").y, Dim{});
    screen.tap("CommonActivityShowReward-Right");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(result.isShow());
}

TEST_F(RewardPopups, AGrandPrizeAloneShowsOnlyItsCelebration) {
    showResult({{101, true}});
    // The celebration ignores taps until 1700 ms. The tap on its surface comes 20 ms too early,
    // and the button working afterwards shows that it did not close anything.
    rig.run(1680ms);
    EXPECT_FALSE(screen.shows("CommonActivityShowReward"));
    EXPECT_THAT(screen.texts("CommonActivityGrandPrize"),
                ElementsAre("Congratulations!", "reward.diamond_sword", "OK"));
    EXPECT_EQ(screen("CommonActivityGrandPrize-effect3").effect, "g1008_treasure_03.effect");
    EXPECT_FALSE(screen.tap("CommonActivityGrandPrize-sure"));
    screen.tap("CommonActivityGrandPrize");

    rig.run(20ms);
    EXPECT_TRUE(screen.tap("CommonActivityGrandPrize-sure"));
    rig.run(1s);
    EXPECT_FALSE(screen.shows("CommonActivityGrandPrize"));
}

TEST_F(RewardPopups, EachGrandPrizeHoldsTheRestBackUntilItIsClosed) {
    // After the first celebration begins, two cells stand: the bow and the first prize. Closing it
    // lets the second prize in, which stops the row again at three, and 104 follows only after the
    // second closing.
    showResult({{103}, {101, true}, {102, true}, {104}});
    for (const std::size_t shown : {2U, 3U}) {
        rig.run(5s);
        EXPECT_EQ(cellCount(), shown);
        EXPECT_TRUE(screen.tap("CommonActivityGrandPrize"));
    }
    rig.run(1s);
    EXPECT_THAT(screen.rewards(), ElementsAre("bow", "diamond_sword", "diamond_plate", "iron_sword"));
}

TEST_F(RewardPopups, AnInterruptedResultAddsNothingToTheNext) {
    showResult({{101, true}, {103}, {103}});
    // By now the first result waits behind its celebration with two entries left.
    rig.run(2s);
    showResult({{104}, {105}});
    rig.run(100ms);
    // A late tap on the old celebration must not wake the old row. After 160 ms there is exactly
    // one cell, the first of the new result.
    screen.tap("CommonActivityGrandPrize-sure");
    rig.run(60ms);
    EXPECT_EQ(cellCount(), 1);
    rig.run(1s);
    EXPECT_THAT(screen.rewards(), ElementsAre("iron_sword", "golden_apple"));
}

TEST_F(RewardPopups, HidingAllLayoutsLeavesOnlyTheResult) {
    showResult({{101, true}, {103}});
    popups().rewardPreview().builder().show();
    rig.run(1s);
    // The result stays on top through this call, while the celebration and the preview go. Being
    // hidden is not the same as being closed by the player, so the second entry stays held back
    // even after five seconds.
    rig.game().guiManager().hideAllLayout();
    rig.run(5s);
    EXPECT_FALSE(screen.shows("CommonActivityGrandPrize"));
    EXPECT_FALSE(screen.shows("CommonActivityRewardPreview"));
    EXPECT_THAT(screen.rewards(), ElementsAre("diamond_sword"));
    popups().showReward().hide();
    EXPECT_FALSE(screen.shows("CommonActivityShowReward"));
}

TEST_F(RewardPopups, TheTooltipStandsAboveItsCellAndHandsOnTheTapThatClosesIt) {
    announce(sureWin);
    openWindow();
    // Index 3 is the fourth cell. A count is shown only where there is one, so the bow below has
    // no such line.
    screen.tap("MustLotteryItem", 3);
    EXPECT_THAT(screen.texts("CommonActivityRewardFloat"),
                ElementsAre("x2", "reward.golden_apple", "reward.golden_apple.desc"));
    screen.tap("MustLotteryItem", 1);
    EXPECT_THAT(screen.texts("CommonActivityRewardFloat"), ElementsAre("reward.bow", "reward.bow.desc"));
    const Rect cell = screen("MustLotteryItem", 1).GetUnclippedOuterRect();
    const Rect bubble = screen("CommonActivityRewardFloat-Content").GetUnclippedOuterRect();
    // Half of a cell of 120 pixels is 60, so the bubble's lower left corner lies in the middle of
    // the cell.
    EXPECT_DOUBLE_EQ(bubble.left, cell.left + 60);
    EXPECT_DOUBLE_EQ(bubble.bottom, cell.top + 60);
    EXPECT_THAT(echoes(), ElementsAre(_, "MustLotteryClickg9001_105", "MustLotteryClickg9001_103"));

    // The tap closes the tooltip and is passed on at the same point, so whatever lies beneath
    // still gets it.
    windows.touch(screen("CommonActivityRewardFloat").name, GUIEvent::Click, {30, 40});
    EXPECT_FALSE(screen.shows("CommonActivityRewardFloat"));
    EXPECT_THAT(rig.calls("handleTouchClick"), ElementsAre(Call("handleTouchClick(30, 40)")));

    // Closing the window must take the tooltip along, or it would be there again on the next
    // opening.
    screen.tap("MustLotteryItem", 1);
    screen.tap("CommonActivityLayout-Close");
    openWindow();
    EXPECT_FALSE(screen.shows("CommonActivityRewardFloat"));
}

} // namespace
} // namespace gamelayer::client
