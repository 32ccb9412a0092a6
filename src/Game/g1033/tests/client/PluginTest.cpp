/*
 * Runs the client plugin alone on a test rig and checks the preferences that it stores and the
 * windows that it changes. The steps follow a client's start: the game is initialised, the map is
 * loaded, then the game is ready. The second test takes the same path with an interface that lacks
 * both windows.
 */
#include <string>
#include <utility>
#include <vector>

#include "support/ClientTest.h"

namespace gamelayer::g1033 {

client::PluginEntry clientPlugin();

namespace {

using namespace testing;

constexpr std::string_view throwButton = "Main-Gun-Operate-ThrowBtn";
constexpr std::string_view teamResources = "TeamResources-MaxResourcesTeam";

/// One client of the match, without a server.
class MatchClient : public test::ClientTest {
protected:
    MatchClient() : ClientTest({.plugins = client::tableOf({clientPlugin()})}) {}

    std::vector<std::pair<std::string, bool>> prefs() {
        std::vector<std::pair<std::string, bool>> stored;
        // The framework's own first.
        for (const auto& pref : rig.calls("putBoolPrefs"))
            if (pref[0].text() != "RenderHeadText") stored.emplace_back(pref[0].text(), pref[1].boolean());
        return stored;
    }
};

TEST_F(MatchClient, LoadingStoresTheGunPreferencesInOrderAndGameReadyShowsThrowingAndTakesTheTeamResourcesAway) {
    rig.initGame("g1033");
    // Checked before the map is loaded, so the preferences have to be stored by the
    // initialisation.
    EXPECT_THAT(prefs(),
                ElementsAre(Pair("IsGunAction", false), Pair("IsGunNorAttack", false), Pair("IsShowBuyBullet", true),
                            Pair("IsShowBackHall", true), Pair("IsRedAimBlock", false)));
    // Hidden first, so that its showing later can only come from the steps that follow.
    rig.windows()[throwButton].visible = false;
    rig.loadMap(folders());
    rig.ready();
    EXPECT_TRUE(rig.windows().isShown(throwButton));
    EXPECT_FALSE(rig.windows()[teamResources].visible);
    EXPECT_EQ(rig.windows()[teamResources].x, (host::client::Dim{0, 6000}));
}

TEST_F(MatchClient, AnInterfaceWithoutTheTwoWindowsGetsReadyWithoutAFailure) {
    // The bare root has to be in place, and the windows reset, before the plugin starts.
    rig.windows().addLayout("BuiltIn.json", R"({"name": "Root", "kind": "Layout", "children": []})");
    rig.windows().reset();
    rig.initGame("g1033");
    rig.loadMap(folders());
    rig.ready();
    EXPECT_FALSE(rig.windows().exists(throwButton));
    EXPECT_FALSE(rig.windows().exists(teamResources));
}

} // namespace
} // namespace gamelayer::g1033
