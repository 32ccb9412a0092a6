#include "engine_client/activity/ActivityScreens.h"
#include "host/server/PlatformApi.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/PayService.h"
#include "support/ActivityMap.h"
#include "support/ClientPlaytest.h"
#include "support/RewardMode.h"

namespace gamelayer::client {
namespace {

using namespace playtest;
using namespace testing;
using standin::PayService;
using test::IsJson;

constexpr UserId annId{1001};

Field stored(Rig& room, const std::string& subKey) {
    return Field{room.platform.service<standin::GameDataService>().stored({"g1000", annId, subKey}), subKey};
}

/// Runs the action while the platform keeps its replies to those requests back.
template <class Action>
void withRepliesHeld(Rig& room, std::string_view requests, Action action) {
    // The first settle carries the action as far as it gets without replies, the second finishes
    // it after they are released. Requests made by the action therefore overlap instead of
    // following each other.
    room.platform.fail(requests, standin::WebFault::held(), standin::WebPlatform::always);
    action();
    room.settle();
    room.platform.recover();
    room.settle();
}

TEST(SumRechargeWithServer, FromTheReminderToTheEndOfTheChain) {
    const test::ActivityMap map;
    map.remove("CommonActivitySetting.json").remove("BlindBoxSetting.json");
    test::RewardMode mode;
    ClientPlaytest game{mode.scenario(), {.map = map.path()}};
    // A reference into the platform's own figure: each later assignment changes what the platform
    // answers from then on.
    std::int64_t& total = game.platform.service<PayService>().rechargeTotal(annId);
    total = 20;
    RoomClient& ann = game.joinWithClient();
    const ActivityScreens screen{ann.windows()};
    const auto claim = [&] {
        screen.tap("SumRechargeMain-Icon");
        screen.tap("SumRechargeLayout-Recharge");
        game.settle();
    };

    EXPECT_THAT(screen("SumRechargeMain-Icon").normalImage, EndsWith("icon_1"));
    game.run(1100ms);
    EXPECT_EQ(screen("SumRechargeLayout-Recharge-Value").text, "20/60");
    // Nobody has tapped the icon yet, so this tap lands only because the layout has opened by
    // itself.
    screen.tap("SumRechargeLayout-Recharge");
    EXPECT_THAT(ann.calls("onRecharge"), ElementsAre(test::Call("onRecharge(1)")));

    // The new total alone changes nothing on the screen; the event tells the server that a
    // recharge has ended. As 80 covers the 60 of the first tier, the button turns to claiming.
    total = 80;
    ann.actor().raise<host::RechargeResultEvent>(1, 1);
    EXPECT_EQ(screen("SumRechargeLayout-Recharge").text, "Claim");

    withRepliesHeld(game, "recharge/sum", [&] {
        claim();
        claim();
    });
    EXPECT_THAT(ann.sent("SumRechargeReceive"), SizeIs(2));
    // Two requests went out, yet the three items of the first tier are granted once.
    EXPECT_THAT(mode.rechargeRewards,
                ElementsAre("1001 Item:267 x1 meta 0", "1001 Item:322 x2 meta 0", "1001 Item:297 x8 meta 0"));
    EXPECT_THAT(screen("SumRechargeResult-Image").image, EndsWith("main_1"));
    EXPECT_THAT(screen("SumRechargeMain-Icon").normalImage, EndsWith("icon_2"));

    // A second login takes the player over, and the claim has not been saved yet.
    ann.actor().reconnect();
    // The server must go on from tier 2 even now; if it fell back to the stored state, the first
    // tier could be claimed again.
    EXPECT_THAT(game.commonData(ann.actor(), "ShowSumRecharge"), ElementsAre(StartsWith("Id=2")));
    total = 1000;
    ann.join(game);
    screen.tap("SumRechargeMain-Icon");
    EXPECT_EQ(screen("SumRechargeLayout-Recharge-Value").text, "1000/300");

    // A total of 1000 is enough for both tiers that are left, so two claims finish the chain. The
    // result of the first must be confirmed before the next.
    claim();
    screen.tap("SumRechargeResult-Confirm");
    claim();
    EXPECT_THAT(mode.claimedTiers, ElementsAre("1", "2", "3"));
    EXPECT_EQ(screen("SumRechargeResult-Actor").actor, "knight.actor");
    EXPECT_FALSE(screen.shows("SumRechargeMain"));

    ann.actor().leave();
    // The mark for a finished chain. Joining again with it must bring neither icon nor layout.
    EXPECT_EQ(stored(game, "SumRecharge")["currentId"].text(), "#");
    ann.join(game);
    game.run(2s);
    EXPECT_FALSE(screen.shows("SumRechargeMain") || screen.shows("SumRechargeLayout"));
}

TEST(BlindBoxesWithServer, FromBeforeTheSaleOverADayToTheNextPeriod) {
    const test::ActivityMap map;
    map.remove("CommonActivitySetting.json").remove("SumRecharge.csv");
    // The clock starts at 2021-6-16-20-0-0.
    map.set("BlindBoxSetting.json", R"({"MainUI": {}, "LayoutUI": {}, "ShowRule": 2,
        "blindBoxIds": "1,2,3", "startDate": "2021-6-16-20-0-10", "endDate": "2021-6-17-20-1-0",
        "nextBlindBoxIds": "4", "nextStartDate": "2021-6-17-20-1-0", "nextEndDate": "2021-6-20-0-0-0"})");
    // Each group holds a single reward, so every draw has a certain outcome.
    map.set("CommonActivityRewardGroup.csv",
            "-\n-\nid\tgroupId\tgroupSeq\trewardId\tweights\n"
            "1\t7\t1\t103\t1\n2\t3\t1\t107\t1\n3\t8\t1\t105\t1\n");
    test::RewardMode mode;
    ClientPlaytest game{mode.scenario(), {.map = map.path()}};
    PayService& pay = game.platform.service<PayService>();
    pay.balances(annId).diamondBlues = 1000;
    // Frames of one second keep the number of frames for the simulated day small.
    RoomClient& ann = game.joinWithClient({.frameTime = 1s});
    const ActivityScreens screen{ann.windows()};
    // Two seconds let the rewards finish appearing, as the button does not work before. A failed
    // ASSERT leaves only this lambda, and the test goes on.
    const auto openAndClose = [&](std::size_t card) {
        ASSERT_TRUE(screen.tap("BlindBoxItem-Open", card));
        game.run(2s);
        ASSERT_TRUE(screen.tap("CommonActivityShowReward-Right"));
    };

    // Nine seconds end just before the sale starts at 20:00:10. Until then the player's activity
    // data is not even requested.
    game.run(9s);
    EXPECT_FALSE(screen.shows("BlindBoxMain"));
    EXPECT_THAT(game.platform.requests("CommonActivityData"), IsEmpty());
    game.run(3s);
    EXPECT_EQ(screen.count("BlindBoxItem"), 3);
    EXPECT_EQ(screen("BlindBoxItem-Price-Text", 1).text, "60");

    withRepliesHeld(game, "purchase/game/props", [&] {
        screen.tap("BlindBoxItem-Open", 1);
        screen.tap("BlindBoxItem-Open", 1);
    });
    game.run(2s);
    EXPECT_THAT(ann.sent("BlindBoxOpen"), SizeIs(2));
    // One price of 60 for two requests: 1000 - 60 = 940.
    EXPECT_EQ(pay.balances(annId).diamondBlues, 940);
    EXPECT_THAT(mode.granted, ElementsAre("1001 Item:261 x1", "1001 Item:262 x16", "1001 Item:262 x16"));
    EXPECT_THAT(screen.rewards(), ElementsAre("bow", "arrow", "arrow"));
    EXPECT_EQ(screen("CommonActivityShowReward-Bottom-Tip").text, "Worth 120: luckier than 60% of players");
    screen.tap("CommonActivityShowReward-Right");
    EXPECT_THAT(screen("BlindBoxItem-Time-Or-Times", 1).text, StartsWith("23:59:5"));

    const std::size_t announcements = game.commonData(ann.actor(), "BlindBoxInit").size();
    // Tracing is off for the long run, which would otherwise record a whole day.
    game.trace.setEnabled(false);
    game.run(24h - 10s);
    game.trace.setEnabled(true);
    // A few seconds are still missing, so the box stays shut; the next ten pass the limit. The
    // number of announcements stays the same, so the client reopens the box without a new message.
    EXPECT_FALSE(screen.tap("BlindBoxItem-Open", 1));
    game.run(10s);
    EXPECT_THAT(game.commonData(ann.actor(), "BlindBoxInit"), SizeIs(announcements));
    openAndClose(1);
    EXPECT_EQ(pay.balances(annId).diamondBlues, 880);

    // Passes 20:01:00 on the second day, where the first period ends and the next one begins with
    // box 4 alone.
    game.run(1min);
    EXPECT_EQ(screen.count("BlindBoxItem"), 1);
    EXPECT_THAT(screen.texts("BlindBoxItem"), ElementsAre("blind.box.winter", "70-440", "1 left today", "Open", "90"));
    openAndClose(0);
    ann.actor().leave();
    // 1000 - 60 - 60 - 90 = 790, which matches the three orders below. The qualified
    // testing::Field is the matcher, as plain Field is the type that stored returns.
    EXPECT_EQ(pay.balances(annId).diamondBlues, 790);
    EXPECT_THAT(pay.orders(),
                AllOf(SizeIs(3), Each(testing::Field(&PayService::Order::state, PayService::OrderState::Consumed))));
    // Only the new period's box is left in the record; the two openings of the earlier box are
    // gone.
    EXPECT_THAT(stored(game, "CommonActivityData")["blindBoxData"]["blindBoxList"],
                IsJson(R"([{"boxId": 4, "openTimes": 1, "dayOpenTimes": 1}])"));
}

} // namespace
} // namespace gamelayer::client
