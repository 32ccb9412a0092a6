/*
 * Plays the server for the blind box screens: a test feeds the client sale and result messages,
 * taps controls by window name, and reads back texts, images, sent messages and reports. A sale
 * message needs a running game, and map tables are edited before the game that is to read them
 * starts. The cards are redrawn by a refresh as time runs, so a check made before the rig runs
 * sees an earlier state than one made after it.
 */
#include "engine_client/activity/ActivityTest.h"

namespace gamelayer::client {
namespace {

using namespace testing;

/// The map has blind boxes and no activities. Box 1 costs 100 golds, three times a day; box 2 costs 60 diamonds, once
/// a day and five times in all.
class BlindBoxScreens : public ActivityTest {
protected:
    // This one text has three forms: the openings left today, a clock to the next day once today's
    // are used, or "Sold out" when the total is reached.
    static constexpr std::string_view limit = "BlindBoxItem-Time-Or-Times";
    static constexpr std::string_view open = "BlindBoxItem-Open";

    BlindBoxScreens() { remove("CommonActivitySetting.json"); }

    // The counts are openings already made, not openings left. For box 1, with three a day, box(1,
    // 4, 1) leaves 3 - 1 = 2 today.
    static Object box(int id, int openTimes = 0, int dayOpenTimes = 0) {
        return {{"boxId", id}, {"openTimes", openTimes}, {"dayOpenTimes", dayOpenTimes}};
    }
    // Times are in seconds from now. A lastTime of -1 stands for a sale without an end, and
    // dayLastTime runs to the moment when the daily counts begin anew. A second call during a sale
    // replaces its boxes.
    void startSale(const std::vector<Object>& boxes, int lastTime = -1, int dayLastTime = 3600) {
        send("BlindBoxInit", {{"enable", true},
                              {"lastTime", lastTime},
                              {"dayLastTime", dayLastTime},
                              {"blindBoxList", Array(boxes.begin(), boxes.end())}});
    }
    void endSale() { send("BlindBoxInit", {{"enable", false}}); }
    /// Starts a game and a sale, opens the window and waits for its first refresh.
    void openOnBoxes(const std::vector<Object>& boxes, int lastTime = -1, int dayLastTime = 3600) {
        startGame();
        startSale(boxes, lastTime, dayLastTime);
        // A fatal assertion leaves this helper but not the test that called it, so on failure the
        // second below is not run.
        ASSERT_TRUE(screen.tap("BlindBoxMain-Enter-Button"));
        rig.run(1s);
    }
    // The result comes in as a box() with its new counts, and the rewards are added to it. One
    // message therefore updates the card and fills the reward window.
    void answer(Object result, const std::vector<int>& rewardIds) {
        Array results;
        for (const int id : rewardIds) results.push_back(Object{{"rewardId", id}, {"isGrandPrize", false}});
        result["results"] = results;
        send("BlindBoxOpenResult", result);
    }
};

TEST_F(BlindBoxScreens, TheButtonComesWithTheSaleAndOnlyTheWindowsOwnControlsCloseIt) {
    startGame();
    EXPECT_FALSE(screen.shows("BlindBoxMain"));
    startSale({box(1)});
    EXPECT_FALSE(screen.shows("BlindBoxMain-Red-Point"));

    for (const char* control : {"BlindBoxLayout-Close", "BlindBoxLayout-Back-Close"}) {
        screen.tap("BlindBoxMain-Enter-Button");
        rig.game().guiManager().hideAllLayout();
        screen.tap(control);
        EXPECT_FALSE(screen.shows("BlindBoxLayout"));
    }
    // One report for each pass of the loop: the window was entered anew after the first control
    // had closed it.
    EXPECT_THAT(echoes(), ElementsAre("Enterg9001_2", "Enterg9001_2"));
    EXPECT_THAT(rig.calls("SetScale"), IsEmpty());
}

TEST_F(BlindBoxScreens, TheContentKeepsItsProportionsAsFarAsTheScreenAllows) {
    // The layout gives it nine tenths of the screen.
    const std::vector<std::pair<Vector2, Vector2>> screenAndContent{
        {{1280, 720}, {1199, 692}}, {{1280, 346}, {599.5, 346}}, {{1000, 1000}, {1000, 900}}};
    // In the second case the height halves from 692 to 346, and the width follows from 1199 to
    // 599.5. In the third the proportions give way: the width takes all 1000 pixels and the height
    // stays at nine tenths, 900.
    for (const auto& [size, content] : screenAndContent) {
        windows.setScreenSize(size);
        startGame();
        EXPECT_DOUBLE_EQ(windows["BlindBoxLayout-Content"].GetPixelSize().x, content.x);
        EXPECT_DOUBLE_EQ(windows["BlindBoxLayout-Content"].GetPixelSize().y, content.y);
        rig.destroyGame();
    }
}

TEST_F(BlindBoxScreens, EachKnownBoxHasACardInItsColumnWithItsPriceAndCurrency) {
    // Box 9 is not in the tables and gets no card, so three boxes make two cards. They keep the
    // order of the message, which puts box 2 at index 0.
    openOnBoxes({box(2), box(9), box(1, 4, 1)});
    ASSERT_EQ(screen.count("BlindBoxItem"), 2);
    EXPECT_THAT(screen.texts("BlindBoxItem", 0),
                ElementsAre("blind.box.silver", "80-340", "1 left today", "Open", "60"));
    EXPECT_THAT(screen.texts("BlindBoxItem", 1),
                ElementsAre("blind.box.wooden", "20-40", "2 left today", "Open", "100"));
    // 760 is twice the width of 380, so this card stands in the third column although it is the
    // second card. A card's index does not give its column.
    EXPECT_EQ(screen("BlindBoxItem", 1).x, pixels(760));
    EXPECT_EQ(screen("BlindBoxItem", 1).width, pixels(380));
    EXPECT_EQ(screen("BlindBoxItem-Worth-Icon", 0).x, pixels(-32.5));
    EXPECT_EQ(screen("BlindBoxItem-Price-Icon", 0).x, pixels(-14));
    EXPECT_THAT(screen("BlindBoxItem-Price-Icon", 0).image, HasSubstr("diamonds"));
    EXPECT_THAT(screen("BlindBoxItem-Price-Icon", 1).image, EndsWith("gold"));

    // Another sale while the window is open must replace the cards at once and leave none of the
    // old ones behind, hence the equal number of windows.
    const std::size_t windowsWithTwoCards = windows.windowCount();
    startSale({box(3), box(4)});
    EXPECT_EQ(screen("BlindBoxItem-Name", 1).text, "blind.box.winter");
    EXPECT_EQ(windows.windowCount(), windowsWithTwoCards);
}

TEST_F(BlindBoxScreens, TheTimeShowsInDaysThenAsAClockAndNotAtAllWithoutAnEnd) {
    openOnBoxes({}, -1);
    EXPECT_EQ(screen("BlindBoxLayout-Time").text, "");
    // 90,000 seconds are a day and an hour, of which only the day is shown. With less than a day
    // left, 3600 seconds show as a clock.
    for (const auto& [seconds, text] : {std::pair{90'000, "1 d left"}, {3600, "01:00:00"}}) {
        startSale({}, seconds);
        rig.run(1s);
        EXPECT_EQ(screen("BlindBoxLayout-Time").text, text);
    }
}

TEST_F(BlindBoxScreens, ANewDayOpensTheCardsThatAreNotUsedUp) {
    // Both boxes were opened today, but box 2 has 1 of its 5 openings behind it and box 3 has used
    // up its total. Only the first of them can come back with the new day.
    openOnBoxes({box(2, 1, 1), box(3, 5, 1)}, -1, 3);
    EXPECT_EQ(screen(limit, 0).text, "00:00:03");
    EXPECT_FALSE(screen(open, 0).enabled || screen("BlindBoxItem-Price-Icon", 0).enabled);

    // Four seconds pass the end of the three-second day. No message is sent here, so the client
    // has to reset the daily count by itself.
    rig.run(4s);
    EXPECT_EQ(screen(limit, 0).text, "1 left today");
    EXPECT_TRUE(screen(open, 0).enabled && screen("BlindBoxItem-Price-Icon", 0).enabled);
    EXPECT_EQ(screen(limit, 1).text, "Sold out");
    EXPECT_FALSE(screen(open, 1).enabled);
}

TEST_F(BlindBoxScreens, ATapIsSentOnlyWithinTheLimitsAndWithTheMoney) {
    // Before the first refresh every button is still enabled.
    startGame();
    // openOnBoxes would run a second and so refresh the cards. Box 3 is used up for today and box
    // 4 in all, and their taps must be stopped by the check behind the button.
    startSale({box(1), box(2), box(3, 1, 1), box(4, 5, 0)});
    screen.tap("BlindBoxMain-Enter-Button");
    ASSERT_TRUE(screen.tap(open, 2) && screen.tap(open, 3));
    // The one report is that of entering the window, so the two refused taps were not reported.
    EXPECT_THAT(echoes(), SizeIs(1));

    // Exactly the price of box 2. Both taps are sent, since the client neither takes the money nor
    // counts the opening before a result arrives.
    setDiamonds(60);
    screen.tap(open, 1);
    screen.tap(open, 1);
    EXPECT_FALSE(screen.shows("CustomDialog"));
    screen.tap(open, 0);
    EXPECT_TRUE(screen.shows("CustomDialog")) << "he has no golds";
    EXPECT_THAT(rig.sent("BlindBoxOpen"), ElementsAre(R"({"boxId":2})", R"({"boxId":2})"));
    // The tap that failed for lack of golds is still reported, though no message went to the
    // server for it.
    EXPECT_EQ(echoes().back(), "8BlindBoxClickg9001_1");
}

TEST_F(BlindBoxScreens, AResultShowsItsWorthAndChangesItsOwnCardAtOnce) {
    openOnBoxes({box(1), box(2)});
    // Neither a result for a box that is not on sale nor an empty one may open the reward window.
    answer(box(9, 1, 1), {103});
    send("BlindBoxOpenResult", {});
    EXPECT_FALSE(screen.shows("CommonActivityShowReward"));

    // Reward 999 is unknown and left out, while the repeated 107 stays as two arrows.
    answer(box(2, 1, 1), {103, 999, 107, 107});
    // No time has passed since the answer, so the cards change without waiting for a refresh. The
    // clock is the default 3600 seconds less the one that openOnBoxes ran.
    EXPECT_EQ(screen(limit, 0).text, "3 left today");
    EXPECT_EQ(screen(limit, 1).text, "00:59:59");
    rig.run(1s);
    EXPECT_THAT(screen.rewards(), ElementsAre("bow", "arrow", "arrow"));
    EXPECT_EQ(screen("CommonActivityShowReward-Bottom-Tip").text, "Worth 120: luckier than 60% of players");
    EXPECT_FALSE(screen.shows("CommonActivityShowReward-Left"));
    EXPECT_EQ(screen("CommonActivityShowReward-Right-Text").text, "OK");

    answer(box(1, 1, 1), {111});
    // The percentage is not fixed for this reward, so only its form is checked: at most two digits
    // before the point and two after it.
    EXPECT_THAT(screen("CommonActivityShowReward-Bottom-Tip").text,
                MatchesRegex(R"(Worth -1: luckier than [0-9]{1,2}(\.[0-9]{1,2})?% of players)"));
}

TEST_F(BlindBoxScreens, TheRewardListRevealsItsCellsOneByOneUntilItIsClosed) {
    // The rows stand in reverse to show that the list is sorted by id. Group 99 does not exist, so
    // its 7 draws are not counted and the sum is 1 + 2 = 3. A hint with a translation is
    // translated, and "supplies" appears as it is.
    write("BlindBoxRewardList.csv",
          "-\n-\nid\tblindBoxId\tgroupId\tlotteryCount\thint\n"
          "3\t2\t3\t2\tsupplies\n2\t2\t99\t7\tnothing\n1\t2\t7\t1\tgui.sure\n");
    openOnBoxes({box(1), box(2)});
    const std::size_t windowsBefore = windows.windowCount();

    screen.tap("BlindBoxItem-Question", 1);
    EXPECT_THAT(screen.texts("BlindBoxRewardList"), ElementsAre("Each box gives 3 of these", "Yes", "supplies"));
    rig.run(120ms);
    EXPECT_EQ(screen.count("CommonActivityRewardItem"), 3);
    // Closing at this moment interrupts the reveal, with three of six cells made. The second that
    // follows would show any cell still added to the closed list.
    screen.tap("BlindBoxRewardList-Close");
    rig.run(1s);
    EXPECT_EQ(windows.windowCount(), windowsBefore);

    screen.tap("BlindBoxItem-Show", 1);
    rig.run(260ms);
    EXPECT_THAT(screen.rewards(), ElementsAre("diamond_sword", "bow", "iron_sword", "arrow", "bread", "snowball"));
    EXPECT_EQ(screen("CommonActivityRewardItem", 5).x, pixels(160));
    EXPECT_EQ(screen("CommonActivityRewardItem", 5).width, pixels(68));
    EXPECT_THAT(screen("CommonActivityRewardItem-Effect-Mask").image, EndsWith("img_9_mask_chrismas"));

    screen.tap("CommonActivityRewardItem", 1);
    EXPECT_EQ(screen("CommonActivityRewardFloat-Name").text, "reward.bow");
    EXPECT_EQ(echoes().back(), "11BlindBoxViewg9001_2_103");

    screen.tap("BlindBoxRewardList-Back-Close");
    // The table has no rows for box 1, so its list opens with a sum of 0 and no groups.
    screen.tap("BlindBoxItem-Show", 0);
    EXPECT_THAT(screen.texts("BlindBoxRewardList"), ElementsAre("Each box gives 0 of these"));
}

TEST_F(BlindBoxScreens, TheEndOfTheSaleClosesEverythingAndTellsWhoeverWasLooking) {
    openOnBoxes({box(2)});
    screen.tap("BlindBoxLayout-Help");
    EXPECT_EQ(screen("CommonActivityTextDialog-Title").text, "How blind boxes work");
    // The help text and the reward list are now both open over the box window, and the end of the
    // sale has to close all of them.
    screen.tap("BlindBoxItem-Show");

    endSale();
    rig.run(1s);
    for (const char* name : {"BlindBoxMain", "BlindBoxLayout", "BlindBoxRewardList", "CommonActivityTextDialog"}) {
        EXPECT_FALSE(screen.shows(name)) << name;
    }
    EXPECT_EQ(windows["BlindBoxLayout-Boxs"].GetChildCount(), 0);
    EXPECT_THAT(screen.texts("CommonActivityRewardPreview"), IsSupersetOf({"Notice", "This event has ended"}));
}

TEST_F(BlindBoxScreens, ASaleThatEndsBeforeTheFirstFrameNeverOpensItsQueuedWindow) {
    // With this rule the window opens by itself when a sale starts, without a tap on the button.
    edit("BlindBoxSetting.json", "\"ShowRule\": 0", "\"ShowRule\": 2");
    startGame();
    startSale({box(1)});
    // No frame has run since the sale began, so the window is still waiting to be opened. The
    // player saw nothing, and so gets no notice either.
    endSale();
    rig.run(1s);
    EXPECT_FALSE(screen.shows("BlindBoxLayout") || screen.shows("CommonActivityRewardPreview"));
    rig.destroyGame();

    startGame();
    // An end without a sale before it must not keep the next sale from opening its window.
    endSale();
    startSale({box(1)});
    rig.runFrames();
    EXPECT_TRUE(screen.shows("BlindBoxLayout"));
}

TEST_F(BlindBoxScreens, AMissingLayoutFileCostsOnlyWhatItWouldShow) {
    // Nothing in the loop puts a layout back. The box window itself goes last, so that the earlier
    // passes can still open it.
    for (const char* part : {"RewardGroup", "RewardList", "Item", "Layout"}) {
        windows.removeLayout(fmt::format("BlindBox{}.json", part));
        openOnBoxes({box(2)});
        if (screen.shows("BlindBoxItem")) screen.tap("BlindBoxItem-Show");
        answer(box(2, 1, 1), {103});
        rig.run(1s);
        // The result depends on the box window alone: without cards or a reward list it is still
        // shown.
        EXPECT_EQ(screen.shows("CommonActivityShowReward"), windows.exists("BlindBoxLayout")) << part;
        endSale();
        rig.destroyGame();
    }
}

} // namespace
} // namespace gamelayer::client
