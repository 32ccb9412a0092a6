/*
 * Opens the shared custom dialog with different settings and checks its texts, buttons, timers and
 * content views. builder() puts the dialog back to its defaults, the setters change it, and show()
 * displays it; setters may also be called on the dialog while it is open. The Dialog tests begin
 * with a running game. The DialogStart tests start it themselves, because they need a plug-in or a
 * changed layout in place first.
 */
#include "engine_client/listener/BaseListener.h"
#include "engine_client/ui/GuiTest.h"
#include "engine_client/ui/layout/CustomDialog.h"
#include "engine_client/ui/layout/GUICheckMoneyContent.h"

namespace gamelayer::client {
namespace {

using namespace testing;
using host::client::GameReadyEvent;
using test::Call;

// The game starts in a member initialiser, before the test body runs. The members are initialised
// in the order they are declared, so game has to stay above the references that depend on it.
class Dialog : public GuiTest {
protected:
    std::vector<std::string> texts() const { return windows.shownTexts("CustomDialog"); }

    ClientGame& game = startGame();
    CustomDialog& dialog = game.customDialog();
    standin::client::Node& left = windows["CustomDialog-Left-Button"];
    standin::client::Node& right = windows["CustomDialog-Right-Button"];
};

TEST_F(Dialog, OneUseLeavesNothingToTheNext) {
    int stale = 0;
    dialog.builder()
        .setTitleText("lack_of_money")
        .setContentText("gui.sure")
        .setExtraInfo("coin", "gui.sure")
        .setCloseVisible(false)
        .setLeftDisable(false)
        .setRightClickListener([&] { ++stale; })
        .setCustomParams(7)
        .setShowTime(1)
        .show();
    // The title and the extra text are looked up as language keys, while the content is shown as
    // given. That is why gui.sure appears once as it is and once as "Yes".
    EXPECT_THAT(texts(), ElementsAre("Not enough money", "gui.sure", "Yes", "Cancel", "OK"));
    EXPECT_FALSE(windows.tap("CustomDialog-Close") || windows.tap(left.name));
    EXPECT_EQ(std::any_cast<int>(dialog.getCustomParams()), 7);

    dialog.builder().show();
    // This runs well past the show time of the first use, which must not close the second dialog.
    rig.run(5s);
    EXPECT_THAT(texts(), ElementsAre("Notice", "Cancel", "OK"));
    EXPECT_FALSE(dialog.getCustomParams().has_value());
    // The tap stands last because it closes the dialog. The right-hand listener of the first use
    // must not hear it.
    EXPECT_TRUE(left.enabled && windows.isShown("CustomDialog-Close") && windows.tap(right.name));
    EXPECT_FALSE(dialog.isShow());
    EXPECT_EQ(stale, 0);
    EXPECT_THAT(sounds(), ElementsAre(4, 4, 5));
}

TEST_F(Dialog, AListenerMayKeepItOpenForTheNextQuestion) {
    std::string answers;
    // builder() replaces the listeners while this one is still running, and the question is read
    // after that. The dialog therefore has to keep a running listener and its captures alive.
    // Forty characters are more than common string types store in place, so a lost capture would
    // be noticed.
    const auto askAgain = [&, question = std::string(40, '?')] {
        dialog.builder().setLeftClickListener([&] { answers += "no"; }).show();
        dialog.setContentText(question);
        // Returning true from a button's listener keeps the dialog open. The listener for "no"
        // returns nothing, and the dialog closes.
        return true;
    };
    dialog.builder().setRightClickListener(askAgain).show();

    windows.tap(right.name);
    EXPECT_THAT(texts(), Contains(std::string(40, '?')));
    windows.tap(left.name);
    EXPECT_EQ(answers, "no");
    EXPECT_FALSE(dialog.isShow());
}

TEST_F(Dialog, ArrangesItsButtonsAndIcons) {
    const auto& rightIcon = windows["CustomDialog-Right-Icon"];
    // An empty text hides the left button, and the remaining button and its icon then move to the
    // centre.
    dialog.builder().setLeftText("").setRightIcon("coin").setRightText().show();
    EXPECT_FALSE(left.visible);
    EXPECT_TRUE(right.visible);
    // as_const gives both pointers the same type, which the braced list needs.
    for (const auto* centred : {&std::as_const(right), &rightIcon}) {
        EXPECT_EQ(centred->horizontalAlignment, HorizontalAlignment::Center);
        EXPECT_EQ(centred->x, Dim{});
    }

    dialog.builder().setRightIcon("coin").show();
    EXPECT_EQ(right.horizontalAlignment, HorizontalAlignment::Right);
    EXPECT_EQ(right.x, pixels(-60));
    EXPECT_EQ(rightIcon.horizontalAlignment, HorizontalAlignment::Left);
    EXPECT_EQ(rightIcon.x, pixels(20));
    // The button's content is shifted by half the width of the icon to make room for it. The next
    // builder() has to take this back.
    EXPECT_EQ(right.renderOffset.x, rightIcon.GetPixelSize().x / 2);

    dialog.builder().show();
    EXPECT_EQ(right.renderOffset.x, 0);
    dialog.setHideRightButton();
    EXPECT_FALSE(right.visible);
    EXPECT_EQ(left.horizontalAlignment, HorizontalAlignment::Center);
}

// The count 5 stands at one second and 1 at five seconds, so the dialog closes at six seconds, one
// more than the show time.
TEST_F(Dialog, CountsDownAndHidesASecondAfterTheLastCount) {
    dialog.builder().setShowTime(5, true).show();
    rig.run(1s);
    EXPECT_EQ(right.text, "OK(5)");
    rig.run(4980ms);
    EXPECT_EQ(right.text, "OK(1)");
    EXPECT_TRUE(dialog.isShow());
    rig.run(20ms);
    EXPECT_FALSE(dialog.isShow());
}

TEST_F(Dialog, RefusesToCloseDuringTheDisableTime) {
    int closes = 0;
    // This listener returns true at each call. Unlike with the right button, that does not keep
    // the dialog open, as the second tap shows. It also hears the tap that is refused.
    dialog.builder().setDisableTime(3).setCloseClickListener([&] { return ++closes > 0; }).show();
    rig.run(1900ms);
    windows.tap("CustomDialog-Close");
    EXPECT_TRUE(dialog.isShow());
    EXPECT_THAT(rig.calls("print"), ElementsAre(Call(R"(print("GUICustomDialog:hide 1"))")));

    // A disable time of 3 ends between 1.9 and 2.1 seconds after show(), not at 3.
    rig.run(200ms);
    windows.tap("CustomDialog-Close");
    EXPECT_FALSE(dialog.isShow());
    EXPECT_EQ(closes, 2);
}

TEST_F(Dialog, AContentViewReplacesTheTextAndGoesEvenUnderTheLock) {
    auto& view = game.checkMoneyContent();
    view.setCurrencyInfo("coin", 25);
    view.setContentText("why");
    // The view takes the place of both the content text and the extra info, whatever order they
    // are set in here.
    dialog.builder().setContentText("unseen").setExtraInfo("coin", "unseen").setContentView(view).show();
    EXPECT_THAT(texts(), ElementsAre("Notice", "You still need", "25", "why", "Cancel", "OK"));

    setLock(true);
    windows.tap(left.name);
    EXPECT_FALSE(dialog.isShow());
    setLock(false);

    // This view was not made through buildCustomDialogContent, so the dialog does not know it. It
    // logs that and keeps its plain text.
    dialog.builder().setContentText("seen").setContentView(*makeLayout<IGUILayout>(game, "GMMain.json")).show();
    EXPECT_THAT(texts(), ElementsAre("Notice", "seen", "Cancel", "OK"));
    EXPECT_THAT(rig.logLines(), Contains("GUICustomDialog [can't find content view --- name:GMMain.json]"));
}

TEST_F(Dialog, ASecondViewOrTimeReplacesTheFirst) {
    const auto first = dialog.buildCustomDialogContent<IGUILayout>("GMMain.json");
    dialog.builder().setContentView(*first).setShowTime(9).setDisableTime(9).show();
    setLock(true);
    // The new times replace both nines. The disable time still refuses hide() at 1.5 seconds but
    // is over by 2, and a show time of 4 closes the dialog at about 5, between the checks at 4.5
    // and 5.5. The first view has to go even under the lock.
    dialog.setContentView(game.checkMoneyContent()).setShowTime(4).setDisableTime(3);
    EXPECT_FALSE(first->isShow());
    rig.run(1500ms);
    dialog.hide();
    rig.run(3s);
    EXPECT_TRUE(dialog.isShow());
    rig.run(1s);
    EXPECT_FALSE(dialog.isShow());
}

using DialogStart = GuiTest;

// The dialog object can be reached when the game is ready, but builder() throws until
// initCustomDialog has run. What the plug-in shows must survive the rest of the start.
TEST_F(DialogStart, APluginMakesItEarlyOrFailsToUseIt) {
    std::string error;
    plugin = [&](ClientGame& game) {
        game.baseListener().registerCallBack<GameReadyEvent>([&] {
            CustomDialog& dialog = game.customDialog();
            EXPECT_FALSE(dialog.isShow());
            error = test::errorOf([&] { dialog.builder(); });
            dialog.initCustomDialog();
            dialog.builder().setContentView(*dialog.buildCustomDialogContent<IGUILayout>("GMMain.json")).show();
        });
    };
    startGame();

    EXPECT_THAT(error, HasSubstr("before initCustomDialog"));
    EXPECT_THAT(windows.shownTexts("CustomDialog-Content"), ElementsAre("GM"));
}

// A missing layout is only logged, and the whole chain of calls still runs without showing the
// view.
TEST_F(DialogStart, WithoutItsLayoutItShowsNoContentEither) {
    windows.removeLayout("CustomDialog.json");
    ClientGame& game = startGame();
    game.customDialog().builder().setContentView(game.checkMoneyContent()).show();
    EXPECT_FALSE(windows.isShown("CheckMoneyContent"));
    EXPECT_THAT(rig.logLines(), Contains("Can't find window json [CustomDialog.json]"));
}

TEST_F(DialogStart, AMissingChildIsNamed) {
    // The layout is found here but lacks required children, and the first one missed is named.
    // Unlike a missing file, this makes later use of the dialog and of the money content throw.
    windows.addLayout("CustomDialog.json", R"({"name": "CustomDialog", "kind": "Layout",
        "children": [{"name": "CustomDialog-Content", "kind": "Layout"}]})");
    ClientGame& game = startGame();

    EXPECT_THAT(rig.takeFailures(),
                ElementsAre("GameReadyEvent: CustomDialog must haveCustomDialog-Title-Text child window."));
    EXPECT_THROW(game.customDialog().builder(), UsageError);
    EXPECT_THROW(game.checkMoneyContent(), UsageError);
}

} // namespace
} // namespace gamelayer::client
