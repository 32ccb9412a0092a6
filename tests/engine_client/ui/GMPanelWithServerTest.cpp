/*
 * Plays the GM panel from button to effect: a plugin adds a tab and a button on the client, a tap
 * on the button runs a command that the mode has registered in the room, and the command changes
 * the player's items. The plugin fills the panel when the game is ready, and only where a panel
 * exists. One test uses a test build, the other a release build in which the user id decides who
 * gets the panel.
 */
#include "engine_base/define/ItemID.h"
#include "engine_client/helper/GMHelper.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_server/GMHelper.h"
#include "engine_server/player/BasePlayer.h"
#include "support/ClientPlaytest.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace playtest;
using namespace testing;

void modeWithACommand(server::Room& room) {
    room.gmHelper().registerCommand("giveArrows", [](server::BasePlayer& sender, server::GMParams params) {
        // A parameter that is not an integer counts as 0.
        sender.addItem(ItemID::ARROW, asInteger(params[0]).value_or(0));
    });
}

void pluginWithATab(ClientGame& game) {
    game.baseListener().registerCallBack<host::client::GameReadyEvent>([&game] {
        // Both clients of the release test load this plugin, and Bob's has no panel to fill.
        if (!game.gmHelper()) return;
        game.gmHelper()->setting().addTab("Archery", 1);
        game.gmHelper()->setting().addItem("Archery", "Seven arrows", "giveArrows", {7});
    });
}

const PluginTable plugins{{"g1000", test::pluginThat(pluginWithATab)}};

TEST(GMPanelWithServer, ItsButtonsActOnThePlayer) {
    constexpr int lastItem = 400;
    ClientPlaytest game{modeWithACommand,
                        {.prepare = [](Rig& rig) { rig.host.engineInfo.version = host::EngineApi::firstTestVersion; }}};
    RoomClient& ann = game.addClient({.plugins = plugins, .isTestBuild = true});
    ann.host().items().itemNames.clear();
    // With 400 entries the list is longer than its window, so the last one is out of sight until
    // the list is scrolled.
    for (int id = 1; id <= lastItem; ++id) ann.host().items().itemNames[id] = "nameless";
    const Actor player = ann.join(game);
    auto& windows = ann.windows();

    ASSERT_TRUE(windows.tap("GMMain-Open"));
    EXPECT_EQ(windows.shownTexts("GMControlPanel-Tabs").at(0), "Archery");
    windows.tapText("Seven arrows");
    game.settle();
    EXPECT_EQ(player.itemCount(ItemID::ARROW), 7);

    windows.tapText("常用");
    windows.tapText("清空背包");
    game.run(1s);
    EXPECT_EQ(player.itemCount(ItemID::ARROW), 0);

    windows.tapText("加道具");
    EXPECT_THAT(windows.shownTexts("GMControlPanel-Items-List"), Not(Contains("Item:400")));
    windows.scroll("GMControlPanel-Items-List", -5000);
    windows.tapText("Item:400");
    game.settle();
    EXPECT_EQ(player.itemCount(lastItem), 64);
}

TEST(GMPanelWithServer, OnAReleaseBuildOnlyAnAdministratorHasIt) {
    ClientPlaytest game{modeWithACommand, {.settings = {.gmUserIds = {UserId{1001}}}}};
    // Both clients get the same options, so only the user id can make the difference: Ann's is
    // 1001.
    const ClientOptions options{.plugins = plugins, .settings = {.administrators = {"1001"}}};
    RoomClient& ann = game.joinWithClient(options);
    RoomClient& bob = game.joinWithClient(options);

    EXPECT_FALSE(bob.windows().exists("GMMain") || bob.windows().exists("GMControlPanel"));
    ann.windows().tap("GMMain-Open");
    ann.windows().tapText("Seven arrows");
    game.settle();
    EXPECT_EQ(ann.actor().itemCount(ItemID::ARROW), 7);
}

} // namespace
} // namespace gamelayer::client
