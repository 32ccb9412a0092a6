/*
 * Drives the plug-in from `clientPlugin` on a `ClientTest` rig and checks what it leaves there:
 * stored preferences, window states and the GM panel's tabs. The fixture turns preferences and
 * tabs into plain strings, so that a test can compare them whole. The first test takes the start
 * in separate steps to look at the preferences before a map is loaded; the others use `startGame`.
 */
#include <string>
#include <vector>

#include "engine_client/ClientGame.h"
#include "engine_client/helper/GMHelper.h"
#include "support/ClientTest.h"

namespace gamelayer::g1043 {

client::PluginEntry clientPlugin();

namespace {

using namespace testing;

constexpr std::string_view inventoryButton = "Main-ToggleInventoryButton";

/// One client of the game, without a server.
class GunGameClient : public test::ClientTest {
protected:
    explicit GunGameClient(bool isTestBuild = false)
        : ClientTest({.plugins = client::tableOf({clientPlugin()}), .isTestBuild = isTestBuild}) {}

    /// The preferences that the plug-in stored, in order.
    std::vector<std::string> prefs() {
        std::vector<std::string> stored;
        for (const auto& call : rig.calls()) {
            // "RenderHeadText" is left out, so the exact list in the first test does not depend on
            // whether that key is stored.
            if ((call.name == "putBoolPrefs" || call.name == "putIntPrefs") && call[0].text() != "RenderHeadText")
                stored.push_back(call.text());
        }
        return stored;
    }

    /// The GM panel's tabs, each with the labels and commands of its items.
    std::vector<std::string> gmTabs() {
        std::vector<std::string> tabs;
        // Needs a game with a GM helper. The first test finds a null one without GM rights, so
        // only the test build calls this.
        for (const client::GMTab& tab : rig.game().gmHelper()->setting().getSettings()) {
            std::string line = tab.name;
            for (const client::GMCommand& item : tab.items) line += " " + item.name + "=" + item.func;
            tabs.push_back(line);
        }
        return tabs;
    }
};

// A type of its own, because TEST_F builds its fixture without arguments and a test could not pass
// the flag.
struct GunGameTestBuild : GunGameClient {
    GunGameTestBuild() : GunGameClient(true) {}
};

TEST_F(GunGameClient, LoadingStoresThePreferencesInOrderAndGameReadyHidesTheInventoryAndStylesTheSlots) {
    rig.initGame("g1043");
    // Checked before `loadMap`, so these must be stored by the end of `initGame`, with no others
    // between them.
    EXPECT_THAT(prefs(),
                ElementsAre(R"(putBoolPrefs("IsGunAction", false))", R"(putBoolPrefs("IsGunNorAttack", false))",
                            R"(putIntPrefs("HurtProtectTime", 0))", R"(putBoolPrefs("IsShowGetGoodsBg", false))",
                            R"(putBoolPrefs("IsShowBackHall", true))", R"(putBoolPrefs("IsShowTeamUI", false))",
                            R"(putBoolPrefs("IsRedAimBlock", false))"));
    rig.loadMap(folders());
    rig.ready();
    EXPECT_FALSE(rig.windows()[inventoryButton].visible);
    EXPECT_EQ(rig.windows()[inventoryButton].x, (host::client::Dim{0, 6000}));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(rig.windows()["Main-ItemSlot" + std::to_string(slot)].slotStyle, 10000 + slot);
    EXPECT_EQ(rig.game().gmHelper(), nullptr) << "no GM tab for a user without GM rights";
}

TEST_F(GunGameTestBuild, AGMUserGetsTheGamesTabFirstAndAnotherReadyLeavesOneTabWithTheSameThreeItems) {
    rig.startGame("g1053", folders());
    const std::string vortiq = "Vortiq +10000Exp=addExp +1000Hp=addHp +1000护甲=addArmor";
    // Ends the test here if there is no tab, since `front` of an empty vector is undefined.
    ASSERT_FALSE(gmTabs().empty());
    EXPECT_EQ(gmTabs().front(), vortiq);
    const std::size_t tabs = gmTabs().size();
    rig.ready();
    EXPECT_EQ(gmTabs().front(), vortiq);
    // The count also catches a second copy of the tab that stands behind the first.
    EXPECT_EQ(gmTabs().size(), tabs);
}

TEST_F(GunGameClient, AnInterfaceWithoutTheHostsWindowsGetsReadyWithoutAFailure) {
    rig.windows().addLayout("BuiltIn.json", R"({"name": "Root", "kind": "Layout", "children": []})");
    rig.windows().reset();
    rig.startGame("g1045", folders());
    EXPECT_FALSE(rig.windows().exists(inventoryButton));
}

} // namespace
} // namespace gamelayer::g1043
