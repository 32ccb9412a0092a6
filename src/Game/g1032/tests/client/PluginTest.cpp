/*
 * Runs the plugin in a client rig with no server and checks what it leaves behind: the preferences
 * stored by initGame, then the windows once the map is loaded and ready is called. Both tests keep
 * that order of calls.
 */
#include <string>
#include <utility>
#include <vector>

#include "support/ClientTest.h"

namespace gamelayer::g1032 {

client::PluginEntry clientPlugin();

namespace {

using namespace testing;

constexpr std::string_view throwButton = "Main-Gun-Operate-ThrowBtn";

/// One client of the hall, without a server.
class HallClient : public test::ClientTest {
protected:
    HallClient() : ClientTest({.plugins = client::tableOf({clientPlugin()})}) {}
};

TEST_F(HallClient, LoadingStoresThreeGunPreferencesAndLeavesTheMatchButtonsAsTheHostHasThem) {
    rig.initGame("g1032");
    std::vector<std::pair<std::string, bool>> stored;
    // The framework's own first.
    for (const auto& pref : rig.calls("putBoolPrefs"))
        if (pref[0].text() != "RenderHeadText") stored.emplace_back(pref[0].text(), pref[1].boolean());
    // No value for the bullet and back-to-hall buttons.
    EXPECT_THAT(stored,
                ElementsAre(Pair("IsGunAction", false), Pair("IsGunNorAttack", false), Pair("IsRedAimBlock", false)));
    // Hidden beforehand, so that finding it shown after ready proves that something on the way
    // showed it.
    rig.windows()[throwButton].visible = false;
    rig.loadMap(folders());
    rig.ready();
    EXPECT_TRUE(rig.windows().isShown(throwButton));
    EXPECT_TRUE(rig.windows().isShown("TeamResources-MaxResourcesTeam"));
}

TEST_F(HallClient, AnInterfaceWithoutAThrowButtonGetsReadyWithoutAFailure) {
    // This layout is a bare root without children, so the lookup of the throw button must cope
    // with finding nothing.
    rig.windows().addLayout("BuiltIn.json", R"({"name": "Root", "kind": "Layout", "children": []})");
    rig.windows().reset();
    rig.initGame("g1032");
    rig.loadMap(folders());
    rig.ready();
    // The button must not have been created on the way either.
    EXPECT_FALSE(rig.windows().exists(throwButton));
}

} // namespace
} // namespace gamelayer::g1032
