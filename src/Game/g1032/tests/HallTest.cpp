/*
 * Checks the hall as a whole: the order of its host calls at game init, which prompt answers it
 * acts on, when it refreshes its boards, and two replayed runs of random play. The tests mostly
 * raise host events directly, let the game settle or run for a while, and then count the calls and
 * messages that the host has recorded. Those records keep growing through a test, so the checks
 * compare totals or differences. Simulated time matters: the board test counts on starting at zero
 * and stopping half a second past a tick.
 */
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Game/g1032/tests/HallFixture.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/DialogApi.h"
#include "host/server/DroppedItems.h"
#include "playtest/chaos/Chaos.h"

namespace gamelayer::g1032::halltest {
namespace {

using namespace ::testing;

// Either of these two tips shows that a purchase was tried, so the prompt test counts them
// together and need not care how it ended.
constexpr host::MessageId paintBoughtTip{1032006};
constexpr host::MessageId paintRefusedTip{1032007};

TEST(GunHall, GameInitCallsTheHostInItsOrderAndTheHallTakesAHundredPlayersAndNoItemEntity) {
    // The server's own limit is set to 2, below the three players who join later, so the third
    // gets in only if the hall's limit has taken its place.
    Hall game{{.maxPlayers = 2}};
    ASSERT_TRUE(game.hasStarted()) << ::testing::PrintToString(game.takeFailures());
    // Only the named calls are listed, in the order in which they were made. ElementsAre accepts
    // neither an extra call nor a swapped pair, so a change to the init order has to be made here
    // as well.
    EXPECT_THAT(game.callTexts({"log", "setServerGameType", "setGunFireIsNeedBullet", "setNeedFoodStats",
                                "GameInitEvent", "addRankNpc", "addGoodsGroupToShop", "setInitPos", "setWorldTime",
                                "setTimeStopped", "startRedisDBService", "setRedisDBHost", "ZExpireat", "ZRange"}),
                ElementsAre(R"(log("ScriptMain.init", null))", R"(setServerGameType("g1032"))",
                            "setGunFireIsNeedBullet(false)", "setNeedFoodStats(false)", StartsWith("GameInitEvent("),
                            StartsWith("addRankNpc("), StartsWith("addGoodsGroupToShop(1"), "setInitPos([0.5,64,0.5])",
                            "setWorldTime(6000)", "setTimeStopped(true)", "startRedisDBService()", "setRedisDBHost(1)",
                            StartsWith("ZExpireat("), StartsWith("ZRange("), StartsWith("ZRange(")));
    // The figures and the gun settings come with the tables, before the shop.
    const auto all = game.callTexts({"setGunSetting", "addActorNpc", "addSessionNpc", "addGoodsGroupToShop"});
    ASSERT_FALSE(all.empty());
    // The sequence above holds a single shop call, so finding it last here puts every gun setting
    // and figure before it.
    EXPECT_THAT(all.back(), StartsWith("addGoodsGroupToShop("));
    EXPECT_THAT(all, Contains(StartsWith("setGunSetting(")));

    const auto [ann, bob, cat] = game.join<3>();
    EXPECT_TRUE(cat.isConnected()) << "the hall's limit of 100 replaces the server's";
    EXPECT_EQ(game.room().playerManager().getPlayerCount(), 3);

    for (const std::string_view behaviour : {"drop", "death", "break"})
        EXPECT_FALSE(game.raise<host::EntityItemSpawnEvent>(426, 0, behaviour)) << behaviour;
}

TEST(GunHall, OnlyAYesToAPromptOfTheRightKindNamingAFigureOfThatKindReachesIt) {
    Hall game;
    const EntityId mode = game.actorAt(0, 10);
    const EntityId golden = game.actorAt(8, 6);
    const Actor ann = game.joinWith(R"({"money": 100})");
    game.settle();
    enum class Prompt { Custom, Consume };
    enum class Reaches { Nothing, Camps, Purchase };
    // An answer is a kind and an entity id joined by "=". The rows show that empty parts are
    // skipped, as in "=GameMode==5=", and that a further part is ignored, as in "BuyExGun=5=7".
    // The id must be a number and belong to a figure of the named kind. GameMode counts only from
    // a custom prompt, BuyExGun from either.
    const struct {
        Prompt prompt;
        std::string extra;
        bool isRight;
        Reaches reaches;
    } cases[] = {
        {Prompt::Custom, fmt::format("GameMode={}", mode.value()), true, Reaches::Camps},
        {Prompt::Custom, fmt::format("GameMode={}", mode.value()), false, Reaches::Nothing},
        {Prompt::Consume, fmt::format("GameMode={}", mode.value()), true, Reaches::Nothing},
        {Prompt::Custom, "GameMode=ten", true, Reaches::Nothing},
        {Prompt::Custom, "GameMode", true, Reaches::Nothing},
        {Prompt::Custom, fmt::format("GameMode={}", golden.value()), true, Reaches::Nothing},
        {Prompt::Custom, fmt::format("Mode={}", mode.value()), true, Reaches::Nothing},
        {Prompt::Custom, fmt::format("=GameMode=={}=", mode.value()), true, Reaches::Camps},
        {Prompt::Custom, fmt::format("BuyExGun={}=7", golden.value()), true, Reaches::Purchase},
        {Prompt::Custom, fmt::format("BuyExGun={}", mode.value()), true, Reaches::Nothing},
        {Prompt::Consume, fmt::format("BuyExGun={}", golden.value()), true, Reaches::Purchase},
        {Prompt::Consume, fmt::format("BuyExGun={}", golden.value()), false, Reaches::Nothing},
        {Prompt::Consume, "BuyExGun=x", true, Reaches::Nothing},
    };
    const auto camps = [&] { return game.calls("sendSelectRoleData").size(); };
    const auto purchases = [&] { return game.timesSent(paintBoughtTip) + game.timesSent(paintRefusedTip); };
    for (const auto& answer : cases) {
        // The counts run on through all the cases, so each case is judged by what it adds.
        const std::size_t campsBefore = camps();
        const int purchasesBefore = purchases();
        if (answer.prompt == Prompt::Custom) {
            ann.raise<host::CustomTipMsgEvent>(std::string_view{answer.extra}, answer.isRight);
        } else {
            ann.raise<host::ConsumeTipMsgEvent>(std::string_view{answer.extra}, answer.isRight);
        }
        game.settle();
        EXPECT_EQ(camps() - campsBefore, answer.reaches == Reaches::Camps ? 1U : 0U) << answer.extra;
        EXPECT_EQ(purchases() - purchasesBefore, answer.reaches == Reaches::Purchase ? 1 : 0) << answer.extra;
    }

    // An answer from a connection of nobody.
    game.raise<host::CustomTipMsgEvent>(Rakssid{999}, std::string_view{fmt::format("GameMode={}", mode.value())}, true);
    // Two rows of the table reach the camps, so a total of 2 means that the unknown connection
    // added nothing.
    EXPECT_EQ(camps(), 2U);
}

TEST(GunHall, TheBoardsRefreshEveryThreeHundredTicksOnlyWhileSomebodyIsHere) {
    Hall game;
    const auto boardsAsked = [&] { return game.calls("ZRange").size(); };
    EXPECT_EQ(boardsAsked(), 2U) << "this week's and last week's at game init, with nobody there";
    // The extra half second keeps each check clear of the tick itself: this run ends at 300.5 s,
    // the 299 steps below at 599.5 s, and the last second at 600.5 s, just past tick 600.
    game.run(300500ms);
    EXPECT_EQ(boardsAsked(), 2U) << "nobody at tick 300";
    const Actor ann = game.join();
    // He walks about, so that he is not sent off for idling.
    for (int step = 0; step < 299; ++step) {
        ann.move({static_cast<double>(step % 7), 64, 0});
        game.run(1s);
    }
    EXPECT_EQ(boardsAsked(), 2U) << "tick 599";
    game.run(1s);
    // Without a player the boards would stay at 2, so a kick is ruled out first; otherwise it
    // would look like a missed refresh.
    ASSERT_TRUE(ann.isConnected());
    EXPECT_EQ(boardsAsked(), 4U) << "tick 600";
}

TEST(GunHall, AVisitorSentOffForIdlingWhoComesBackAtOnceIsPaidForEachStay) {
    // Hostile runs in which a user logged in again a second after the idle kick, while the host still held the
    // connection that the hall had let go of, and was paid experience for both stays.
    const playtest::Scenario scenario = playtest::findScenario(playtest::scenarios(), "g1032");
    // Each seed picks one of those runs, so the numbers must stay as they are for the test to
    // cover them.
    for (const std::uint64_t seed : {534, 1059}) {
        playtest::Chaos chaos{scenario, {.seed = seed}};
        EXPECT_THAT(chaos.play().breaches(), IsEmpty()) << seed;
    }
}

} // namespace
} // namespace gamelayer::g1032::halltest
