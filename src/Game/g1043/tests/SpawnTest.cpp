/*
 * Checks how spawn points are sorted into lists and drawn from them, first on a RespawnConfig
 * filled from tables built in memory, then in whole matches on a map that is edited where the case
 * needs it. The unit tests build rows with point, wrap them with table and load them through
 * initRespawn; the team and free-for-all draws also need initRandomSeed before the first draw. The
 * match tests go through Playtest and look at outcomes only: a start that fails, a position, a
 * tool bar value.
 */
#include <map>
#include <set>

#include "Game/g1043/server/config/RespawnConfig.h"
#include "Game/g1043/server/util/RandomUtil.h"
#include "Game/g1043/tests/MatchSteps.h"
#include "engine_base/Errors.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::spawntest {
namespace {

using namespace playtest;
using namespace testing;

/// A wall clock that stands still.
class StillClock final : public Clock {
public:
    // Together with the fixed seed in Draws this leaves no input that changes between runs.
    UnixTime now() const override { return 1700000000; }
    int utcOffset(UnixTime /*at*/) const override { return 0; }
    // Derived from now, so both readings name the same instant.
    std::int64_t milliseconds() const override { return now() * 1000; }
};

// x is a number while y, z and yaw are texts: the loader has to take both, as the checks of
// position and yaw in the first test show.
Object point(std::string_view id, std::string_view teamId, double x) {
    return {{"id", id}, {"teamId", teamId}, {"areaId", "0"}, {"x", x}, {"y", "64"}, {"z", "0"}, {"yaw", "90"}};
}

// Rows are keyed by their id, so of two rows with the same id the later one would remain. The file
// name goes along because error messages begin with it.
Field table(std::string_view file, const std::vector<Object>& rows) {
    Object byKey;
    for (const Object& row : rows) byKey[std::string{row.at("id").as_string()}] = row;
    return Field{Value(std::move(byKey)), std::string{file}};
}

// The order of the members counts: streams is built from random and clock, so both must stand
// before it.
struct Draws {
    StillClock clock;
    Random random{1};
    RandomUtil streams{random, clock};
};

TEST(SpawnPoints, TeamOnesAndTwosFormTheirListsAndEveryOtherPointTheGeneralOneInFileOrder) {
    RespawnConfig spawns;
    Object noTeam = point("5", "", 5);
    noTeam.erase("teamId");
    noTeam.erase("areaId");
    // Points 3, 4 and 5 are three ways of belonging to neither team: a "#", the number of another
    // team, and no team column at all.
    spawns.initRespawn(table("Respawn.csv", {point("1", "1", 1), point("2", "2", 2), point("3", "#", 3),
                                             point("4", "3", 4), noTeam, point("6", "1", 6)}),
                       "g1043");

    const auto ids = [](const std::vector<SpawnPoint>& points) {
        std::vector<std::string> found;
        for (const SpawnPoint& spawn : points) found.push_back(spawn.id);
        return found;
    };
    EXPECT_THAT(ids(spawns.getBluePos()), ElementsAre("1", "6"));
    EXPECT_THAT(ids(spawns.getRedPos()), ElementsAre("2"));
    EXPECT_THAT(ids(spawns.getRespawns()), ElementsAre("3", "4", "5"));
    // Index 2 is point 5, the one whose team and zone columns were erased.
    const SpawnPoint& bare = spawns.getRespawns()[2];
    EXPECT_EQ(bare.teamId, std::nullopt);
    EXPECT_EQ(bare.areaId, 0) << "a table without the zone column puts the point into zone 0";
    EXPECT_EQ(bare.position, (Vector3{5, 64, 0}));
    EXPECT_EQ(bare.yaw, 90);
}

TEST(SpawnPoints, EachTeamDrawsEveryOneOfItsPointsAndATeamWithoutPointsGetsNone) {
    Draws draws;
    RespawnConfig spawns;
    spawns.initRespawn(table("Respawn.csv", {point("1", "1", 1), point("2", "1", 2), point("3", "1", 3)}), "g1043");
    spawns.initRandomSeed(draws.streams, 1);
    // Team 2 is seeded although it has no points, so that its draw below comes out empty for want
    // of points and not for want of a seed.
    spawns.initRandomSeed(draws.streams, 2);

    // 600 draws over three points give about 200 each. Asking for more than 150 leaves room for
    // chance, yet fails if a point is left out or clearly neglected.
    std::map<std::string, int> drawn;
    for (int times = 0; times < 600; ++times) ++drawn[spawns.randomRespawn(draws.streams, 1).value().id];
    EXPECT_THAT(drawn, ElementsAre(Pair("1", Gt(150)), Pair("2", Gt(150)), Pair("3", Gt(150))));
    EXPECT_EQ(spawns.randomRespawn(draws.streams, 2), std::nullopt) << "Red has no point and is not moved";
    // Without a team the draw is from the general list, which is empty here as all three points
    // are Blue's.
    EXPECT_EQ(spawns.randomRespawn(draws.streams), std::nullopt);
}

TEST(SpawnPoints, BothFreeForAllGameTypesDrawTheGeneralPointsAlike) {
    for (const std::string_view gameType : {"g1044", "g3044"}) {
        Draws draws;
        RespawnConfig spawns;
        // Point 3 belongs to team 1 and must stay out: the draws should meet both general points
        // and never this one.
        spawns.initRespawn(table("PersonalRespawn.csv", {point("1", "#", 1), point("2", "#", 2), point("3", "1", 3)}),
                           gameType);
        spawns.initRandomSeed(draws.streams);
        std::set<std::string> drawn;
        for (int times = 0; times < 100; ++times) drawn.insert(spawns.randomRespawn(draws.streams).value().id);
        EXPECT_THAT(drawn, ElementsAre("1", "2")) << gameType;
    }
}

TEST(SpawnPoints, TheRoyaleDrawsInTheZoneAndFallsBackToTheFirstGeneralPoint) {
    RespawnConfig spawns;
    Object inZone = point("2", "#", 2);
    inZone["areaId"] = "7";
    spawns.initRespawn(table("ChickenRespawn.csv", {point("1", "#", 1), inZone}), "g1053");
    Random random{3};
    // Zone 7 holds a single point, so the generator has no choice to make. Zone 9 holds none,
    // which leads to point 1, the first of the general list.
    EXPECT_EQ(spawns.ChickenRandomRespawn(random, 7).value().id, "2");
    EXPECT_EQ(spawns.ChickenRandomRespawn(random, 9).value().id, "1");
    EXPECT_THAT(spawns.getRespawnByArea(0), SizeIs(1));
}

TEST(SpawnPoints, ACellThatIsNoNumberIsRefusedWithFileRowAndColumn) {
    RespawnConfig spawns;
    Object bad = point("1", "1", 1);
    bad["yaw"] = "east";
    // The row is named by its id, since table uses the id as the key.
    EXPECT_THAT([&] { spawns.initRespawn(table("Respawn.csv", {bad}), "g1043"); },
                ThrowsMessage<DataError>(HasSubstr("Respawn.csv: 1.yaw: expected a number")));
}

TEST(SpawnPoints, AFreeForAllMapWithoutAGeneralPointFailsAtGameInit) {
    const test::EditedMap map{"g1044"};
    for (int row = 1; row <= 3; ++row) {
        // Turns the "#" of rows 1 to 3 into team 1, which leaves the general list empty, the one
        // this game type draws from.
        map.replace(std::to_string(row) + "\t#", std::to_string(row) + "\t1", "PersonalRespawn.csv");
    }
    Playtest game{"g1044", {.map = map.path()}};
    EXPECT_FALSE(game.hasStarted());
    EXPECT_THAT(game.takeFailures(), Contains(HasSubstr("PersonalRespawn.csv")));
}

TEST(SpawnPoints, ALateJoinerOfTheTeamFightIsPlacedAtOnceOnAPointOfHisTeam) {
    Playtest game{"g1043"};
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Running");
    game.run(2s);
    // He joins when play has run for 2 s, so the placing at the start of play cannot be what moved
    // him.
    const Actor cid = game.join();
    // Red, the third to come; the host puts him half a block above the point.
    EXPECT_THAT(cid.position(), AnyOf(Vector3{20, 64.5, 20}, Vector3{16, 64.5, 22}));
    EXPECT_EQ(matchsteps::lastPairs(game, ann, "VortiqTeamData")["time"], "0") << "until the next second";
    // Ann and cid are Red and bob is Blue, so 2 is Red's count in spite of the key's name.
    EXPECT_EQ(matchsteps::lastPairs(game, ann, "VortiqTeamData")["blueCurPlayers"], "2") << "Red's own count";
}

TEST(SpawnPoints, ATeamWithoutPointsStaysWhereItIsAndPlaysOnAfterARespawn) {
    const test::EditedMap map{"g1043"};
    // Red's points become Blue's; a minute of idling is cut to 10 s.
    map.replace("3\t2\t", "3\t1\t", "Respawn.csv");
    map.replace("4\t2\t", "4\t1\t", "Respawn.csv");
    map.replace("standByTime: 60", "standByTime: 10");
    Playtest game{"g1043", {.map = map.path()}};
    const auto [ann, bob] = game.join<2>();
    // Where he stands before play; neither the start nor the respawn has a Red point to move him
    // to.
    const Vector3 waiting = ann.position();
    game.runUntilPhase("Running");
    EXPECT_EQ(ann.position(), waiting) << "Red has no point";
    EXPECT_NE(bob.position(), waiting);
    ASSERT_TRUE(matchsteps::shoot(bob, ann));
    // Back after 5 s, where he fell; his moves count from then on, so that he is not sent off as idle.
    game.run(5s);
    // 12 s is longer than the 10 s of idling allowed, so that staying connected shows that his
    // moves were counted after the respawn.
    matchsteps::playMoving(game, 12s, {&ann, &bob});
    EXPECT_TRUE(ann.isConnected());
    EXPECT_FALSE(ann.screen().gameOverCode.has_value());
    EXPECT_TRUE(matchsteps::shoot(bob, ann)) << "alive again";
}

} // namespace
} // namespace gamelayer::g1043::spawntest
