/*
 * Plays whole matches on the real map through scripted players and checks the calls, messages and
 * settlements that come out. Time moves only when a test runs the game on, so the order of kills,
 * answers and runs is what each test is about. The trace gathers from the start; a test that
 * clears it looks only at what follows.
 */
#include "Game/g1001/server/Define.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/RespawnShopApi.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1001 {
namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

constexpr Vector3i chest{10, 64, -3};

// Puts the victim out for good. The kill alone leaves an offer open, and the refusal closes it.
void eliminate(const Actor& killer, const Actor& victim) {
    killer.kill(victim);
    victim.declineRespawn();
}

// Follows four players through every phase. Later expectations build on earlier kills: ann kills
// bob three times, and bob kills cat and dan.
TEST(ChestSurvival, PlaysFromTheFirstLoginToTheStop) {
    Playtest game{"g1001", {.prepare = rewardEachCamp}};
    EXPECT_THAT(game.callTexts({"setInitPos", "setWorldTime", "addRespawnGoodsToShop"}),
                ElementsAre("setInitPos([20,64,0])", "setWorldTime(6000)", "addRespawnGoodsToShop(10, 1, 5, 6, 1)",
                            "addRespawnGoodsToShop(10, 1, 10, 12, 2)"));
    EXPECT_EQ(game.host.world->getBlockId(chest), BlockID::CHEST);

    auto [ann, bob, cat, dan] = game.join<4>();
    // Places are drawn at random, so an exact one can be expected only because the playtest's
    // draws repeat.
    EXPECT_EQ(bob.position(), (Vector3{0, 64.5, 20}));
    EXPECT_THAT(argumentsOf(game, msgWelcomePlayer, ann.rakssid()), ElementsAre("#43#"));
    EXPECT_FALSE(ann.move({1, 64, 1}));
    game.runUntilMessage(msgReadyHint);
    EXPECT_THAT(game.callTexts({"sendStartGame", "sendGameStatus"}),
                ElementsAre("sendStartGame(4)", "sendGameStatus(0, 1)"));
    EXPECT_TRUE(ann.move({1, 64, 1}));
    EXPECT_FALSE(ann.hit(bob));
    // Damage without an attacker is refused too while PvP is closed.
    EXPECT_FALSE(ann.fallOutOfWorld());
    EXPECT_FALSE(ann.breakBlock(chest));

    EXPECT_THAT(ann.openChest(chest), SizeIs(AnyOf(4, 5)));
    // An emptied chest must stay empty for the next player and not be filled anew on opening.
    game.host.world->chestAt(chest).clear();
    EXPECT_THAT(bob.openChest(chest), IsEmpty());

    game.runUntilPhase("GameTime");
    // A latecomer is turned away, so the match stays at four players.
    EXPECT_EQ(game.join().screen().gameOverCode, GameOverCode::GameStarted);
    ann.hit(bob, 0.4);
    bob.suffer(0.5, "fall");
    // 20 − 1 − 0.5: the hit of 0.4 is raised to 1, the fall is not.
    EXPECT_EQ(bob.body().getHealth(), 18.5);

    ann.kill(bob);
    EXPECT_THAT(game.commonData(bob, "VelmarshRespawnAd"), ElementsAre("isShow=true"));
    bob.finishAdvert(AdType::RespawnAd);
    // The return follows a countdown of one second, so the run is a little longer.
    game.run(1100ms);
    EXPECT_TRUE(bob.isStanding());
    EXPECT_EQ(bob.position(), (Vector3{0, 64.5, 20}));
    ann.kill(bob);
    bob.buyRespawn();
    EXPECT_TRUE(bob.isStanding());
    // The one advert allowed is used up, so the second death brings only the paid offer.
    EXPECT_THAT(game.commonData(bob, "VelmarshRespawnAd"), SizeIs(1));
    // The second number is already 1 at bob's second death, though he came back the first time by
    // advert and not by buying.
    EXPECT_THAT(game.callTexts({"showBuyRespawn"}), ElementsAre("showBuyRespawn(101, 0)", "showBuyRespawn(101, 1)"));

    eliminate(bob, cat);
    eliminate(bob, dan);
    EXPECT_EQ(cat.lastPlayerSettlement()["isWin"].integer(), 0);
    EXPECT_THAT(dan.screen().playerSettlements, SizeIs(1));

    game.runUntilPhase("FinaFightStart");
    // Dan is out, yet he is moved to the final fight's places with the others.
    EXPECT_EQ(dan.position(), (Vector3{0, 80.5, -5}));
    // The truce closes PvP again until the final fight begins.
    EXPECT_FALSE(ann.hit(bob));
    game.runUntilPhase("FinaFightTime");
    EXPECT_EQ(game.timesSent(msgFightGameStart), 2);
    // Ann is player 100. Her two quick kills give 3 + 3, and 4 more for the double kill.
    EXPECT_THAT(game.messages(msgGameScore), Contains(Call(R"(broadCastMsgByType(100, 2, 3, 73, "10"))")));
    ann.kill(bob);
    // Bob was offered two, cat and dan one each. His last death adds none, because only two were
    // in play.
    EXPECT_THAT(game.calls("showBuyRespawn"), SizeIs(4));
    EXPECT_THAT(bob.screen().playerSettlements, IsEmpty());
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre("ann"));

    const Field own = ann.lastSettlement()["own"];
    EXPECT_EQ(own["rank"].integer(), 1);
    EXPECT_EQ(own["isWin"].integer(), 1);
    EXPECT_EQ(own["kills"].integer(), 3);
    EXPECT_THAT(own["points"], IsJson(R"({"1": 3, "4": 1})"));
    EXPECT_EQ(dan.lastSettlement()["players"].size(), 4);

    expectClose(game, {ann, bob, cat, dan}, msgGameOver);
    // 13 is the earlier 10 and 3 for the last kill, which comes too late to carry on the streak.
    EXPECT_EQ(reportOf(game, ann),
              (MatchReport{.kills = 3, .rank = 1, .integral = 13, .isWin = true, .isCount = true}));
    EXPECT_EQ(campsOf(game, ann, bob), 4);
    // The sound plays for the first opening of PvP and not again for the final fight.
    EXPECT_THAT(soundsOf(game), ElementsAre(10017));
    EXPECT_THAT(soundsOf(game, bob.rakssid()), ElementsAre(10018, 10024));
}

TEST(ChestSurvival, AnnouncesTheTimeByTheCountdownRule) {
    const EditedMap map{"g1001"};
    // At 90 seconds the clock would never pass the two-minute mark, so the first hint would be
    // missing.
    map.replace("gameTime: 90", "gameTime: 140");
    Playtest game{"g1001", {.map = map.path()}};
    game.join<2>();
    game.runUntilPhase("GameTime");
    // Drops the countdowns of the earlier phases, which would add to the counts below.
    game.trace.clear();
    game.runUntilPhase("FinaFightStart");

    EXPECT_THAT(argumentsOf(game, msgGameEndTimeHint),
                ElementsAre("▢FFFF00002\t#1#", "▢FFFF00001#1#\t▢FFFF000030#2#", "▢FFFF00001\t#1#"));
    // One message for each of the last ten seconds, matched by the 7 + 3 sounds below.
    EXPECT_THAT(argumentsOf(game, msgTeleportToDeadPlace),
                ElementsAre("10", "9", "8", "7", "6", "5", "4", "3", "2", "1"));
    EXPECT_THAT(game.calls("sendPlaySound"), AllOf(Contains(Call("sendPlaySound(0, 11)")).Times(7),
                                                   Contains(Call("sendPlaySound(0, 12)")).Times(3)));
}

// One player fills this room, so the wait ends early, and with no opponent he wins.
TEST(ChestSurvival, AFullRoomEndsTheWaitAndALonePlayerWinsAtOnce) {
    Playtest game{"g1001", {.maxPlayers = 1}};
    const Actor ann = game.join();
    game.run(2s);
    EXPECT_EQ(game.phase(), "DisableMove");

    game.runUntilMessage(msgGameOverByLittle);
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
}

TEST(ChestSurvival, KillsWithinThirtySecondsMakeAStreak) {
    Playtest game{"g1001"};
    const auto players = game.join<10>();
    const Actor& ann = players[0];
    game.runUntilPhase("GameTime");

    ann.kill(players[1]);
    // One second over the limit, so the second kill starts a new streak.
    game.run(31s);
    ann.kill(players[2]);
    EXPECT_EQ(game.timesSent(msgDoubleKill), 0);
    // Exactly thirty seconds still carry the streak on, so the next kill is its second.
    game.run(30s);
    for (std::size_t victim = 3; victim <= 7; ++victim) ann.kill(players.at(victim));
    // A death by his own hand is no kill: it adds neither to the seven messages nor to his score.
    players[8].kill(players[8]);
    EXPECT_EQ(game.timesSent(msgFirstKill), 1);
    EXPECT_EQ(game.timesSent(msgPlayerKillPlayer), 7);
    // The streak runs from 2 to 6: 2 is a double kill, 3 and 4 send the third-kill message, 5 and
    // 6 the five-kill one.
    EXPECT_EQ(game.timesSent(msgDoubleKill), 1);
    EXPECT_EQ(game.timesSent(msgThirdKill), 2);
    EXPECT_EQ(game.timesSent(msgFiveKill), 2);

    game.runUntilMessage(msgGameScore);
    // Seven kills at 3 each, then the extras for streaks of 2, 3, 4, 5 and 6.
    EXPECT_EQ(game.messages(msgGameScore).at(0)[4].integer(), 7 * 3 + 4 + 6 + 10 + 15 + 15);
    EXPECT_EQ(game.messages(msgGameScore).at(8)[4].integer(), 0);
}

TEST(ChestSurvival, WithTwoInPlayADeathEndsEveryOpenOffer) {
    Playtest game{"g1001"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("GameTime");
    // Cat leaves her offer unanswered, so it is still open when the final fight comes.
    ann.kill(cat);
    // The move to the final fight must not count her as being in play again.
    game.runUntilPhase("FinaFightTime");
    // Only ann and bob are in play, so this decides the match, closes cat's offer and opens none
    // for bob.
    ann.kill(bob);

    EXPECT_THAT(game.calls("showBuyRespawn"), SizeIs(1));
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    // The winner's death after the decision must not settle the match again.
    ann.die();
    game.runUntilStopped();
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    EXPECT_THAT(ann.screen().gameSettlements, SizeIs(1));
}

TEST(ChestSurvival, LateAndRepeatedAnswersChangeNothing) {
    Playtest game{"g1001"};
    auto [ann, bob, cat, dan] = game.join<4>();
    game.runUntilPhase("GameTime");

    // Ann is alive and has no offer, so a broken-off advert must not put her out.
    ann.finishAdvert(AdType::RespawnAd, 0);
    ann.kill(bob);
    bob.finishAdvert(AdType::RespawnAd);
    bob.finishAdvert(AdType::RespawnAd);
    // Bob's return is already granted; a late refusal must not take it back.
    bob.declineRespawn();
    game.run(2s);
    EXPECT_TRUE(bob.isStanding());
    EXPECT_EQ(game.timesSent(msgRespawn), 1);
    EXPECT_THAT(game.calls("sendPlayerSettlement"), IsEmpty());

    ann.kill(bob);
    // Bob is deciding again, but his one advert is spent, so this brings nothing.
    bob.finishAdvert(AdType::RespawnAd);
    ann.kill(cat);
    // Any code but 1 is a refusal. It puts cat out, and the two answers after it neither bring her
    // back nor settle her twice.
    cat.finishAdvert(AdType::RespawnAd, 2);
    cat.finishAdvert(AdType::RespawnAd);
    cat.declineRespawn();
    game.run(2s);
    EXPECT_FALSE(bob.isStanding());
    EXPECT_FALSE(cat.isStanding());
    EXPECT_EQ(timesRewarded(game, cat), 1);
}

TEST(ChestSurvival, AGrantedRespawnIsSafeFromAnotherDeath) {
    Playtest game{"g1001"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("GameTime");
    ann.kill(bob);
    bob.finishAdvert(AdType::RespawnAd);
    // Bob's countdown still runs. If he did not count as in play, only two would be left and cat's
    // death would end the match.
    ann.kill(cat);
    game.run(2s);

    EXPECT_TRUE(bob.isStanding());
    EXPECT_TRUE(cat.screen().offersRespawn);
    EXPECT_EQ(game.phase(), "GameTime");
}

TEST(ChestSurvival, NothingIsOfferedThatCannotHelp) {
    Playtest game{"g1001"};
    auto [ann, bob, cat, dan] = game.join<4>();
    game.runUntilPhase("GameTime");
    // Uses up both respawns that the shop sells.
    for (int respawn = 0; respawn < 2; ++respawn) {
        ann.kill(bob);
        bob.buyRespawn();
    }
    game.trace.clear();

    // Nothing is left to buy, so bob is settled at once. His advert is unused, but it is shown
    // only beside a paid offer.
    ann.kill(bob);
    EXPECT_THAT(bob.screen().playerSettlements, SizeIs(1));
    bob.buyRespawn();
    ann.kill(bob);
    game.runUntilMessage(msgNoPlayerWins);
    // A death after the end opens no offer either.
    ann.kill(cat);

    EXPECT_THAT(game.calls("showBuyRespawn"), IsEmpty());
    EXPECT_THAT(game.calls("sendServerCommonData"), IsEmpty());
    for (const Field& item : ann.lastSettlement()["players"].items()) EXPECT_EQ(item["isWin"].integer(), 0);
}

TEST(ChestSurvival, TheDeathOfOneWhoIsOutEndsNobodysOffer) {
    Playtest game{"g1001"};
    auto [ann, bob, cat, dan] = game.join<4>();
    game.runUntilPhase("GameTime");
    eliminate(ann, dan);
    // Dan has refused, so buying now must not bring him back into play.
    dan.buyRespawn();
    ann.kill(cat);
    // With cat deciding, only ann and bob are in play. If dan's death counted, it would close her
    // offer.
    dan.die();

    EXPECT_EQ(timesRewarded(game, cat), 0);
    EXPECT_THAT(game.calls("showBuyRespawn"), SizeIs(2));
}

TEST(ChestSurvival, AMatchDecidedInTheTruceHasNoFinalFight) {
    Playtest game{"g1001"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("GameTime");
    ann.kill(bob);
    game.runUntilPhase("FinaFightStart");
    game.trace.clear();
    bob.buyRespawn();
    // A return during the truce sends bob to no new place.
    EXPECT_THAT(game.calls("resetPos"), IsEmpty());

    // With both others gone bob is the last one, so the match ends before PvP opens again.
    ann.leave();
    cat.leave();
    expectClose(game, {bob}, msgGameOver);
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre("bob"));
    EXPECT_THAT(game.messages(msgFightGameStart), IsEmpty());
}

TEST(ChestSurvival, ADeathBeforeTheStartIsSettledOnceAtTheEnd) {
    Playtest game{"g1001"};
    auto [ann, bob] = game.join<2>();
    bob.die();
    // A purchase by an unknown player must pass without effect.
    game.raise<host::PlayerBuyRespawnResultEvent>(Rakssid{999}, 0);
    game.run(1s);
    EXPECT_EQ(game.phase(), "WaitingPlayer");

    game.runUntilStopped();
    EXPECT_EQ(game.timesSent(msgGameOverByLittle), 1);
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    EXPECT_EQ(timesRewarded(game, bob), 1);
}

TEST(ChestSurvival, SettlesWhoeverIsThereWhenTheRewardsArrive) {
    Playtest game{"g1001"};
    auto [ann, bob, cat] = game.join<3>();
    game.runUntilPhase("GameTime");
    // Holds back the next two answers, so that players can leave or come back before their rewards
    // arrive.
    game.platform.fail("/games/settlement", standin::WebFault::held(), 2);
    eliminate(ann, cat);
    cat.leave();
    game.platform.release();
    game.settle();
    // Cat left before her reward came, so there is nobody to send it to.
    EXPECT_THAT(game.calls("sendPlayerSettlement"), IsEmpty());

    bob.leave();
    // Ann is back before the held answer is released, so the settlement reaches her new connection
    // and lists her alone.
    ann.reconnect();
    game.platform.release();
    game.run(1s);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(ann.lastSettlement()["players"].size(), 1);

    // Bob left while still in play and is reported without isCount; cat was already out, so hers
    // counts.
    EXPECT_EQ(reportOf(game, bob), (MatchReport{.rank = 2}));
    EXPECT_EQ(reportOf(game, cat), (MatchReport{.rank = 3, .isCount = true}));
}

TEST(ChestSurvival, AFailedRewardStillSettlesAndTiesGoToTheHigherUserId) {
    Playtest game{"g1001"};
    auto [ann, bob] = game.join<2>();
    game.platform.fail("/settlement/list", standin::WebFault::text(""));
    // Nobody fights, so time runs out with two alive and no winner.
    game.runUntilMessage(msgNoPlayerWins);

    EXPECT_THAT(ann.lastSettlement()["own"],
                IsJson(R"({"name": "ann", "rank": 2, "isWin": 0, "points": {"1": 0, "4": 0},
        "kills": 0, "gold": 0, "available": 0, "hasGet": 0, "vip": 0, "adSwitch": 0})"));
}

TEST(ChestSurvival, PlacesAreFreedByLeaversAndSharedWhenTheyRunOut) {
    Playtest game{"g1001"};
    auto [ann, bob, cat, dan] = game.join<4>();
    bob.leave();
    // Bob's is the only free place, so the newcomer must get it.
    EXPECT_EQ(game.join().position(), bob.position());
    // Now none is free, and the next player shares one of the four.
    EXPECT_THAT(game.join().position(), AnyOf(ann.position(), bob.position(), cat.position(), dan.position()));
}

TEST(ChestSurvival, AChestStackMayExceedSixtyFour) {
    const EditedMap map{"g1001"};
    // Equal bounds leave nothing to chance: each such stack is exactly 100.
    map.replace("[8, 16]", "[100, 100]");
    Playtest game{"g1001", {.map = map.path()}};
    EXPECT_THAT(game.join().openChest(chest), Contains(host::ItemStackInfo{ItemID::ARROW, 0, 100}));
}

TEST(ChestSurvival, ABrokenMapFailsAtInitWithFileLineAndKey) {
    // In turn: a wrong value, a missing key, an empty list and a list that is too short. The third
    // edit keeps the old entries under an unused key, so the file still parses.
    const std::array<std::array<std::string, 3>, 4> cases{{
        {"ffTime: 60", "ffTime: soon", R"(config.yml:7: ffTime: expected whole seconds, 0 or more, found "soon")"},
        {"prepareTime:", "preparTime:", "config.yml:1: prepareTime: expected whole seconds, 0 or more, found nothing"},
        {"ffPos:", "ffPos: []\nunused:", "config.yml:19: ffPos: expected at least one entry, found none"},
        {"[1, 10, 12]", "[1, 10]", "config.yml:53: respawn[1].price: expected 3 numbers, found 2"},
    }};
    for (const auto& [from, to, error] : cases) expectInitError("g1001", from, to, error);
}

} // namespace
} // namespace gamelayer::g1001
