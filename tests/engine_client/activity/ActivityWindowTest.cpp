/*
 * Plays the server and the player against the activity window: its tabs, red points, countdown,
 * main reward and chests. A test edits the map's tables or layouts first, then starts a game,
 * announces activities, taps widgets by name and reads back what is shown, sent or echoed in the
 * chat. Edits have to come before the start, and frames or seconds must pass before anything that
 * is refreshed over time can be checked. Activity 1 is the sure-win one and activity 2 the lucky
 * one, whose panel some tests swap for the generic one.
 */
#include "engine_client/activity/ActivityTest.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

// Adds to the activity fixture only what several of these tests need: a switch to the generic
// panel and a look at the entry button's red point, which is apart from the red points on the
// tabs.
class ActivityWindow : public ActivityTest {
protected:
    /// Makes activity 2 one with the generic panel.
    void makeGeneric() const { edit("CommonActivity.csv", "\n2\t2\t", "\n2\t7\t"); }
    bool entryHasRedPoint() const { return screen.shows("CommonActivityMain-Red-Point"); }
};

TEST_F(ActivityWindow, TheFirstTabIsSelectedAndATapSelectsAnother) {
    startGame();
    announce(sureWin);
    announce(lucky);
    EXPECT_FALSE(screen.shows("CommonActivityLayout"));
    openWindow();
    EXPECT_EQ(screen("CommonActivityLayout-Lumet-Value").text, "10000");
    EXPECT_TRUE(screen.shows("MustLotteryPanel"));
    EXPECT_FALSE(screen.shows("LuckyTurntablePanel"));

    // A tap on the tab that is already selected is not taken, and it leaves no report either: the
    // echoes below hold one line for opening the window on 1 and one for the change to 2.
    EXPECT_FALSE(screen.tap("CommonActivityTab-Click", 0));
    EXPECT_TRUE(screen.tap("CommonActivityTab-Click", 1));
    EXPECT_TRUE(screen.shows("LuckyTurntablePanel"));
    EXPECT_FALSE(screen.shows("MustLotteryPanel"));
    EXPECT_THAT(echoes(), ElementsAre("Enterg9001_1", "LotteryTypeg9001_2"));

    screen.tap("CommonActivityLayout-Lumet-Icon");
    EXPECT_THAT(rig.calls("onRecharge"), ElementsAre(Call("onRecharge(1)")));
    // Called without an argument this must leave the activity window open, or the close button on
    // the next line could not be tapped.
    rig.game().guiManager().hideAllLayout();
    EXPECT_TRUE(screen.tap("CommonActivityLayout-Back-Close"));
    EXPECT_FALSE(screen.shows("CommonActivityLayout"));
}

TEST_F(ActivityWindow, TheContentKeepsItsProportionsWithinTheScreen) {
    // At a height of 720 a screen 1000 wide is filled completely, while one 1500 wide gets content
    // of only 1124. Each size has its own game, started after the size is set.
    for (const auto& [screenWidth, contentWidth] : {std::pair{1000.0, 1000.0}, {1500.0, 1124.0}}) {
        windows.setScreenSize({screenWidth, 720});
        startGame();
        EXPECT_DOUBLE_EQ(windows["CommonActivityLayout-Content"].GetPixelSize().x, contentWidth);
        rig.destroyGame();
    }
}

TEST_F(ActivityWindow, OnlyTheEndOfTheSelectedActivityIsAnnounced) {
    openOn(sureWin);
    // Counted with one activity open. Adding and ending a second one must come back to this
    // number, which proves that its tab and panel are destroyed and not merely hidden.
    const std::size_t windowCount = windows.windowCount();
    announce(lucky);
    endActivity(lucky);
    EXPECT_FALSE(screen.shows("CommonActivityRewardPreview"));
    EXPECT_EQ(windows.windowCount(), windowCount);

    announce(lucky);
    // The help dialog is opened from the panel that is about to go. It outlives that panel,
    // together with the notice, and closes only once the last activity has ended.
    screen.tap("MustLotteryPanel-Help");
    endActivity(sureWin);
    EXPECT_TRUE(screen.shows("LuckyTurntablePanel"));
    EXPECT_THAT(screen.texts("CommonActivityRewardPreview"), ElementsAre("Notice", "This event has ended", "OK"));
    EXPECT_THAT(screen.texts("CommonActivityTextDialog"), ElementsAre("Sure win", StartsWith("Remove two")));

    endActivity(lucky);
    for (const char* name : {"CommonActivityMain", "CommonActivityLayout", "CommonActivityTextDialog"}) {
        EXPECT_FALSE(screen.shows(name)) << name;
    }
}

TEST_F(ActivityWindow, AnActivityThatEndsBeforeTheFirstFrameNeverOpensTheWindow) {
    // The fixture has already turned the rule from 1 to 0, so 0 is the text to look for here. A
    // text that is not found makes the replacement throw.
    edit("CommonActivitySetting.json", "\"ShowRule\": 0", "\"ShowRule\": 2");
    startGame();
    announce(sureWin);
    endActivity(sureWin);
    // Gives an opening that might still be pending the time to happen. The notice about the end
    // appears although the window was never open.
    rig.run(1s);
    EXPECT_TRUE(screen.shows("CommonActivityRewardPreview"));
    EXPECT_FALSE(screen.shows("CommonActivityLayout"));
}

TEST_F(ActivityWindow, MissingLayoutsLeaveTheRestWorking) {
    for (const char* file : {"MustLotteryPanel.json", "CommonActivityChestGroup.json", "CommonActivityRewardFloat.json",
                             "CommonActivityRewardPreview.json", "CommonActivityShowReward.json"}) {
        windows.removeLayout(file);
    }
    openOn(lucky);
    // A repeated announcement adds no second tab, so the sure-win activity announced next is at
    // index 1.
    announce(lucky);
    announce(sureWin);
    // The draw has a reward to show while the layouts for showing rewards are gone.
    rig.receive("LuckyLotteryResult", R"({"type": 1, "results": [{"rewardId": 103}]})");
    screen.tap("CommonActivityTab-Click", 1);
    EXPECT_THAT(screen.texts("CommonActivityLayout-Panels"), IsEmpty());
    endActivity(sureWin);
    EXPECT_TRUE(screen.shows("LuckyTurntablePanel"));
}

TEST_F(ActivityWindow, ARedPointStaysUntilItsTabIsSelected) {
    // Two draws are enough to make a chest of activity 1 ready, but its tab is the selected one in
    // an open window, so nothing lights up.
    openOn(sureWin, {{"lotteryTimes", 2}});
    rig.runFrames(2);
    EXPECT_FALSE(entryHasRedPoint()) << "the player is looking at the chest";

    announce(lucky, {{"lotteryTimes", 5}});
    rig.runFrames(2);
    EXPECT_EQ(screen.count("CommonActivityTab-Red-Point"), 1);
    EXPECT_TRUE(entryHasRedPoint());
    // With the draws back at 0 no chest is ready any more, and still the point must stay: it goes
    // out by a look at the tab, not by a change in the data.
    send("CommonActivityRefreshChest", {{"activityId", lucky}, {"lotteryTimes", 0}, {"getChest", ""}});
    rig.runFrames(2);
    EXPECT_TRUE(entryHasRedPoint());

    screen.tap("CommonActivityTab-Click", 1);
    rig.runFrames();
    EXPECT_EQ(screen.count("CommonActivityTab-Red-Point"), 0);
    EXPECT_FALSE(entryHasRedPoint());
}

TEST_F(ActivityWindow, AClosedWindowLightsEvenItsSelectedTabUntilThatGoes) {
    startGame();
    announce(sureWin, {{"lotteryTimes", 2}});
    // Five draws reach only chest 3, which is listed as opened, so this activity lights nothing by
    // itself. The point seen next is due to activity 1 and goes with it.
    announce(lucky, {{"lotteryTimes", 5}, {"getChest", "0,3"}});
    rig.runFrames(2);
    EXPECT_TRUE(entryHasRedPoint());
    endActivity(sureWin);
    rig.runFrames();
    EXPECT_FALSE(entryHasRedPoint());
}

TEST_F(ActivityWindow, ThePanelCountsItsTimeDownInDaysAndThenAsAClock) {
    const struct {
        int lastTime;
        std::string afterOne, afterTwo;
    } cases[] = {{86401, "1 d left", "23:59:59"}, {1, "00:00:00", "00:00:00"}, {-1, "", ""}};
    // From 86401, one second leaves 86400, exactly a day, and the next leaves 86399, shown as
    // 23:59:59. From 1 the clock reaches zero and stays there instead of going negative. An
    // activity without end, -1, shows no time at all.
    for (const auto& [lastTime, afterOne, afterTwo] : cases) {
        openOn(sureWin, {{"lastTime", lastTime}});
        EXPECT_EQ(screen("MustLotteryPanel-Time").text, "");
        rig.run(1s);
        EXPECT_EQ(screen("MustLotteryPanel-Time").text, afterOne);
        rig.run(1s);
        EXPECT_EQ(screen("MustLotteryPanel-Time").text, afterTwo);
        rig.destroyGame();
    }
}

TEST_F(ActivityWindow, TheMainRewardCanBeAModelThatADragTurns) {
    makeGeneric();
    edit("CommonActivity.csv", "\t3#3\t", "\t3\t");
    openOn(lucky);
    EXPECT_THAT(screen.texts("CommonActivityPanel"),
                IsSupersetOf({"activity.lucky.title", "activity.lucky.desc", "reward.diamond_plate", "400"}));
    EXPECT_EQ(screen("CommonActivityPanel-Price-Icon").x, (Dim{-0.3, -15}));
    EXPECT_FALSE(screen.shows("CommonActivityPanel-Image"));

    const auto& actor = screen("CommonActivityPanel-Actor");
    EXPECT_EQ(actor.y, (Dim{0.15, 10}));
    EXPECT_EQ(actor.width, pixels(240));
    EXPECT_THAT(rig.calls("SetActor1"), ElementsAre(Property(&standin::TraceEntry::text, HasSubstr("idle"))));
    EXPECT_THAT(numbers("SetRotateY", 1), ElementsAre(-20));
    ASSERT_THAT(rig.calls("UseBodyPart"), SizeIs(1));
    EXPECT_EQ(rig.calls("UseBodyPart")[0][1].text(), "clothes_tops");

    // The touches land on the slide block, not on the actor's own window, and each must be passed
    // on exactly once.
    for (const auto event : {GUIEvent::TouchDown, GUIEvent::TouchMove}) {
        windows.touch(screen("CommonActivityPanel-Actor-Slide-Block").name, event, {5, 6});
    }
    EXPECT_THAT(rig.calls("TouchDown"), SizeIs(1));
    EXPECT_THAT(rig.calls("TouchMove"), SizeIs(1));
}

TEST_F(ActivityWindow, AShortActorNameMeansAPictureAndMinusOneNoPrice) {
    makeGeneric();
    // The new actor name has seven characters where "knight.actor" has twelve, so a picture is
    // shown in place of a model. The ten characters put in the image column give the box no image.
    edit("CommonActivity.csv", "set:common_activity.json image:frame\tknight.actor", "0123456789\t7.actor");
    edit("CommonActivity.csv", "lucky\t102", "lucky\t111");
    // The picture's size has to be known to the image sets: 500 by 400 is shown as 250 by 200,
    // with the proportions kept.
    windows.imageSets().addImage("common_activity_reward.json", "diamond_plate", {500, 400});
    openOn(lucky);
    EXPECT_THAT(rig.calls("SetActor1"), IsEmpty());
    EXPECT_EQ(screen("CommonActivityPanel-Image").GetPixelSize(), (Vector2{250, 200}));
    EXPECT_EQ(screen("CommonActivityPanel-Image-Box").image, "");
    EXPECT_EQ(screen("CommonActivityPanel-Price").text, "");
    EXPECT_EQ(screen("CommonActivityPanel-Price-Icon").image, "");
}

TEST_F(ActivityWindow, AChestIsPreviewedOrOpenedAsItsStateSays) {
    // The empty part before the comma is ignored and chest 3 counts as opened. The chests need 5,
    // 20 and 50 draws, so 20 draws make the second ready and leave the third locked.
    openOn(lucky, {{"lotteryTimes", 20}, {"getChest", ",3"}});
    EXPECT_THAT(screen.chests(), ElementsAre("chest_open", "chest_ready", "chest_locked"));
    EXPECT_THAT(screen.texts("CommonActivityChestGroup"),
                ElementsAre("Chests", "Draws: ▢FFFFED7C20", "Draws: 5", "Draws: 20", "Draws: 50"));
    EXPECT_EQ(screen("CommonActivityChestGroup").height, pixels(3 * 92 + 78));
    EXPECT_EQ(screen.count("CommonActivityChest-Light"), 1);

    screen.tap("CommonActivityChest", 0);
    EXPECT_THAT(screen.texts("CommonActivityRewardPreview"),
                ElementsAre("Received", "You have opened this chest", "x16", "x8", "OK"));
    // The locked chest only previews its reward and says how many draws remain: 50 - 20 = 30.
    screen.tap("CommonActivityChest", 2);
    EXPECT_THAT(screen.texts("CommonActivityRewardPreview"),
                ElementsAre("Rewards", "You have drawn 20 times; 30 more to open it", "x5", "OK"));
    screen.tap("CommonActivityRewardPreview-Close");
    // Only the ready chest sends a request. All three taps are reported, in the order of tapping:
    // 3, 5, 4.
    screen.tap("CommonActivityChest", 1);
    EXPECT_THAT(rig.sent("CommonActivityOpenChest"), ElementsAre(R"({"activityId":2,"chestId":4})"));
    EXPECT_THAT(echoes(), ElementsAre(_, "6RewardsClickg9001_2_3", "6RewardsClickg9001_2_5", "6RewardsClickg9001_2_4"));

    // Both messages are for the activity that is not shown. Its chests must not be mixed up with
    // those on the screen, even though the chest id is the same.
    send("CommonActivityOpenChestResult", {{"activityId", sureWin}, {"chestId", 4}});
    send("CommonActivityRefreshChest", {{"activityId", sureWin}, {"lotteryTimes", 0}, {"getChest", ""}});
    EXPECT_THAT(screen.chests(), ElementsAre("chest_open", "chest_ready", "chest_locked"));

    // The chest changes to open on the server's answer, not on the tap, and the second that
    // follows lets the rewards appear.
    send("CommonActivityOpenChestResult", {{"activityId", lucky}, {"chestId", 4}});
    rig.run(1s);
    EXPECT_THAT(screen.chests(), ElementsAre("chest_open", "chest_open", "chest_locked"));
    EXPECT_THAT(screen.rewards(), ElementsAre("golden_apple", "ender_pearl"));
    EXPECT_FALSE(screen.shows("CommonActivityShowReward-Left"));

    // A refresh replaces the state as a whole: with no draws and an empty list even the opened
    // chests are locked again.
    send("CommonActivityRefreshChest", {{"activityId", lucky}, {"lotteryTimes", 0}, {"getChest", ""}});
    EXPECT_THAT(screen.chests(), Each("chest_locked"));
}

} // namespace
} // namespace gamelayer::client
