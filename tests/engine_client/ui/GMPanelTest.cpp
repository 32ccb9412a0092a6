/*
 * Opens the GM panel and checks its tabs, its grid of commands and what a tap on a command does.
 * Tabs and items are filled through the setting of the GM helper, which a plug-in can reach from
 * the game's init event on. A tapped command is sent as a GMCommand message, and a handler on the
 * client, if there is one, runs as well. The grid has five columns, which explains the runs of
 * empty cells in the expected lists.
 */
#include "engine_client/helper/GMHelper.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/ui/GuiTest.h"

namespace gamelayer::client {
namespace {

using namespace testing;

class GMPanel : public GuiTest {
protected:
    GMPanel() : GuiTest({.isTestBuild = true}) {}

    void open() { ASSERT_TRUE(windows.tap("GMMain-Open")); }
    /// The labels of the grid, with "" for an empty cell.
    std::vector<std::string> cells() const {
        std::vector<std::string> labels;
        // Children that are not visible are skipped, so only what the current tab shows is listed.
        for (const auto* cell : windows["GMControlPanel-Items-List"].children()) {
            if (cell->visible) labels.push_back(cell->text);
        }
        return labels;
    }
};

TEST_F(GMPanel, APluginsTabComesFirstAndSpacersEndRows) {
    std::vector<double> received;
    plugin = [&](ClientGame& game) {
        // The helper does not exist yet while the plug-in is being loaded, so the work waits for
        // the init event.
        EXPECT_EQ(game.gmHelper(), nullptr);
        game.baseListener().registerCallBack<host::client::GameInitEvent>([&] {
            GMSetting& setting = game.gmHelper()->setting();
            setting.addTab("Mode", 1);
            for (const char* label : {"a", "b", "", "c", "d", "e", "f", "g", "", "h"}) {
                setting.addItem("Mode", label, label, {1, 2.5});
            }
            // No tab has this name, so the item is dropped and no tab is made for it.
            setting.addItem("Nowhere", "lost", "lost");
            // This tab exists already and holds a command in the next test. Adding it again leaves
            // it in the bar once, without items.
            setting.addTab("危险", 1);
            game.gmHelper()->registerCommand("h", [&](const Field& params) { received = params.numbers(2); });
        });
    };
    startGame();
    setLock(true);
    open();

    EXPECT_THAT(windows.shownTexts("GMControlPanel-Tabs"),
                ElementsAre("Mode", "常用", "危险", "加道具", "平台功能", "集换系统", "平台装饰"));
    // A spacer fills the rest of its row: after "a" and "b" it takes 3 cells. After "g" the row is
    // already full, so the spacer takes a whole row of 5. With "h" that makes 16 cells.
    EXPECT_THAT(cells(), ElementsAre("a", "b", "", "", "", "c", "d", "e", "f", "g", "", "", "", "", "", "h"));
    const auto& spacer = *windows["GMControlPanel-Items-List"].children()[2];
    EXPECT_EQ(spacer.background, Color::TRANS);
    // A tap on a spacer sends nothing, so the message for "h" is the only one found below.
    windows.tap(spacer.name);
    windows.tapText("h");
    EXPECT_THAT(rig.sent("GMCommand"), ElementsAre(R"({"name":"h","params":[1,2.5]})"));
    EXPECT_THAT(received, ElementsAre(1, 2.5));

    windows.tapText("危险");
    EXPECT_THAT(cells(), IsEmpty());
    windows.tap("GMControlPanel-Close");
    EXPECT_FALSE(windows.isShown("GMControlPanel"));
}

TEST_F(GMPanel, EveryCommandIsSentAndTheClientCarriesOutItsOwn) {
    const struct {
        std::string_view tab, label, message;
        std::vector<std::string> calls;
        // True for commands that also close the panel.
        bool hides = false;
    } cases[] = {
        {"常用", "开启Debug", R"({"name":"openDebug","params":[]})", {"toggleDebugMessageShown(true)"}},
        {"常用",
         "Debug上移(↑)",
         R"({"name":"moveDebugInfo","params":[0,-5]})",
         {R"(putFloatPrefs("DebugInfoRenderOffsetX", 0))", R"(putFloatPrefs("DebugInfoRenderOffsetY", -5))"}},
        {"常用",
         "Debug右移(→)",
         R"({"name":"moveDebugInfo","params":[5,0]})",
         {R"(putFloatPrefs("DebugInfoRenderOffsetX", 5))", R"(putFloatPrefs("DebugInfoRenderOffsetY", -5))"}},
        {"常用",
         "GPUTimer Off",
         R"({"name":"setGPUTimerEnabled","params":[false]})",
         {"setGPUTimerEnabled(false)"},
         true},
        {"常用", "自动性能测试", R"({"name":"autoPrintResults","params":[]})", {"printResults(20)"}, true},
        {"常用",
         "ZTestDisabled",
         R"({"name":"setZTestDisabled","params":[]})",
         {"SetEnabledRenderFrameTimer(true)", R"(setRenderExperiment("ZTestDisabled", true))"},
         true},
        {"危险",
         "D GPUTimer test",
         R"({"name":"DisableGraphicAPIAndTestGPU","params":[]})",
         {"disableGraphicAPI()", "setCPUTimerEnabled(false)", "setGPUTimerEnabled(true)", "printResults(30)"}},
        {"集换系统", "测试*1", R"({"name":"addExchangeProps","params":["Test:1",1,300]})", {}},
        {"平台装饰", "custom_suits(reset)", R"({"name":"resetCloth","params":["custom_suits"]})", {}},
    };
    startGame();
    // The cases share one game and depend on their order: moving up leaves the offset at 0, -5, so
    // moving right afterwards stores 5, -5.
    for (const auto& command : cases) {
        SCOPED_TRACE(command.label);
        open();
        windows.tapText(command.tab);
        // Clearing the trace drops what opening the panel and choosing the tab left behind.
        trace.clear();
        windows.tapText(command.label);
        // The clock runs before the calls are gathered, so calls made some time after the tap
        // count too.
        rig.run(5100ms);

        EXPECT_THAT(rig.sent("GMCommand"), ElementsAre(command.message));
        std::vector<std::string> calls;
        for (const auto& call : rig.calls()) {
            // The sending call is left out because the message itself was checked above. An empty
            // list therefore means that the client did nothing else.
            if (call.kind == standin::TraceEntry::Kind::Call && call.name != "sendLuaCommonData")
                calls.push_back(call.text());
        }
        EXPECT_EQ(calls, command.calls);
        // The two values must differ: the panel is shown exactly when the command does not hide
        // it.
        EXPECT_NE(windows.isShown("GMControlPanel"), command.hides);
    }
}

TEST_F(GMPanel, TheItemTabFillsAfterASecondWithTheBestNameOfEachItem) {
    // The name is tried as a language key with ".name" added, and then with "item." in front as
    // well: "bow" is found as item.bow.name. Without a text the id is shown, as for 6000. Item
    // 6001 is past the last one listed.
    rig.host().items().itemNames = {{1, "tile.stone"}, {2, "bow"}, {6000, "item.none"}, {6001, "beyond"}};
    rig.host().language().texts = {{"tile.stone.name", "Stone"}, {"item.bow.name", "Bow"}};
    startGame();
    open();
    windows.tapText("加道具");
    EXPECT_THAT(cells(), IsEmpty());

    rig.run(1s);
    // The tab is tapped again so that the grid shows the items that have arrived since.
    windows.tapText("加道具");
    EXPECT_THAT(cells(), ElementsAre("Stone(1)", "Bow(2)", "Item:6000", "", "", "", "", "", "", ""));
}

TEST_F(GMPanel, ACellThatWasASpacerLooksLikeAButtonAgain) {
    // The low screen has no room for all the rows, so scrolling makes the grid reuse cells that
    // have moved out of view.
    windows.setScreenSize({1280, 300});
    GMSetting& setting = startGame().gmHelper()->setting();
    setting.addTab("Long", 1);
    // On an empty tab the spacer takes the whole first row, and those cells are the ones that
    // scroll away.
    setting.addSpacer("Long");
    for (int count = 0; count < 100; ++count) setting.addItem("Long", "go", "go");
    open();
    windows.scroll("GMControlPanel-Items-List", -60);

    // A reused cell has to get its button background back. If the transparent one stayed, or the
    // spacer's cells were not reused, this would fail.
    for (const auto* cell : windows["GMControlPanel-Items-List"].children()) EXPECT_NE(cell->background, Color::TRANS);
}

} // namespace
} // namespace gamelayer::client
