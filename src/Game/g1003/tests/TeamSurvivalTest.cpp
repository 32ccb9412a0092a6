/*
 * Plays team matches against a simulated host and checks who is offered a respawn, when the match
 * is decided and who wins. The tests pick the teams by id, and kills, refusals and departures then
 * drive the match to its end.
 */
#include "engine_base/define/ItemID.h"
#include "engine_server/messages/IMessages.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1003 {
namespace {

using namespace server::IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

constexpr int red = 1;
constexpr int blue = 2;
constexpr int green = 3;

TEST(TeamSurvival, PlaysUntilOneTeamIsLeft) {
    Playtest game{"g1003", {.prepare = rewardEachCamp}};
    const Actor ann = game.joinTeam(red), bob = game.joinTeam(red), cat = game.joinTeam(blue),
                dan = game.joinTeam(blue);
    EXPECT_EQ(cat.screen().showName, "▢FFFFFFFFcat▢FF0000FF[Blue]");
    EXPECT_THAT(argumentsOf(game, msgWelcomePlayer, ann.rakssid()), ElementsAre("#58#"));
    game.runUntilPhase("GameTime");
    EXPECT_FALSE(ann.hit(bob));
    // The hit of 0.4 is raised to 1, which is why cat drops to 19.
    EXPECT_TRUE(ann.hit(cat, 0.4));
    EXPECT_EQ(cat.body().getHealth(), 19);

    // Her teammate dan still stands, so cat gets an offer although only two teams play. Her life
    // status is broadcast only once she declines.
    ann.kill(cat);
    EXPECT_EQ(game.messages(msgPlayerKillPlayer).at(0)[4].text(),
              "▢FF0000FF[Blue]▢FFFFFFFFcat\t▢FFFF0000[Red]▢FFFFFFFFann");
    EXPECT_TRUE(cat.screen().offersRespawn);
    cat.declineRespawn();
    EXPECT_THAT(game.calls("broadCastPlayerLifeStatus"), ElementsAre(Call("broadCastPlayerLifeStatus(1003, false)")));
    EXPECT_FALSE(cat.lastPlayerSettlement()["adSwitch"].exists());

    game.runUntilPhase("FinaFightTime");
    // Cat is out, so Blue counts 1 while Red has 2. The end of the line names the receiver's own
    // team, here Red.
    EXPECT_EQ(game.calls("broadCastMsg").at(0)[3].text(),
              "▢FFFF0000Red : 2▢FFFFFFFF - ▢FF0000FFBlue : 1▢FFFFFFFF - ▢FFFF0000 T : Red▥");
    dan.kill(bob);
    bob.declineRespawn();
    // Dan has no teammate in play and only two teams are counted, so he gets no offer and the
    // match is decided at once.
    ann.kill(dan);
    EXPECT_FALSE(dan.screen().offersRespawn);
    EXPECT_EQ(game.messages(msgWinnerInfo).at(0)[4].text(), "▢FFFF0000[Red]");
    // Bob was out before the end but wins with his team.
    EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(dan.lastSettlement()["own"]["isWin"].integer(), 0);
    EXPECT_THAT(game.platform.requests("/games/settlement?userId=1004"), SizeIs(1));

    expectClose(game, {ann, bob, cat, dan}, msgGameOverWin);
    EXPECT_EQ(reportOf(game, ann), (MatchReport{.kills = 2, .rank = 1, .isWin = true, .isCount = true}));
    // The report gives all six possible teams, not the two that played.
    EXPECT_EQ(campsOf(game, ann, dan), 6);
    EXPECT_THAT(soundsOf(game), IsEmpty());
    EXPECT_THAT(soundsOf(game, dan.rakssid()), ElementsAre(10024));
}

// The ids 0 and 7 fall back to Red, which leaves one team at the start, so the match ends for too
// few and all three win.
TEST(TeamSurvival, PlayersWithoutAValidTeamAreRedAndWinAtOnce) {
    Playtest game{"g1003"};
    const Actor ann = game.joinTeam(0);
    game.joinTeam(7);
    game.joinTeam(red);
    game.runUntilMessage(msgGameOverByLittle);

    for (const Field& item : ann.lastSettlement()["players"].items()) EXPECT_EQ(item["isWin"].integer(), 1);
}

TEST(TeamSurvival, TheFallOfOneOfTwoTeamsEndsTheOffersOfAllTeams) {
    Playtest game{"g1003"};
    const Actor ann = game.joinTeam(red), bob = game.joinTeam(blue), cat = game.joinTeam(green);
    game.runUntilPhase("GameTime");
    ann.kill(cat);
    EXPECT_TRUE(cat.screen().offersRespawn);
    // Only Red and Blue are still counted and bob has no teammate, so cat's open offer ends with
    // his. That makes two status broadcasts and leaves Red alone.
    ann.kill(bob);

    EXPECT_THAT(game.calls("broadCastPlayerLifeStatus"), SizeIs(2));
    EXPECT_EQ(game.phase(), "GameOver");
}

TEST(TeamSurvival, ATeamLosesALeaverOnlyIfHeWasStillInTheMatch) {
    Playtest game{"g1003"};
    const Actor ann = game.joinTeam(red), bob = game.joinTeam(blue), cat = game.joinTeam(blue);
    game.runUntilPhase("GameTime");
    ann.kill(bob);
    bob.declineRespawn();
    // Bob had already left his team when he declined, so Blue keeps cat and the match goes on; it
    // ends when she leaves.
    bob.leave();
    EXPECT_EQ(game.phase(), "GameTime");
    cat.leave();
    EXPECT_EQ(game.phase(), "GameOver");
}

TEST(TeamSurvival, NoTeamWinsWhenTheFinalFightRunsOutAndChestStacksAreCapped) {
    const EditedMap map{"g1003"};
    // Every stack of this range would hold 100, and the chest must show 64.
    map.replace("[8, 16]", "[100, 100]");
    Playtest game{"g1003", {.map = map.path()}};
    const Actor ann = game.joinTeam(red);
    game.joinTeam(blue);
    EXPECT_THAT(ann.openChest({0, 64, 0}), Contains(host::ItemStackInfo{ItemID::ARROW, 0, 64}));

    // Both teams stand when time runs out, so neither wins and the plain closing message is used.
    expectClose(game, {ann}, msgGameOver);
    EXPECT_EQ(game.timesSent(msgNoTeamWins), 1);
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 0);
}

TEST(TeamSurvival, ABrokenMapFailsAtInit) {
    expectInitError("g1003", "sppItems", "other", "config.yml:1: sppItems: expected a value, found nothing");
}

} // namespace
} // namespace gamelayer::g1003
