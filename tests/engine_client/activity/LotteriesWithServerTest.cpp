#include <algorithm>
#include <optional>

#include "engine_base/util/DateUtil.h"
#include "engine_client/activity/ActivityScreens.h"
#include "engine_server/GameServer.h"
#include "standin/platform/PayService.h"
#include "support/ActivityMap.h"
#include "support/ClientPlaytest.h"
#include "support/RewardMode.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;
using playtest::ClientPlaytest;

/// A player's taps go to a real room, which charges him at the platform. The clock starts at 2021-6-16-20-0-0.
class LotteriesWithServer : public Test {
protected:
    static constexpr std::int64_t wealth = 5000;

    LotteriesWithServer() {
        // The recharge reminder would keep the activity window waiting in the show queue.
        map.remove("SumRecharge.csv");
        // Of the sure-win board only cell 4 can be won first. The lucky grand prize comes exactly at luck 11.
        setTable("CommonActivityRewardGroup.csv", "id groupId groupSeq rewardId weights isGrandPrize",
                 "1 1 1 101 0 1\n2 1 2 103 1 0\n3 1 3 104 1 0\n4 1 4 105 1 0\n5 1 5 106 0 0\n"
                 "6 2 1 102 0 1\n7 2 2 108 1 0\n8 4 1 107 1 0\n9 4 2 109 1 0");
        setTable("LuckyValue.csv", "seq luckyValue luckyStars grandPrizeWeights", "1 11 1 2000000000");
    }

    /// Cells are separated by blanks.
    void setTable(std::string_view file, std::string_view titles, std::string_view rows) const {
        std::string text = fmt::format("-\n-\n{}\n{}\n", titles, rows);
        std::ranges::replace(text, ' ', '\t');
        map.set(file, text);
    }
    void setActivities(std::string_view rows) const {
        setTable("CommonActivity.csv",
                 "id type tabLang startDate endDate mainRewardId rewardGroupId priceGroupId chestGroupId", rows);
    }

    /// Ann joins a new server, which stands on the same platform as the one before.
    void startServer() {
        game.reset();
        game.emplace(mode.scenario(), playtest::RigOptions{.map = map.path(), .stage = stage});
        user = game->newUser();
        if (pay().orders().empty()) pay().balances(user.attr.userId).diamondBlues = wealth;
        logIn();
    }
    /// With a client that is new.
    void logIn() {
        ann = &game->addClient(user);
        screen.emplace(ann->windows());
        ann->join(*game);
        game->run(100ms);
    }
    void closeServer() {
        game->room().gameServer().closeServer();
        game->runUntilStopped();
    }
    void runUntil(std::chrono::seconds time) { game->run(time - stage->scheduler.elapsed()); }

    /// The tap must be taken. Its consequences have had a second to show when this returns.
    void tap(std::string_view name, std::size_t index = 0) {
        EXPECT_TRUE(screen->tap(name, index)) << name;
        game->run(1s);
    }
    std::string text(std::string_view name) const { return (*screen)(name).text; }
    void deleteTwoCells() {
        screen->choose(3);
        screen->choose(2);
        tap("MustLotteryPanel-Delete");
        tap("CommonActivityRewardPreview-Sure");
    }
    /// Taps a draw button, and expects one consumed order over the price that the player saw.
    void buy(std::string_view button, std::string_view priceText, int price) {
        EXPECT_EQ(text(priceText), toText(price));
        const std::size_t earlier = pay().orders().size();
        tap(button);
        ASSERT_THAT(pay().orders(), SizeIs(earlier + 1));
        EXPECT_EQ(pay().orders().back().state, standin::PayService::OrderState::Consumed);
        EXPECT_EQ(pay().orders().back().price.diamondBlues, price);
    }
    void buySingleDraw(int price) { buy("LuckyTurntablePanel-Left-Btn", "LuckyTurntablePanel-Left-Btn-Price", price); }
    void buyMultiDraw(int price) { buy("LuckyTurntablePanel-Right-Btn", "LuckyTurntablePanel-Right-Btn-Price", price); }

    /// Waits for the ring to stop, and closes the result: the grand prize has a display of its own.
    void awaitResult() {
        const auto shown = [&] {
            return screen->shows("CommonActivityShowReward") || screen->shows("CommonActivityGrandPrize");
        };
        game->runUntil(shown, "the result", 10s);
        // The grand prize's display takes taps only once it has appeared.
        game->run(3s);
        if (screen->shows("CommonActivityGrandPrize")) tap("CommonActivityGrandPrize-sure");
        if (screen->shows("CommonActivityShowReward")) tap("CommonActivityShowReward-Right");
        EXPECT_FALSE(shown());
    }

    void expectForgeriesToGainNothing() {
        const std::size_t orders = pay().orders().size();
        ann->actor().send("CommonActivityOpenChest", R"({"activityId":2,"chestId":"3"})");
        ann->actor().send("CommonActivityOpenChest", R"({"activityId":2,"chestId":1})");
        ann->actor().send("MustLotteryDelete", R"({"activityId":2,"deleteSeq":"1,2"})");
        ann->actor().send("MustLotteryDoLottery", R"({"activityId":2})");
        ann->actor().send("LuckyLottery", R"({"activityId":1,"type":1})");
        game->run(1s);
        EXPECT_THAT(takeGranted(), IsEmpty());
        EXPECT_THAT(pay().orders(), SizeIs(orders));
        EXPECT_FALSE(screen->shows("CommonActivityShowReward"));
    }

    std::vector<std::string> takeGranted() { return std::exchange(mode.granted, {}); }
    standin::PayService& pay() const { return stage->platform.service<standin::PayService>(); }

    const std::shared_ptr<playtest::Stage> stage = std::make_shared<playtest::Stage>();
    const ActivityMap map;
    RewardMode mode;
    standin::User user;
    std::optional<ClientPlaytest> game;
    playtest::RoomClient* ann = nullptr;
    std::optional<ActivityScreens> screen;
};

TEST_F(LotteriesWithServer, FromLoginOverDrawsAndChestsToANewServer) {
    // The chests of the lucky lottery begin anew after 60 s. A second sure-win lottery runs from 70 s to 80 s.
    setActivities(
        "1 1 sure # # 101 1 1 1\n2 2 lucky 2021-6-15-20-1-0 # 102 2 1 2\n"
        "3 1 brief 2021-6-16-20-1-10 2021-6-16-20-1-20 101 1 1 #");

    // The login waits for the document, and then the show rule opens the window.
    stage->platform.fail("GET /api/v2/game/data", standin::WebFault::held(), standin::WebPlatform::always);
    startServer();
    EXPECT_FALSE(ann->actor().isStanding());
    EXPECT_FALSE(screen->shows("CommonActivityMain"));
    stage->platform.recover();
    game->run(1s);
    EXPECT_THAT(screen->texts("CommonActivityLayout-Tabs"), ElementsAre("sure", "lucky"));

    // A sure-win draw.
    deleteTwoCells();
    buy("MustLotteryPanel-Lottery", "MustLotteryPanel-Lottery-New-Price", 10);
    EXPECT_THAT(takeGranted(), ElementsAre("1001 Item:322 x2"));
    game->runUntil([&] { return screen->shows("CommonActivityShowReward"); }, "the result", 10s);
    game->run(1s);
    EXPECT_EQ(screen->board(), ".xxw.");
    EXPECT_THAT(screen->rewards(), ElementsAre("golden_apple"));
    EXPECT_EQ(text("MustLotteryPanel-Lottery-New-Price"), "30");
    EXPECT_EQ(text("CommonActivityLayout-Lumet-Value"), "4990");
    tap("CommonActivityShowReward-Right");

    // The discounted single draw, and a multiple draw that ends in the grand prize.
    tap("CommonActivityTab-Click", 1);
    buySingleDraw(30);
    const UnixTime discountUsed = stage->scheduler.now() - 1;
    EXPECT_EQ(text("LuckyTurntablePanel-Left-Btn-CoolDown-Text"), "23:59:59");
    EXPECT_EQ(text("LuckyTurntablePanel-Lucky-Value"), "1");
    tap("CommonActivityShowReward-Right");
    buyMultiDraw(600);
    game->run(3s);
    EXPECT_EQ(text("CommonActivityGrandPrize-item_name"), "reward.diamond_plate");
    tap("CommonActivityGrandPrize-sure");
    EXPECT_THAT(screen->rewards(), SizeIs(12));
    EXPECT_EQ(text("LuckyTurntablePanel-Lucky-Value"), "0");
    EXPECT_THAT(takeGranted(), AllOf(SizeIs(12), Contains("1001 Item:311 x1")));
    tap("CommonActivityShowReward-Right");

    // A chest opens once, whatever is sent, and also after a second login.
    EXPECT_THAT(screen->chests(), ElementsAre("chest_ready", "chest_locked", "chest_locked"));
    screen->tap("CommonActivityChest");
    tap("CommonActivityChest");
    EXPECT_THAT(takeGranted(), ElementsAre("1001 Item:262 x16", "1001 Item:332 x16"));
    EXPECT_THAT(screen->rewards(), ElementsAre("arrow", "snowball"));
    tap("CommonActivityShowReward-Right");
    expectForgeriesToGainNothing();
    logIn();
    expectForgeriesToGainNothing();
    tap("CommonActivityTab-Click", 1);
    EXPECT_THAT(screen->chests(), ElementsAre("chest_open", "chest_locked", "chest_locked"));

    // The chest cycle ends.
    runUntil(61s);
    EXPECT_THAT(screen->chests(), Each("chest_locked"));
    buySingleDraw(60);
    tap("CommonActivityShowReward-Right");

    // An activity ends while its ring runs. The draw was granted when it was paid.
    runUntil(74s);
    tap("CommonActivityTab-Click", 2);
    deleteTwoCells();
    buy("MustLotteryPanel-Lottery", "MustLotteryPanel-Lottery-New-Price", 10);
    game->run(10s);
    EXPECT_THAT(takeGranted(), ElementsAre("1001 Item:297 x8", "1001 Item:322 x2"));
    EXPECT_THAT(screen->texts("CommonActivityLayout-Tabs"), ElementsAre("sure", "lucky"));
    EXPECT_THAT(screen->texts("CommonActivityRewardPreview"), Contains("This event has ended"));
    EXPECT_FALSE(screen->shows("CommonActivityShowReward"));

    // A new server finds everything in the store.
    closeServer();
    startServer();
    EXPECT_EQ(screen->board(), ".xxw.");
    EXPECT_EQ(text("MustLotteryPanel-Lottery-New-Price"), "30");
    EXPECT_EQ(text("CommonActivityLayout-Lumet-Value"), toText(wealth - 10 - 30 - 600 - 60 - 10));
    screen->tap("CommonActivityTab-Click", 1);
    EXPECT_EQ(text("LuckyTurntablePanel-Lucky-Value"), "1");
    // The multiple draw was discounted too, and so began the cool-down anew 2 s after the single one.
    const UnixTime coolDown = discountUsed + 2 + 86400 - stage->scheduler.now();
    EXPECT_THAT(text("LuckyTurntablePanel-Left-Btn-CoolDown-Text"),
                AnyOf(DateUtil::getFormatTime(coolDown), DateUtil::getFormatTime(coolDown + 1)));
}

TEST_F(LotteriesWithServer, ADiscountOnEitherButtonTakesItFromBothUntilTheCycleIsOver) {
    setActivities("2 2 lucky # # 102 2 1 #");
    map.edit("LuckyLotteryPrice.csv", "\t86400\t", "\t30\t").edit("LuckyLotteryPrice.csv", "600\t0\t0", "600\t0\t30");
    map.remove("LuckyValue.csv");
    startServer();

    buyMultiDraw(600);
    buySingleDraw(60);
    buyMultiDraw(660);
    game->run(29s);
    buySingleDraw(30);
    buyMultiDraw(660);
}

TEST_F(LotteriesWithServer, ALongerCycleOfTheMultipleDrawIsWaitedOutAlsoAfterANewLogin) {
    setActivities("2 2 lucky # # 102 2 1 #");
    map.edit("LuckyLotteryPrice.csv", "\t86400\t", "\t10\t").edit("LuckyLotteryPrice.csv", "600\t0\t0", "600\t0\t30");
    map.remove("LuckyValue.csv");
    startServer();

    buyMultiDraw(600);
    game->run(28s);
    buyMultiDraw(660);
    game->run(1100ms);
    buyMultiDraw(600);

    // The single draw's discount begins the longer cycle anew.
    game->run(20s);
    buySingleDraw(30);
    game->run(12s);
    buyMultiDraw(660);
    logIn();
    tap("CommonActivityMain-Enter-Button");
    buyMultiDraw(660);
    game->run(16s);
    buyMultiDraw(600);
}

TEST_F(LotteriesWithServer, AShorterCycleOfTheMultipleDrawEndsDuringTheCoolDownOfTheSingleOne) {
    setActivities("2 2 lucky # # 102 2 1 #");
    map.edit("LuckyLotteryPrice.csv", "600\t0\t0", "600\t0\t10");
    map.remove("LuckyValue.csv");
    startServer();

    buySingleDraw(30);
    game->run(7s);
    buyMultiDraw(660);
    game->run(9s);
    buyMultiDraw(600);
    EXPECT_FALSE(text("LuckyTurntablePanel-Left-Btn-CoolDown-Text").empty());
}

TEST_F(LotteriesWithServer, ADiscountWithoutACycleAlsoRestartsTheCycleOfTheMultipleDraw) {
    setActivities("2 2 lucky # # 102 2 1 #");
    map.edit("LuckyLotteryPrice.csv", "\t86400\t", "\t0\t").edit("LuckyLotteryPrice.csv", "600\t0\t0", "600\t0\t30");
    map.remove("LuckyValue.csv");
    startServer();

    buySingleDraw(30);
    buyMultiDraw(660);
    game->run(30s);
    buyMultiDraw(600);
    buyMultiDraw(660);
}

TEST_F(LotteriesWithServer, TwoLuckyLotteriesKeepTheirOwnCoolDowns) {
    setActivities("2 2 first # # 102 2 1 #\n3 2 priceless # # 102 1 9 #\n4 2 last # # 102 4 1 #");
    map.remove("LuckyValue.csv");
    startServer();

    // The result of the multiple draw is followed by a cool-down.
    buyMultiDraw(600);
    tap("CommonActivityTab-Click", 2);
    EXPECT_EQ(text("LuckyTurntablePanel-Left-Btn-Price"), "30");

    logIn();
    tap("CommonActivityMain-Enter-Button");
    buySingleDraw(60);
    tap("CommonActivityTab-Click", 2);
    buySingleDraw(30);
}

TEST_F(LotteriesWithServer, ALotteryThatBeginsDuringTheGameShowsTheDiscountThatItCharges) {
    // The first row does not announce its discount, and the player's document is loaded before the lottery begins.
    setActivities("1 1 sure # # 101 1 1 1\n2 2 lucky 2021-6-16-20-0-5 2021-6-17-20-0-0 102 2 1 #");
    map.edit("LuckyLotteryPrice.csv", "60\t30\t1\t", "60\t30\t0\t");
    startServer();
    runUntil(7s);
    ASSERT_THAT(screen->texts("CommonActivityLayout-Tabs"), ElementsAre("sure", "lucky"));

    tap("CommonActivityTab-Click", 1);
    buySingleDraw(30);
    tap("CommonActivityShowReward-Right");
    buySingleDraw(60);
}

TEST_F(LotteriesWithServer, WhileOneLuckyLotteryAwaitsItsAnswerNoOtherAsks) {
    // Both sell under the same price ids, so the pay service would also refuse the second while the first is paid.
    setActivities("2 2 first # # 102 2 1 #\n4 2 last # # 102 4 1 #");
    map.remove("LuckyValue.csv");
    startServer();
    stage->platform.fail("purchase/game/props", standin::WebFault::held(), standin::WebPlatform::always);
    tap("LuckyTurntablePanel-Left-Btn");
    tap("CommonActivityTab-Click", 1);
    tap("LuckyTurntablePanel-Left-Btn");
    stage->platform.recover();
    game->run(1s);
    ASSERT_THAT(pay().orders(), SizeIs(1));
    tap("CommonActivityShowReward-Right");

    buySingleDraw(30);
    tap("CommonActivityShowReward-Right");
    tap("CommonActivityTab-Click", 0);
    buySingleDraw(60);
}

TEST_F(LotteriesWithServer, EachSureWinStepCostsWhatItShowedOverNewLoginsAndANewServer) {
    setActivities("1 1 sure # # 101 1 1 1");
    // Three cells stay on the board after the deletion, and any of them can be won.
    setTable("CommonActivityRewardGroup.csv", "id groupId groupSeq rewardId weights isGrandPrize",
             "1 1 1 101 1 1\n2 1 2 103 1 0\n3 1 3 104 1 0\n4 1 4 105 1 0\n5 1 5 106 1 0");
    startServer();
    deleteTwoCells();
    logIn();
    EXPECT_EQ(screen->board(), ".xx..");

    // The answer to a draw of the first client comes to the next one, which showed the same price.
    EXPECT_EQ(text("MustLotteryPanel-Lottery-New-Price"), "10");
    stage->platform.fail("purchase/game/props", standin::WebFault::held(), standin::WebPlatform::always);
    tap("MustLotteryPanel-Lottery");
    logIn();
    EXPECT_EQ(text("MustLotteryPanel-Lottery-New-Price"), "10");
    tap("MustLotteryPanel-Lottery");
    stage->platform.recover();
    awaitResult();
    ASSERT_THAT(pay().orders(), SizeIs(1));
    EXPECT_EQ(pay().orders().back().price.diamondBlues, 10);
    EXPECT_THAT(screen->board(),
                AllOf(SizeIs(5), Truly([](const std::string& board) { return std::ranges::count(board, 'w') == 1; })));

    buy("MustLotteryPanel-Lottery", "MustLotteryPanel-Lottery-New-Price", 30);
    awaitResult();
    closeServer();
    startServer();
    buy("MustLotteryPanel-Lottery", "MustLotteryPanel-Lottery-Old-Price", 60);
    awaitResult();
    EXPECT_EQ(screen->board(), "wxxww");
    EXPECT_TRUE(screen->shows("MustLotteryPanel-Center-Hint"));
    EXPECT_THAT(takeGranted(), SizeIs(3));

    // The board is used up.
    ann->actor().send("MustLotteryDoLottery", R"({"activityId":1})");
    game->run(1s);
    EXPECT_THAT(pay().orders(), SizeIs(3));
    EXPECT_THAT(takeGranted(), IsEmpty());
}

TEST_F(LotteriesWithServer, AChestOpenedAfterTheCycleEndedStaysOpenedWhenTheLateTimerComes) {
    // The chest cycle ends at 60 s, but the server's timer for it comes 30 s late.
    setActivities("2 2 lucky 2021-6-15-20-1-0 # 102 2 1 2");
    startServer();
    stage->scheduler.setWallClock(stage->scheduler.now() + 30);
    runUntil(35s);
    logIn();
    tap("CommonActivityMain-Enter-Button");
    buySingleDraw(30);
    tap("CommonActivityShowReward-Right");
    buyMultiDraw(600);
    game->run(3s);
    tap("CommonActivityGrandPrize-sure");
    tap("CommonActivityShowReward-Right");
    tap("CommonActivityChest");
    tap("CommonActivityShowReward-Right");
    EXPECT_THAT(screen->chests(), ElementsAre("chest_open", "chest_locked", "chest_locked"));

    takeGranted();
    runUntil(61s);
    EXPECT_THAT(screen->chests(), ElementsAre("chest_open", "chest_locked", "chest_locked"));
    tap("CommonActivityChest");
    EXPECT_THAT(takeGranted(), IsEmpty());
}

TEST_F(LotteriesWithServer, APlayerWhoWasThereBeforeTheActivityBeganGetsOneTab) {
    setActivities("1 1 sure 2021-6-16-20-0-5 2021-6-17-20-0-0 101 1 1 1");
    map.remove("BlindBoxSetting.json");
    startServer();
    EXPECT_FALSE(screen->shows("CommonActivityMain"));
    runUntil(7s);
    EXPECT_THAT(screen->texts("CommonActivityLayout-Tabs"), ElementsAre("sure"));

    deleteTwoCells();
    mode.freeSlots = 0;
    tap("MustLotteryPanel-Lottery");
    EXPECT_THAT(screen->texts("CommonActivityRewardPreview"), Contains("Your backpack is too full"));
    mode.freeSlots = 1;
    buy("MustLotteryPanel-Lottery", "MustLotteryPanel-Lottery-New-Price", 10);

    closeServer();
    startServer();
    EXPECT_EQ(screen->board(), ".xxw.");
}

} // namespace
} // namespace gamelayer::client
