/*
 * Takes rooms through their states, from Waitting over Prepare, Running and GameOver to WaitClose,
 * and checks what the players are told and at which second. A test often edits the times in the
 * map by text replacement before it makes the Playtest, then lets players join and moves the game
 * on with run or runUntilPhase. Results are read from the recorded host calls, which shown and
 * secondsAfter filter by message and by the way it is displayed. The records build up over the
 * whole game, so it matters at which moment a test reads them. Where players stand still for long,
 * standByTime is raised so that they are not sent off as idle.
 */
#include <string>
#include <vector>

#include "Game/g1043/server/Define.h"
#include "Game/g1043/tests/MatchSteps.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/IMessages.h"
#include "support/EditedMap.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::statemachinetest {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using server::IMessages::msgCloseServerTimeHint;
using server::IMessages::msgGameEndTimeHint;
using server::IMessages::msgGameStartTimeHint;

// These are values of a message call's second argument, which tells how the message is displayed;
// shown and secondsAfter select by it.
constexpr int chatLine = 0;
constexpr int bottomTip = 2;

/// The argument texts of the message of that id shown in that way, in order.
std::vector<std::string> shown(const Playtest& game, host::MessageId message, int kind) {
    std::vector<std::string> texts;
    for (const auto& entry : game.messages(message)) {
        // The second argument is the way of display and the fifth the text: in
        // broadCastMsgByType(0, 0, 5, 83, "1\t2") they are 0 and "1\t2".
        if (entry[1].integer() == kind) texts.push_back(entry[4].text());
    }
    return texts;
}

/// The red-marked time and the word of its unit: seconds, or minutes.
std::string seconds(int time) {
    // The sent text is compared character by character, so the tab between the number and the unit
    // belongs to it.
    return "▢FFFF0000" + std::to_string(time) + "\t#2#";
}
std::string minutes(int time) {
    return "▢FFFF0000" + std::to_string(time) + "\t#1#";
}

/// The seconds from the first call of that name to each of the calls of the other name.
std::vector<std::int64_t> secondsAfter(const Playtest& game, host::MessageId from, host::MessageId message, int kind) {
    // Needs at least one call of the first message: at(0) throws when there is none, so a game
    // that never got that far cannot pass as one with an empty list.
    const std::int64_t start = game.messages(from).at(0).milliseconds;
    std::vector<std::int64_t> offsets;
    for (const auto& entry : game.messages(message)) {
        // What is left over of a second is dropped: 60400 ms after the start counts as 60.
        if (entry[1].integer() == kind) offsets.push_back((entry.milliseconds - start) / 1000);
    }
    return offsets;
}

// The team fight's map: two players start, 5 s of preparation, 30 s of play of which the last 15 s take nobody in,
// 5 s of game over.

TEST(RoundStates, EnoughPlayersAtTheFirstTickPrepareInThatTickWithTheWholeCountdownLeft) {
    Playtest game{"g1043"};
    game.join<2>();
    game.run(1s);
    EXPECT_EQ(game.phase(), "Prepare");
    // One tip, and it says 5: the tick that opens preparation takes nothing off the countdown.
    EXPECT_THAT(shown(game, msgGameStartTimeHint, bottomTip), ElementsAre(seconds(5)));
    EXPECT_THAT(game.calls("sendPlaySound"), Contains(Call("sendPlaySound(0, 11)")).Times(1));
}

TEST(RoundStates, TooFewPlayersHearEveryFiveSecondsHowManyAreHereOfHowManyAreNeeded) {
    Playtest game{"g1043"};
    game.join();
    game.run(10s);
    EXPECT_EQ(game.phase(), "Waitting");
    // Ten seconds hold two rounds of five, so each of the two messages goes out twice; one player
    // here of two needed gives "1\t2".
    EXPECT_EQ(game.timesSent(server::IMessages::msgWaitPlayer), 2);
    EXPECT_THAT(game.messages(server::IMessages::msgGamePlayerNum),
                ElementsAre(Call(R"(broadCastMsgByType(0, 0, 5, 83, "1\t2"))"),
                            Call(R"(broadCastMsgByType(0, 0, 5, 83, "1\t2"))")));
}

TEST(RoundStates, TheStartCountdownSpeaksAtFortyFiveAndThirtySecondsOnlyWhenItIsThatLong) {
    struct Case {
        int prepareTime;
        std::vector<std::string> chat;
    };
    // A countdown from 20 never comes by 45 or 30, so the chat stays empty; one from 60 comes by
    // both.
    const Case cases[] = {{20, {}}, {60, {seconds(45), seconds(30)}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.prepareTime);
        const EditedMap map{"g1043"};
        map.replace("prepareTime: 5", "prepareTime: " + std::to_string(test.prepareTime));
        Playtest game{"g1043", {.map = map.path()}};
        game.join<2>();
        game.runUntilPhase("Running");
        EXPECT_EQ(shown(game, msgGameStartTimeHint, chatLine), test.chat);
        const std::vector<std::string> lastTen{seconds(10), seconds(9), seconds(8), seconds(7), seconds(6),
                                               seconds(5),  seconds(4), seconds(3), seconds(2), seconds(1)};
        EXPECT_EQ(shown(game, msgGameStartTimeHint, bottomTip), lastTen);
        // Ten tips go with ten sounds, seven of one and three of the other. The counts are the
        // same for 60 s, so the two chat lines make no sound of these kinds.
        EXPECT_THAT(game.calls("sendPlaySound"), AllOf(Contains(Call("sendPlaySound(0, 11)")).Times(7),
                                                       Contains(Call("sendPlaySound(0, 12)")).Times(3)));
    }
}

TEST(RoundStates, InventoriesAreEmptiedOneSecondBeforeTheLoadoutsAreGivenAtTheStart) {
    Playtest game{"g1043"};
    constexpr int rifle = 426;
    // His stored data has gun 426 equipped, so the start of play has something to give him again
    // after the emptying.
    const Actor ann = matchsteps::joinWith(game, {{1, R"({"equip_guns": {"1": {"Id": 1, "ItemId": 426}}})"}});
    game.join();
    ASSERT_GT(ann.itemCount(rifle), 0) << "his loadout from the hall";
    // Preparation begins at the first tick: 1 s is left at the fifth.
    game.run(4s);
    // The first four ticks count 5, 4, 3 and 2, and the loadout is still there. The fifth brings 1
    // and the emptying, the sixth starts play.
    EXPECT_GT(ann.itemCount(rifle), 0);
    game.run(1s);
    EXPECT_EQ(game.phase(), "Prepare");
    EXPECT_EQ(ann.itemCount(rifle), 0);
    // The whole inventory is looked at too, as the line above would also hold if the rifle alone
    // had been taken.
    EXPECT_THAT(ann.body().inventory->contents(), IsEmpty());
    game.run(1s);
    EXPECT_EQ(game.phase(), "Running");
    EXPECT_GT(ann.itemCount(rifle), 0);
}

TEST(RoundStates, TheStartTickIsTheFirstTickOfPlayAndTheMinutesAreToldOnWholeMinutesLeft) {
    struct Case {
        int gameTime;
        // Seconds from the start to the messages at 180, 120 and 60 s left: with 200 s of play
        // that is 200 - 180 = 20, then 80 and 140.
        std::vector<std::int64_t> after;
    };
    // With 180 s the first minute message goes out in the very tick in which play starts.
    const Case cases[] = {{180, {0, 60, 120}}, {200, {20, 80, 140}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.gameTime);
        const EditedMap map{"g1043"};
        // Nobody moves in this test, so the idle limit has to exceed the longest play time of 200
        // s.
        map.replace("gameTime: 30", "gameTime: " + std::to_string(test.gameTime))
            .replace("standByTime: 60", "standByTime: 1000");
        Playtest game{"g1043", {.map = map.path()}};
        const auto [ann, bob] = game.join<2>();
        game.runUntilPhase("Running");
        // Read before another tick runs, so that the last entry is still the one of the start
        // tick.
        const auto toolBar = game.commonData(ann, "VortiqTeamData");
        EXPECT_THAT(toolBar.back(), HasSubstr("time=" + std::to_string(test.gameTime)))
            << "the tool bar of the start tick shows the whole play time";
        game.run(std::chrono::seconds{test.gameTime});
        EXPECT_EQ(secondsAfter(game, Messages::msgGameStartTip, msgGameEndTimeHint, chatLine), test.after);
        EXPECT_THAT(shown(game, msgGameEndTimeHint, chatLine), ElementsAre(minutes(3), minutes(2), minutes(1)));
        // The last ten seconds have a tip each, for both play times.
        EXPECT_THAT(shown(game, msgGameEndTimeHint, bottomTip), SizeIs(10));
    }
}

TEST(RoundStates, TheRoomStopsTakingPlayersAtTheFinalTimeWhichIsHalfThePlayTimeUnlessTheMapSays) {
    struct Case {
        std::string_view finalTime;
        int gameTime;
        std::vector<std::string> calls;
        // The seconds between the two calls. It is compared only when there are two, so the 0 of
        // the 31 s case is never looked at.
        std::int64_t after;
    };
    // The first call comes at the start of play, the second at the final time. With a final time
    // of 10 and 30 s of play that is 20 s later; without the setting, half of 30 is left after 15
    // s. Half of 31 is 15.5, which a countdown in whole seconds never meets, so there the second
    // call does not come.
    const Case cases[] = {
        {"finalTime: 15", 30, {"sendStartGame(2, true)", "sendStartGame(2)"}, 15},
        {"finalTime: 10", 30, {"sendStartGame(2, true)", "sendStartGame(2)"}, 20},
        {"", 30, {"sendStartGame(2, true)", "sendStartGame(2)"}, 15},
        // Half of an odd play time is never a whole number of seconds left.
        {"", 31, {"sendStartGame(2, true)"}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string{test.finalTime} + " " + std::to_string(test.gameTime));
        const EditedMap map{"g1043"};
        // An empty replacement takes the setting out of the map, so that the default of half the
        // play time applies.
        map.replace("finalTime: 15", test.finalTime)
            .replace("gameTime: 30", "gameTime: " + std::to_string(test.gameTime));
        Playtest game{"g1043", {.map = map.path()}};
        game.join<2>();
        game.runUntilPhase("Running");
        // Up to the last second of play: the end of play reports the room once more.
        game.run(std::chrono::seconds{test.gameTime - 1});
        EXPECT_EQ(game.callTexts({"sendStartGame"}), test.calls);
        const auto starts = game.calls("sendStartGame");
        if (starts.size() == 2) {
            EXPECT_EQ((starts[1].milliseconds - starts[0].milliseconds) / 1000, test.after);
        }
    }
}

TEST(RoundStates, GameOverCountsDownToZeroSendsEverybodyToTheHallThenAndClosesTenTicksLater) {
    // The free-for-all ends at the time-out without extra time.
    const EditedMap map{"g1044"};
    map.replace("standByTime: 30", "standByTime: 1000");
    Playtest game{"g1044", {.map = map.path()}};
    // The host then leaves the players in the room when they are sent off, which is what lets the
    // test see them sent a second time.
    game.host.movesPlayers = false;
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("GameOver");
    game.run(5s);
    // Six tips in five seconds: the tip with 5 comes in the tick that opens the state, before
    // anything is counted off.
    EXPECT_THAT(shown(game, msgCloseServerTimeHint, bottomTip),
                ElementsAre(seconds(5), seconds(4), seconds(3), seconds(2), seconds(1), seconds(0)));
    EXPECT_EQ(game.phase(), "WaitClose");
    const auto tips = game.messages(msgCloseServerTimeHint);
    const auto queued = game.messages(Messages::msgWaitBackHall);
    ASSERT_THAT(queued, SizeIs(2)) << "each is queued in the tick of the last tip";
    for (const auto& tip : queued) EXPECT_EQ(tip.milliseconds, tips.back().milliseconds);

    // The host is asked once each has been saved; the queue of that very tick sends nobody again.
    game.run(9s);
    EXPECT_FALSE(game.room().gameServer().isCloseServer());
    const auto sends = game.calls("sendEnterOtherGame");
    ASSERT_THAT(sends, SizeIs(2));
    for (const auto& send : sends) EXPECT_EQ(send[1].text(), "g1042");
    game.run(1s);
    EXPECT_TRUE(game.room().gameServer().isCloseServer());
    game.run(1s);
    EXPECT_THAT(game.calls("sendEnterOtherGame"), SizeIs(4)) << "sent again 10 s after the first send";
    // Marking the room as closing and stopping the server are two steps: one second after the mark
    // the host has not yet been told to stop, and six seconds after it, it has been told once.
    EXPECT_THAT(game.calls("stopServer"), IsEmpty());
    game.run(5s);
    EXPECT_THAT(game.calls("stopServer"), SizeIs(1));
}

TEST(RoundStates, AnEmptiedRoomClosesTenSecondsAfterTheLastDepartureFromAnyState) {
    struct Case {
        std::string_view leaveIn;
        int players;
    };
    // A single player keeps the room in Waitting; the other two states need a second one.
    const Case cases[] = {{"Waitting", 1}, {"Prepare", 2}, {"Running", 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.leaveIn);
        Playtest game{"g1044"};
        std::vector<Actor> actors;
        for (int i = 0; i < test.players; ++i) actors.push_back(game.join());
        game.run(1s);
        game.runUntilPhase(test.leaveIn);
        // The half second puts the departure between two ticks. The checks 9 s and 10 s after it
        // then leave less than a second of play for the closing.
        game.run(1500ms);
        for (const Actor& actor : actors) actor.leave();
        // Read without running the game on: the last departure itself changes the state.
        EXPECT_EQ(game.phase(), "WaitClose");
        game.run(9s);
        EXPECT_FALSE(game.room().gameServer().isCloseServer());
        game.run(1s);
        EXPECT_TRUE(game.room().gameServer().isCloseServer());
    }
}

TEST(RoundStates, ThePlayersWhoLeaveWhileTheRoomWaitsToCloseRestartTheWaitWithTheLast) {
    const EditedMap map{"g1044"};
    map.replace("standByTime: 30", "standByTime: 1000");
    Playtest game{"g1044", {.map = map.path()}};
    // Both stay in the room after they have been sent off, so that the test can choose when each
    // of them leaves.
    game.host.movesPlayers = false;
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("WaitClose");
    // Counted from WaitClose, ann leaves at 4.5 s and bob at 6.5 s. The wait that began with the
    // state would end at 10 s, well before the first check at 15.5 s, so a room still open then
    // shows that it was started again.
    game.run(4500ms);
    ann.leave();
    game.run(2s);
    bob.leave();
    game.run(9s);
    EXPECT_FALSE(game.room().gameServer().isCloseServer()) << "the wait starts again at the last departure";
    game.run(1s);
    EXPECT_TRUE(game.room().gameServer().isCloseServer());
    game.run(10s);
    // Restarting the wait must not lead to a second stop, so the count is exact.
    EXPECT_THAT(game.calls("stopServer"), SizeIs(1));
}

TEST(RoundStates, AKillByAPlayerOpensTheReviveScreenExceptInGameOver) {
    const EditedMap map{"g1044"};
    map.replace("standByTime: 30", "standByTime: 1000");
    Playtest game{"g1044", {.map = map.path()}};
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Running");
    game.run(1s);
    ASSERT_TRUE(matchsteps::shoot(ann, bob));
    EXPECT_THAT(game.commonData(bob, "ShowRevive"), ElementsAre("isOpen=true"));
    EXPECT_THAT(game.commonData(bob, "ReviveData"), SizeIs(1));

    game.runUntilPhase("GameOver");
    game.run(1s);
    // Counted before the death is raised, because the record covers the whole game and only a
    // further screen would be wrong.
    const auto reviveScreens = game.commonData(ann, "ShowRevive").size();
    // No hit counts now; a death that the host raises all the same, by a player.
    game.raise<host::PlayerDieEvent>(ann.body(), true, &bob.body());
    EXPECT_EQ(game.commonData(ann, "ShowRevive").size(), reviveScreens);
    // Ann did the shooting and was not killed in play, so an entry here could come only from the
    // death just raised.
    EXPECT_THAT(game.commonData(ann, "ReviveData"), IsEmpty());
}

} // namespace
} // namespace gamelayer::g1043::statemachinetest
