/*
 * Checks how the client takes up activities and the settings that go with them: which
 * announcements count, when the window opens by itself, how settings dress and place widgets, what
 * gets reported and how the blind box sale counts down. Settings are edited before a game starts
 * and stay in force for later games of the same test, so several tests start, check and destroy
 * one game after another. Server messages arrive through rig.receive or announce, and some effects
 * need a frame or two before they can be read.
 */
#include "engine_client/activity/ActivityTest.h"
#include "engine_client/activity/UIHelper.h"
#include "engine_client/ui/IGUIWindow.h"
#include "host/client/AnalyticsApi.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

// Adds one complete game as a single question, for rules that decide at the start of each game.
class ActivityRegistry : public ActivityTest {
protected:
    /// Plays a game of that type with two activities, and tells whether the window opened by itself.
    bool opensByItself(std::string_view type = gameType) {
        rig.startGame(type, folders());
        announce(sureWin);
        rig.runFrames(2);
        // The tap answers the question, since it succeeds only on an open window. It also closes
        // the window, without which the check after the second announcement would mean nothing.
        const bool hasOpened = windows.tap("CommonActivityLayout-Close");
        rig.runFrames(2);
        announce(lucky);
        rig.runFrames(2);
        EXPECT_FALSE(screen.shows("CommonActivityLayout")) << "the rule holds for the first activity only";
        rig.destroyGame();
        return hasOpened;
    }
};

TEST_F(ActivityRegistry, TakesTheActivitiesThatTheTableKnowsEachOnce) {
    const CommonActivity& registry = *startGame().commonActivity();
    EXPECT_FALSE(screen.shows("CommonActivityMain"));
    // Only 2 and 1 are taken: 5 is not in the table and "x" is no activity. The tabs keep the
    // order of the message.
    rig.receive("SyncCommonActivity", R"([{"id": 5}, {"id": 2, "lastTime": 90, "lotteryTimes": 4}, "x", {"id": 1}])");
    // Activity 2 is known already, so its record is updated in place, from 4 draws to 7, and no
    // second entry appears.
    announce(lucky, {{"lotteryTimes", 7}, {"luckyValue", 12}});
    // Ending an activity that was never taken must do no harm.
    endActivity(5);

    ASSERT_THAT(registry.getCurrentActivityList(), SizeIs(2));
    EXPECT_EQ(registry.getCurrentActivityById(lucky)->record.lotteryTimes, 7);
    openWindow();
    EXPECT_THAT(screen.texts("CommonActivityLayout-Tabs"), ElementsAre("activity.lucky.tab", "activity.sure.tab"));
    EXPECT_EQ(screen("LuckyTurntablePanel-Lucky-Value").text, "12");

    endActivity(lucky);
    EXPECT_EQ(registry.getCurrentActivityById(lucky), nullptr);
    EXPECT_THAT(registry.getCurrentActivityList(), SizeIs(1));
}

TEST_F(ActivityRegistry, TheShowRuleOpensTheWindowNeverAlwaysOrOnceADay) {
    // Rule 0 never opens the window, rule 2 opens it in each game, and rule 1 opens it in the
    // first game of a day.
    EXPECT_FALSE(opensByItself());
    edit("CommonActivitySetting.json", "\"ShowRule\": 0", "\"ShowRule\": 2");
    EXPECT_TRUE(opensByItself());
    EXPECT_TRUE(opensByItself());

    edit("CommonActivitySetting.json", "\"ShowRule\": 2", "\"ShowRule\": 1");
    EXPECT_TRUE(opensByItself());
    // The day is kept as the year followed by the day of the year: 16 June is 31 + 28 + 31 + 30 +
    // 31 + 16 = 167. The key starts with the game type, so g9002 still opens on the same day.
    EXPECT_THAT(rig.client().host().app().getStringForKey("g9001-CommonActivityShowDay-1001", ""), "2021167");
    EXPECT_FALSE(opensByItself());
    EXPECT_TRUE(opensByItself("g9002"));
    // One day of 86400 seconds further the stored day no longer matches.
    scheduler.setWallClock(scheduler.now() + 86400);
    EXPECT_TRUE(opensByItself());
}

TEST_F(ActivityRegistry, TheSettingsDressAndPlaceTheEntryButton) {
    // An ordinary game ignores both indie settings. An indie game takes its own texts and the
    // named parent, and falls back to the root if no such window exists.
    const struct {
        bool isIndie;
        std::string parentUI, parent, text;
    } cases[] = {
        {false, "ToolBar", "Main", "Events"}, {true, "ToolBar", "ToolBar", "indie"}, {true, "No", "Root", "indie"}};
    for (const auto& [isIndie, parentUI, parent, text] : cases) {
        // Settings for a widget that does not exist are passed over, and the number 3 reaches the
        // widget as the text "3".
        write("CommonActivitySetting.json", R"({
            "MainUI": {"CommonActivityMain-Enter-Button": {"Text": "common.activity.title"}, "Missing": {"a": "b"}},
            "IndieMainUI": {"CommonActivityMain-Enter-Button": {"Text": "indie"}},
            "LayoutUI": {"CommonActivityLayout-Title": {"Font": "big", "Level": 3}},
            "IndieParentUI": ")" + parentUI + "\"}");
        // Must be set before the game starts, because the button is dressed and placed at the
        // start.
        rig.host().game().enableIndie = isIndie;
        startGame();
        EXPECT_EQ(windows["CommonActivityMain"].parent()->name, parent);
        EXPECT_EQ(windows["CommonActivityMain-Enter-Button"].text, text);
        EXPECT_THAT(windows["CommonActivityLayout-Title"].properties,
                    ElementsAre(Pair("Font", "big"), Pair("Level", "3")));
        rig.destroyGame();
    }
}

TEST_F(ActivityRegistry, SettingsWithoutLayoutUIAreRefusedByName) {
    write("CommonActivitySetting.json", R"({"MainUI": {}})");
    startGame();
    // The failure names both the file and the missing key. The game goes on without the feature,
    // so a later announcement brings no entry button.
    EXPECT_THAT(rig.takeFailures(), ElementsAre(AllOf(HasSubstr("CommonActivitySetting.json"), HasSubstr("LayoutUI"))));
    announce(sureWin);
    rig.run(1s);
    EXPECT_FALSE(screen.shows("CommonActivityMain"));
}

TEST_F(ActivityRegistry, EitherSettingsFileBringsThePopups) {
    // The blind box settings are still there, and they alone are enough for the popups, which
    // appear a frame after the start and not during it.
    remove("CommonActivitySetting.json");
    startGame();
    EXPECT_FALSE(windows.exists("CommonActivityLayout"));
    EXPECT_FALSE(windows.exists("CommonActivityShowReward"));
    rig.run(20ms);
    EXPECT_TRUE(windows["CommonActivityShowReward"].alwaysOnTop);
    // The text of the message does not matter; the notice has its own.
    rig.receive("TipNeedBackPack", "anything");
    EXPECT_THAT(screen.texts("CommonActivityRewardPreview"), ElementsAre("Notice", "Your backpack is too full", "OK"));
    rig.destroyGame();

    // With both files gone nothing creates the popups, and the same message has no effect.
    remove("BlindBoxSetting.json");
    startGame();
    rig.run(1s);
    rig.receive("TipNeedBackPack");
    EXPECT_FALSE(windows.exists("CommonActivityRewardPreview"));
}

TEST_F(ActivityRegistry, ReportsReachTheCollectorAndATestBuildsChat) {
    const auto& reports = startGame().commonActivity()->getServices()->reports;
    rig.raise<host::client::GameAnalyticsInitEvent>(true, scheduler.now(), "", "");
    reports.reportClickChristmas();
    reports.reportClickTab(2, 7);
    reports.reportLuckLotteryClick(0.5);
    reports.reportMustLotteryItemClick(101);
    reports.reportBlindBoxClick(3);
    reports.reportBlindBoxView(3, 101);
    rig.destroyGame();

    const auto idOf = [](const Field& event) { return event["event_id"].text(); };
    EXPECT_THAT(rig.calls("asyncEvents").at(0).json(0).list(idOf),
                ElementsAre("Enter:g9001_2", "LotteryType:g9001_2:7", "1LuckLotteryClick:g9001_0.5",
                            "MustLotteryView:g9001_101", "8BlindBoxClick:g9001_3", "11BlindBoxView:g9001_3_101"));
    // The chat copy is not simply the event id without colons: it drops the 7 of the tab report
    // and says MustLotteryClick where the event says MustLotteryView.
    EXPECT_THAT(echoes(),
                ElementsAre("Enterg9001_2", "LotteryTypeg9001_2", "1LuckLotteryClickg9001_0.5",
                            "MustLotteryClickg9001_101", "8BlindBoxClickg9001_3", "11BlindBoxViewg9001_3_101"));
}

TEST_F(ActivityRegistry, AnImageShrinksIntoItsBoxOrElseFillsItsParent) {
    ClientGame& game = startGame();
    // The smaller of the two ratios wins, and it never exceeds 1. For 100 x 300 in 200 x 150 that
    // is 150 / 300, giving 50 x 150, while 40 x 40 keeps its size in a larger box.
    const struct {
        host::client::ImageSize image;
        Vector2 box, fitted;
    } cases[] = {{{200, 100}, {100, 100}, {100, 50}},
                 {{100, 300}, {200, 150}, {50, 150}},
                 {{300, 300}, {100, 50}, {50, 50}},
                 {{40, 40}, {100, 100}, {40, 40}}};
    for (int index = 0; const auto& [image, box, fitted] : cases) {
        // Each is added to a set that may be loaded already.
        const std::string name = std::to_string(++index);
        windows.imageSets().addImage("a.json", name, image);
        // The two blanks before "image:" are deliberate input: the name must be understood all the
        // same.
        EXPECT_EQ(UIHelper::getImageSize(game, "set:a.json  image:" + name, box),
                  (UIHelper::Size{pixels(fitted.x), pixels(fitted.y)}));
    }

    const auto picture = game.guiManager().createGUIWindow<StaticImage>("Picture");
    // An unknown image, an unknown set and a plain file name have no known size. The picture then
    // takes the given share of its parent, here 2, and still gets the name as it is.
    for (const char* unknown : {"set:a.json image:none", "set:b.json image:1", "a.png"}) {
        UIHelper::setImageAdjustSize(game, picture, unknown, {}, 2);
        EXPECT_EQ(windows["Picture"].width, relative(2));
        EXPECT_EQ(windows["Picture"].image, unknown);
    }
}

TEST_F(ActivityRegistry, SettingsReachOnlyOneCopyOfAWidget) {
    ClientGame& game = startGame();
    // Both copies have children of the same names, so a search by name beyond the given widget
    // could reach the wrong one.
    const auto first = makeWidget<IGUIWindow>(game, "CommonActivityTab.json");
    const auto second = makeWidget<IGUIWindow>(game, "CommonActivityTab.json");
    UIHelper::setWindowUIByJson(game, *first, {parseJson(R"({"CommonActivityTab-Text": {"Text": "gui.sure"}})"), ""});
    EXPECT_EQ(first->getChildWindowByName("CommonActivityTab-Text")->GetText(), "Yes");
    EXPECT_EQ(second->getChildWindowByName("CommonActivityTab-Text")->GetText(), "");
}

/// Notes what the sale tells it.
struct SaleWatcher final : BlindBoxWindow {
    using BlindBoxWindow::BlindBoxWindow;

    void initBoxList(const std::vector<BlindBoxEntry>& boxes) override {
        // An empty list leaves no note.
        for (const auto& box : boxes)
            told.push_back(fmt::format("{} {} {}", box.boxId, box.openTimes, box.dayOpenTimes));
    }
    void onBlindBoxEnd() override { told.emplace_back("end"); }
    void resetBoxTimes() override { told.emplace_back("new day"); }

    std::vector<std::string> told;
};

TEST_F(ActivityRegistry, TheSaleCountsItsPeriodAndItsDaysDown) {
    edit("BlindBoxSetting.json", "\"ShowRule\": 0", "\"ShowRule\": 2");
    BlindBoxSale& sale = *startGame().commonActivity()->getBlindBoxSale();
    const auto watcher = makeLayout<SaleWatcher>(rig.game(), "CommonActivityPanel.json");
    sale.setWindow(watcher);
    const BlindBoxInfo& info = sale.getBlindBoxInfo();

    // A sale that is not running keeps its -1 instead of counting on, and rule 2 does not open its
    // window.
    rig.receive("BlindBoxInit", R"({"enable": false, "lastTime": -1, "dayLastTime": 50, "blindBoxList": []})");
    rig.run(2500ms);
    EXPECT_EQ(info.lastTime, -1);
    EXPECT_FALSE(watcher->isShow());

    const std::string running = R"({"enable": true, "lastTime": 2, "dayLastTime": 3,
                                    "blindBoxList": [{"boxId": 4, "openTimes": 2, "dayOpenTimes": 1}]})";
    rig.receive("BlindBoxInit", running);
    // The period of 2 seconds ends first and stays at 0 rather than going below. The day needs all
    // 3.
    rig.run(3s);
    EXPECT_TRUE(watcher->isShow());
    EXPECT_EQ(info.lastTime, 0);
    EXPECT_EQ(info.dayLastTime, 0);
    // There is one "end", and it stands before the box list, so the countdown reaching 0 adds no
    // second one.
    EXPECT_THAT(watcher->told, ElementsAre("end", "4 2 1"));
    // The second after 0 starts a new day of 86400 seconds, even though the period itself is over.
    rig.run(1s);
    EXPECT_EQ(info.dayLastTime, 86400);
    EXPECT_THAT(watcher->told, ElementsAre(_, _, "new day"));

    watcher->hide();
    rig.runFrames();
    // The window opens by itself only once: the same message does not bring back what was hidden.
    rig.receive("BlindBoxInit", running);
    rig.run(1s);
    EXPECT_FALSE(watcher->isShow());
}

} // namespace
} // namespace gamelayer::client
