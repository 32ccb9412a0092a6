/*
 * Joins a room with a real client half and checks the tool bar after each "HallInfo" it receives.
 */
#include "support/ClientPlaytest.h"

namespace gamelayer::g11037 {
namespace {

using namespace playtest;
using namespace testing;

TEST(Template, TheToolBarShowsWhatTheServerTellsIt) {
    ClientPlaytest game{"g11037"};
    RoomClient& ann = game.joinWithClient();
    const auto& windows = ann.windows();
    EXPECT_THAT(ann.calls("print"), SizeIs(16));
    EXPECT_TRUE(windows.isShown("CrennakHallToolBar"));
    EXPECT_EQ(windows["CrennakHallToolBar"].parent()->name, "ToolBar");

    // In the second step "x" is no number and gives level 0, "1" does not count as true, and
    // without `maxExp` the experience text is hidden, which leaves two texts.
    const struct {
        std::string_view info;
        /// Level, experience and keys.
        std::vector<std::string> texts;
        double progress;
    } steps[] = {
        {"level=4&curExp=30&maxExp=120&key=2", {"4", "30/120", "2"}, 0.25},
        {"level=x&curExp=30&isMax=1", {"0", "0"}, 0},
        {"level=50&curExp=30&maxExp=120&isMax=true&key=7", {"50", "MAX", "7"}, 0},
    };
    // The steps share one tool bar, so the third also proves that a hidden text comes back.
    for (const auto& step : steps) {
        ann.receive("HallInfo", step.info);
        EXPECT_EQ(windows.shownTexts("CrennakHallToolBar"), step.texts) << step.info;
        EXPECT_EQ(windows["CrennakHallToolBar-LVProgressBar"].progress, step.progress) << step.info;
    }
}

} // namespace
} // namespace gamelayer::g11037
