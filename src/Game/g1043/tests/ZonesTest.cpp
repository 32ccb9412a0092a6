#include <string>

#include "Game/g1043/server/config/SafeAreaConfig.h"
#include "Game/g1043/tests/RoyaleFixture.h"

namespace gamelayer::g1043 {
namespace {

using namespace royaletest;
using namespace testing;

TEST(RoyaleZones, TheRoyaleMapLoads) {
    const RoyaleMap map;
    Playtest game{"g1043", map.options()};
    ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());
}

TEST(RoyaleZones, BadZonesAndTreesAreRefusedAtLoadWithTheirPlace) {
    struct Bad {
        std::string file;
        std::string from;
        std::string to;
        std::string error;
    };
    for (const Bad& bad : {
             Bad{"AreaConfig.csv", "-60#0#-60", "-60#0", "startPos"},
             Bad{"AreaConfig.csv", "60#128#60", "-70#128#60", "endPos"},
             Bad{"AreaConfig.csv", "\t5\t10\t5\t#", "\tsoon\t10\t5\t#", "waitShrinkTime"},
             // The tree of id 1 is the one that a draw falls back to.
             Bad{"SafeAreaConfig.csv", "\n1\t1\t2#3", "\n3\t1\t2#3", "tree of id 1"},
             Bad{"SafeAreaConfig.csv", "\n2\t1\t2", "\n2\t9\t2", "area1"},
             // Zone 3 can be drawn at level 2, and nothing of level 3 may stand under it: the draw would never end.
             Bad{"AreaConfig.csv", "\t5\t3\t5\t#\t0", "\t5\t3\t5\t#\t2", "zone 3"},
         }) {
        const RoyaleMap map;
        map.edit(bad.from, bad.to, bad.file);
        Playtest game{"g1043", map.options()};
        EXPECT_FALSE(game.hasStarted()) << bad.to;
        EXPECT_THAT(game.takeFailures(), Contains(AllOf(HasSubstr(bad.file), HasSubstr(bad.error)))) << bad.to;
    }
}

} // namespace
} // namespace gamelayer::g1043
