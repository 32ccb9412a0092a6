/*
 * Drives a single player through the seconds of a room and checks what the host is told and what
 * the player object holds. Most tests join through the bench, set fields or call the player's
 * handlers directly, then read the recorded host calls. The season tests instead prepare the web
 * platform before the join, since joining sends the request, and let the room run so that the
 * replies and retries can arrive.
 */
#include <limits>

#include <gmock/gmock.h>

#include "Game/g1043/server/settlement/Settlements.h"
#include "Game/g1043/tests/PlayerBench.h"
#include "standin/platform/GameAideService.h"
#include "standin/platform/WebPlatform.h"
#include "support/EditedMap.h"

namespace gamelayer::g1043::playerbench {
namespace {

using namespace ::testing;
using test::EditedMap;
using namespace std::chrono_literals;

TEST(GamePlayer, AnIdlePlayerIsWarnedFiveSecondsBeforeTheLimitAndThenSentOff) {
    EditedMap map{"g1043"};
    map.replace("standByTime: 60", "standByTime: 30");
    Bench bench{{.map = map.path()}};
    const auto ann = bench.join();
    // These 20 ticks and the 24 after the moves make 44, well past the limit of 30, so a move that
    // failed to restart the count would show up as an early warning.
    for (int second = 1; second <= 20; ++second) ann->onTick(second);
    // Any change of position, however small, starts the count again.
    ann->onMove({0.5, 64, 0});
    ann->onMove({0.5, 64, 0.001});
    for (int second = 1; second <= 24; ++second) ann->onTick(second);
    EXPECT_EQ(bench.game.timesSent(Messages::msgNotOperateTip), 0);
    ann->onTick(25);
    EXPECT_EQ(bench.game.timesSent(Messages::msgNotOperateTip), 1);
    for (int second = 26; second <= 29; ++second) ann->onTick(second);
    EXPECT_THAT(bench.game.calls("sendGameover"), IsEmpty());
    ann->onTick(30);
    EXPECT_THAT(bench.game.callTexts({"sendGameover"}), ElementsAre(HasSubstr(", 23, 1)")));
    EXPECT_EQ(bench.game.timesSent(Messages::msgNotOperateTip), 1);
}

TEST(GamePlayer, ATeamIsToldToEverybodyAndVipTimeRunsByTheWallClock) {
    Bench bench;
    const auto ann = bench.join();
    ann->setTeamId(2);
    EXPECT_THAT(bench.game.callTexts({"changePlayerTeam"}),
                Contains("changePlayerTeam(0, " + ann->userId.text() + ", 2)"));

    const auto now = static_cast<double>(bench.game.room().clock().now());
    ann->vip_time = now + 1;
    EXPECT_TRUE(ann->isGameVip());
    // The end time itself no longer counts: one unit later he is a VIP, at the very moment he is
    // not.
    ann->vip_time = now;
    EXPECT_FALSE(ann->isGameVip());
}

TEST(GamePlayer, ARespawnMakesHimInvincibleAndPutsTheGunOfHisDeathBackInHand) {
    Bench bench;
    const auto ann = bench.join();
    ann->equip_guns = parseJson(R"({"1": {"ItemId": 426}, "4": {"ItemId": 430}})").as_object();
    // Item 430 lies under key 4, and the host is expected to be given 3, one less than the key.
    ann->equip_item = 430;
    ann->onPlayerRespawn();
    EXPECT_TRUE(ann->isInvincible());
    for (int second = 1; second <= 10; ++second) ann->onTick(second);
    EXPECT_FALSE(ann->isInvincible());
    EXPECT_THAT(bench.game.callTexts({"changeCurrentItem"}), Contains(HasSubstr(", 3)")));
}

TEST(GamePlayer, TheSeasonIsAskedAgainAfterAReplyWithoutDataThreeTimesAtMost) {
    // One request and three repeats make four in both cases. After 3 failures the fourth brings
    // the season; after 4 that one fails too and the fields stay at 0.
    for (const int failures : {3, 4}) {
        Bench bench;
        bench.game.platform.service<standin::GameAideService>().season(UserId{1001}) = {.segment = 4, .integral = 12.5};
        bench.game.platform.fail("segment/info", standin::WebFault::code(2), failures);
        const auto ann = bench.join();
        bench.game.run(5s);
        EXPECT_THAT(bench.game.platform.requests("segment/info"), SizeIs(4)) << failures;
        EXPECT_EQ(ann->honorId, failures == 3 ? 4 : 0) << failures;
        EXPECT_EQ(ann->honor, failures == 3 ? 12.5 : 0) << failures;
    }
}

TEST(GamePlayer, TheRankImageIsTheSegmentPlusOneEvenAtTheTopOfItsRange) {
    Bench bench;
    const auto ann = bench.join();
    ann->honorId = 4;
    EXPECT_EQ(SettlementBase::rankImage(*ann), "set:vortiqgameresult.json image:rank5");
    // The largest int plus one does not fit an int, so the sum has to be made in a wider type to
    // give 2147483648.
    ann->honorId = std::numeric_limits<int>::max();
    EXPECT_EQ(SettlementBase::rankImage(*ann), "set:vortiqgameresult.json image:rank2147483648");
}

TEST(GamePlayer, ASeasonReplyAfterHeLeftChangesNothing) {
    Bench bench;
    bench.game.platform.service<standin::GameAideService>().season(UserId{1001}).integral = 12.5;
    bench.game.platform.fail("segment/info", standin::WebFault::held());
    const auto ann = bench.join();
    // He must leave while the reply is held and before it is released. The shared pointer keeps
    // his object readable afterwards.
    bench.game.actors()[0].leave();
    bench.game.platform.release();
    bench.game.run(5s);
    EXPECT_EQ(ann->honor, 0);
    EXPECT_THAT(bench.game.platform.requests("segment/info"), SizeIs(1));
}

} // namespace
} // namespace gamelayer::g1043::playerbench
