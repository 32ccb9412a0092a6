/*
 * Tests the life of a screen and the manager that owns the rules between screens. A small screen
 * class writes each of its hooks to a list, and the tests drive it by direct calls, host events,
 * taps and frames, then compare the list with the expected order. Covered are showing and hiding,
 * the pop-up animation, the lock, root and sub screens, loading failures, reloading and the show
 * queue. The last two tests check that a skin file turns into window properties and slot
 * preferences.
 */
#include <fmt/core.h>

#include "engine_client/event/GameEvents.h"
#include "engine_client/ui/GuiTest.h"
#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {
namespace {

using namespace testing;
using namespace host::client;
using test::Call;

/// Notes its hooks in a list that outlives it.
class Screen : public IGUILayout {
public:
    // The list is held by reference because the destroy hook writes to it too, so it must live
    // until the game is gone.
    Screen(ClientGame& clientGame, std::vector<std::string>& noted) : IGUILayout(clientGame), notes(noted) {}

    bool ignoresLock = false, alwaysShows = false;
    int ticks = 0;

private:
    void note(std::string_view what) { notes.push_back(fmt::format("{} {}", getName(), what)); }

    void onLoad() override {
        note("load");
        // requireChild throws if the button is absent, which makes loading fail as a whole. The
        // names are joined with a hyphen, so the child of "Bare" is "Bare-Go".
        onTap(requireChild<Button>("Screen", "Go"), [this] { note("tap"); });
    }
    void onShow(const ShowParams& params) override { note("show " + params.value_or("-")); }
    void onHide() override { note("hide"); }
    void onDestroy() override { note("destroy"); }
    void onTick(Millis) override { ++ticks; }
    bool isIgnoreLock() const override { return ignoresLock; }
    bool isAlwaysShow() const override { return alwaysShows; }

    std::vector<std::string>& notes;
};

class Screens : public GuiTest {
protected:
    void addLayout(const std::string& name, double alpha = 0) {
        // Doubled braces come out of the format as single ones. With name "A" the root is "A", its
        // button "A-Go" and the file "A.json"; alpha is the last number of the background.
        windows.addLayout(name + ".json",
                          fmt::format(R"({{"name": "{0}", "kind": "Layout", "background": [0, 0, 0, {1}],
            "children": [{{"name": "{0}-Go", "kind": "Button"}}]}})",
                                      name, alpha));
    }
    std::shared_ptr<Screen> make(const std::string& name, const Window& parent = {}, double alpha = 0) {
        addLayout(name, alpha);
        auto screen = makeLayout<Screen>(game, name + ".json", parent, notes);
        // Loading has already noted "load", which is dropped here so that a test sees only what it
        // causes itself.
        notes.clear();
        return screen;
    }

    std::vector<std::string> notes;
    // Members are initialised in the order of their declaration, so the game must stand before the
    // manager that is taken from it.
    ClientGame& game = startGame();
    GUIManager& gui = game.guiManager();
};

TEST_F(Screens, ShowsOnceAndReportsEveryHide) {
    const auto screen = make("A");
    std::vector<std::string> reported;
    // The event comes with each call of hide(), even on a screen that is already hidden, whereas
    // the onHide hook runs only when the screen was visible. Hence two reports and one note below.
    game.gameEvents().GUILayoutHideEvent.registerCallBack([&](std::string_view name) { reported.emplace_back(name); });
    EXPECT_FALSE(windows.tap("A-Go"));

    rig.raise<ShowPluginLayoutEvent>("A.json", "p");
    rig.raise<ShowPluginLayoutEvent>("Unknown.json", "p");
    // A second show() of a visible screen changes nothing: its parameter "again" does not reach
    // onShow.
    screen->show("again");
    windows.tap("A-Go");
    screen->hide();
    screen->hide();

    EXPECT_THAT(notes, ElementsAre("A.json show p", "A.json tap", "A.json hide"));
    EXPECT_THAT(reported, ElementsAre("A.json", "A.json"));
    EXPECT_THAT(rig.calls("onWindowShown"), ElementsAre(Call(R"(onWindowShown("A.json"))")));
    // The background has alpha 0 here, so there is no pop-up animation.
    EXPECT_THAT(rig.calls("SetScale"), IsEmpty());
}

TEST_F(Screens, APopUpOvershootsAndSettlesEvenIfItIsHiddenMeanwhile) {
    const auto screen = make("A", {}, 0.5);
    screen->show();
    // The animation must run to its end although the screen is hidden at once; otherwise the
    // window would keep a scale such as 0.5 for its next appearance.
    screen->hide();
    rig.run(1s);

    std::vector<double> scales;
    for (const auto& call : rig.calls("SetScale")) scales.push_back(call[1].vector3().y);
    // The scale rises from 0.5 to 1.1 in steps of 0.1 and falls back to 1.0 in steps of 0.025. The
    // sums are not exact in floating point, hence the tolerance.
    EXPECT_THAT(scales, Pointwise(DoubleNear(1e-9), {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.075, 1.05, 1.025, 1.0}));
}

TEST_F(Screens, TheLockAndAlwaysShowKeepAScreenAsItIs) {
    const auto shown = make("A"), hidden = make("B"), free = make("C");
    free->ignoresLock = true;
    shown->show();
    // While the lock is set, A cannot be hidden and B cannot be shown; only C, which ignores the
    // lock, still reacts.
    setLock(true);
    shown->hide();
    hidden->show();
    free->show();
    EXPECT_THAT(notes, ElementsAre("A.json show -", "C.json show -"));

    setLock(false);
    // An event that hides everything spares a screen that always shows, even without the lock.
    shown->alwaysShows = true;
    rig.raise<HideAllLayoutEvent>();
    EXPECT_TRUE(shown->isShow());
    EXPECT_FALSE(free->isShow());
}

TEST_F(Screens, RootSubAndBoundScreensAreManagedDifferently) {
    const auto top = make("Top"), sub = make("Sub", gui.getMainControl()), idle = make("Idle");
    // A name without ".json" binds the layout to a window that already exists instead of loading
    // one.
    const auto bound = makeLayout<IGUILayout>(game, "MiniMap");
    top->show();
    sub->show();
    rig.runFrames(3);
    // Only visible screens tick, so Idle stays at 0.
    EXPECT_THAT((std::vector{top->ticks, sub->ticks, idle->ticks}), ElementsAre(3, 3, 0));
    EXPECT_EQ(windows["Sub"].parent()->name, "Main");
    EXPECT_EQ(gui.getLayout("Top.json"), top);
    // The manager finds only root screens by name, neither a sub screen nor one bound to an
    // existing window.
    EXPECT_FALSE(gui.getLayout("Sub.json") || gui.getLayout("MiniMap"));

    gui.hideAllLayout();
    // hideAllLayout reaches the root screens alone. Sub screens need hideAllSubLayout.
    EXPECT_THAT((std::vector{top->isShow(), sub->isShow(), bound->isShow()}), ElementsAre(false, true, true));
    gui.hideAllSubLayout();
    EXPECT_FALSE(sub->isShow());

    notes.clear();
    rig.destroyGame();
    // Root screens are destroyed before sub screens, and here Idle goes before Top although Top
    // was made first.
    EXPECT_THAT(notes, ElementsAre("Idle.json destroy", "Top.json destroy", "Sub.json destroy"));
    // One reference each is left, the test's own, so the manager has let go of both screens.
    EXPECT_EQ(top.use_count() + sub.use_count(), 2);
}

TEST_F(Screens, AMissingFileIsLoggedAndAMissingChildLeavesNothingBehind) {
    // A missing file still yields an object, but one that is not loaded: show() does nothing and
    // no hook runs.
    const auto missing = makeLayout<Screen>(game, "Gone.json", {}, notes);
    missing->show();
    EXPECT_FALSE(missing->isLoad() || missing->isShow());
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(rig.calls("log"), Contains(Call(R"(log("Can't find window json [Gone.json]", 1))")));

    windows.addLayout("Bare.json", R"({"name": "Bare", "kind": "Layout"})");
    EXPECT_EQ(test::errorOf([&] { makeLayout<Screen>(game, "Bare.json", {}, notes); }),
              "Screen must haveBare-Go child window.");
    // The failed screen must be neither registered nor leave its root window behind, or a
    // half-built screen could be found later.
    EXPECT_FALSE(gui.getLayout("Bare.json") || windows.exists("Bare"));
}

TEST_F(Screens, AReloadedScreenKeepsItsParentAndLosesItsOldWindows) {
    const auto screen = make("Old", gui.getMainControl());
    addLayout("New");
    // The screen object survives under its new name and loads again, without a destroy hook. Its
    // old windows go, and the new root is put under the same parent.
    screen->reload("New.json");
    screen->show();
    windows.tap("New-Go");

    EXPECT_THAT(notes, ElementsAre("New.json load", "New.json show -", "New.json tap"));
    EXPECT_EQ(windows["New"].parent()->name, "Main");
    EXPECT_FALSE(windows.exists("Old-Go"));
}

TEST_F(Screens, QueuedScreensAppearOneAtATimeAndNeverOverTheTutorial) {
    const auto a = make("A"), b = make("B"), urgent = make("Urgent"), dropped = make("Dropped");
    windows["Guide"].visible = true;
    // A is queued twice but appears once: a screen that is already waiting is not queued again.
    for (const auto& screen : {a, dropped, b, a}) gui.addShowQueue(screen);
    gui.removeShowQueue(*dropped);
    rig.runFrames(5);
    EXPECT_THAT(notes, IsEmpty());

    windows["Guide"].visible = false;
    rig.runFrames(5);
    // Priority 1 does not wait for A to be hidden: Urgent appears in the next frame. B has to wait
    // until both are gone.
    urgent->addToShowQueue(1);
    rig.runFrames();
    a->hide();
    rig.runFrames(5);
    urgent->hide();
    rig.runFrames(5);
    b->hide();
    rig.runFrames(5);
    EXPECT_THAT(notes, ElementsAre("A.json show -", "Urgent.json show -", "A.json hide", "Urgent.json hide",
                                   "B.json show -", "B.json hide"));
}

TEST_F(Screens, TheLockAndGameOverDropQueuedScreensUnseen) {
    const auto screen = make("A");
    setLock(true);
    // A screen whose turn comes under the lock is taken from the queue, not kept for later, so
    // releasing the lock does not bring it up.
    gui.addShowQueue(screen);
    rig.runFrames(2);
    setLock(false);
    rig.runFrames(2);

    gui.addShowQueue(screen);
    rig.raise<GameOverEvent>("bye");
    rig.runFrames(2);
    EXPECT_THAT(notes, IsEmpty());
}

using Skin = GuiTest;

TEST_F(Skin, SetsPropertiesAndSlotPrefs) {
    // Slot settings become preferences named by part, property and style, such as
    // "SlotItem-NorImage-10001". The slots of the hot bar have no style of their own and take 7
    // from the SlotTable beside them.
    files.write("game/setting/CCustomGUI.yml", R"(
SlotItem:
  - {SlotStyle: 10001, NorImage: n, PreImage: p, NorStretchOffset: 1 2 3 4, PreStretchOffset: 5}
HotBar:
  Background:
    ImageName: set:a.json image:b
  ToggleButton: {NorImage: up, PreImage: down}
  SlotTable: {SlotStyle: 7}
  SlotItem: {NorImage: bar}
PlayerExp: {Visible: false}
ArmorPanel:
  EquipArmors: {SlotStyle: 8, SlotItem: {PreImage: armor}}
  Inventory: {SlotStyle: 9}
)");
    trace.clear();
    startGame();

    EXPECT_EQ(windows["PlayerInventory-ItemBarBg"].properties["ImageName"], "set:a.json image:b");
    // The two images of one ToggleButton entry go to two windows: the normal one to the button
    // that opens the inventory bar, the pressed one to its counterpart in the inventory.
    EXPECT_EQ(windows["Main-ToggleInventoryButton"].properties["ImageName"], "up");
    EXPECT_EQ(windows["PlayerInventory-ToggleInventoryButton"].properties["ImageName"], "down");
    EXPECT_EQ(windows["Main-VisibleBar-SlotTable"].properties["SlotStyle"], "7");
    EXPECT_EQ(windows["Main-Player-Exp"].properties["Visible"], "false");
    EXPECT_EQ(windows["ArmorPanel-EquipedArmors"].properties["SlotStyle"], "8");
    // The style given for the armor panel's inventory is not applied.
    EXPECT_THAT(windows["ArmorPanel-Inventory"].properties, IsEmpty());
    std::vector<std::string> prefs;
    for (const auto& call : rig.calls("putStringPrefs")) prefs.push_back(call[0].text() + '=' + call[1].text());
    EXPECT_THAT(prefs, ElementsAre("SlotItem-NorImage-10001=n", "SlotItem-PreImage-10001=p",
                                   "SlotItem-NorStretchOffset-10001=1 2 3 4", "SlotItem-PreStretchOffset-10001=5",
                                   "SlotItem-NorImage-7=bar", "SlotItem-PreImage-8=armor"));
}

TEST_F(Skin, HotBarSlotsNeedAStyle) {
    // Without a SlotTable style there is no key under which the image could be stored, so nothing
    // is written.
    files.write("game/setting/CCustomGUI.yml", "HotBar: {SlotItem: {NorImage: bar}}");
    startGame();
    EXPECT_THAT(rig.calls("putStringPrefs"), IsEmpty());
}

} // namespace
} // namespace gamelayer::client
