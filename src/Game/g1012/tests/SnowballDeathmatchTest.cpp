/*
 * Plays whole matches on a simulated server and checks them through messages, recorded calls,
 * positions and inventories. Actors join teams, and the tests advance the game's time themselves,
 * so the delays of respawn, shield and snow can be checked closely. Most numbers follow from the
 * mode's constants: 4 damage for a snowball, 3 seconds to the respawn and 5 of shield. Some tests
 * edit the map's configuration first to reach a rarer path.
 */
#include "Game/common/playtest/Throwing.h"
#include "Game/common/snowball/SnowballField.h"
#include "Game/g1012/server/Define.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/messages/IMessages.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1012 {

using common::Area;
using common::SnowballField;

namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

// A snow layer in team 1's area, on ground at height 63.
constexpr Vector3i layer{-10, 64, 0};

/// Five snowballs, and the time until he is back and his shield has gone.
void shootDown(Playtest& game, const Actor& thrower, const Actor& victim) {
    for (int snowball = 0; snowball < 5; ++snowball) EXPECT_TRUE(Throwing::hitPlayer(thrower, victim));
    EXPECT_FALSE(victim.isStanding());
    game.run(9s);
}

TEST(SnowballDeathmatch, PlaysFromTheFirstLoginToTheStop) {
    Playtest game{"g1012", {.prepare = rewardEachCamp}};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2), cat = game.joinTeam(1);
    EXPECT_EQ(bob.position(), (Vector3{10, 64.5, 0}));
    EXPECT_THAT(argumentsOf(game, msgWelcomePlayer, ann.rakssid()), ElementsAre("#76#"));
    EXPECT_FALSE(Throwing::mayThrow(game, ItemID::SNOWBALL));
    EXPECT_FALSE(ann.placeBlock(layer, BlockID::BLOCK_SNOW));
    game.runUntilMessage(msgGameStart);
    // A login after the start is turned away.
    EXPECT_EQ(game.joinTeam(1).screen().gameOverCode, GameOverCode::GameStarted);
    EXPECT_FALSE(Throwing::hitPlayer(ann, cat));

    EXPECT_EQ(bob.itemCount(BlockID::TNT), 1);
    // Throws until a hit no longer counts, which is when bob is down.
    while (Throwing::hitPlayer(ann, bob)) {
    }
    // The inventory is cleared twice: by onPlayerHurt() before the deadly hit lands, so that
    // nothing drops, and by onPlayerDie() afterwards.
    EXPECT_THAT(game.callTexts({"clear", "PlayerDieEvent"}),
                ElementsAre("clear(101)", StartsWith("PlayerDie"), "clear(101)"));
    EXPECT_THAT(game.callTexts({"sendRespawnCountDown"}), ElementsAre("sendRespawnCountDown(101, 3)"));
    // Brackets the 3 second countdown: still down at 2.9 seconds, back at 3.1.
    game.run(2900ms);
    EXPECT_FALSE(bob.isStanding());
    game.run(200ms);
    EXPECT_THAT(bob.position(), AnyOf(Vector3{12, 64.5, 2}, Vector3{12, 64.5, -2}));
    // The TNT from the login is gone, as a respawn gives just the shovel.
    EXPECT_THAT(bob.body().inventory->contents(), ElementsAre(host::ItemStackInfo{ItemID::SHOVEL_WOOD, 0, 1}));
    // About 4.1 seconds after the respawn the shield still holds against ann, but not against
    // falling out of the world.
    game.run(4s);
    EXPECT_FALSE(Throwing::hitPlayer(ann, bob));
    bob.suffer(1, "outOfWorld");
    game.run(1s);
    // The shield has run out. The plain hit of 7 is cut to 0, the explosions keep their 2 and 3,
    // and the snowball deals 4. With the 1 from before that makes 10 of 20.
    ann.hit(bob, 7);
    ann.hit(bob, 2, "explosion.player");
    bob.suffer(3, "explosion");
    Throwing::hitPlayer(ann, bob);
    EXPECT_EQ(bob.body().getHealth(), 10);
    // Back to full health, since shootDown() counts on five snowballs being needed.
    bob.body().heal(10);

    shootDown(game, bob, cat);
    EXPECT_EQ(ann.itemCount(ItemID::SNOWBALL), 2);
    EXPECT_THAT(game.calls("spawnItemInWorld"), SizeIs(2));
    const auto tip = game.messages(SnowballField::msgGameData).back();
    EXPECT_EQ(tip[1].integer(), static_cast<int>(host::DisplayKind::TopTip));
    // One kill on either side. Red still shows 2, because cat's death does not take her out of the
    // team.
    EXPECT_EQ(tip[4].text(), "▢FFFF0000Red : 2 | 1▢FFFFFFFF - ▢FF0000FFBlue : 1 | 1▢FFFFFFFF - \t0");

    // Brings Red to 4 kills, one short of the target of 5, so play goes on.
    for (int kill = 2; kill <= 4; ++kill) shootDown(game, ann, bob);
    EXPECT_EQ(game.phase(), "GameTime");
    // The fifth kill comes from a teammate: the target counts the team's kills, while ann's own
    // settlement stays at 4.
    shootDown(game, cat, bob);
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre("Red"));
    EXPECT_THAT(ann.lastSettlement()["own"],
                IsJson(R"({"name": "ann", "rank": 1, "isWin": 1, "points": {"1": 4, "4": 3},
        "kills": 4, "gold": 100, "available": 3, "hasGet": 1, "vip": 0})"));
    EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), 0);
    EXPECT_THAT(game.calls("sendPlayerSettlement"), IsEmpty());

    // A death after the result must not change what is reported below.
    bob.die();
    expectClose(game, {ann, bob, cat}, msgGameOver);
    EXPECT_EQ(reportOf(game, ann), (MatchReport{.kills = 4, .rank = 1, .isWin = true, .isCount = true}));
    EXPECT_EQ(campsOf(game, ann, bob), 2);
    EXPECT_THAT(soundsOf(game), IsEmpty());
    EXPECT_THAT(soundsOf(game, bob.rakssid()), IsEmpty());
}

TEST(SnowballDeathmatch, SnowCoversTheTopOfEveryColumnOfTheAreas) {
    Playtest game{"g1012", {.prepare = [](Rig& rig) {
                      // A pillar inside the area: its snow belongs on top at 67, not at its foot.
                      rig.host.world->build({8, 65, 0}, {8, 66, 0}, {BlockID::STONE});
                      // Snow in place of the ground is passed over like air, so this column offers
                      // nothing to cover and stays bare at 64.
                      rig.host.world->build({11, 63, 0}, {11, 63, 0}, {BlockID::SNOW});
                  }}};
    // The column at x 7 lies outside the area. At x 9 the water stays bare, while the tall grass
    // turns into snow itself instead of carrying a layer at 65.
    const std::pair<Vector3i, int> blocks[] = {
        {{-12, 64, -2}, BlockID::SNOW}, {{12, 64, 2}, BlockID::SNOW}, {{7, 64, 0}, BlockID::AIR},
        {{9, 64, -1}, BlockID::AIR},    {{9, 64, 1}, BlockID::SNOW},  {{9, 65, 1}, BlockID::AIR},
        {{8, 67, 0}, BlockID::SNOW},    {{8, 64, 0}, BlockID::AIR},   {{11, 64, 0}, BlockID::AIR},
    };
    for (const auto& [position, id] : blocks)
        EXPECT_EQ(game.host.world->getBlockId(position), id) << PrintToString(position);

    host::ExplosionAttributes explosion;
    EXPECT_FALSE(game.raise<host::BlockTNTExplodeEvent>(EntityId{1}, Vector3{}, explosion));
    EXPECT_FALSE(explosion.isBreakBlock);
}

TEST(SnowballDeathmatch, ABrokenLayerGivesSnowballsAndComesBackOverWhateverStandsThere) {
    Playtest game{"g1012"};
    const Actor ann = game.joinTeam(1);
    game.joinTeam(2);
    game.runUntilMessage(msgGameStart);
    // The start message comes shortly before the phase in which blocks can be broken.
    EXPECT_FALSE(ann.breakBlock(layer));
    game.run(1s);
    // The ground is not snow, so enableBreak decides, and this map has it off.
    EXPECT_FALSE(ann.breakBlock({-10, 63, 0}));

    // Breaking the layers of both areas gives enough draws to see each yield from 1 to 3.
    std::set<int> snowballs;
    for (const Vector3i& position : game.host.world->findBlocks(BlockID::SNOW)) {
        const int before = ann.itemCount(ItemID::SNOWBALL);
        EXPECT_TRUE(ann.breakBlock(position));
        snowballs.insert(ann.itemCount(ItemID::SNOWBALL) - before);
    }
    EXPECT_THAT(snowballs, ElementsAre(1, 2, 3));
    // Occupies a broken spot, so that the returning layer has something to replace.
    EXPECT_TRUE(ann.placeBlock(layer, BlockID::BLOCK_SNOW));

    // Cleared after the placing, so that the calls counted below are those of the returning snow.
    game.trace.clear();
    const auto brokenAt = game.scheduler.milliseconds();
    game.runUntilPhase("GameOver");
    std::set<std::int64_t> seconds;
    for (const auto& back : game.calls("setBlock")) seconds.insert((back.milliseconds - brokenAt) / 1000);
    // Delays of 15 to 20 run out one call later than their number, hence 16 to 21 seconds.
    EXPECT_THAT(seconds, ElementsAre(16, 17, 18, 19, 20, 21));
    // Two areas of 5 by 5 columns make 50, less two water columns in each. A layer that came back
    // twice would raise the count.
    EXPECT_THAT(game.calls("setBlock"), SizeIs(46));
    EXPECT_EQ(game.host.world->getBlockId(layer), BlockID::SNOW);
    EXPECT_FALSE(ann.breakBlock(layer));
}

TEST(SnowballDeathmatch, WhoDiesBeforePlayComesBackAndScoresForNobody) {
    const EditedMap map{"g1012"};
    // Renaming the key leaves the team without producers, so the respawn has to use the start
    // position.
    map.replace("    produce:\n      - {", "    unused:\n      - {");
    Playtest game{"g1012", {.map = map.path()}};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
    // Lets the shield from the login run out, or the snowballs would be refused.
    game.run(5s);
    shootDown(game, ann, bob);
    EXPECT_TRUE(bob.isStanding());
    EXPECT_EQ(bob.position(), (Vector3{10, 64.5, 0}));

    game.runUntilPhase("GameTime");
    // She is her own killer, which must not give her team a point.
    ann.body().die(&ann.body());
    // Had either death scored, Red would lead. At 0 to 0 with both teams present, nobody wins.
    game.runUntilMessage(msgNoTeamWins);
    expectClose(game, {ann, bob}, msgGameOver);
}

TEST(SnowballDeathmatch, TeammatesWhoComeBackInOneSecondComeBackTogether) {
    Playtest game{"g1012"};
    const Actor ann = game.joinTeam(1), cat = game.joinTeam(1);
    game.joinTeam(2);
    game.runUntilPhase("GameTime");
    std::set<double> places;
    // The generator is reseeded from the clock at a respawn, so the rounds, 4 seconds apart, can
    // differ while the pair of one round must agree. Twelve rounds are enough to see both
    // producers.
    for (int death = 0; death < 12; ++death) {
        ann.die();
        cat.die();
        game.run(4s);
        EXPECT_EQ(ann.position(), cat.position());
        places.insert(ann.position().z);
    }
    EXPECT_THAT(places, ElementsAre(-2, 2));
}

TEST(SnowballDeathmatch, ATeamThatLeavesLosesItsLeadButDoesNotLoseATie) {
    for (const bool hasLead : {true, false}) {
        Playtest game{"g1012"};
        const Actor ann = game.joinTeam(1), bob = game.joinTeam(2);
        game.runUntilPhase("GameTime");
        // With the kill it stands 1 to 0 when ann leaves, and the win passes to bob. Without it
        // the tie stays a tie, and no result is announced since one team is left.
        if (hasLead) shootDown(game, ann, bob);
        ann.leave();

        EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), hasLead);
        EXPECT_EQ(game.timesSent(msgWinnerInfo), hasLead);
        EXPECT_EQ(game.timesSent(msgNoTeamWins), 0);
        // The closing message depends on being the last team, not on having won, so it is the same
        // in both cases.
        expectClose(game, {bob}, msgGameOverWin);
    }
}

TEST(SnowballDeathmatch, AThirdTeamCanEndTheMatchButNotWinIt) {
    const EditedMap map{"g1012"};
    map.replace("winCondition: 5", "winCondition: 2");
    map.replace("teams:\n", "teams:\n  - {id: 3, name: Third, initPos: [0, 64, 0], area: [[0, 64, 0]]}\n");
    Playtest game{"g1012", {.map = map.path()}};
    const Actor ann = game.joinTeam(1), bob = game.joinTeam(2), cat = game.joinTeam(3);
    game.runUntilPhase("GameTime");
    // Blue gets one kill. The third team's two then reach the lowered target of 2, but the winner
    // is chosen between Red with 0 and Blue with 1.
    shootDown(game, bob, ann);
    for (const Actor& victim : {ann, bob}) shootDown(game, cat, victim);
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre("Blue"));
}

TEST(SnowballDeathmatch, ALoneTeamEndsTheMatchWithoutWinningIt) {
    Playtest game{"g1012"};
    const Actor ann = game.joinTeam(1);
    // The match ends at the start for want of an opponent, before play begins.
    game.runUntilMessage(msgGameOverByLittle);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 0);
    expectClose(game, {ann}, msgGameOverWin);
}

TEST(Area, SpansItsCornersInAnyOrderAndIncludesEveryBound) {
    // The three points span x 0 to 4, y -2 to 2 and z -1 to 1. The outside points below each miss
    // one bound by 0.1.
    const Area area{{{4, 0, -1}, {0, 2, 1}, {1, -2, 0}}};
    EXPECT_TRUE(area.inArea({0, -2, -1}));
    EXPECT_TRUE(area.inArea({4, 2, 1}));
    for (const Vector3& outside : {Vector3{4.1, 0, 0}, {0, 2.1, 0}, {0, -2.1, 0}, {0, 0, -1.1}})
        EXPECT_FALSE(area.inArea(outside)) << PrintToString(outside);
}

// A value of the wrong kind stops the start with file, line, key and the text found. A single
// number is not accepted as a list of one.
TEST(SnowballDeathmatch, ABrokenMapFailsAtInit) {
    expectInitError("g1012", "winCondition: 5", "winCondition: many",
                    R"(config.yml:7: winCondition: expected a number, found "many")");
    expectInitError("g1012", "noSnowIds: [8, 9]", "noSnowIds: 8",
                    R"(config.yml:12: noSnowIds: expected a list, found "8")");
}

} // namespace
} // namespace gamelayer::g1012
