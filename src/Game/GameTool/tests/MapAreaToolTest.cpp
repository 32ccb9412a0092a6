/*
 * Starts the real tool in a playtest and compares its result file with the exact text expected.
 * The tool does its work while the game starts, so boxes and old files must be in place before a
 * Playtest is made, and the result can be read right after.
 */
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g9999 {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

const std::string titles = "id\tareaId\tx\ty\tz\tblockId\tmeta\n";

class MapAreaTool : public Test {
protected:
    void setBoxes(const std::string& rows) const {
        // The leading line break puts the titles in row 2 and the first box in row 3, the row that
        // the message about a broken corner names.
        map.write("MapArea.csv", "\nid\tstartPos\tendPos\tblockId\tmeta\n" + rows);
    }
    RigOptions options() const { return {.map = map.path(), .settings = {.workingFolder = work.path()}}; }
    std::optional<std::string> result() const { return readFile(work.path("MapAreaConfigResult.csv")); }

    const EditedMap map{"g9999"};
    const TempFolder work;
};

TEST_F(MapAreaTool, ListsTheMarkersOfEachBoxByXThenYThenZ) {
    // An older result that is longer than the new one: were it not cut off, some of its letters
    // would remain at the end.
    work.write("MapAreaConfigResult.csv", std::string(1000, 'x'));
    Playtest game{"g9999", options()};

    EXPECT_EQ(result(), titles + titles +
                            "1\t1\t0\t60\t2\t54\t0\n"
                            "2\t1\t0\t61\t0\t54\t0\n"
                            "3\t1\t2\t60\t0\t54\t0\n"
                            "4\t2\t-8\t64\t3\t41\t0\n"
                            "5\t2\t8\t64\t8\t41\t0\n");
    EXPECT_THAT(game.calls("print"), ElementsAre(Call(R"(print("MapAreaConfigResult.csv created succeed !"))")));
}

TEST_F(MapAreaTool, BoxesWithoutHitsLeaveOnlyTheTitles) {
    // No box at all, a box whose start lies beyond its end, and a single block at the largest int,
    // where the loop over x still has to end.
    for (const char* rows : {"", "1\t2#61#2\t0#60#0\t54\t0\n", "1\t2147483647#0#0\t2147483647#0#0\t54\t0\n"}) {
        setBoxes(rows);
        Playtest game{"g9999", options()};
        EXPECT_EQ(result(), titles + titles) << rows;
    }
}

TEST_F(MapAreaTool, ABrokenCornerFailsTheStartAndWritesNothing) {
    for (const std::string corner : {"0#high#0", "0#60"}) {
        setBoxes("1\t0#60#0\t" + corner + "\t54\t0\n");
        Playtest game{"g9999", options()};
        EXPECT_FALSE(game.hasStarted());
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr("MapArea.csv:3: 1.endPos: expected 3 whole numbers")));
        EXPECT_EQ(result(), std::nullopt);
    }
}

TEST_F(MapAreaTool, AResultThatCannotBeWrittenIsAnErrorAndNoSuccess) {
    // The folder "missing/" is never created, so the file cannot be opened for writing.
    Playtest game{"g9999", {.settings = {.workingFolder = work.path("missing/")}}};

    EXPECT_THAT(game.logLines("MapAreaConfigResult.csv"), ElementsAre(StartsWith("[Error] cannot write")));
}

} // namespace
} // namespace gamelayer::g9999
