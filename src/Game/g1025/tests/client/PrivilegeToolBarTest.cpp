/*
 * Checks the tool bar that shows how long a player may still use each hero of a timed privilege.
 * Most tests run one client alone and hand it the "Privilege" and "HidePrivilege" messages
 * directly; the last one lets a real server work the messages out from stored documents. A
 * "Privilege" message rebuilds the list and restarts its countdown, and "HidePrivilege" hides the
 * layout and stops the countdown. Item texts stay empty until the first tick, so the tests run the
 * clock for a second before they expect a time.
 */
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "standin/platform/GameDataService.h"
#include "support/ClientPlaytest.h"
#include "support/ClientTest.h"

namespace gamelayer::g1025 {

// Declared outside the unnamed namespace, so that it names the function which the plugin itself
// defines. Inside, it would be another function, local to this file and without a body.
client::PluginEntry clientPlugin();

namespace {

using namespace std::chrono_literals;
using namespace testing;
using host::client::Dim;
using standin::client::Node;

// An item's window is named by this prefix and its id, and a part of it by the prefix, the part's
// name, "-" and the same id. The helpers below rely on both forms.
constexpr std::string_view itemName = "BrakkelPrivilegeItem-";

/// One client of the building race, without a server: what the server sends is delivered by hand.
class PrivilegeToolBar : public test::ClientTest {
protected:
    PrivilegeToolBar() : ClientTest({.plugins = client::tableOf({clientPlugin()})}) {}

    void start() { rig.startGame("g1025", folders()); }

    // Looked up anew on each call, so no reference outlives a game that has ended.
    const Node& list() { return rig.windows()["BrakkelToolBar-Privilege-List"]; }

    /// The window id of each item, in the list's order.
    std::vector<std::string> itemIds() {
        // What follows the prefix in an item's name is the id that finds its parts.
        std::vector<std::string> ids;
        for (const Node* item : list().children()) ids.push_back(item->name.substr(itemName.size()));
        return ids;
    }
    const Node& part(std::string_view name, const std::string& id) {
        return rig.windows()[std::string{itemName} + std::string{name} + "-" + id];
    }
    /// The time text of each item, in the list's order.
    std::vector<std::string> times() {
        std::vector<std::string> texts;
        for (const std::string& id : itemIds()) texts.push_back(part("Time", id).text);
        return texts;
    }
    std::vector<std::string> icons() {
        std::vector<std::string> images;
        for (const std::string& id : itemIds()) images.push_back(part("Icon", id).image);
        return images;
    }
    /// The running timers, those of the last frame's work among them.
    std::size_t timerCount() {
        // A frame runs first, so that timers started or stopped by the last message are counted
        // rightly. The tests compare with a count taken while idle, since the game may have timers
        // of its own.
        rig.runFrames(1);
        return rig.game().timer().getTaskList().size();
    }
};

TEST_F(PrivilegeToolBar, LoadingSwitchesGunsOffAndGameReadyPutsTheEmptyListInTheHostsToolBar) {
    // A placeholder in the layout file goes as the list is made.
    rig.windows().addLayout("BrakkelToolBar.json", R"({"name": "BrakkelToolBar", "kind": "Layout", "children": [
        {"name": "BrakkelToolBar-Privilege-Layout", "kind": "Layout", "children": [
            {"name": "BrakkelToolBar-Privilege-Sample", "kind": "StaticText", "text": "00:00"}]}]})");
    // The game is started in steps here, because the switches are due at loading, when the tool
    // bar must not exist yet.
    rig.initGame("g1025");
    std::vector<std::pair<std::string, bool>> prefs;
    for (const auto& pref : rig.calls("putBoolPrefs")) prefs.emplace_back(pref[0].text(), pref[1].boolean());
    // Other switches may be set as well; these two have to be among them, and off.
    EXPECT_THAT(prefs, IsSupersetOf({Pair("IsGunAction", false), Pair("IsGunNorAttack", false)}));
    EXPECT_FALSE(rig.windows().exists("BrakkelToolBar"));

    rig.loadMap(folders());
    rig.ready();
    EXPECT_TRUE(rig.windows().isShown("BrakkelToolBar"));
    EXPECT_EQ(rig.windows()["BrakkelToolBar"].parent()->name, "ToolBar");
    EXPECT_FALSE(rig.windows().exists("BrakkelToolBar-Privilege-Sample"));
    EXPECT_TRUE(rig.windows().isShown("BrakkelToolBar-Privilege-List"));
    EXPECT_EQ(list().parent()->name, "BrakkelToolBar-Privilege-Layout");
    EXPECT_EQ(list().kind, "ListHorizontal");
    EXPECT_EQ(list().width, (Dim{1, 0}));
    EXPECT_EQ(list().height, (Dim{0, 56}));
    EXPECT_EQ(list().interval, 15);
    EXPECT_THAT(list().children(), IsEmpty());
}

TEST_F(PrivilegeToolBar, TheLongestPrivilegeComesFirstAndEachHeroShowsHisIcon) {
    start();
    // Hero 13 has a text in place of a number and gets no item, which leaves three. By time left
    // the order is 8, 77, 9.
    rig.receive("Privilege", R"({"9": 50, "77": 300, "8": 7200, "13": "x"})");
    EXPECT_THAT(rig.windows().shownCopies("BrakkelPrivilegeItem"), SizeIs(3));
    // A hero outside the icon table has an empty icon, and counts down all the same.
    EXPECT_THAT(icons(), ElementsAre("set:brakkel_privilege.json image:hero_stonemason", "",
                                     "set:brakkel_privilege.json image:hero_lumberjack"));
    for (const std::string& id : itemIds()) {
        EXPECT_EQ(rig.windows()[std::string{itemName} + id].width, (Dim{0, 63}));
        EXPECT_EQ(rig.windows()[std::string{itemName} + id].height, (Dim{0, 56}));
    }
    // The first tick writes the texts.
    EXPECT_THAT(times(), Each(IsEmpty()));
    // One second on, 7199 s are 119 whole minutes, 299 s are 4 and 49 s are none. Seconds are cut
    // off, not rounded.
    rig.run(1s);
    EXPECT_THAT(times(), ElementsAre("01:59", "00:04", "00:00"));
    EXPECT_THAT(rig.windows().shownTexts("BrakkelToolBar"), ElementsAre("01:59", "00:04", "00:00"));
}

TEST_F(PrivilegeToolBar, EachSecondCountsTheWholeMinutesDownUntilNoTimeIsLeft) {
    // In the first case 3720 s are left after five seconds, still 62 minutes, and 3719 s after
    // six, which makes 61. Times of 0 or less never get a text, while a time of 1 reaches 0 on the
    // first tick and stays at "00:00". Hours go past 24 and may take three digits.
    const struct {
        double seconds;
        /// The text after each second, from the first.
        std::vector<std::string> texts;
    } cases[] = {
        // One hour, two minutes and five seconds: 01:01 once one hour, one minute and 59 seconds are left.
        {3725, {"01:02", "01:02", "01:02", "01:02", "01:02", "01:01"}},
        {1, {"00:00", "00:00"}},
        {0, {"", ""}},
        {-5, {"", ""}},
        {100 * 3600 + 5 * 60 + 30, {"100:05"}},
    };
    start();
    for (const auto& entry : cases) {
        // The doubled braces stand for single ones in the JSON. Each case replaces the list of the
        // one before.
        rig.receive("Privilege", fmt::format(R"({{"10": {}}})", entry.seconds));
        std::vector<std::string> seen;
        for (std::size_t second = 0; second < entry.texts.size(); ++second) {
            rig.run(1s);
            // Fails loudly if there is no item, so an entry without time left is still in the
            // list, with an empty text.
            seen.push_back(times().at(0));
        }
        EXPECT_EQ(seen, entry.texts) << entry.seconds;
    }
}

TEST_F(PrivilegeToolBar, ANewListReplacesTheOldWithOneCountdownAndHidingStopsIt) {
    start();
    const std::size_t idle = timerCount();
    // Hiding before any list stops nothing.
    rig.receive("HidePrivilege");
    EXPECT_FALSE(rig.windows().isShown("BrakkelToolBar-Privilege-Layout"));
    EXPECT_TRUE(rig.windows().isShown("BrakkelToolBar"));
    EXPECT_EQ(timerCount(), idle);

    // A later list is built and counts down, but stays hidden.
    rig.receive("Privilege", R"({"8": 600, "9": 900})");
    // The countdown starts although the layout is hidden.
    EXPECT_EQ(timerCount(), idle + 1);
    rig.run(2s);
    EXPECT_THAT(times(), ElementsAre("00:14", "00:09"));
    EXPECT_FALSE(rig.windows().isShown("BrakkelToolBar-Privilege-List"));

    // The new item's text is empty until its own first tick. A countdown left over from the old
    // list would make the count idle + 2.
    rig.receive("Privilege", R"({"11": 7200})");
    EXPECT_THAT(times(), ElementsAre(""));
    EXPECT_EQ(timerCount(), idle + 1);
    rig.run(1s);
    EXPECT_THAT(times(), ElementsAre("01:59"));

    // Both forms of an empty list clear it.
    for (const char* empty : {"{}", "[]"}) {
        rig.receive("Privilege", R"({"11": 120})");
        // The items go, but the one countdown keeps running over the empty list.
        rig.receive("Privilege", empty);
        EXPECT_THAT(itemIds(), IsEmpty()) << empty;
        EXPECT_EQ(timerCount(), idle + 1) << empty;
    }

    rig.receive("Privilege", R"({"11": 7200})");
    rig.run(1s);
    rig.receive("HidePrivilege");
    EXPECT_EQ(timerCount(), idle);
    rig.run(60s);
    // The text is frozen, not just hidden: a countdown still running would have 7139 s left by now
    // and show "01:58".
    EXPECT_THAT(times(), ElementsAre("01:59"));
}

TEST_F(PrivilegeToolBar, ASecondGameStartsWithAShownEmptyList) {
    start();
    rig.receive("HidePrivilege");
    // The game ends while the hidden list counts down.
    rig.receive("Privilege", R"({"8": 600})");
    rig.run(1s);
    // Ends the game with the layout hidden and a countdown running, the two states that must not
    // carry over.
    rig.destroyGame();

    start();
    EXPECT_TRUE(rig.windows().isShown("BrakkelToolBar-Privilege-List"));
    EXPECT_THAT(itemIds(), IsEmpty());
    // A second start must not add a second bar next to the first.
    EXPECT_THAT(rig.windows()["ToolBar"].children(),
                Contains(Pointee(::testing::Field(&Node::name, "BrakkelToolBar"))).Times(1));
    // Counted again, as the idle timers belong to the new game.
    const std::size_t idle = timerCount();
    rig.receive("Privilege", R"({"8": 600})");
    EXPECT_EQ(timerCount(), idle + 1);
    rig.run(1s);
    EXPECT_THAT(rig.windows().shownTexts("BrakkelToolBar"), ElementsAre("00:09"));
}

TEST(PrivilegeToolBarWithServer, TheStoredPrivilegesCountDownOnTheClientUntilTheBuildingPhaseHidesThem) {
    constexpr UnixTime monday = 1612180800;
    // The stored privileges are points in time, so the clock has to be fixed before they can mean
    // a known number of seconds.
    playtest::ClientPlaytest game{"g1025", {.prepare = [](playtest::Rig& rig) { rig.scheduler.setWallClock(monday); }}};
    auto& documents = game.platform.service<standin::GameDataService>();
    // The return type is spelled out because the lambda would otherwise return a copy of the
    // client. The document is preset before the client joins, so that the join finds it.
    const auto joinWith = [&](std::string_view document) -> playtest::RoomClient& {
        const standin::User user = game.newUser();
        documents.preset({"g1025", user.attr.userId, "1"}, parseJson(document).as_object());
        playtest::RoomClient& client = game.addClient(user);
        client.join(game);
        return client;
    };
    // Hero 11 is his for good, so it shows no entry.
    playtest::RoomClient& ann =
        joinWith(fmt::format(R"({{"supOccIds": [11], "privilege": {{"8": {}, "10": {}, "11": {}}}}})", monday + 600,
                             monday + 7200, monday + 300));
    // Every privilege of his is for a hero he owns: the server sends an empty list.
    playtest::RoomClient& bob = joinWith(fmt::format(R"({{"supOccIds": [9], "privilege": {{"9": {}}}}})", monday + 60));
    game.settle();
    EXPECT_THAT(game.commonData(bob.actor(), "Privilege"), ElementsAre("{}"));
    EXPECT_THAT(bob.windows()["BrakkelToolBar-Privilege-List"].children(), IsEmpty());

    // The first tick writes the texts: hero 10 has just under two hours left and hero 8 just under
    // ten minutes.
    game.run(1s);
    EXPECT_TRUE(ann.windows().isShown("BrakkelToolBar-Privilege-Layout"));
    EXPECT_THAT(ann.windows().shownTexts("BrakkelToolBar"), ElementsAre("01:59", "00:09"));
    std::vector<std::string> icons;
    for (const Node* item : ann.windows()["BrakkelToolBar-Privilege-List"].children())
        icons.push_back(ann.windows()["BrakkelPrivilegeItem-Icon-" + item->name.substr(itemName.size())].image);
    EXPECT_THAT(icons, ElementsAre("set:brakkel_privilege.json image:hero_smith",
                                   "set:brakkel_privilege.json image:hero_stonemason"));

    game.runUntilPhase("GameTime");
    game.settle();
    // Bob's layout is hidden too, although his list was empty all along.
    for (playtest::RoomClient* client : {&ann, &bob}) {
        EXPECT_FALSE(client->windows().isShown("BrakkelToolBar-Privilege-Layout"));
        EXPECT_TRUE(client->windows().isShown("BrakkelToolBar"));
    }
}

} // namespace
} // namespace gamelayer::g1025
