/*
 * Plays small matches and checks what each player is shown at the end, what the platform gets as
 * reports and rewards, and how the move back to the hall is repeated. Most tests join their
 * players, go into the play, script the kills, run two seconds past the end for the settlement,
 * and then run on to the stop before they read the reports. Faults on the reward list are set
 * before the play, so that the settlement's request meets them. Two kills of one team end a match;
 * with fewer it goes on to the time-out.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Game/g1033/tests/MatchFixture.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SettlementService.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1033::matchtest {
namespace {

using namespace ::testing;
using standin::SettlementService;
using test::campsOf;
using test::experienceOf;
using test::reportOf;
using test::timesRewarded;

// The message that each press of the back-to-hall button sends; the repeated moves that follow do
// not send it again.
constexpr host::MessageId waitMatching{1032011};
constexpr int topTip = 1;

/// The match, with the experience of a win telling the number of camps.
struct Settlement : Match {
    // The options pass through withCampBonus before the base is built, since the hook has to be in
    // them when the match starts.
    explicit Settlement(RigOptions options = {}) : Match(withCampBonus(std::move(options))) {}

    // Replaces any prepare hook that the caller has set, so a test that needs its own cannot pass
    // it through these options.
    static RigOptions withCampBonus(RigOptions options) {
        options.prepare = test::rewardEachCamp;
        return options;
    }

    /// A user without a record joins team 1 while it has room, one whose record chose team 2 joins that.
    Actor joinRed() { return join(); }
    // The record is preset before the join, which reads the team from it. The vip level is set on
    // the user before that too, and comes back in his settlement.
    Actor joinBlue(int vip = 0) {
        standin::User user = newUser();
        user.attr.vip = vip;
        platform.service<standin::GameDataService>().preset({"g1032", user.attr.userId, "1"}, Object{{"teamId", 2}});
        return join(user);
    }

    /// Into the play, past the freeze at its start.
    void toPlay() {
        toRunning();
        run(2s);
    }

    /// Runs to the end of the play by the time, everybody moving now and then so that nobody is sent off as idle.
    void toTimeOut() {
        // The bound of 100 steps, 500 seconds of play, keeps a match that never ends from hanging
        // the test; the phase check below then fails.
        for (int steps = 0; phase() == "Running" && steps < 100; ++steps) {
            // The side alternates, so after two steps everybody is back where he stood and nobody
            // drifts off over a long play.
            const double side = steps % 2 == 0 ? 1 : -1;
            for (const Actor& actor : standing()) {
                const Vector3 at = actor.position();
                actor.move({at.x + side, at.y, at.z});
            }
            run(5s);
        }
        // A failed assertion returns from this helper only, and the calling test goes on.
        ASSERT_EQ(phase(), "GameOver");
    }

    /// The names in the ranking that he was shown last.
    static std::vector<std::string> rankingOf(const Actor& actor) {
        std::vector<std::string> names;
        // Keeps the order of the list, which is the ranking. Throws for an actor who was never
        // shown a settlement, as lastSettlement does.
        for (const Field& item : actor.lastSettlement()["players"].items()) names.push_back(item["name"].text());
        return names;
    }

    /// The seconds, from the start, of the moves to the hall that were asked for him.
    std::vector<std::int64_t> movesOf(const Actor& actor) const {
        // The calls of all players are in one trace, so they are filtered by the connection id in
        // the first argument. Milliseconds are cut to whole seconds: a move at 12900 counts as
        // second 12.
        std::vector<std::int64_t> seconds;
        for (const auto& move : calls("sendEnterOtherGame")) {
            if (move[0].int64() != actor.rakssid().value()) continue;
            EXPECT_EQ(move[1].text(), "g1032");
            EXPECT_EQ(move[2].int64(), actor.userId().value()) << "he is his own target";
            seconds.push_back(move.milliseconds / 1000);
        }
        return seconds;
    }
};

TEST(MatchSettlement, EqualKillsRankTheHigherUserFirstAndTheWinnersAreReportedAndRewardedWithTheWinFlag) {
    const test::EditedMap map{"g1033"};
    // With room for one player in a team, cat could not join ann in team 1.
    map.replace("teamMaxPlayers: 1", "teamMaxPlayers: 2");
    Settlement game{{.map = map.path()}};
    const Actor ann = game.joinRed();
    const Actor bob = game.joinBlue(3);
    const Actor cat = game.joinRed();
    const Actor dan = game.joinBlue();
    game.toPlay();
    // After these two kills it stands 1 to 1, so the match is still open. In the end ann, bob and
    // cat have one kill each and dan has none, which leaves the order of the first three to their
    // user ids: cat joined last of them and ranks first, ann joined first and ranks third.
    bob.kill(ann);
    cat.kill(dan);
    game.run(7s);
    // Red's second kill wins.
    ann.kill(bob);
    ASSERT_EQ(game.phase(), "GameOver");
    game.run(2s);

    for (const Actor& actor : {ann, bob, cat, dan}) {
        ASSERT_THAT(actor.screen().gameSettlements, SizeIs(1)) << actor.name();
        EXPECT_THAT(game.rankingOf(actor), ElementsAre("cat", "bob", "ann", "dan")) << actor.name();
    }
    const auto own = [](const Actor& actor) { return actor.lastSettlement()["own"]; };
    const auto gold = [](int rank) { return SettlementService::goldsForRank(rank); };
    // The points are the player's own and not his team's: red has two kills, yet ann has 1 and 1.
    // The doubled braces are literal ones for fmt; the single pair takes the golds of the rank.
    EXPECT_THAT(own(ann), test::IsJson(fmt::format(R"({{"name": "ann", "rank": 3, "points": {{"1": 1, "2": 1}},
        "gold": {}, "available": 3, "hasGet": 1, "vip": 0, "kills": 1, "adSwitch": 1, "isWin": 1}})",
                                                   gold(3))));
    EXPECT_THAT(own(bob), test::IsJson(fmt::format(R"({{"name": "bob", "rank": 2, "points": {{"1": 1, "2": 1}},
        "gold": {}, "available": 3, "hasGet": 1, "vip": 3, "kills": 1, "adSwitch": 1, "isWin": 0}})",
                                                   gold(2))));
    EXPECT_EQ(own(cat)["isWin"].integer(), 1);
    EXPECT_EQ(own(cat)["rank"].integer(), 1);
    // No kill and one death for dan, against one of each for ann and bob.
    EXPECT_THAT(own(dan)["points"], test::IsJson(R"({"1": 0, "2": 1})"));
    // The entry in the ranking and the player's own part must agree in every field, not only in
    // the rank.
    EXPECT_TRUE(deepEqual(ann.lastSettlement()["players"][0].value(), own(cat).value()));

    game.runUntilStopped();
    // Red reached the winning kills: its players see the win screen.
    EXPECT_THAT(game.callTexts({"sendGameover"}),
                UnorderedElementsAre(HasSubstr(fmt::format("({}, 24, 1)", ann.rakssid().value())),
                                     HasSubstr(fmt::format("({}, 23, 1)", bob.rakssid().value())),
                                     HasSubstr(fmt::format("({}, 24, 1)", cat.rakssid().value())),
                                     HasSubstr(fmt::format("({}, 23, 1)", dan.rakssid().value()))));
    struct Expected {
        // A reference is enough, for the actors are locals of the test and outlive the loop.
        const Actor& actor;
        int kills;
        int rank;
        bool isWin;
    };
    for (const Expected& expected : {Expected{ann, 1, 3, true}, Expected{bob, 1, 2, false}, Expected{cat, 1, 1, true},
                                     Expected{dan, 0, 4, false}}) {
        const test::MatchReport report = reportOf(game, expected.actor);
        EXPECT_EQ(report.kills, expected.kills) << expected.actor.name();
        EXPECT_EQ(report.rank, expected.rank) << expected.actor.name() << ": reported once, with his rank";
        EXPECT_EQ(report.isWin, expected.isWin) << expected.actor.name();
        EXPECT_TRUE(report.isCount) << expected.actor.name();
        EXPECT_EQ(timesRewarded(game, expected.actor), 1) << expected.actor.name();
    }
    // A win of two camps.
    EXPECT_EQ(campsOf(game, cat, dan), 2);
    EXPECT_EQ(campsOf(game, ann, bob), 2);
}

TEST(MatchSettlement, AtTheTimeOutTheLeaderWinsWithoutTheWinScreenAndEqualKillsAreADraw) {
    // The flags expected in the settlement: 1 for a win, 0 for a loss and 2, for both, in a draw.
    struct Case {
        bool isDraw;
        int annWins;
        int bobWins;
    };
    for (const Case& item : {Case{false, 1, 0}, Case{true, 2, 2}}) {
        SCOPED_TRACE(item.isDraw ? "a draw" : "red leads");
        Settlement game;
        const Actor ann = game.joinRed();
        const Actor bob = game.joinBlue();
        game.toPlay();
        ann.kill(bob);
        game.run(7s);
        // Red has one kill by now. Without this one it leads 1 to 0, with it the teams are level
        // at 1 to 1; neither has the two kills that would end the match early.
        if (item.isDraw) bob.kill(ann);
        game.toTimeOut();
        game.run(2s);
        EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), item.annWins);
        EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), item.bobWins);

        // Neither team reached the winning kills: the plain game-over screen for both.
        game.runUntilStopped();
        EXPECT_THAT(game.callTexts({"sendGameover"}),
                    UnorderedElementsAre(fmt::format("sendGameover({}, 23, 1)", ann.rakssid().value()),
                                         fmt::format("sendGameover({}, 23, 1)", bob.rakssid().value())));
        EXPECT_EQ(timesRewarded(game, ann), 1);
        // The report knows only win or no win, so a draw is no win for either player, unlike the 2
        // in the settlement.
        EXPECT_EQ(reportOf(game, ann).isWin, !item.isDraw);
        EXPECT_FALSE(reportOf(game, bob).isWin);
        if (item.isDraw) {
            // A draw has no winner whose experience could tell the camps, so the two amounts are
            // compared directly. The check above zero keeps two missing rewards from passing as
            // equal.
            EXPECT_GT(experienceOf(game, ann), 0);
            EXPECT_EQ(experienceOf(game, ann), experienceOf(game, bob)) << "nobody has the win flag";
        } else {
            EXPECT_EQ(campsOf(game, ann, bob), 2);
        }
    }
}

TEST(MatchSettlement, ATeamWhosePlayersAllLeftLosesWithMoreKillsAndTheMatchGoesOnToTheTimeOut) {
    Settlement game;
    const Actor ann = game.joinRed();
    const Actor bob = game.joinBlue();
    game.toPlay();
    ann.kill(bob);
    // She leaves after her kill, so red is ahead 1 to 0 and would win if kills alone decided.
    ann.leave();
    game.run(30s);
    EXPECT_EQ(game.phase(), "Running") << "a deserted team does not end the match";
    game.toTimeOut();
    game.run(2s);
    // Only those still here are in the ranking, although ann made the only kill.
    EXPECT_THAT(game.rankingOf(bob), ElementsAre("bob"));
    EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), 1);
    game.runUntilStopped();
    EXPECT_TRUE(reportOf(game, bob).isWin);
    // Having left, ann is still reported, as a loser, but gets no reward.
    EXPECT_FALSE(reportOf(game, ann).isWin);
    EXPECT_EQ(timesRewarded(game, ann), 0);
}

TEST(MatchSettlement, TheRewardReplyGivesGoldsAndFlagsWithoutAnAdvertForNoGoldAndAFailedOneStillSettles) {
    struct Case {
        std::string name;
        /// The golds, available, hasGet and adSwitch that the reply gives ann and bob; "{}" and "{}" stand for
        /// their user ids. Empty for a lost reply.
        std::string rewards;
        std::string annGets;
        std::string bobGets;
    };
    // What a player is shown when the reply has no entry for him or is lost altogether.
    const std::string nothing = R"("gold": 0, "available": 0, "hasGet": 0, "adSwitch": 0)";
    const Case cases[] = {
        {"ann without golds, bob with",
         R"([{{"userId": {}, "golds": 0, "available": 5, "hasGet": 2, "adSwitch": 1}},
             {{"userId": {}, "golds": 40, "available": 1, "hasGet": 0, "adSwitch": 1}}])",
         R"("gold": 0, "available": 5, "hasGet": 2, "adSwitch": 0)",
         R"("gold": 40, "available": 1, "hasGet": 0, "adSwitch": 1)"},
        {"negative golds for ann, bob left out",
         R"([{{"userId": {}, "golds": -5, "available": 5, "hasGet": 0, "adSwitch": 1}}])",
         R"("gold": -5, "available": 5, "hasGet": 0, "adSwitch": 0)", nothing},
        {"a lost reply", "", nothing, nothing},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Settlement game;
        const Actor ann = game.joinRed();
        const Actor bob = game.joinBlue();
        // The reply's text is built at run time, hence fmt::runtime. The ids go in as ann, then
        // bob; the case with a single placeholder leaves bob's unused, which fmt allows.
        const std::string reply =
            item.rewards.empty()
                ? ""
                : R"({"code": 1, "message": "SUCCESS", "data": )" +
                      fmt::format(fmt::runtime(item.rewards), ann.userId().value(), bob.userId().value()) + "}";
        // Set before the play, since the list is requested as soon as the match is settled.
        game.platform.fail("/settlement/list", standin::WebFault::text(reply));
        game.toPlay();
        ann.kill(bob);
        game.run(7s);
        ann.kill(bob);
        game.run(2s);
        // Writes the four values in the order and form of the expected texts, so that one string
        // comparison covers them. The advert flag is 0 for golds of 0 or -5 even where the reply
        // says 1.
        const auto values = [](const Actor& actor) {
            const Field own = actor.lastSettlement()["own"];
            return fmt::format(R"("gold": {}, "available": {}, "hasGet": {}, "adSwitch": {})", own["gold"].number(),
                               own["available"].number(), own["hasGet"].number(), own["adSwitch"].number());
        };
        EXPECT_EQ(values(ann), item.annGets);
        EXPECT_EQ(values(bob), item.bobGets);
        EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
        game.runUntilStopped();
        EXPECT_EQ(campsOf(game, ann, bob), 2) << "the experience follows any reply";
    }
}

TEST(MatchSettlement, ALateReplyShowsThoseWhoAreHereThenAndTheReportsDoNotWaitForIt) {
    Settlement game;
    const Actor ann = game.joinRed();
    const Actor bob = game.joinBlue();
    // The request stays open until release, so everything up to there is checked without a reply.
    game.platform.fail("/settlement/list", standin::WebFault::held());
    game.toPlay();
    ann.kill(bob);
    game.run(7s);
    ann.kill(bob);
    game.run(2s);
    EXPECT_THAT(ann.screen().gameSettlements, IsEmpty());
    // He leaves while the reply is held: his report still goes out with rank 2, but he will never
    // be shown a settlement.
    bob.leave();
    game.run(1s);
    // Queued at the settlement second, posted within a second.
    EXPECT_EQ(reportOf(game, bob).rank, 2);
    EXPECT_TRUE(reportOf(game, ann).isWin);

    // Logins are taken again once the game-over screens are out. Red is full: cat plays for blue.
    game.runUntilPhase("WaitClose");
    const Actor cat = game.join();
    // Released only after cat has joined, so the settlement is built from the players here now,
    // ann and cat, and not from those who played.
    game.platform.release();
    game.settle();
    EXPECT_THAT(game.rankingOf(ann), ElementsAre("ann", "cat"));
    EXPECT_EQ(ann.lastSettlement()["own"]["gold"].number(), SettlementService::goldsForRank(1));
    EXPECT_EQ(cat.lastSettlement()["own"]["gold"].number(), 0) << "not in the reward list";
    EXPECT_EQ(cat.lastSettlement()["own"]["isWin"].integer(), 0);
    EXPECT_THROW(bob.lastSettlement(), std::exception);
    game.runUntilStopped();
    EXPECT_EQ(timesRewarded(game, ann), 1);
    EXPECT_EQ(timesRewarded(game, cat), 0);
    // Checked again after the reply, which must not cause a second report.
    EXPECT_EQ(reportOf(game, ann).rank, 1) << "reported once";
}

TEST(MatchSettlement, AReplyThatNeverComesLeavesTheCloseOnTime) {
    Settlement game;
    const Actor ann = game.joinRed();
    const Actor bob = game.joinBlue();
    // Never released in this test: the match has to reach its stop, its reports and its rewards
    // with the request still open.
    game.platform.fail("/settlement/list", standin::WebFault::held());
    game.toPlay();
    ann.kill(bob);
    game.run(7s);
    ann.kill(bob);
    game.runUntilStopped();
    EXPECT_THAT(ann.screen().gameSettlements, IsEmpty());
    EXPECT_EQ(reportOf(game, ann).rank, 1);
    EXPECT_EQ(reportOf(game, bob).rank, 2);
    EXPECT_EQ(timesRewarded(game, ann), 1);
}

TEST(MatchBackToHall, TheMoveIsAskedWithALongTipAndAgainEveryElevenSecondsWhileHeStaysAndAskingAgainRestartsIt) {
    Settlement game;
    // Every hall server is full: the players stay.
    game.host.movesPlayers = false;
    const Actor ann = game.joinRed();
    const Actor bob = game.joinBlue();
    game.run(1500ms);
    // Cut to whole seconds as in movesOf, so that the two can be compared.
    const std::int64_t asked = game.scheduler.elapsed().count() / 1000;
    ann.pressBackToHall();
    bob.pressBackToHall();
    for (const auto& sent : game.messages(waitMatching)) {
        EXPECT_EQ(sent[1].integer(), topTip);
        EXPECT_EQ(sent[2].integer(), 3600);
    }
    // The loop above would also pass with no message at all; this makes sure that both tips were
    // sent.
    EXPECT_THAT(game.messages(waitMatching), SizeIs(2));
    // Each is saved first, then moved.
    game.run(1s);
    EXPECT_THAT(game.movesOf(ann), SizeIs(1));
    EXPECT_THAT(game.movesOf(bob), SizeIs(1));

    bob.leave();
    game.run(23s);
    // The first move waits for the save, so its second is left open. The repeats count from the
    // press: 24 seconds after it, those at 11 and 22 are out and the one at 33 is not yet due.
    EXPECT_THAT(game.movesOf(ann), ElementsAre(_, asked + 11, asked + 22));
    EXPECT_THAT(game.movesOf(bob), SizeIs(1)) << "nothing more for who has gone";

    // Asked again: at once, and the next time eleven seconds later.
    ann.pressBackToHall();
    // Runs to 36 seconds after the first press. The old rhythm would have moved him at 33; that
    // only 24 and 35 appear shows that the second press restarted it.
    game.run(12s);
    EXPECT_THAT(game.movesOf(ann), ElementsAre(_, asked + 11, asked + 22, asked + 24, asked + 35));
    // Two presses by ann and one by bob; the repeats send no tip.
    EXPECT_EQ(game.timesSent(waitMatching), 3);
}

} // namespace
} // namespace gamelayer::g1033::matchtest
