/*
 * Checks the royale's flight with maps whose route table or settings are rewritten for each case:
 * how long it lasts, which routes are refused, how a fall ends and which loadout is used and
 * saved. A map must be changed before the match is built from it. The tests then run the clock to
 * the phase "Flying" and compare host calls, items or stored data.
 */
#include <string>

#include "Game/g1043/tests/RoyaleFixture.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::g1043::royaletest {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// The seconds from the start of the flight to the drop of everybody still aboard.
int secondsToTheDrop(const RoyaleMap& map) {
    // Whole seconds are counted while the phase stays "Flying", so a flight that is over at the
    // first look gives 0.
    Playtest game{"g1043", map.options()};
    auto players = game.join<2>();
    game.runUntil(
        [&] {
            const std::string phase{game.phase()};
            return phase != "Init" && phase != "Waitting" && phase != "Prepare";
        },
        "the start");
    int seconds = 0;
    // The bound of 100 keeps a flight that never ends from hanging the test.
    while (std::string{game.phase()} == "Flying" && seconds < 100) {
        game.run(std::chrono::seconds{1});
        ++seconds;
    }
    // Everybody must be dropped by one call, not by one on each later tick.
    EXPECT_THAT(game.callTexts({"tryAllPlayerOffAircraft"}), SizeIs(1));
    return seconds;
}

TEST(RoyaleFlight, TheFlightTakesTheRouteLengthOverItsSpeedRoundedUpAndDropsEverybodyThreeSecondsEarly) {
    struct Case {
        std::string route;
        int drop;
    };
    // The length is the straight line between the ends: 300 and 400 blocks along the two axes give
    // 500. In the last case 30 blocks at 10 a second take 3 s, and 3 less the early 3 leaves 0.
    for (const Case& flight : {
             // 500 blocks at 20 a second: 25 s, dropped after 22.
             Case{"1\t0#120#0\t300#120#400\t20\t0.6\t0.4", 22},
             // 121 blocks at 5 a second: 24.2 s, flown as 25.
             Case{"1\t0#120#0\t121#120#0\t5\t0.6\t0.4", 22},
             // A flight of 3 s or less ends in its first tick.
             Case{"1\t0#120#0\t30#120#0\t10\t0.6\t0.4", 0},
         }) {
        const RoyaleMap map;
        // The whole table is replaced, so the draw has a single route to choose from.
        map.write("g1053/AirplaneConfig.csv",
                  "routes\nid\tstartPos\tendPos\tspeed\thorizontalSpeed\tverticalSpeed\n" + flight.route + "\n");
        EXPECT_EQ(secondsToTheDrop(map), flight.drop) << flight.route;
    }
}

TEST(RoyaleFlight, RoutesWithoutSpeedOrWithoutTheRouteOfId1AreRefused) {
    for (const auto& [from, to, error] : {
             std::tuple{"\t10\t0.6\t0.4", "\t0\t0.6\t0.4", "speed"},
             std::tuple{"\n1\t-40#100#-30", "\n3\t-40#100#-30", "route of id 1"},
         }) {
        const RoyaleMap map;
        // The first pair sets the route's speed to 0, which would divide the length by zero; the
        // second renames route 1 to 3.
        map.edit(from, to, "AirplaneConfig.csv");
        Playtest game{"g1043", map.options()};
        EXPECT_FALSE(game.hasStarted());
        // The failure must name both the table and the cause, so that a map's maker can find the
        // mistake.
        EXPECT_THAT(game.takeFailures(), Contains(AllOf(HasSubstr("AirplaneConfig.csv"), HasSubstr(error))));
    }
}

TEST(RoyaleFlight, TheHostLearnsTheFallingSpeedsOfTheDrawnRoute) {
    const RoyaleMap map;
    map.write(
        "g1053/AirplaneConfig.csv",
        "routes\nid\tstartPos\tendPos\tspeed\thorizontalSpeed\tverticalSpeed\n1\t0#120#0\t300#120#400\t20\t0.7\t0."
        "3\n");
    Playtest game{"g1043", map.options()};
    // With one route in the table the draw is certain, and its 0.7 and 0.3 differ from the map's
    // usual 0.6 and 0.4, so values from elsewhere would not pass.
    EXPECT_THAT(game.callTexts({"setFallingSpeed"}), ElementsAre("setFallingSpeed(0.7, 0.3)"));
}

TEST(RoyaleFlight, AFallingPlayerGetsTheParachuteControlBelowTheGlideHeightAndItOpensByItselfAtTheForcedOne) {
    const RoyaleMap map;
    // The two heights are set to 60 and 40 so that the steps below can meet both exactly.
    map.edit("glideHeight: 80", "glideHeight: 60").edit("forceGlideHeight: 60", "forceGlideHeight: 40");
    Playtest game{"g1043", map.options()};
    auto [ann, bob] = game.join<2>();
    runUntilPhase(game, "Flying");
    const std::string control = "sendChangeAircraftUI(" + ann.rakssid().text() + ", true)";
    struct Step {
        double y;
        int controls;
        int wing;
    };
    // Both limits include their own height: at 60 the control appears, and at 40 the wing changes
    // from 105301 to 105302 without another control.
    for (const Step& step : {
             Step{70, 0, 105301},
             Step{60, 1, 105301},
             Step{40.5, 2, 105301},
             Step{40, 2, 105302},
             Step{30, 2, 105302},
         }) {
        ann.move({0, step.y, 0});
        // The count runs over the whole match, so it grows by one with each move between the two
        // heights. The text ends in true, so calls that take the control away are not counted.
        EXPECT_THAT(game.callTexts({"sendChangeAircraftUI"}), Contains(control).Times(step.controls)) << step.y;
        EXPECT_EQ(ann.body().getClothesId("custom_wing"), step.wing) << step.y;
    }
}

TEST(RoyaleFlight, TheDefaultLoadoutKeepsOneGunOfEachTypeAndTheHallKeepsItWhileTheMatchUsesItsCloseInWeapon) {
    const RoyaleMap map;
    // The rifle slot names the sniper rifle too, and there is no block.
    map.edit("rifle: 426", "rifle: 427").edit("block: [5, 2, 10, 64]", "block: []");
    Playtest game{"g1043", map.options()};
    auto [ann, bob] = game.join<2>();
    runUntilPhase(game, "Flying");
    // In the match he holds gun 429 and neither of the others, although the hall's document below
    // lists three guns.
    EXPECT_EQ(ann.itemCount(429), 1);
    EXPECT_EQ(ann.itemCount(427) + ann.itemCount(428), 0);
    game.run(2s);
    ann.leave();
    game.run(1s);

    const Value saved = game.platform.service<standin::GameDataService>().stored(
        {"g1042", ann.userId(), std::to_string(SubKey::GAME_DATA)});
    std::vector<std::pair<std::string, Value>> guns;
    for (const auto& [type, gun] : member(saved, "equip_guns").as_object())
        guns.emplace_back(type, member(gun, "ItemId"));
    // Gun 427 was named in two slots but is kept once, under its type 4. The order of the types
    // does not matter.
    EXPECT_THAT(guns, UnorderedElementsAre(Pair("2", Value(428)), Pair("3", Value(429)), Pair("4", Value(427))));
    // Having no block is stored as an empty object.
    EXPECT_TRUE(deepEqual(member(saved, "equip_blocks"), Object{}));
    ASSERT_THAT(elements(member(saved, "equip_props")), SizeIs(1));
    EXPECT_EQ(member(elements(member(saved, "equip_props"))[0], "ItemId"), Value(1501));
}

} // namespace
} // namespace gamelayer::g1043::royaletest
