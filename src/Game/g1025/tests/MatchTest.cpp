#include <gmock/gmock.h>

#include "Game/g1025/tests/RaceFixture.h"
#include "engine_server/messages/IMessages.h"
#include "support/EditedMap.h"

namespace gamelayer::g1025::racetest {
namespace {

using namespace ::testing;
using namespace server::IMessages;
using namespace std::chrono_literals;

constexpr int chat = 0;
constexpr int topTips = 1;
constexpr int bottomTips = 2;
constexpr host::MessageId tryStage{1025043, ""};
constexpr host::MessageId prepareHint{1025050, ""};
constexpr host::MessageId longWaiting{20053, ""};
constexpr host::MessageId selectHint{1025004, ""};

std::vector<std::int64_t> ticksFrom(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> ticks;
    for (std::int64_t tick = first; tick <= last; ++tick) ticks.push_back(tick);
    return ticks;
}

/// The sounds of the countdown, by the second that played them.
std::vector<std::pair<std::int64_t, int>> ticking(const Race& game, std::int64_t from) {
    std::vector<std::pair<std::int64_t, int>> sounds;
    for (const auto& played : game.calls("sendPlaySound")) {
        if (played.milliseconds / 1000 >= from) sounds.emplace_back(played.milliseconds / 1000, played[1].integer());
    }
    return sounds;
}

TEST(RaceMatch, OnePlayerAloneStartsThePreparationWhenTheWaitIsOverAndALeaverStartsItAgain) {
    {
        Race game;
        game.join();
        game.runUntilPhase("Prepare");
        // The waiting of 5 s ends on its fifth tick; the preparation says its 3 s at once.
        EXPECT_EQ(game.ticksOf(prepareHint, chat), std::vector<std::int64_t>{5});
        EXPECT_EQ(game.ticksOf(msgWaitPlayerEnough, bottomTips), ticksFrom(1, 4));
        // Every second of the waiting and of the preparation, whose first tick makes it the status.
        EXPECT_EQ(game.ticksOf(tryStage, topTips), ticksFrom(1, 6));
    }
    Race game;
    const Actor ann = game.join();
    game.run(3500ms);
    ann.leave();
    game.run(3s);
    game.join();
    game.runUntilPhase("Prepare");
    // Alone from 0 to 3.5 s, nobody until 6.5 s, and alone again for the five ticks from 7 s.
    EXPECT_EQ(game.ticksOf(prepareHint, chat), std::vector<std::int64_t>{11});
}

TEST(RaceMatch, AFullRoomEndsTheWaitAtOnceAndTheWaitingLinesComeEveryWaitingTime) {
    {
        Race game;
        game.join<4>();
        game.runUntilPhase("Prepare");
        EXPECT_EQ(game.ticksOf(prepareHint, chat), std::vector<std::int64_t>{1});
    }
    const test::EditedMap map{"g1025"};
    map.replace("startPlayers: 1 ", "startPlayers: 2 ");
    Race game{{.map = map.path()}};
    game.join();
    game.run(10500ms);
    // Without enough players, at 5 and 10 s.
    EXPECT_EQ(game.ticksOf(msgWaitPlayer, chat), (std::vector<std::int64_t>{5, 10}));
    EXPECT_EQ(game.ticksOf(msgGamePlayerNum, chat), (std::vector<std::int64_t>{5, 10}));
    EXPECT_EQ(game.ticksOf(longWaiting, chat), (std::vector<std::int64_t>{5, 10}));
    // With enough at 13 s the countdown runs out at 17 s, and that tick has no lines.
    game.run(2s);
    game.join();
    game.runUntilPhase("Prepare");
    EXPECT_EQ(game.ticksOf(msgWaitPlayer, chat), (std::vector<std::int64_t>{5, 10, 15}));
    EXPECT_EQ(game.ticksOf(prepareHint, chat), std::vector<std::int64_t>{17});
}

TEST(RaceMatch, TheGameTimeIsCountedInWholeAndHalfMinutesAndInItsLastTenSecondsAloud) {
    const test::EditedMap map{"g1025"};
    map.replace("gameTime: 300 ", "gameTime: 180 ");
    Race game{{.map = map.path()}};
    game.join();
    game.runUntilPhase("GameTime");
    const std::int64_t start = game.ticksOf(msgGameStart, chat).at(0);
    game.runUntilPhase("GameOver");
    const auto told = game.messages(msgGameEndTimeHint);
    // 150, 120, 90 and 60 s left; nothing at 30 s.
    EXPECT_EQ(game.ticksOf(msgGameEndTimeHint, chat),
              (std::vector<std::int64_t>{start + 30, start + 60, start + 90, start + 120}));
    ASSERT_THAT(told, SizeIs(14));
    EXPECT_THAT(told[0][4].text(), AllOf(HasSubstr("2#1#\t"), HasSubstr("30#2#")));
    EXPECT_THAT(told[1][4].text(), AllOf(HasSubstr("2\t#1#"), Not(HasSubstr("30"))));
    EXPECT_THAT(told[2][4].text(), AllOf(HasSubstr("1#1#\t"), HasSubstr("30#2#")));
    EXPECT_EQ(game.ticksOf(msgGameEndTimeHint, bottomTips), ticksFrom(start + 170, start + 179));
    std::vector<std::pair<std::int64_t, int>> expected;
    for (std::int64_t left = 10; left >= 1; --left) expected.emplace_back(start + 180 - left, left <= 3 ? 12 : 11);
    EXPECT_EQ(ticking(game, start + 170), expected);
}

TEST(RaceMatch, AnEmptyRoomStillRunsEveryPhaseToItsEndAndTheServerCloses) {
    Race game;
    const Actor ann = game.join();
    game.runUntilPhase("Prepare");
    ann.leave();
    game.runUntilPhase("SelectRole");
    const std::int64_t selection = game.ticksOf(msgGameStartTimeHint, chat).at(0);
    game.runUntilPhase("GameOver");
    // Hero selection ends on its first tick; the host is told of the start then, once more than the twelve-second
    // notice that it never reached.
    EXPECT_EQ(game.ticksOf(msgGameStart, chat), std::vector<std::int64_t>{selection + 1});
    EXPECT_EQ(game.ticksOf("sendStartGame"), std::vector<std::int64_t>{selection + 1});
    EXPECT_EQ(game.ticksOf(msgCloseServerTimeHint, chat), std::vector<std::int64_t>{selection + 1 + 300});
    EXPECT_THAT(game.calls("sendGameSettlement"), IsEmpty());
    game.runUntilStopped();
}

TEST(RaceMatch, HeroSelectionTellsTheHostTwelveSecondsBeforeItsEndAndALoginDuringTheCloseIsRefused) {
    Race game;
    const Actor ann = game.join();
    game.runUntilPhase("SelectRole");
    const std::int64_t selection = game.ticksOf(msgGameStartTimeHint, chat).at(0);
    EXPECT_THAT(game.messages(selectHint), SizeIs(1));
    game.runUntilPhase("GameOver");
    // The phase of 10 s never has 12 s left; it ends on its own when everybody has a hero.
    EXPECT_THAT(game.ticksOf("sendStartGame"), SizeIs(1));
    EXPECT_LE(game.ticksOf("sendStartGame").at(0), selection + 10);
    const Actor late = game.join();
    game.run(1s);
    EXPECT_EQ(late.screen().gameOverCode, host::GameOverCode::GameStarted);
}

} // namespace
} // namespace gamelayer::g1025::racetest
