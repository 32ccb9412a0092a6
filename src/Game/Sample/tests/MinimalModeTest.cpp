/*
 * Plays whole games of the mode against a recording host and compares the calls that reach it. The
 * first two tests follow the start, a login and the phases up to the stop; the last two cover
 * building, damage and reconnecting. Time moves only through `run`, so the counts and orders
 * checked here are exact.
 */
#include "engine_base/define/BlockID.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/PlayerManager.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1000 {
namespace {

using namespace server::IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

TEST(MinimalMode, StartsAndAdmitsAPlayer) {
    Playtest game{"g1000"};
    // The order matters: the constructor of `GameMatch` stops the world time before it sets the
    // start position.
    EXPECT_THAT(game.callTexts({"setServerGameType", "setWorldTime", "setTimeStopped", "setInitPos"}),
                ElementsAre(R"(setServerGameType("g1000"))", "setWorldTime(6000)", "setTimeStopped(true)",
                            "setInitPos([0,64,0])"));
    EXPECT_THAT(game.platform.requests("/settlement/rule?gameId=g1000"), SizeIs(1));
    EXPECT_THAT(game.platform.requests("/config/files/player-identity-config?reload=true"), SizeIs(1));

    const Actor ann = game.join();
    // `resetPos` stands before `sendLoginResult`, so the player is set up before he is told that
    // he is in. His y is 64.5 where the start has 64.
    EXPECT_THAT(game.callTexts({"sendServerCommonData", "resetPos", "broadCastMsgByType", "sendGameStatus",
                                "sendLoginResult", "setShowName", "addNightVisionPotionEffect"}),
                ElementsAre(R"(sendServerCommonData(100, "Lua", "ServerInfo", "isChina=false"))",
                            "resetPos(100, [0,64.5,0])", R"(broadCastMsgByType(0, 0, 5, 14, "1"))",
                            "sendGameStatus(100, 1)", R"(sendLoginResult(100, true, 0, "", 1, 16))",
                            R"(setShowName(100, "▢FFFFFFFFann", 0))", "addNightVisionPotionEffect(100, 43200)"));
    std::vector<std::pair<int, int>> items;
    for (const auto& stack : ann.body().inventory->contents()) items.emplace_back(stack.id, stack.num);
    // The stacks keep the order of `startItems`, from the empty buckets (325) to the wooden hoe
    // (290).
    EXPECT_THAT(items, ElementsAre(Pair(325, 10), Pair(326, 10), Pair(327, 10), Pair(3, 64), Pair(4, 64), Pair(44, 64),
                                   Pair(65, 64), Pair(85, 64), Pair(407, 1), Pair(324, 5), Pair(290, 1)));
}

TEST(MinimalMode, WaitsCountsDownAndClosesOnce) {
    const EditedMap map{"g1000"};
    // Longer phases leave room for both the early notices and the last ten seconds. `replace`
    // needs the exact text of the map.
    map.replace("prepareTime: 10", "prepareTime: 30").replace("gameTime: 70", "gameTime: 150");
    Playtest game{"g1000", {.map = map.path()}};
    game.join();
    game.trace.clear();
    // With one player of the two needed the match stays in Waiting. These thirty seconds hold one
    // notice, made of three messages; the second carries the counts 1 and 2.
    game.run(30s);
    EXPECT_THAT(game.callTexts({"broadCastMsgByType"}),
                ElementsAre(R"(broadCastMsgByType(0, 0, 5, 74, ""))", R"(broadCastMsgByType(0, 0, 5, 83, "1\t2"))",
                            R"(broadCastMsgByType(0, 0, 5, 20053, ""))"));

    // The second player meets `startPlayers`, so the next tick enters Prepare and announces its
    // full 30 seconds at once.
    game.join();
    game.run(1s);
    EXPECT_THAT(game.messages(msgGameStartTimeHint),
                ElementsAre(Call(R"(broadCastMsgByType(0, 0, 5, 5, "▢FFFF000030\t#2#"))")));
    // The two runs match the edited times: 30 seconds end Prepare, and 150 more end Running.
    game.run(30s);
    EXPECT_EQ(game.phase(), "Running");
    game.run(150s);
    EXPECT_EQ(game.phase(), "GameOver");
    // The 1 is the notice at 30 seconds, checked above.
    EXPECT_EQ(game.timesSent(msgGameStartTimeHint), 1 + 10);
    EXPECT_EQ(game.timesSent(msgGameEndTimeHint), 2 + 10);
    EXPECT_THAT(game.calls("sendPlaySound"), AllOf(Contains(Call("sendPlaySound(0, 11)")).Times(14),
                                                   Contains(Call("sendPlaySound(0, 12)")).Times(6)));

    game.run(9s);
    // The count has passed zero, because the phase goes on sending its hint while the server is
    // closing.
    EXPECT_EQ(game.messages(msgGameOverHint).back()[4].text(), "-4");
    EXPECT_THAT(game.calls("stopServer"), IsEmpty());
    EXPECT_THAT(game.platform.requests(R"("meanTime":216)"), SizeIs(1));
    // One second later the host is stopped, and once only, though the match has asked for it on
    // several ticks.
    game.run(1s);
    EXPECT_THAT(game.calls("stopServer"), SizeIs(1));
}

TEST(MinimalMode, PlayersBuildFreelyAndNothingDoesDamage) {
    Playtest game{"g1000"};
    auto [ann, bob] = game.join<2>();
    EXPECT_FALSE(ann.hit(bob));
    EXPECT_TRUE(ann.placeBlock({1, 64, 1}, BlockID::DIRT));
    // Placing a block leaves one log line, with the yaw of the player found by his id.
    EXPECT_THAT(game.logLines("onBlockPlace"), ElementsAre("BlockListener.onBlockPlace, player:getYaw():0"));
    EXPECT_TRUE(bob.breakBlock({1, 64, 1}));

    host::ExplosionAttributes explosion;
    // The return value and the flag are checked apart, since the handler sets each by itself.
    EXPECT_FALSE(game.raise<host::BlockTNTExplodeEvent>(EntityId{7}, Vector3{}, explosion));
    EXPECT_FALSE(explosion.isBreakBlock);
}

// The same object must survive. A second `init` would show here: it would teleport him back to the
// start and add 64 dirt, making 128.
TEST(MinimalMode, APlayerWhoReconnectsKeepsHisObjectPlaceAndItems) {
    Playtest game{"g1000"};
    const Actor ann = game.join();
    const auto player = game.room().playerManager().getPlayerByUserId(ann.userId());
    game.run(2s);
    ann.move({7, 70, 7});

    ann.reconnect();
    game.run(100ms);
    EXPECT_THAT(game.room().playerManager().getPlayers(), ElementsAre(player));
    EXPECT_EQ(ann.position(), (Vector3{7, 70.5, 7}));
    EXPECT_EQ(ann.itemCount(BlockID::DIRT), 64);
}

} // namespace
} // namespace gamelayer::g1000
