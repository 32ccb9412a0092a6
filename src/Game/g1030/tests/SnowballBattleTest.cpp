/*
 * Plays whole battles against a simulated host and checks what players, world and platform
 * receive. Most tests join one fighter per team, run the clock to a named phase, act through the
 * actors and then compare inventories, money, positions or recorded calls. Tests that need other
 * rules edit a copy of the map first and start the battle on it. Time moves only through the run
 * calls, so the expected numbers depend on the exact seconds run and on the map's values.
 */
#include <algorithm>

#include <fmt/core.h>

#include "Game/common/playtest/Throwing.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/util/DateUtil.h"
#include "engine_base/value/Field.h"
#include "host/server/DroppedItems.h"
#include "host/server/LiveRankApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/Projectiles.h"
#include "host/server/WorldBlocks.h"
#include "standin/platform/SortedSetStore.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1030 {
namespace {

using namespace playtest;
using namespace testing;
using test::EditedMap;

constexpr int snowBlock = 80;
constexpr int diamond = 264;
constexpr int floorItem = 469;
// Messages of the battle's language table.
constexpr int flagTakenByTeam1 = 1030011;
constexpr int team2Lost = 1030015;

/// The battle on its own map: snowmen of 40 hit points, flags of 6 that pay at 3, snowball rows of damages 2, 3 and 4
/// to obstacles and players and 2, 4 and 6 to creatures, upgrades for 5 and 8, an offer "101" of 4 snow blocks for 3.
/// Melee does no damage here: it takes snowballs.
void shootOut(const Actor& thrower, const Actor& victim) {
    // The limit of 20 throws keeps the loop from running forever if hits stop counting. A full 20
    // health at damage 2 needs ten.
    for (int throws = 0; throws < 20 && !victim.body().isDead(); ++throws) Throwing::hitPlayer(thrower, victim);
}

// Lays grass in layer 63 before anybody joins, so that fighters have ground to stand on at y 64.
struct Battle : Playtest {
    explicit Battle(RigOptions options = {}) : Playtest("g1030", std::move(options)) {
        host.world->build({-20, 63, -5}, {20, 63, 5}, {BlockID::GRASS});
    }

    /// Red snowman, red flag, blue snowman, blue flag.
    std::vector<EntityId> creatures() const {
        // Sorting by id makes the indexes stable: 0 and 1 belong to team 1, 2 and 3 to team 2.
        // Fetch the list once and keep it, since a creature that is gone would shift the later
        // ones.
        std::vector<EntityId> ids;
        for (const auto& thing : host.world->things(EntityType::CreatureAI)) ids.push_back(thing->hashCode());
        std::ranges::sort(ids, {}, &EntityId::value);
        return ids;
    }
    // Gives -1 when the board has no entry, which tells a missing player apart from one who is
    // listed with 0.
    double score(const std::string& key, const Actor& actor) {
        return platform.service<standin::SortedSetStore>().score(key, actor.userId().text()).value_or(-1);
    }
    // Uses the room's clock, so that the week matches the one the battle writes under.
    std::string weekKey() { return "g1030.WIN.week." + DateUtil::getYearWeek(room().clock()); }
    // Searches from the newest call back, so it returns the latest panel sent to this actor, or an
    // empty field if he never got one.
    Field panel(const Actor& actor) const {
        const auto sent = calls("changeUpgradeProps");
        for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry)
            if ((*entry)[0].int64() == actor.rakssid().value()) return entry->json(1);
        return {};
    }
};

// Follows one battle through its stages, and each step builds on the last: ann's money, level and
// items carry over, so a changed price or damage shifts the numbers after it.
TEST(SnowballBattle, PlaysFromTheStartToTheFallOfASnowman) {
    Battle game;
    EXPECT_THAT(game.calls("addRankNpc"), SizeIs(1));
    EXPECT_THAT(game.calls("addSessionNpc"), SizeIs(2));
    const auto contents = game.calls("setSessionContent");
    ASSERT_THAT(contents, SizeIs(2));
    EXPECT_THAT(contents[1].json(1)["tips"].list(&Field::text), ElementsAre("Throw", "Upgrade", "Build"));
    ASSERT_THAT(game.creatures(), SizeIs(4));
    // The map has teams 1 and 2 only, so cat is turned away at login and leaves a log line.
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2), cat = game.joinTeam(3);
    EXPECT_EQ(cat.screen().gameOverCode, host::GameOverCode::GameOver);
    EXPECT_THAT(game.logLines("AllocTeamError:team:3"), SizeIs(1));
    EXPECT_THAT(bob.screen().showName, EndsWith("bob▢FF0000FF[Blue]"));

    game.runUntilPhase("Ready");
    game.run(1s);
    EXPECT_EQ(ann.itemCount(snowBlock), 4);
    EXPECT_EQ(ann.body().getCurrency(), 10);
    EXPECT_EQ(game.panel(ann)["props"][0]["id"].text(), "1");
    EXPECT_EQ(game.panel(ann)["props"][1]["id"].text(), "101");
    // In the ready stage the middle of the map is still refused, while a place on her own side is
    // allowed.
    EXPECT_FALSE(ann.move({0, 64, 0}));
    EXPECT_TRUE(ann.move({-8, 64, 0}));

    game.runUntilPhase("Fight");
    EXPECT_THAT(game.calls("setBlockToAir"), SizeIs(15));
    game.run(1s);
    EXPECT_TRUE(Throwing::hitPlayer(ann, bob));
    // Level 1 does 2 damage, so 20 becomes 18, and the hit pays 1 on top of the starting 10.
    EXPECT_EQ(bob.body().getHealth(), 18);
    EXPECT_EQ(ann.body().getCurrency(), 11);
    // Only the level that he holds is sold.
    ann.buyUpgradeProp(2);
    EXPECT_EQ(ann.body().getCurrency(), 11);
    // The request names level 1, the one she holds: 11 less 5 leaves 6, and the panel then offers
    // level 2. The snow blocks cost 3 more and bring her from 4 to 8.
    ann.buyUpgradeProp(1);
    EXPECT_EQ(ann.body().getCurrency(), 6);
    EXPECT_EQ(game.panel(ann)["props"][0]["id"].text(), "2");
    ann.buyUpgradeProp(101);
    EXPECT_EQ(ann.body().getCurrency(), 3);
    EXPECT_EQ(ann.itemCount(snowBlock), 8);

    // At level 2 each hit takes 3, so six hits finish bob's 18. His blocks are gone at once and
    // return with his respawn, which waits two seconds.
    shootOut(ann, bob);
    EXPECT_EQ(bob.itemCount(snowBlock), 0);
    game.run(3s);
    EXPECT_EQ(bob.itemCount(snowBlock), 4);

    // The blue flag pays at its threshold, once, and goes at 0.
    const std::vector<EntityId> creatures = game.creatures();
    // Level 2 does 4 to creatures. The flag falls from 6 to 2, which passes its threshold of 3 and
    // pays the diamond; the second hit destroys it, and the third finds nothing to hit.
    EXPECT_TRUE(ann.attackCreature(creatures[3]));
    EXPECT_EQ(ann.itemCount(diamond), 1);
    EXPECT_TRUE(ann.attackCreature(creatures[3]));
    EXPECT_FALSE(ann.attackCreature(creatures[3]));
    EXPECT_EQ(game.timesSent({flagTakenByTeam1, "msgFlagTakenByTeam1"}), 1);
    // Her own team's snowman cannot be attacked.
    EXPECT_FALSE(ann.attackCreature(creatures[0]));

    game.runUntilPhase("Final");
    game.run(5s);
    EXPECT_GE(ann.itemCount(BlockID::TNT), 1);
    // Forty hit points at 4 a hit: the tenth brings the blue snowman down and closes the battle
    // without waiting for the time-out.
    for (int hit = 0; hit < 10; ++hit) ann.attackCreature(creatures[2]);
    EXPECT_EQ(game.phase(), "Close");
    EXPECT_EQ(game.timesSent({team2Lost, "msgTeam2Lost"}), 1);
    game.run(1s);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), 0);
    EXPECT_EQ(ann.lastSettlement()["own"]["kills"].integer(), 0);
    EXPECT_EQ(ann.lastSettlement()["own"]["points"]["1"].integer(), 1);
    EXPECT_EQ(game.score(game.weekKey(), ann), 10);
    // Bob is on the board with 0, not absent, which would read as -1.
    EXPECT_EQ(game.score("g1030.WIN", bob), 0);
    game.runUntilStopped();
    EXPECT_EQ(ann.screen().gameOverCode, host::GameOverCode::GameOver);
}

// The same battle runs twice. With a respawn count of 0 bob's first death is final, so his team
// loses at once and `isWin` is 1 and 0. With the map's usual count nobody dies, the time runs out,
// and both sides get 2.
TEST(SnowballBattle, ABattleEndsByATeamWithoutRespawnsOrByTheTimeOut) {
    for (const bool noRespawns : {true, false}) {
        SCOPED_TRACE(noRespawns);
        const EditedMap map{"g1030"};
        if (noRespawns) map.replace("respawn: {wait: 2, count: 3}", "respawn: {wait: 2, count: 0}");
        Battle game{{.map = map.path()}};
        const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
        game.runUntilPhase("Fight");
        if (noRespawns) {
            shootOut(ann, bob);
            EXPECT_EQ(game.phase(), "Close");
        }
        game.runUntilPhase("Close");
        // Back at the waiting place, and held there until the wheel's next tick.
        EXPECT_EQ(ann.position(), (Vector3{-12, 64, 0}));
        EXPECT_FALSE(ann.move({-12, 64, 1}));
        game.run(1s);
        EXPECT_TRUE(ann.move({-12, 64, 1}));
        EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), noRespawns ? 1 : 2);
        EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), noRespawns ? 0 : 2);
        game.runUntilStopped();
    }
}

// While waiting, the other team is empty and ann's death must not count as a result: the phase
// stays and no score is added to any board.
TEST(SnowballBattle, ALonePlayerWhoDiesWhileWaitingWinsNothing) {
    Battle game;
    const Actor ann = game.joinTeam(1);
    game.run(2s);
    ann.fallOutOfWorld();
    game.run(1s);
    EXPECT_EQ(game.phase(), "Wait");
    EXPECT_THAT(game.calls("ZIncrBy"), IsEmpty());
}

// Bob has logged in but is still loading when the ready stage starts. He is sent off with a
// message, while ann stays and receives her starting money.
TEST(SnowballBattle, APlayerWhoIsNotReadyWhenTheReadyStageBeginsIsSentOff) {
    Battle game;
    const Actor ann = game.joinTeam(1);
    standin::User user = game.newUser();
    user.attr.team = 2;
    const Actor bob = game.connect(user);
    // Has to be set before the login, or he would become ready like everybody else.
    bob.connection().isLoading = true;
    bob.connection().login();
    game.runUntilPhase("Ready");
    game.settle();
    ASSERT_TRUE(bob.screen().gameOverMessage);
    EXPECT_EQ(bob.screen().gameOverMessage->number, 87);
    EXPECT_EQ(bob.screen().gameOverCode, host::GameOverCode::GameStarted);
    EXPECT_FALSE(ann.screen().gameOverCode);
    EXPECT_EQ(ann.body().getCurrency(), 10);
}

// Pins the first second of each income. The checks run once a second, so a period that is off by
// one shows up in the row where it happens.
TEST(SnowballBattle, SnowballsIncomeAndPotionsComeOnTheirPeriodsFromTheFightsStart) {
    Battle game;
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    game.runUntilPhase("Fight");
    // Tier 1 from the first second of the fight: 2 snowballs every 3 + 1 seconds. Every 5 seconds 2 money, and a
    // potion from the fifth second on.
    struct Second {
        int snowballs;
        double money;
        std::size_t drops;
    };
    // Row n is the state after n seconds. Snowballs arrive at 4 and 8, money and potions at 5 and
    // 10. Nobody picks the potions up, so the drops add up.
    const Second expected[] = {{0, 10, 0}, {0, 10, 0}, {0, 10, 0}, {2, 10, 0}, {2, 12, 1},
                               {2, 12, 1}, {2, 12, 1}, {4, 12, 1}, {4, 12, 1}, {4, 14, 2}};
    for (std::size_t second = 0; second < std::size(expected); ++second) {
        SCOPED_TRACE(second + 1);
        game.run(1s);
        EXPECT_EQ(ann.itemCount(ItemID::SNOWBALL), expected[second].snowballs);
        EXPECT_EQ(ann.body().getCurrency(), expected[second].money);
        EXPECT_THAT(game.host.world->things(EntityType::Item), SizeIs(expected[second].drops));
    }
}

// Leaving alone does not end the battle, even after three seconds. Only a death makes the match
// check both teams, and ann's own fall then shows team 2 empty, so she wins although she is the
// one who died.
TEST(SnowballBattle, ATeamThatHasLeftLosesOnlyAtTheNextDeath) {
    Battle game;
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    game.runUntilPhase("Fight");
    bob.leave();
    game.run(3s);
    EXPECT_EQ(game.phase(), "Fight");
    ann.fallOutOfWorld();
    EXPECT_EQ(game.phase(), "Close");
    game.run(1s);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
}

// Two required players keep the lone ann in the waiting stage. She first stands at the waiting
// place, x -12, and her respawn moves her to the team's start at x -10.
TEST(SnowballBattle, ARespawnWhileWaitingGoesToTheTeamsPlaceOfTheReadyStage) {
    const EditedMap map{"g1030"};
    map.replace("minPlayers: 1 ", "minPlayers: 2 ");
    Battle game{{.map = map.path()}};
    const Actor ann = game.joinTeam(1);
    game.run(1s);
    EXPECT_EQ(ann.position(), (Vector3{-12, 64, 0}));
    ann.fallOutOfWorld();
    game.run(3s);
    EXPECT_EQ(game.phase(), "Wait");
    EXPECT_TRUE(ann.isStanding());
    EXPECT_EQ(ann.position(), (Vector3{-10, 64, 0}));
}

// Each case puts ann at a position and yaw, uses the floor item and compares the full set of snow
// blocks with the expected rectangle in layer 64.
TEST(SnowballBattle, TheFloorIsLaidAheadByTheSectorOfTheYawAndCutTowardZero) {
    struct Case {
        std::string_view what;
        int size;
        Vector3 position;
        double yaw;
        int minX, maxX, minZ, maxZ;
    };
    // Traced for the first case: feet in block 0, 2.5 ahead is cut to z 2, so z 1 to 3. In the
    // last, x starts from block -1 with offsets -1.5 to 1.5; -2.5, -1.5, -0.5 and 0.5 are cut to
    // -2, -1, 0 and 0, three columns instead of four.
    const Case cases[] = {
        {"ahead at 0", 3, {0.5, 65, 0.5}, 0, -1, 1, 1, 3},
        {"-100 is 260", 3, {0.5, 65, 0.5}, -100, 1, 3, -1, 1},
        {"-22.5 is 337.5, the upper bound of its eighth", 3, {0.5, 65, 0.5}, -22.5, 1, 3, 1, 3},
        {"-292.5 is 67.5", 3, {0.5, 65, 0.5}, -292.5, -3, -1, 1, 3},
        {"-2 lies in block -3", 3, {-2, 65, -2}, 90, -6, -4, -4, -2},
        {"an even size overlaps its cells", 4, {-0.5, 65, 0.5}, 0, -2, 0, 1, 4},
    };
    for (const Case& floor : cases) {
        SCOPED_TRACE(floor.what);
        const EditedMap map{"g1030"};
        map.replace("flooregg: {id: 80, size: 3}", fmt::format("flooregg: {{id: 80, size: {}}}", floor.size));
        Battle game{{.map = map.path()}};
        // Empties the layer first, because only air is filled and the search below counts each
        // snow block in the world.
        game.host.world->build({-20, 64, -10}, {20, 64, 10}, {BlockID::AIR});
        const Actor ann = game.joinTeam(1);
        ann.body().setPositionAndRotation(floor.position, floor.yaw, 0);
        ann.raise<host::PlayerUseCommonItemEvent>(floorItem);
        std::vector<Vector3i> expected;
        for (int x = floor.minX; x <= floor.maxX; ++x)
            for (int z = floor.minZ; z <= floor.maxZ; ++z) expected.push_back({x, 64, z});
        EXPECT_THAT(game.host.world->findBlocks(snowBlock), UnorderedElementsAreArray(expected));
    }
}

TEST(SnowballBattle, ItemsKeptAcrossADeathComeBackOnceEachEvenWhenTwoOffersSellThem) {
    const EditedMap map{"g1030"};
    // Turns the floor offer into a second one for item 80, so two offers sell snow blocks and none
    // sells the floor item. Adding up per offer would return 8 blocks instead of 4, and the floor
    // items must survive without an offer.
    map.replace("Lays a floor\tegg\t4\t469", "Lays a floor\tegg\t4\t80", "ObstaclePromote.csv");
    Battle game{{.map = map.path()}};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    game.runUntilPhase("Fight");
    bob.body().give({.id = floorItem, .meta = 0, .num = 2});
    bob.body().give({.id = ItemID::SNOWBALL, .meta = 0, .num = 5});
    shootOut(ann, bob);
    // Long enough for the respawn after two seconds, yet short of the fourth second of the fight,
    // when new snowballs would spoil the check for 0.
    game.run(3s);
    EXPECT_EQ(bob.itemCount(snowBlock), 4);
    EXPECT_EQ(bob.itemCount(floorItem), 2);
    EXPECT_EQ(bob.itemCount(ItemID::SNOWBALL), 0);
}

// Both settlement requests are held back, and bob leaves before his is answered. The settlement
// must neither wait forever for him nor go out a second time when the replies arrive.
TEST(SnowballBattle, TheSettlementGoesOnceAlsoWhenALeaversReplyComesLast) {
    Battle game;
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    game.runUntilPhase("Final");
    // Has to be in place before the close, as the requests go out then.
    game.platform.fail("users/games/settlement", standin::WebFault::held(), 2);
    game.runUntilPhase("Close");
    game.settle();
    bob.leave();
    game.settle();
    game.platform.release();
    game.settle();
    game.platform.release();
    game.settle();
    EXPECT_THAT(game.calls("sendGameSettlement"), SizeIs(1));
    game.runUntilStopped();
}

TEST(SnowballBattle, SnowballsWearObstaclesAndTntNeverHurtsNorBreaksTheIgnitersGround) {
    Battle game;
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    // Placed by hand at a free spot, so that its wear does not depend on the map's own blocks.
    game.host.world->build({5, 64, 0}, {5, 64, 0}, {snowBlock});
    game.runUntilPhase("Fight");
    // Hit points 5, damage 2: air at the third hit.
    for (int hit = 1; hit <= 3; ++hit) {
        EXPECT_EQ(game.host.world->getBlockId({5, 64, 0}), snowBlock) << hit;
        Throwing::hitBlock(game, ann, ItemID::SNOWBALL, {5, 64, 0});
    }
    EXPECT_EQ(game.host.world->getBlockId({5, 64, 0}), BlockID::AIR);

    // Ann of team 1 ignites both: x -10 lies in her own area and keeps its blocks, x 10 does not.
    // Neither explosion may hurt.
    for (const auto& [at, breaks] : {std::pair{Vector3{-10, 64, 0}, false}, std::pair{Vector3{10, 64, 0}, true}}) {
        host::ExplosionAttributes explosion;
        EXPECT_FALSE(game.raise<host::BlockTNTExplodeEvent>(ann.body().hashCode(), at, explosion));
        EXPECT_FALSE(explosion.isCanHurt);
        EXPECT_EQ(explosion.isBreakBlock, breaks);
    }
}

// Bob asks, so `own` is his row: second place and still level 1. Ann leads with her one kill. The
// type checks matter because a number would pass a looser comparison but is not what the list
// sends.
TEST(SnowballBattle, TheLiveRankListsKillsAndLevelsAsTexts) {
    Battle game;
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    game.runUntilPhase("Fight");
    shootOut(ann, bob);
    bob.raise<host::PlayerUpdateRealTimeRankEvent>();
    const Field rank = game.calls("updateRealTimeRankInfo").back().json(1);
    EXPECT_EQ(rank["ranks"][0]["column_2"].text(), "ann");
    EXPECT_TRUE(rank["ranks"][0]["column_3"].value().is_string());
    EXPECT_EQ(rank["ranks"][0]["column_3"].text(), "1");
    EXPECT_TRUE(rank["own"]["column_1"].value().is_string());
    EXPECT_EQ(rank["own"]["column_1"].text(), "2");
    EXPECT_TRUE(rank["own"]["column_4"].value().is_string());
    EXPECT_EQ(rank["own"]["column_4"].text(), "1");
}

// Every case makes one edit that spoils the map. The battle must then not start, and its single
// failure must name the setting at fault, including the index within a list.
TEST(SnowballBattle, TheMapIsRefusedWhereTheBattleCannotBePlayed) {
    struct Case {
        std::string_view from, to, where, file = "config.yml";
    };
    // The first edit yields a third team; the last leaves a gap in the snowball levels, going from
    // 2 to 4, and is the only one in another file than the default.
    const Case cases[] = {
        {"  - id: 2\n", "  - id: 2\n    x: 1\n  - id: 3\n", "teams"},
        {"readyTime: 3 ", "readyTime: 0 ", "readyTime"},
        {"growth: [5, 2, 0]", "growth: [0, 2, 0]", "moneyGrowth.growth[0]"},
        {"  - [10, 2, 2]", "  - [0, 2, 2]", "snowballSpeed[1][0]"},
        {"  interval: 5", "  interval: 0", "potion.interval"},
        {"produce: [4, 1, 0]", "produce: [4, 1.5, 0]", "TNT.produce[1]"},
        {"3\tLevel 3", "4\tLevel 3", "SownBallPromote.csv", "SownBallPromote.csv"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.where);
        const EditedMap map{"g1030"};
        map.replace(edit.from, edit.to, edit.file);
        Playtest game{"g1030", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted());
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(edit.where)));
    }
}

} // namespace
} // namespace gamelayer::g1030
