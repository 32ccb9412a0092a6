#include <string>
#include <utility>
#include <vector>

#include "Game/g1043/tests/RoyaleFixture.h"

namespace gamelayer::g1043 {
namespace {

using namespace royaletest;
using namespace testing;

/// The states that a match goes through, each with its second counted from the start of the countdown.
std::vector<std::pair<std::string, int>> phasesOf(Playtest& game, int seconds) {
    std::vector<std::pair<std::string, int>> phases;
    int start = -1;
    for (int second = 0; second < seconds && !game.hasStopped(); ++second) {
        game.run(std::chrono::seconds{1});
        const std::string phase{game.phase()};
        if (phase == "Prepare" && start < 0) start = second;
        if (start >= 0 && (phases.empty() || phases.back().first != phase)) phases.emplace_back(phase, second - start);
    }
    return phases;
}

TEST(Royale, TheMatchFliesThenClosesEveryZoneOfItsTreeAndTheLastOneOntoItsCentre) {
    const RoyaleMap map;
    // One tree: zone 1, then zone 2 or 3, then zone 4. The players never move, so nobody is sent off or poisoned.
    map.edit("\n2\t1\t2\t#\t#\t#\t#", "", "SafeAreaConfig.csv").edit("standByTime: 60", "standByTime: 600");
    Playtest game{"g1043", map.options()};
    auto players = game.join<3>();
    // Countdown 5 s; flight 10 s, everybody dropped 3 s before its end; zone 1 shown 5 s later, zone 2 or 3 another
    // 5 s later while zone 1 waits 5 s and shrinks 10 s; zone 4 5 s after that, while the zone before waits 5 s and
    // shrinks 10 s; zone 4 has no level after it, so its centre follows at once: zone 4 waits 3 s and shrinks 5 s.
    EXPECT_THAT(
        phasesOf(game, 80),
        ElementsAre(Pair("Prepare", 0), Pair("Flying", 5), Pair("FlyingEnd", 12), Pair("WaitSafeArea", 17),
                    Pair("WaitShrink", 22), Pair("Shrinking", 27), Pair("WaitSafeArea", 37), Pair("WaitShrink", 42),
                    Pair("Shrinking", 47), Pair("WaitShrink", 57), Pair("Shrinking", 60), Pair("WaitGameOver", 65)));
    const auto circles = game.callTexts({"setPoisonCircleRange"});
    // Zone steps 2 to 4 each set the circle at the step and again with the speed; step 1 has no poison.
    ASSERT_THAT(circles, SizeIs(6));
    // The largest gap toward the centre point (10, 64, 10) is the height, 64 blocks, over 5 s.
    EXPECT_EQ(circles.back(), "setPoisonCircleRange([10,64,10], [10,64,10], [5,0,5], [15,128,15], 12.8)");
    EXPECT_THAT(game.callTexts({"tryAllPlayerTakeAircraft", "tryAllPlayerOffAircraft"}), SizeIs(2));
}

} // namespace
} // namespace gamelayer::g1043
