/*
 * Follows single players through a match: how the hall record they bring shapes their team, skin
 * and guns, what survives a second login or a death, what they are paid at the end and when idling
 * removes them. Visits stores a record ahead of the login, gives the tests the match's own player
 * object, and picks out the host calls that went to one connection. The tests join players in a
 * set order, because teams hold one player unless the map is edited and the order decides who
 * finds his team full.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/g1033/server/GameMatch.h"
#include "Game/g1033/tests/MatchFixture.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/Body.h"
#include "support/EditedMap.h"

namespace gamelayer::g1033::matchtest {
namespace {

using namespace ::testing;

constexpr int bottomTip = 2;

/// The match with visitors who bring their hall records.
struct Visits : Match {
    using Match::Match;

    // The record has to be a JSON object and has to be in the store before the join, as the login
    // takes the team and the bonuses from it.
    Actor joinWith(std::string_view record) {
        const standin::User user = newUser();
        platform.service<standin::GameDataService>().preset({"g1032", user.attr.userId, "1"},
                                                            parseJson(record).as_object());
        return join(user);
    }

    // Looks the player up anew at each call and dereferences the result, so the actor must still
    // be known to the player manager; do not use it after he has left.
    GamePlayer& player(const Actor& actor) {
        return *Players<GamePlayer>(room().playerManager()).byUserId(actor.userId());
    }

    /// The texts of the calls of that name that concern the actor's connection.
    std::vector<std::string> callsFor(const Actor& actor, std::string_view name) const {
        std::vector<std::string> texts;
        // Compares the first argument with the actor's connection, so this suits only calls that
        // carry the connection there.
        for (const auto& entry : calls(name))
            if (entry[0].int64() == actor.rakssid().value()) texts.push_back(entry.text());
        return texts;
    }
};

TEST(MatchPlayer, ARecordBringsItsTeamSkinAndForgedGunsAndTheOtherTeamSeesNoName) {
    const test::EditedMap map{"g1033"};
    // Two places in a team let ann and cat share team 1, so the names can be compared between
    // teammates as well as between enemies.
    map.replace("teamMaxPlayers: 1", "teamMaxPlayers: 2");
    Visits game{{.map = map.path()}};
    const Actor ann = game.join();
    const Actor bob = game.joinWith(
        R"({"money": 7, "teamId": 2, "guns": {"426": [3, 10, 0.07], "999": [1, 1, 1]}, "specialClothing": {"3": "2"}})");
    const Actor cat = game.join();

    EXPECT_EQ(game.player(ann).getTeamId(), 1);
    EXPECT_EQ(game.player(bob).getTeamId(), 2);
    // Ann has no record and gets the default skin of her team; bob's entry for special clothing
    // replaces his.
    EXPECT_THAT(game.callsFor(ann, "changePlayerActor"), ElementsAre(HasSubstr("\"g1033_red.actor\"")));
    EXPECT_THAT(game.callsFor(bob, "changePlayerActor"), ElementsAre(HasSubstr("\"g1033_skin3\"")));
    // The base gun and its paint variant; an id of no gun row gives nothing.
    EXPECT_THAT(game.callsFor(bob, "addGunDamage"),
                ElementsAre("addGunDamage(101, 426, 3)", "addGunDamage(101, 4261, 3)"));
    // The three numbers of a gun in the record are its extra damage, bullets and recoil reduction,
    // here 3, 10 and 0.07, and each goes out in a call of its own.
    EXPECT_THAT(game.callsFor(bob, "addGunBulletNum"), ElementsAre(HasSubstr("426, 10)"), HasSubstr("4261, 10)")));
    EXPECT_THAT(game.callsFor(bob, "subGunRecoil"), ElementsAre(HasSubstr("426, 0.07)"), HasSubstr("4261, 0.07)")));
    EXPECT_THAT(game.callsFor(ann, "addGunDamage"), IsEmpty());

    // Names are hidden both ways between the teams, as a single space, while a teammate's carries
    // his name and his team in its colour.
    EXPECT_EQ(ann.lookAt(bob), " ");
    EXPECT_EQ(bob.lookAt(ann), " ");
    EXPECT_THAT(ann.lookAt(cat), HasSubstr("cat▢FFFF0000Red"));
    EXPECT_THAT(game.calls("changePlayerTeam").back().text(), "changePlayerTeam(102, 1002, 2)");

    game.runUntilStopped();
    const Value record = game.platform.service<standin::GameDataService>().stored({"g1032", bob.userId(), "1"});
    EXPECT_EQ(toJson(record.as_object().at("money")), "7") << "no kills, no hall money";
    // Gun 999 had no effect in the match, yet it is written back unchanged: unknown entries of the
    // record are kept.
    EXPECT_EQ(toJson(record.as_object().at("guns")), R"({"426":[3,10,0.07],"999":[1,1,1]})");
}

TEST(MatchPlayer, AFullTeamSendsANewcomerToTheOtherUntestedAndATeamOfNoPlaceSendsHimOff) {
    Visits game;
    const Actor ann = game.join();
    // Bob asks for team 1, which ann has filled, and is moved to team 2. That leaves both teams
    // full when cat arrives.
    const Actor bob = game.joinWith(R"({"teamId": 1})");
    const Actor cat = game.joinWith(R"({"teamId": 2})");
    EXPECT_EQ(game.player(bob).getTeamId(), 2);
    EXPECT_EQ(game.player(cat).getTeamId(), 1) << "team 1 is full too, and not tested";
    EXPECT_EQ(game.player(cat).hall.teamId, 1) << "the team that he played is stored";

    // A team that does not exist is not replaced by the other one. Dan is sent off and stays
    // without a team, which reads as 0.
    const Actor dan = game.joinWith(R"({"teamId": 3})");
    EXPECT_THAT(game.callsFor(dan, "sendGameover"), ElementsAre("sendGameover(103, 23, 5)"));
    EXPECT_EQ(game.player(dan).getTeamId(), 0);
}

TEST(MatchPlayer, ASecondLoginKeepsHisSideHisHeadCountAndHisForgedBonuses) {
    Visits game;
    const Actor ann = game.join();
    // The record asks for team 1 but he plays in team 2, so a second login that went by the old
    // wish would show up as a change of side.
    const Actor bob = game.joinWith(R"({"teamId": 1, "guns": {"427": [2, 0, 0]}})");
    ASSERT_EQ(game.player(bob).getTeamId(), 2);
    game.run(2s);

    bob.reconnect();
    game.run(1s);
    // His own place in team 2 does not make it full to him.
    EXPECT_EQ(game.player(bob).getTeamId(), 2);
    EXPECT_EQ(game.player(bob).hall.teamId, 2);
    EXPECT_EQ(game.room().playerManager().getPlayerCount(), 2);
    EXPECT_EQ(game.player(ann).team->curPlayers, 1);
    EXPECT_EQ(game.player(bob).team->curPlayers, 1);
    // The bonus of gun 427 was given at the first login. A second call would add it twice.
    EXPECT_THAT(game.calls("addGunDamage"), SizeIs(1));
    std::vector<std::string> skins;
    for (const auto& entry : game.calls("changePlayerActor")) skins.push_back(entry[1].text());
    // Three calls in order: ann's, bob's at his first login and bob's again after the reconnect.
    EXPECT_THAT(skins, ElementsAre("g1033_red.actor", "g1033_blue.actor", "g1033_blue.actor"))
        << "the skin goes to the new body";

    // The team is fetched before he leaves, because he can no longer be looked up through the
    // manager afterwards.
    const GameTeam* blue = game.player(bob).team;
    bob.leave();
    EXPECT_EQ(blue->curPlayers, 0) << "his one place is given up";
    EXPECT_EQ(game.player(ann).team->curPlayers, 1);
    EXPECT_TRUE(game.room().playerManager().getPlayerByUserId(bob.userId()) == nullptr);
}

TEST(MatchPlayer, ADeadPlayerKeepsHisGunsRisesInvincibleAtATeamPointAndSeesTheShopTwoSecondsAfter) {
    Visits game;
    const Actor ann = game.join();
    const Actor bob = game.joinWith(R"({"teamId": 2})");
    game.toRunning();
    game.run(2s);
    // Given by hand so that bob holds two kinds of item at his death: a gun, which he should keep,
    // and the start item, which he should lose.
    game.player(bob).addGunItem(426, 1, 0, 12);
    ASSERT_EQ(bob.itemCount(322), 1) << "the start item";

    ann.kill(bob);
    const std::int64_t died = game.scheduler.milliseconds() / 1000;
    game.runUntil([&] { return bob.isStanding(); }, "bob's rebirth");

    EXPECT_EQ(bob.itemCount(426), 1) << "a gun of the kept type";
    EXPECT_EQ(bob.itemCount(322), 0) << "the start item is of a type that is lost";
    const std::vector<std::string> shops = game.callsFor(bob, "sendShowPersonalShop");
    ASSERT_THAT(shops, SizeIs(1));
    std::vector<std::int64_t> shown;
    for (const auto& entry : game.calls("sendShowPersonalShop")) shown.push_back(entry.milliseconds / 1000);
    // The two seconds count from the death, not from the rebirth.
    EXPECT_EQ(shown.at(0), died + 2);

    EXPECT_FALSE(ann.hit(bob, 1)) << "invincible after the rebirth";
    // Long enough for the invincibility to run out, so the same hit that was refused now lands.
    game.run(2s);
    EXPECT_TRUE(ann.hit(bob, 1));
    const Vector3 at = bob.position();
    // Team 2 has two respawn points and either may be chosen, so the test accepts both.
    EXPECT_TRUE((at.x == 20 && at.z == 20) || (at.x == 12 && at.z == 22)) << at.x << ", " << at.z;
}

TEST(MatchPlayer, TheEndOfPlayPaysAtMostFiftyHallMoneyAndScoresOnlyKills) {
    const test::EditedMap map{"g1033"};
    map.replace("gameTime: 120", "gameTime: 30");
    Visits game{{.map = map.path()}};
    const Actor ann = game.join();
    const Actor bob = game.joinWith(R"({"money": 3, "teamId": 2})");
    game.toRunning();
    game.run(2s);
    // Written straight into the player, so that the one real kill brings him to 73, well above the
    // cap of 50 hall money.
    game.player(ann).kills = 72;
    ann.kill(bob);
    game.runUntilPhase("GameOver");
    game.settle();
    std::vector<std::string> scores;
    for (const auto& entry : game.calls("ZIncrBy")) scores.push_back(entry.text());
    // The score grows by 1, for the kill really made; the 72 written by hand do not enter it. Bob
    // has no kill and so no call, not one with a score of 0.
    EXPECT_THAT(scores, ElementsAre(EndsWith("\"" + std::to_string(ann.userId().value()) + "\", 1)")))
        << "bob killed nobody";

    game.runUntilStopped();
    const auto& store = game.platform.service<standin::GameDataService>();
    EXPECT_EQ(toJson(store.stored({"g1032", ann.userId(), "1"}).as_object().at("money")), "50");
    // Bob's old 3 are kept and nothing is added, whereas ann started from nothing and stops at 50
    // instead of 73.
    EXPECT_EQ(toJson(store.stored({"g1032", bob.userId(), "1"}).as_object().at("money")), "3");
}

TEST(MatchPlayer, AnIdlePlayerIsWarnedTenSecondsBeforeHeIsSentOffWhileTheOthersPlayOn) {
    Visits game;
    const Actor ann = game.join();
    const Actor bob = game.joinWith(R"({"teamId": 2})");
    game.toRunning();
    // Although refused, this move restarts the idle time, so the warning is measured from here and
    // not from the join.
    EXPECT_FALSE(ann.move({1, 64, 1})) << "refused in the freeze, and yet a move";
    const std::int64_t moved = game.scheduler.milliseconds() / 1000;
    for (int second = 0; second < 70; ++second) {
        // Bob alternates between two places to stay active. His result is not checked, since the
        // first moves fall into the freeze and are refused.
        bob.move({second % 2 == 0 ? 2.0 : 3.0, 64, 2});
        game.run(1s);
    }
    std::vector<std::int64_t> warned;
    // The display kind and the next argument are both tested, to pick this one warning from other
    // uses of the same message.
    for (const auto& sent : game.messages(Messages::msgNotOperateTip))
        if (sent[1].integer() == bottomTip && sent[2].integer() == 2) warned.push_back(sent.milliseconds / 1000);
    ASSERT_THAT(warned, SizeIs(1));
    const auto sentOff = game.calls("sendGameover");
    ASSERT_THAT(sentOff, SizeIs(1));
    EXPECT_EQ(sentOff[0].text(), "sendGameover(100, 23, 1)");
    EXPECT_EQ(sentOff[0].milliseconds / 1000 - warned[0], 10);
    // Only a lower bound: the warning must not come earlier than 50 seconds after her last move.
    // The exact distance of ten seconds is checked between the warning and the sending off.
    EXPECT_GE(warned[0], moved + 50);
    // Bob is the one left, and the match goes on without ann.
    EXPECT_EQ(game.room().playerManager().getPlayerCount(), 1);
}

} // namespace
} // namespace gamelayer::g1033::matchtest
