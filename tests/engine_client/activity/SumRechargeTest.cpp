/*
 * Drives the sum recharge windows through a simulated client: server messages and taps go in, and
 * the window tree, the preferences and the messages sent back are checked. ShowSumRecharge picks
 * the tier, SumRechargeLumet sets the total, and SumRechargeResult brings up the result window.
 * Tables, layouts and the plug-in hook have to be in place before the game starts, because the
 * windows are first built from them then. A test that changes them midway destroys the game and
 * starts another.
 */
#include "engine_base/util/StringUtil.h"
#include "engine_client/activity/ActivityTest.h"
#include "engine_client/activity/recharge/SumRecharge.h"
#include "engine_client/activity/recharge/UISumRechargeLayout.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/listener/BaseListener.h"

namespace gamelayer::client {
namespace {

using namespace testing;

// openOnTier starts a game itself, so a test makes its edits before calling it, and destroys the
// game before calling it again, as the grid cases do.
class SumRechargeScreens : public ActivityTest {
protected:
    // These names follow the shipped layouts. A tier with layouts of its own has other window
    // names, so the Winter test spells them out.
    static constexpr std::string_view grid = "SumRechargeLayout-Reward-List";
    static constexpr std::string_view button = "SumRechargeLayout-Recharge";

    /// Starts a game, and opens the window on the tier with its cells made.
    void openOnTier(const std::string& id, std::string_view total = "0") {
        startGame();
        rig.receive("ShowSumRecharge", "Id=" + id);
        rig.receive("SumRechargeLumet", total);
        // The icon can be tapped only after the message has shown the main window, which is hidden
        // at the start.
        ASSERT_TRUE(screen.tap("SumRechargeMain-Icon"));
        // The cells come a little after the window is set up, so the clock has to run before a
        // test looks at the grid.
        rig.run(100ms);
    }

    /// Gives the first tier that many rewards.
    void setRewardCount(int count) const {
        std::string table = "-\nId\tSumRechargeId\tSortWeight\n";
        // The id doubles as the sort weight, so no two rewards tie. A count of 2 gives the rows 1,
        // 1, 1 and 2, 1, 2, both for tier 1.
        for (int id = 1; id <= count; ++id) table += fmt::format("{0}\t1\t{0}\n", id);
        write("SumRechargeReward.csv", table);
    }

    /// Makes one of the shipped layouts available as "Winter...".
    void addWinterLayout(const std::string& part) {
        const std::string shipped = readFile(standin::assetPath("layouts/SumRecharge" + part + ".json")).value();
        // The replacement also renames the windows inside the layout: SumRechargeMain-Icon becomes
        // WinterMain-Icon, so children keep the prefix of their window.
        windows.addLayout("Winter" + part + ".json", StringUtil::replaceAll(shipped, "SumRecharge", "Winter"));
    }

    // A stored value other than 1 counts as not enabled.
    bool isEnabled() { return rig.host().prefs().getIntPrefs("EnableSumRecharge") == 1; }
};

TEST_F(SumRechargeScreens, ExistOnlyWithBothTablesAndATierForThePlayersSex) {
    for (const char* row : {"\n1\t0\t", "\n2\t0\t", "\n3\t0\t"}) {
        // Position 3 is the digit after the first tab, since the line break, the id and the tab
        // take 0 to 2. The row of tier 1 changes from 1, 0 to 1, 2, which puts the tier out of
        // this player's reach.
        edit("SumRecharge.csv", row, std::string{row}.replace(3, 1, "2"));
    }
    startGame();
    EXPECT_FALSE(windows.exists("SumRechargeMain") || isEnabled());
    rig.destroyGame();

    // Tier 2 now fits the player, so only the missing reward table can still keep the windows
    // away.
    edit("SumRecharge.csv", "\n2\t2\t", "\n2\t1\t");
    remove("SumRechargeReward.csv");
    startGame();
    EXPECT_FALSE(windows.exists("SumRechargeMain") || isEnabled());
    rig.destroyGame();

    // The one reward belongs to tier 1, while only tier 2 fits the player. The windows are made
    // all the same, with the threshold of 300 from tier 2.
    setRewardCount(1);
    startGame();
    EXPECT_TRUE(isEnabled());
    EXPECT_EQ(windows["SumRechargeMain"].parent(), &windows[rig.game().guiManager().getMainControl()->GetName()]);
    EXPECT_EQ(windows["SumRechargeLayout-Recharge-Value"].text, "0/300");
    // The windows exist from the start but stay hidden until a message or a tap shows them.
    for (const char* name : {"SumRechargeMain", "SumRechargeLayout", "SumRechargeResult"}) {
        EXPECT_FALSE(windows.isShown(name)) << name;
    }
}

TEST_F(SumRechargeScreens, TheButtonLeadsToTheRechargePageUntilTheTotalReachesTheThreshold) {
    openOnTier("1", "24");
    EXPECT_THAT(screen.texts("SumRechargeLayout"),
                IsSupersetOf({"sum.recharge.title.1", "sum.recharge.hint", "24/60", "Top up"}));
    EXPECT_DOUBLE_EQ(screen("SumRechargeLayout-Recharge-Progress").progress, 0.4);
    EXPECT_THAT(screen(button).pushedImage, EndsWith("button_recharge"));
    screen.tap(button);
    EXPECT_THAT(numbers("onRecharge", 0), ElementsAre(1));
    EXPECT_THAT(rig.sent("SumRechargeReceive"), IsEmpty());

    // 90 of 60 gives 1.5, so the progress is not cut off at 1. The word that follows is not a
    // number and leaves the total as it was.
    rig.receive("SumRechargeLumet", "90");
    rig.receive("SumRechargeLumet", "plenty");
    EXPECT_DOUBLE_EQ(screen("SumRechargeLayout-Recharge-Progress").progress, 1.5);
    // Reaching the threshold exactly is enough for a claim.
    rig.receive("SumRechargeLumet", "60");
    EXPECT_EQ(screen(button).text, "Claim");
    EXPECT_THAT(screen(button).normalImage, EndsWith("button_receive"));
    screen.tap(button);
    EXPECT_THAT(rig.sent("SumRechargeReceive"), ElementsAre(""));
    // Sending the claim closes the window at once, before a result has come.
    EXPECT_FALSE(screen.shows("SumRechargeLayout"));
    EXPECT_TRUE(rig.game().sumRecharge()->getWindow()->taskFinished);
}

TEST_F(SumRechargeScreens, AThresholdOfZeroShowsAFullBar) {
    // Total and threshold are both 0 here, where a plain division would give no usable number.
    edit("SumRecharge.csv", "\n1\t0\t60", "\n1\t0\t0");
    openOnTier("1");
    EXPECT_EQ(screen("SumRechargeLayout-Recharge-Progress").progress, 1);
    EXPECT_EQ(screen(button).text, "Claim");
}

TEST_F(SumRechargeScreens, OnlyAPlugInHoldsAClaimBackForLackOfRoom) {
    // This is a reference into the host's data, so the assignment further down reaches the running
    // game.
    int& emptyStacks = rig.host().game().belongings->inventory.emptyStacks;
    emptyStacks = 2;
    openOnTier("1", "60");
    // Two free stacks are too few for this tier, as the next steps show, yet the claim is sent
    // while no callback is registered.
    screen.tap(button);
    EXPECT_THAT(rig.sent("SumRechargeReceive"), SizeIs(1));

    rig.game().gameEvents().InventoryNotEnoughEvent.registerCallBack([] { return false; });
    // The first claim closed the window, so it has to be opened again. A claim that is held back
    // leaves it open, which is why the last tap needs no new opening.
    screen.tap("SumRechargeMain-Icon");
    screen.tap(button);
    EXPECT_THAT(rig.sent("SumRechargeReceive"), SizeIs(1));

    emptyStacks = 3;
    screen.tap(button);
    EXPECT_THAT(rig.sent("SumRechargeReceive"), SizeIs(2));
}

// The columns are the whole cells that fit across 500, at least 1 and at most the number of
// rewards. The width left over is shared among the gaps, and the height is split among the rows.
// For 8 cells of 80 that is 6 columns, a gap of (500 - 480) / 5 = 4, and 2 rows of 120. A cell of
// 600 does not fit, but still gets one column and no gap.
TEST_F(SumRechargeScreens, CellsAreSpreadOverTheGrid) {
    struct Case {
        int rewards;
        double cellWidth;
        int columns;
        double space, cellHeight;
    };
    // The grid measures 500 by 240.
    for (const Case& expected : std::vector<Case>{{8, 80, 6, 4, 120},
                                                  {3, 80, 3, 130, 240},
                                                  {1, 80, 1, 0, 240},
                                                  {2, 600, 1, 0, 120},
                                                  {3, 200, 2, 100, 120}}) {
        SCOPED_TRACE(fmt::format("{} cells of {}", expected.rewards, expected.cellWidth));
        setRewardCount(expected.rewards);
        // The width must be known before the cells are made, so a plug-in sets it as soon as the
        // game is ready.
        plugin = [&](ClientGame& game) {
            game.baseListener().registerCallBack<host::client::GameReadyEvent>(
                [&] { game.sumRecharge()->getWindow()->setRewardWidth(expected.cellWidth); });
        };
        openOnTier("1");
        EXPECT_EQ(screen(grid).GetChildCount(), expected.rewards);
        EXPECT_EQ(screen(grid).rowSize, expected.columns);
        EXPECT_EQ(screen(grid).horizontalInterval, expected.space);
        // The gap worked out from the width is used between the rows as well.
        EXPECT_EQ(screen(grid).verticalInterval, expected.space);
        EXPECT_FALSE(screen(grid).clipChild);
        EXPECT_EQ(screen("SumRechargeReward").width, pixels(expected.cellWidth));
        EXPECT_EQ(screen("SumRechargeReward").height, pixels(expected.cellHeight));
        rig.destroyGame();
    }
}

TEST_F(SumRechargeScreens, ACellShowsItsRewardAndHandsATapToThePlugIn) {
    // The second row has the larger sort weight and so becomes copy 0. The first row has only
    // marks for its pictures: its icon is drawn from reward id 35 and meta 14, and its background
    // stays empty.
    write("SumRechargeReward.csv",
          "-\nId\tSumRechargeId\tRewardId\tCount\tMeta\tSortWeight\tIcon\tBackground\tEffect\tNameLang\tOffsetX\tOffset"
          "Y\n"
          "1\t1\t35\t16\t14\t1\t##\t#\tglow\twool\t#\t#\n"
          "2\t1\t311\t1\t0\t5\tart\tsky\tshine\tgui.sure\t0.25\t-0.5\n");
    openOnTier("1");
    // The key gui.sure has a translation, while wool has none and is shown as written.
    EXPECT_THAT(screen.texts(grid), ElementsAre("x1", "Yes", "x16", "wool"));
    EXPECT_EQ(screen("SumRechargeReward-Icon", 0).image, "art");
    EXPECT_EQ(screen("SumRechargeReward-Icon-Bg", 0).image, "sky");
    EXPECT_EQ(screen("SumRechargeReward-Effect", 0).effect, "shine");
    EXPECT_EQ(screen("SumRechargeReward-Name", 0).x, (Dim{0.25, 0}));
    // The offset from the table sets the relative part, and the 84 pixels remain beside it.
    EXPECT_EQ(screen("SumRechargeReward-Name", 0).y, (Dim{-0.5, 84}));
    EXPECT_EQ(screen("SumRechargeReward-Icon", 0).x, pixels(8)) << "only the root's own children move";
    EXPECT_EQ(screen("SumRechargeReward-Icon", 1).itemIcon, (std::pair{35, 14}));
    EXPECT_EQ(screen("SumRechargeReward-Icon-Bg", 1).image, "");

    std::string tapped;
    rig.game().gameEvents().SumRechargeShowItemDetailEvent.registerCallBack(
        [&](const SumRechargeReward& reward) { tapped = reward.NameLang; });
    screen.tap("SumRechargeReward-Icon", 1);
    EXPECT_EQ(tapped, "wool");
}

TEST_F(SumRechargeScreens, CellsAreMadeOnceForTheLatestTierUnlessAPlugInObjects) {
    // The window was prepared for tier 1 in the same instant.
    openOnTier("2");
    EXPECT_THAT(screen.texts(grid), ElementsAre("x1", "reward.bow", "x32", "reward.arrow"));

    // Showing the same tier again must leave these very copies in place.
    const auto cells = windows.shownCopies("SumRechargeReward");
    rig.receive("ShowSumRecharge", "Id=2");
    rig.run(1s);
    EXPECT_EQ(windows.shownCopies("SumRechargeReward"), cells);

    rig.game().gameEvents().SumRechargeCreateItemsEvent.registerCallBack([] { return false; });
    // The cells of tier 2 are cleared even though the plug-in stops those of tier 3 from being
    // made.
    rig.receive("ShowSumRecharge", "Id=3");
    rig.run(1s);
    EXPECT_EQ(screen(grid).GetChildCount(), 0);
}

TEST_F(SumRechargeScreens, ANewTierChangesEveryPictureAndKeepsTheTotal) {
    // Ids are handled as text, so a tier may be called gold. Its pictures still end in 3.
    edit("SumRecharge.csv", "\n3\t0\t", "\ngold\t0\t");
    std::vector<std::string> results;
    plugin = [&](ClientGame& game) {
        game.gameEvents().SumRechargeResultEvent.registerCallBack(
            [&](std::string_view id) { results.emplace_back(id); });
    };
    openOnTier("1", "70");
    EXPECT_THAT(screen("SumRechargeLayout-Main-Image").image, EndsWith("main_1"));
    EXPECT_FALSE(screen.shows("SumRechargeLayout-Main-Actor"));

    rig.receive("ShowSumRecharge", "Id=gold");
    EXPECT_THAT(screen("SumRechargeMain-Icon").normalImage, EndsWith("icon_3"));
    EXPECT_THAT(screen("SumRechargeLayout-Sub-Image").image, EndsWith("banner_3"));
    EXPECT_EQ(screen("SumRechargeLayout-Main-Actor").actor, "knight.actor");
    EXPECT_FALSE(screen.shows("SumRechargeLayout-Main-Image"));
    EXPECT_EQ(screen("SumRechargeLayout-Recharge-Value").text, "70/1000");

    // A result for an id other than the current tier's opens nothing.
    rig.receive("SumRechargeResult", "Id=silver");
    EXPECT_FALSE(screen.shows("SumRechargeResult"));
    rig.receive("SumRechargeResult", "Id=gold");
    EXPECT_FALSE(screen.shows("SumRechargeLayout"));
    EXPECT_EQ(screen("SumRechargeResult-Actor").actor, "knight.actor");
    // The plug-in hears of tier 1 although no result message named it, and does not hear of
    // silver.
    EXPECT_THAT(results, ElementsAre("1", "gold"));
    screen.tap("SumRechargeResult-Confirm");
    EXPECT_FALSE(screen.shows("SumRechargeResult"));
}

TEST_F(SumRechargeScreens, AReminderOpensTheWindowASecondLaterUnlessTheChainHasEnded) {
    startGame();
    // Only the word true asks for a reminder: with 1 the window is still closed after two seconds.
    rig.receive("ShowSumRecharge", "Id=1&Remind=1");
    rig.run(2s);
    rig.receive("ShowSumRecharge", "Id=1&Remind=true");
    rig.run(900ms);
    EXPECT_FALSE(screen.shows("SumRechargeLayout"));
    rig.run(200ms);
    ASSERT_TRUE(screen.tap("SumRechargeLayout-Small-Close"));

    rig.receive("ShowSumRecharge", "Id=3&Remind=true");
    screen.tap("SumRechargeMain-Icon");
    // The id # arrives while the reminder for tier 3 is pending and the window is open. It closes
    // both windows, and running past the second shows that the reminder does not bring them back.
    rig.receive("ShowSumRecharge", "Id=#");
    rig.run(2s);
    EXPECT_FALSE(screen.shows("SumRechargeMain") || screen.shows("SumRechargeLayout"));
}

TEST_F(SumRechargeScreens, ATierWithLayoutsOfItsOwnReplacesTheWindows) {
    // The search text stops inside the name of the reward layout, so the rest of that name and of
    // the row stays as it is.
    edit("SumRecharge.csv", "\t3\tSumRechargeMain.json\tSumRechargeLayout.json\tSumRechargeResult.json\tSumRechargeR",
         "\t3\tWinterMain.json\tWinterLayout.json\tWinterResult.json\tWinterR");
    for (const char* part : {"Main", "Layout", "Result", "Reward"}) addWinterLayout(part);
    openOnTier("1", "400");

    // Tier 2 is the one with the Winter layouts. The total of 400 went to the old windows and the
    // new ones show 0, so it has to be sent again before the claim.
    rig.receive("ShowSumRecharge", "Id=2");
    EXPECT_FALSE(windows.exists("SumRechargeMain") || windows.exists("SumRechargeLayout"));
    screen.tap("WinterMain-Icon");
    rig.run(100ms);
    EXPECT_EQ(screen.count("WinterReward"), 2);
    EXPECT_EQ(screen("WinterLayout-Recharge-Value").text, "0/300");
    rig.receive("SumRechargeLumet", "400");
    screen.tap("WinterLayout-Recharge");
    EXPECT_THAT(rig.sent("SumRechargeReceive"), SizeIs(1));

    rig.receive("SumRechargeResult", "Id=2");
    EXPECT_THAT(screen("WinterResult-Image").image, EndsWith("main_2"));
    EXPECT_FALSE(windows.exists("SumRechargeResult"));
}

TEST_F(SumRechargeScreens, ALayoutWithoutAChildIsAnErrorAndAMissingOneIsNot) {
    windows.addLayout("SumRechargeResult.json", R"({"name": "SumRechargeResult", "kind": "Layout"})");
    startGame();
    EXPECT_THAT(rig.takeFailures(),
                ElementsAre(HasSubstr("SumRechargeResult must haveSumRechargeResult-Close child window.")));
    rig.destroyGame();

    // A layout that cannot be found is only logged: the icon of the main window still takes the
    // tap, and the result message raises no failure.
    for (const char* file : {"SumRechargeLayout.json", "SumRechargeResult.json"}) windows.removeLayout(file);
    openOnTier("2", "300");
    rig.receive("SumRechargeResult", "Id=2");
    EXPECT_THAT(rig.logLines(), Contains(HasSubstr("Can't find window json [SumRechargeLayout.json]")));
}

} // namespace
} // namespace gamelayer::client
