/*
 * Checks the dialog that lists the probabilities of one type. The tables are written to the game's
 * files before the game starts, then show() picks a type, and the tests read titles, rows, sizes
 * and sounds back from the simulated windows. The cases cover sorting, scrolling, a type without a
 * title row, missing tables and a missing layout.
 */
#include <fmt/core.h>

#include "engine_client/ui/GuiTest.h"
#include "engine_client/ui/layout/ProbabilityDialog.h"

namespace gamelayer::client {
namespace {

using namespace testing;

class Probabilities : public GuiTest {
protected:
    /// "box" has 30 rows in falling order, "egg" has one.
    void writeTables() {
        files.write("game/setting/GeneralProbability.csv",
                    "-\nType\tTitleLang\tHintLang\nbox\tgui.sure\tBox hint\negg\tEggs\tEgg hint\n");
        std::string rows = "-\nId\tType\tIndex\tName\tProbabilityLang\n";
        // The rows are written from 30 down to 1, so a list in rising order proves that the dialog
        // sorts by Index.
        for (int index = 30; index >= 1; --index) rows += fmt::format("{0}\tbox\t{0}\tprize{0}\t{0}%\n", index);
        files.write("game/setting/GeneralProbabilityItem.csv",
                    rows + "31\tegg\t1\tgui.cancel\t100%\n32\tnone\t#\tstray\t0%\n");
    }
    std::vector<std::string> texts() const { return windows.shownTexts("ProbabilityDialog"); }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& name : windows.shownCopies("ProbabilityItem-Name")) found.push_back(windows[name].text);
        return found;
    }
    void close() { ASSERT_TRUE(windows.tap("ProbabilityDialog-Close")); }
};

TEST_F(Probabilities, ListsItsRowsInOrderAndScrollsToTheLast) {
    writeTables();
    ProbabilityDialog& dialog = startGame().probabilityDialog();
    dialog.show("box");
    // The title "gui.sure" is a language key and appears translated, while a text that is no key,
    // such as "Eggs", appears as it is.
    EXPECT_EQ(windows["ProbabilityDialog-Title-Text"].text, "Yes");
    // 400 pixels take 8 rows of 57, and one more is kept ready.
    EXPECT_THAT(names(), ElementsAre("prize1", "prize2", "prize3", _, _, _, _, _, "prize9"));
    EXPECT_EQ(windows[windows.shownCopies("ProbabilityItem").front()].GetPixelSize(), (Vector2{599, 57}));

    // A row takes 57 pixels and a gap of 5, so 30 rows are 1860 high, and 1460 of them lie beyond
    // the window of 400.
    windows.scroll("ProbabilityDialog-List", -(30 * 62 - 400));
    EXPECT_EQ(names().back(), "prize30");
    EXPECT_EQ(texts().back(), "30%");

    dialog.show("egg");
    close();
    dialog.show("box");
    EXPECT_EQ(names().back(), "prize30");
    // Opening plays 4, also when another type replaces the one on show, and closing plays 5.
    EXPECT_THAT(sounds(), ElementsAre(4, 4, 5, 4));
}

TEST_F(Probabilities, AnUnknownTypeEmptiesTheListButNotTheTable) {
    writeTables();
    ProbabilityDialog& dialog = startGame().probabilityDialog();
    dialog.setListStyle(20, 0, 2, 30).show("egg");
    close();
    dialog.show("none");
    // Type "none" has a row in the item table but no title of its own: the old title and hint
    // stay, and the list is emptied.
    EXPECT_THAT(texts(), ElementsAre("Eggs", "Egg hint"));
    close();
    dialog.show("egg");
    EXPECT_THAT(texts(), ElementsAre("Eggs", "Egg hint", "Cancel", "100%"));
    // Two columns with a gap of 20 share the 599 pixels: (599 - 20) / 2 = 289.5, which is cut to
    // 289.
    EXPECT_EQ(windows[windows.shownCopies("ProbabilityItem").front()].GetPixelSize(), (Vector2{289, 30}));
}

TEST_F(Probabilities, OpensEmptyWithoutTablesAndNotAtAllWithoutItsLayout) {
    startGame().probabilityDialog().show("box");
    EXPECT_THAT(texts(), ElementsAre("Probabilities"));
    rig.destroyGame();

    windows.removeLayout("ProbabilityDialog.json");
    // Without its layout the dialog object still exists, so styling and showing it must pass
    // quietly, with a line in the log as the only trace.
    startGame().probabilityDialog().setListStyle(0, 0, 1, 30).show("box");
    EXPECT_THAT(rig.logLines(), Contains("Can't find window json [ProbabilityDialog.json]"));
}

} // namespace
} // namespace gamelayer::client
