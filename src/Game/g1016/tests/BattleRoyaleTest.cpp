/*
 * Plays the mode on its stock map, or on one with a few values edited, from the wait through the
 * flight, the fights and the poison to the close of the server. Actors stand for clients: they
 * move, kill and open chests, while the game records what the server sent and called. The checks
 * compare those records, often by count or by the time between two entries. Tests that run for
 * minutes keep their players inside the safe square, so that the poison does not end the match
 * early.
 */
#include <algorithm>

#include "Game/g1016/server/Define.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/AircraftApi.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1016 {
namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

// The match's handler ignores the entity id, so the value plays no part.
constexpr EntityId aircraft{1};

// The two spawn boxes on x and z, bounds included. Whole coordinates are demanded as well, so a
// draw that yields fractions fails.
bool inSpawnArea(const Vector3& at) {
    const bool first = at.x >= -6 && at.x <= 6 && at.z >= -6 && at.z <= 6;
    const bool second = at.x >= 15 && at.x <= 20 && at.z >= 10 && at.z <= 16;
    return (first || second) && at.x == std::floor(at.x) && at.z == std::floor(at.z);
}

/// The centre of the latest safe area that the clients were shown.
Vector3 safeCentre(const Rig& game) {
    // The first two arguments of the call are the safe area's lower and upper corner: with x from
    // -10 to 30 the centre lies at 10. The height stays at 64, as the box itself reaches 150
    // blocks up. Before the first call the origin serves.
    const auto shown = game.calls("setPoisonCircleRange");
    if (shown.empty()) return {0, 64, 0};
    const Vector3 low = shown.back()[0].vector3(), high = shown.back()[1].vector3();
    return {(low.x + high.x) / 2, 64, (low.z + high.z) / 2};
}

/// Runs second by second, the players always in the middle of the safe area.
void runInSafety(Rig& game, const std::vector<Actor>& safe, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        // Moved anew each second, since a new square may have been shown in the last one. Each
        // square lies within the poison boundary, so its centre is never outside.
        for (const Actor& actor : safe) actor.move(safeCentre(game));
        game.run(1s);
    }
}

TEST(BattleRoyale, ThreeSpawnWaitUnhurtAndBoardWhileALateComerIsRefused) {
    Playtest game{"g1016"};
    auto [ann, bob, cat] = game.join<3>();
    for (const Actor& actor : {ann, bob, cat}) {
        EXPECT_TRUE(inSpawnArea(actor.position())) << actor.name();
        EXPECT_THAT(actor.position().y, AnyOf(70.5, 72.5));
        EXPECT_EQ(actor.body().getHealth(), 100);
    }
    // The same hit is tried again after the start, where it must land.
    EXPECT_FALSE(ann.hit(bob));
    EXPECT_THAT(game.calls("setBlock"), IsEmpty());

    game.runUntilPhase("Running");
    const std::int64_t waitBegins = game.messages(msgCanStartGame).at(0).milliseconds;
    const auto started = game.calls("sendStartGame");
    ASSERT_THAT(started, SizeIs(2));
    // The host hears of the start twice: ahead of time, 5 seconds into the wait, and at the start
    // itself, after 11.
    EXPECT_EQ(started[0].milliseconds - waitBegins, 5000);
    EXPECT_EQ(started[1].milliseconds - waitBegins, 11000);
    EXPECT_THAT(game.messages(msgGameStartTimeHint), SizeIs(10));
    EXPECT_THAT(game.callTexts({"tryAllPlayerTakeAircraft", "setFallingSpeed"}),
                ElementsAre(EndsWith(", 10)"), "setFallingSpeed(0.6, 0.4)"));
    EXPECT_THAT(game.calls("addAircraft"), SizeIs(1));
    // Each boarding player in turn loses his name tag, is fed and hears how many are left, before the fall's speeds.
    std::vector<std::string> boarding;
    // Reduced to the bare names, in the order of the calls, because only the sequence matters
    // here.
    for (const std::string& call :
         game.callTexts({"setShowName", "setFoodLevel", "updateMemberLeftAndKill", "setFallingSpeed"}))
        boarding.push_back(call.substr(0, call.find('(')));
    const std::vector<std::string> perPlayer{"setShowName", "setFoodLevel", "updateMemberLeftAndKill"};
    std::vector<std::string> expected;
    for (int player = 0; player < 3; ++player) expected.insert(expected.end(), perPlayer.begin(), perPlayer.end());
    expected.push_back("setFallingSpeed");
    ASSERT_GE(boarding.size(), expected.size());
    // Spawning has already set names and food levels, so only the tail is compared: three calls
    // for each of three players and the falling speed, ten in all.
    EXPECT_EQ(std::vector(boarding.end() - static_cast<std::ptrdiff_t>(expected.size()), boarding.end()), expected);
    EXPECT_THAT(game.callTexts({"setBlock"}),
                ElementsAre("setBlock([10,64,-3], 54, 2, 0, true)", "setBlock([-10,64,3], 54, 0, 0, true)"));
    EXPECT_THAT(game.calls("addVehicle"), SizeIs(1));
    EXPECT_TRUE(ann.hit(bob));
    // A fourth player who joins now is turned away with the code for a match under way.
    EXPECT_EQ(game.join().screen().gameOverCode, GameOverCode::GameStarted);
}

TEST(BattleRoyale, TheAircraftSwitchesTheScreensOverTheLandingBoxAndPutsEverybodyOffBeyondIt) {
    Playtest game{"g1016"};
    game.join<2>();
    game.runUntilPhase("Running");
    // Still short of the landing box, so nothing may happen yet.
    game.raise<host::AircraftMoveEvent>(aircraft, Vector3{-40, 100, -40});
    EXPECT_THAT(game.calls("sendChangeAircraftUI"), IsEmpty());
    game.raise<host::AircraftMoveEvent>(aircraft, Vector3{0, 100, 0});
    // Still within the box: its bound at 30 counts as inside, and the screens are not switched a
    // second time.
    game.raise<host::AircraftMoveEvent>(aircraft, Vector3{30, 110, 30});
    EXPECT_THAT(game.callTexts({"sendChangeAircraftUI"}), ElementsAre("sendChangeAircraftUI(0, true)"));
    EXPECT_THAT(game.calls("tryAllPlayerOffAircraft"), IsEmpty());
    // One block beyond puts everybody off. Coming back over the box afterwards must repeat neither
    // call.
    game.raise<host::AircraftMoveEvent>(aircraft, Vector3{31, 100, 31});
    game.raise<host::AircraftMoveEvent>(aircraft, Vector3{0, 100, 0});
    EXPECT_THAT(game.calls("tryAllPlayerOffAircraft"), SizeIs(1));
    EXPECT_THAT(game.calls("sendChangeAircraftUI"), SizeIs(1));
}

TEST(BattleRoyale, AKillLeavesTheDeadMansChestAndRewardsHimAloneWithHisPlace) {
    Playtest game{"g1016"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Running");
    // He carries five of one item, a gun with 12 rounds and a gun with none. In the chest the 12
    // rounds turn up as a stack of their own, 2010, behind the loaded gun; the empty one adds no
    // such stack.
    bob.body().addItem(297, 5, 3, false, 0);
    bob.body().addGunItem(2001, 1, 0, 12, false);
    bob.body().addGunItem(2002, 1, 0, 0, false);
    // The chest goes to the block he stands in, found by rounding down: -2.5 becomes -3, not -2.
    bob.move({7.5, 64, -2.5});
    ann.kill(bob);

    EXPECT_EQ(game.timesSent(msgPlayerKillPlayer), 1);
    // Two are still alive after him, so he is third, and his own result arrives while the match
    // goes on.
    EXPECT_EQ(bob.lastPlayerSettlement()["rank"].integer(), 3);
    EXPECT_EQ(bob.lastPlayerSettlement()["isWin"].integer(), 0);
    EXPECT_EQ(timesRewarded(game, bob), 1);
    EXPECT_EQ(bob.itemCount(297), 0);
    EXPECT_THAT(ann.openChest({7, 64, -3}),
                ElementsAre(host::ItemStackInfo{297, 0, 5, 0}, host::ItemStackInfo{2001, 0, 1, 0},
                            host::ItemStackInfo{2010, 0, 12, 0}, host::ItemStackInfo{2002, 0, 1, 0}));

    const auto loot = ann.openChest({10, 64, -3});
    EXPECT_THAT(loot, Not(IsEmpty()));
    // A second opening shows the same items, so the loot is not drawn anew.
    EXPECT_EQ(ann.openChest({10, 64, -3}), loot);
    EXPECT_TRUE(ann.isStanding());
}

TEST(BattleRoyale, AChestHoldsWhatItsLastVictimCarriedAndALaterDeathOfTheDeadChangesNothing) {
    Playtest game{"g1016"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Running");
    bob.body().addItem(297, 5, 0, false, 0);
    bob.move({7.5, 64, -2.5});
    ann.kill(bob);
    // The map's two chests and the one for his death.
    ASSERT_THAT(game.calls("setBlock"), SizeIs(2 + 1));

    // The host gives him a body back, which the match does not take for his own; its death is no second death.
    bob.connection().respawnLater();
    game.run(1s);
    ASSERT_TRUE(bob.isStanding());
    // He is already dead to the match, so this must bring no chest, no kill message and no kill
    // for cat.
    cat.kill(bob);
    EXPECT_THAT(game.calls("setBlock"), SizeIs(2 + 1));
    EXPECT_EQ(game.timesSent(msgPlayerKillPlayer), 1);
    EXPECT_EQ(game.phase(), "Running");

    // A second player dying on the same block leaves his own inventory there in place of the first one's.
    cat.body().addItem(484, 2, 0, false, 0);
    // Another point on the same block: 7.2 and -2.9 round down to 7 and -3 as before.
    cat.move({7.2, 64, -2.9});
    ann.kill(cat);
    EXPECT_THAT(ann.openChest({7, 64, -3}), ElementsAre(host::ItemStackInfo{484, 0, 2, 0}));
    // Her second kill ended the match, so the settlement is there without running on. Both of her
    // kills count, and cat's blow against the dead player does not.
    EXPECT_EQ(ann.lastSettlement()["own"]["kills"].integer(), 2);
    EXPECT_EQ(cat.lastSettlement()["own"]["kills"].integer(), 0);
}

TEST(BattleRoyale, EachPoisonPhaseWaitsForTheOneBeforeToClose) {
    const EditedMap map{"g1016"};
    // A slow first phase, which takes far longer to close than the second one's delay.
    map.replace("{id: 1, damage: 1, damageOnTime: 2, moveSpeed: 4}",
                "{id: 1, damage: 1, damageOnTime: 2, moveSpeed: 0.1}", "map.yml");
    Playtest game{"g1016", {.map = map.path()}};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Running");
    // Far more than the delays need, as the first boundary creeps at a tenth of a block a second.
    runInSafety(game, {ann, bob, cat}, 360);

    const auto shown = game.messages(Messages::prepareSafeAreaTip);
    const auto begun = game.messages(Messages::preparePoisonAreaTip);
    ASSERT_THAT(begun, SizeIs(Ge(2)));
    // Each phase that began needs its own showing, which the loop below looks up by the same
    // index.
    ASSERT_THAT(shown, SizeIs(Ge(begun.size())));
    // Counted from the showing of each square, not from the start of the match. The second phase
    // thus begins 20 seconds after its square appears, however long the first took to close.
    const int delays[] = {35, 20, 20, 15, 15};
    for (std::size_t phase = 0; phase < begun.size(); ++phase) {
        EXPECT_EQ(begun[phase].milliseconds - shown[phase].milliseconds, delays[phase] * 1000) << phase + 1;
        if (phase > 0) {
            // The next square may appear only after the phase before it has begun.
            EXPECT_GT(shown[phase].milliseconds, begun[phase - 1].milliseconds) << phase + 1;
        }
    }
    // The first boundary moves 20 blocks on its slowest sides at a tenth of a block a second.
    EXPECT_GE(shown[1].milliseconds - begun[0].milliseconds, 100'000);
}

TEST(BattleRoyale, ADropThatFallsOnAnOpenedDropKeepsWhatThePlayersLeft) {
    const EditedMap map{"g1016"};
    // From the second safe area on the squares are one point, so the second and later drops share a column, and the
    // search from the ground's top block puts them on the same block.
    for (const std::string_view size :
         {"{id: 2, size: 40}", "{id: 3, size: 20}", "{id: 4, size: 10}", "{id: 5, size: 4}"})
        map.replace(size, std::string{size.substr(0, size.find("size:"))} + "size: 0}", "map.yml");
    map.replace("height: [70, 55]", "height: [63, 55]", "airsupport.yml");
    Playtest game{"g1016", {.map = map.path()}};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Running");
    // Steps by single seconds, so that it stops in the very second the drop falls. The count is of
    // all drops since the start, and 300 seconds is the limit if it is never reached.
    const auto runUntilDrops = [&](std::size_t count) {
        for (int second = 0; second < 300 && game.calls("addAirDrop").size() < count; ++second)
            runInSafety(game, {ann, bob, cat}, 1);
        return game.calls("addAirDrop");
    };
    // The second drop, not the first: the first was drawn in the wide first square, while the
    // second and third are drawn in squares that are a single point.
    const Vector3i second = VectorUtil::toVector3i(runUntilDrops(2).at(1)[0].vector3());
    const auto loot = ann.openChest(second);
    ASSERT_THAT(loot, Not(IsEmpty()));
    const auto drops = runUntilDrops(3);
    ASSERT_THAT(drops, SizeIs(3));
    ASSERT_EQ(VectorUtil::toVector3i(drops[2][0].vector3()), second);
    // Opened before the third drop landed on it, the chest must still show the same content.
    EXPECT_EQ(ann.openChest(second), loot);
    EXPECT_THAT(game.calls("clearChest"), SizeIs(1));
}

TEST(BattleRoyale, FivePhasesCloseWithFourDropsAndThePoisonKillsWhoStaysOutside) {
    Playtest game{"g1016"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Running");
    runInSafety(game, {ann, bob, cat}, 200);

    // Each of the five phases sends the range twice, once when its square is shown and once when
    // the poison begins to move.
    EXPECT_THAT(game.calls("setPoisonCircleRange"), SizeIs(10));
    EXPECT_EQ(game.timesSent(Messages::prepareSafeAreaTip), 5);
    EXPECT_EQ(game.timesSent(Messages::preparePoisonAreaTip), 5);
    EXPECT_EQ(game.timesSent(Messages::safeAreaTimeTip), 1);
    // Only the first phase's delay is longer than the 30 seconds of the tip's lead.
    EXPECT_EQ(game.timesSent(Messages::poisonTimeTip), 1);
    const auto drops = game.calls("addAirDrop");
    ASSERT_THAT(drops, SizeIs(4));
    EXPECT_EQ(game.timesSent(Messages::prepareAirSupportTip), 4);
    const Vector3 drop = drops[0][0].vector3();
    EXPECT_EQ(drop.y, 64);
    EXPECT_THAT(ann.openChest(VectorUtil::toVector3i(drop)), SizeIs(2));

    // Outside the closed boundary; the calls below no longer move her back to the centre.
    cat.move({45, 64, 45});
    // Up to 30 seconds for the hits to kill her, ending as soon as she falls.
    for (int second = 0; second < 30 && cat.isStanding(); ++second) runInSafety(game, {ann, bob}, 1);
    EXPECT_FALSE(cat.isStanding());
    EXPECT_GT(game.timesSent(Messages::poisonAttackTip), 0);
    // The poison is no player, so her death announces no killer.
    EXPECT_EQ(game.timesSent(msgPlayerKillPlayer), 0);
    runInSafety(game, {ann, bob}, 10);
    // The map's two chests, four drops, and one chest of his death though the poison still hits him.
    EXPECT_EQ(game.callTexts({"setBlock"}).size(), 2 + 4 + 1);
    // Two are still alive, so a death by poison alone has not decided the match.
    EXPECT_EQ(game.phase(), "Running");
}

TEST(BattleRoyale, TheLastOneAliveWinsAndTheServerClosesAfterThePause) {
    Playtest game{"g1016"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Running");
    ann.kill(cat);
    // Sets the two deaths apart, so that bob has lived longer than cat.
    game.run(5s);
    ann.kill(bob);

    EXPECT_THAT(game.messages(msgWinnerInfo), SizeIs(1));
    EXPECT_EQ(game.messages(msgWinnerInfo)[0][4].text(), "ann");
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(ann.lastSettlement()["own"]["kills"].integer(), 2);
    EXPECT_THAT(ann.lastSettlement()["players"].items(), SizeIs(3));
    EXPECT_EQ(game.platform.requests("/settlement/list").size(), 1);
    // The two are rewarded on different ways: cat at once on her death, bob with the match's list
    // because his death left one alive. Neither may be rewarded twice.
    EXPECT_EQ(timesRewarded(game, bob), 1);
    EXPECT_EQ(timesRewarded(game, cat), 1);

    game.runUntilStopped();
    EXPECT_THAT(game.messages(msgCloseServerTimeHint), SizeIs(10));
    EXPECT_THAT(game.callTexts({"sendGameover"}),
                ElementsAre(HasSubstr(", 23, "), HasSubstr(", 23, "), HasSubstr(", 23, ")));
    EXPECT_EQ(reportOf(game, ann).kills, 2);
    EXPECT_EQ(reportOf(game, ann).rank, 1);
    // The server stops 5 seconds after the first client has been told that the game is over.
    EXPECT_EQ(game.calls("stopServer").at(0).milliseconds - game.calls("sendGameover").at(0).milliseconds, 5000);
}

TEST(BattleRoyale, ATimeOutWithSurvivorsHasNoWinner) {
    const EditedMap map{"g1016"};
    // Time enough for one kill, after which two survivors remain when it runs out.
    map.replace("gameTime: 400", "gameTime: 40");
    Playtest game{"g1016", {.map = map.path()}};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("Running");
    ann.kill(cat);
    game.runUntilStopped();
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 0);
    EXPECT_EQ(game.timesSent(msgNoPlayerWins), 1);
    for (const Actor& actor : {ann, bob}) {
        // The whole list is checked in both survivors' settlements, so no entry, dead or alive,
        // may be marked as a winner.
        for (const Field& item : actor.lastSettlement()["players"].items()) EXPECT_EQ(item["isWin"].integer(), 0);
    }
}

} // namespace
} // namespace gamelayer::g1016
