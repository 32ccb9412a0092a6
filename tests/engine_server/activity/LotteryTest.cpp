/*
 * Plays the sure-win lottery and the lucky one from login to a new server, with their prices,
 * discount, luck, chests and once-only rewards. Table edits come before `join` or `start`, as the
 * server is built on them. Many tests hold back the platform's replies, change something in the
 * meantime, and then see whether the order was consumed or rolled back. The orders and stored
 * documents belong to the stage and outlive a server, while `mode.granted` tells what was really
 * given.
 */
#include <cmath>

#include "ActivityTest.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/activity/CommonActivity.h"

namespace gamelayer::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class Lotteries : public ActivityTest {
protected:
    Lotteries() { withoutBoxes(); }
};

TEST_F(Lotteries, FromLoginOverDrawsAndChestsToANewServer) {
    // The chest cycle of activity 2 ends after 30 s, and activity 3 after 40 s.
    setActivities({"1 1 # # 1 1 1", "2 2 2021-6-15-20-0-30 # 2 1 2", "3 7 # " + dateIn(40) + " # # #"});
    // The grand prize has a chance only from luck 5 on, and then all but a certain one.
    setRewardGroups({"1 1 101 0 1", "1 2 103 1 0", "1 3 104 1 0", "1 4 105 1 0", "2 1 102 0 1", "2 2 108 1 0",
                     "4 1 107 1 0", "4 2 109 1 0"});
    setTable("LuckyValue.csv", "seq luckyValue luckyStars grandPrizeWeights", {"1 5 1 2000000000"});

    // Until his document has been read he does not stand in the world, so he cannot act on a
    // record that is not there yet.
    holdReplies(documentRead);
    const Actor ann = join();
    EXPECT_FALSE(ann.isStanding());
    releaseReplies();
    EXPECT_THAT(last(ann, "SyncCommonActivity"), IsJson(R"([
        {"id":1,"lastTime":-1,"getChest":"","lotteryTimes":0,"chestEndTime":0,"deleteSeq":"","getSeq":""},
        {"id":2,"lastTime":-1,"getChest":"","lotteryTimes":0,"chestEndTime":1623844830,"lastLotteryTime":0,
         "luckyValue":0,"offReportRecord":false,"singleReportRecord":false,"tenReportRecord":false,
         "luckyLotteryTimes":0,"hadReportTimes":false},
        {"id":3,"lastTime":40,"getChest":"","lotteryTimes":0,"chestEndTime":0}])"));
    EXPECT_THAT(sent(ann, "LuckyLotteryDiscountCd"), ElementsAre("0"));

    // With cells 2 and 3 gone and cell 1 at weight 0, the draw can hit nothing but cell 4, reward
    // 105.
    removeCells(ann);
    // The unknown field `tap` comes back unchanged in the result.
    ann.send("MustLotteryDoLottery", R"({"activityId":1,"tap":7})");
    EXPECT_THAT(last(ann, "MustLotteryDelete"), IsJson(R"({"activityId":1,"deleteSeq":"2,3"})"));
    EXPECT_THAT(last(ann, "MustLotteryResult"),
                IsJson(R"({"activityId":1,"tap":7,"rewardId":105,"groupSeq":4,"lotteryTimes":1})"));
    EXPECT_THAT(mode.granted, ElementsAre("1001 Item:322 x2"));

    drawLucky(ann, 1);
    EXPECT_THAT(last(ann, "LuckyLotteryResult"), IsJson(R"({"type":1,"results":[{"rewardId":108,"isGrandPrize":false}],
                                                           "luckyValue":1,"discountCd":86400,"lotteryTimes":1})"));
    game->run(10s);
    // Luck is 1 here. Four draws raise it to 5, the fifth wins 102 and sets it to 0, five more
    // raise it to 5 again, and the eleventh wins once more.
    drawLucky(ann, 2);
    const Field result = last(ann, "LuckyLotteryResult");
    std::vector<int> rewardIds;
    for (const Field& prize : result["results"].items()) rewardIds.push_back(prize["rewardId"].integer());
    // The second grand prize comes as its compensation.
    EXPECT_THAT(rewardIds, ElementsAre(108, 108, 108, 108, 102, 108, 108, 108, 108, 108, 110));
    EXPECT_TRUE(result["results"][10]["isGrandPrize"].boolean());
    EXPECT_EQ(result["luckyValue"].integer(), 0);
    EXPECT_EQ(result["discountCd"].integer(), -1);
    // The eleven draws were bought at a discount too and so renewed the cooldown of the single
    // draw. Their own result says -1, so the 86400 comes in a message of its own.
    EXPECT_THAT(sent(ann, "LuckyLotteryDiscountCd"), ElementsAre("0", "86400"));

    mode.granted.clear();
    // Twelve draws suffice for chest 3, which gives the rows of group 4. The second request is
    // ignored.
    openChest(ann, 2, 3);
    openChest(ann, 2, 3);
    EXPECT_THAT(mode.granted, ElementsAre("1001 Item:262 x16", "1001 Item:332 x16"));
    EXPECT_THAT(sent(ann, "CommonActivityOpenChestResult"), ElementsAre(R"({"activityId":2,"chestId":3})"));

    // Second 45 lies beyond both ends. The new chest cycle sets the draws to 0, so the chest stays
    // shut although its mark is gone as well.
    game->run(35s);
    EXPECT_THAT(last(ann, "CommonActivityRefreshChest"), IsJson(R"({"activityId":2,"lotteryTimes":0,"getChest":""})"));
    EXPECT_THAT(sent(ann, "RemoveCommonActivity"), ElementsAre(R"({"activityId":3})"));
    openChest(ann, 2, 3);
    EXPECT_THAT(mode.granted, SizeIs(2));
    drawLucky(ann, 1);
    EXPECT_THAT(prices(), ElementsAre(10, 30, 600, 60));

    // Closing the server in good order saves the records; `start` alone would drop it without a
    // word.
    game->room().gameServer().closeServer();
    game->runUntilStopped();
    start();
    const Actor back = join();
    // `lotteryTimes` counts the one draw of this chest cycle, `luckyLotteryTimes` all 1 + 11 + 1.
    // The cycle's end has moved on by a day, from 1623844830 to 1623931230. The cooldown runs from
    // second 10, the last purchase at a discount, and not from the later one at the full price.
    EXPECT_THAT(last(back, "SyncCommonActivity"), IsJson(R"([
        {"id":1,"lastTime":-1,"getChest":"0","lotteryTimes":1,"chestEndTime":0,"deleteSeq":"2,3","getSeq":"4"},
        {"id":2,"lastTime":-1,"getChest":"0","lotteryTimes":1,"chestEndTime":1623931230,"lastLotteryTime":1623844810,
         "luckyValue":1,"offReportRecord":true,"singleReportRecord":true,"tenReportRecord":false,
         "luckyLotteryTimes":13,"hadReportTimes":true}])"));
    EXPECT_EQ(last(back, "LuckyLotteryDiscountCd").int64(), startTime + 10 + 86400 - stage->scheduler.now());
    // This mark makes a later win of 102 turn into its compensation, on a new server too.
    EXPECT_THAT(stored()["receiveRecord"], IsJson(R"({"102":true})"));
}

TEST_F(Lotteries, ASureWinBoardGivesEachRewardOnceAtRisingPrices) {
    // Both rows leave the price group, so six prices remain, and the draws after the sixth go on
    // at the last one, 150.
    map.edit("MustLotteryPrice.csv", "1007\t1", "1007\t9").edit("MustLotteryPrice.csv", "1008\t1", "1008\t9");
    const Actor ann = join();
    // Nothing is sold before two cells have been removed.
    drawSureWin(ann);
    EXPECT_THAT(pay().orders(), IsEmpty());

    // Empty parts between the commas are skipped, and the order 3,2 is kept. Of ten cells eight
    // remain, so the last two of the ten draws are refused.
    removeCells(ann, ",3,,2,,,");
    for (int draw = 0; draw < 10; ++draw) drawSureWin(ann);
    ann.reconnect();

    EXPECT_THAT(prices(), ElementsAre(10, 30, 60, 80, 100, 150, 150, 150));
    EXPECT_EQ(synced(ann, 1)["deleteSeq"].text(), "3,2");
    EXPECT_THAT(StringUtil::split(synced(ann, 1)["getSeq"].text(), ","),
                UnorderedElementsAre("1", "4", "5", "6", "7", "8", "9", "10"));
}

TEST_F(Lotteries, ForgedRequestsGainNothingAndCostNothing) {
    const Actor ann = join();
    // Eleven draws earn chest 3, and its id is accepted as text. This is the one order and the 11
    // + 2 rewards counted at the end; the forgeries below must add nothing, even to a player who
    // has draws to his name.
    drawLucky(ann, 2);
    ann.send("CommonActivityOpenChest", R"({"activityId":2,"chestId":"3"})");
    ASSERT_THAT(sent(ann, "CommonActivityOpenChestResult"), SizeIs(1));

    // Some entries are sound in form but wrong in state, such as a sure-win draw with no cell
    // removed, or the chest already opened, also written as " 3.0". Others aim at conversions:
    // "2,2.0" names one cell twice, and 4294967298 is 2^32 + 2, which cut to 32 bits would be
    // activity 2.
    const std::vector<std::pair<std::string, std::string>> forgeries{
        {"MustLotteryDelete", R"({"activityId":1,"deleteSeq":"1,2"})"},
        {"MustLotteryDelete", R"({"activityId":1,"deleteSeq":"2"})"},
        {"MustLotteryDelete", R"({"activityId":1,"deleteSeq":"2,2.0"})"},
        {"MustLotteryDelete", R"({"activityId":1,"deleteSeq":"2,3,4"})"},
        {"MustLotteryDelete", R"({"activityId":1,"deleteSeq":"2,11"})"},
        {"MustLotteryDelete", R"({"activityId":1,"deleteSeq":"2,x"})"},
        {"MustLotteryDelete", R"({"activityId":1,"deleteSeq":[2,3]})"},
        {"MustLotteryDelete", R"({"activityId":2,"deleteSeq":"2,3"})"},
        {"MustLotteryDoLottery", R"({"activityId":1})"},
        {"MustLotteryDoLottery", R"({"activityId":2})"},
        {"LuckyLottery", R"({"activityId":1,"type":1})"},
        {"LuckyLottery", R"({"activityId":9,"type":1})"},
        {"LuckyLottery", R"({"activityId":"2","type":1})"},
        {"LuckyLottery", R"({"activityId":4294967298,"type":1})"},
        {"LuckyLottery", R"({"activityId":2})"},
        {"LuckyLottery", R"({"activityId":2,"type":0})"},
        {"LuckyLottery", R"({"activityId":2,"type":-2147483648})"},
        {"LuckyLottery", R"({"activityId":2,"type":3})"},
        {"LuckyLottery", R"({"activityId":2,"type":1.5})"},
        {"LuckyLottery", R"({"activityId":2,"type":"1"})"},
        {"LuckyLottery", R"({"activityId":2,"type":1e300})"},
        {"LuckyLottery", "[2,1]"},
        {"LuckyLottery", "null"},
        {"CommonActivityOpenChest", R"({"activityId":2,"chestId":3})"},
        {"CommonActivityOpenChest", R"({"activityId":2,"chestId":"3"})"},
        {"CommonActivityOpenChest", R"({"activityId":2,"chestId":" 3.0"})"},
        {"CommonActivityOpenChest", R"({"activityId":2,"chestId":1})"},
        {"CommonActivityOpenChest", R"({"activityId":2,"chestId":4})"},
        {"CommonActivityOpenChest", R"({"activityId":1,"chestId":3})"},
        {"CommonActivityOpenChest", R"({"activityId":2,"chestId":true})"},
    };
    const Actor watcher = game->follow(ann);
    // The second round runs on the record as loaded again, so the refusals must not rest on what
    // the first login left in memory.
    for (int login = 0; login < 2; ++login) {
        for (const auto& [key, payload] : forgeries) {
            // Clearing the trace for each request ties an unexpected answer to the forgery that
            // caused it.
            game->trace.clear();
            ann.send(key, payload);
            EXPECT_THAT(game->calls("sendServerCommonData"), IsEmpty()) << key << payload;
        }
        ann.reconnect();
    }
    drawLucky(watcher, 1);
    // Text that is no JSON counts as a failure, unlike the forgeries above, which pass in silence.
    // It must be taken here.
    ann.send("LuckyLottery", "{");
    EXPECT_THAT(game->takeFailures(), SizeIs(1));
    EXPECT_THAT(pay().orders(), SizeIs(1));
    EXPECT_THAT(mode.granted, SizeIs(11 + 2));

    removeCells(ann, "2,3");
    // The removal is final: a second pair gets no answer.
    removeCells(ann, "4,5");
    EXPECT_THAT(sent(ann, "MustLotteryDelete"), SizeIs(1));
}

TEST_F(Lotteries, AChestOpensWhenTheDrawsEqualItsNumber) {
    const Actor ann = join();
    removeCells(ann);
    drawSureWin(ann);
    // Chest 1 needs two draws, so it stays shut after the first and opens after the second.
    openChest(ann, 1, 1);
    EXPECT_THAT(sent(ann, "CommonActivityOpenChestResult"), IsEmpty());
    drawSureWin(ann);
    openChest(ann, 1, 1);
    EXPECT_THAT(sent(ann, "CommonActivityOpenChestResult"), SizeIs(1));
}

TEST_F(Lotteries, TheDiscountIsBackOnlyAfterMoreThanItsCycle) {
    const Actor ann = join();
    // At 86400 s the discount is still away, and at 86401 it is back. That purchase starts a new
    // cycle, so a second later the price is 60 again and 86399 s remain.
    for (const UnixTime after : {0, 86400, 86401, 86402}) {
        game->scheduler.setWallClock(startTime + after);
        drawLucky(ann, 1);
    }
    EXPECT_THAT(prices(), ElementsAre(30, 60, 30, 60));
    EXPECT_EQ(last(ann, "LuckyLotteryResult")["discountCd"].integer(), 86399);
    // The one message is that of the login. A single draw carries its cooldown in its own result.
    EXPECT_THAT(sent(ann, "LuckyLotteryDiscountCd"), SizeIs(1));
}

TEST_F(Lotteries, RequestsSentTogetherBuyOnceAndShareOneDiscount) {
    // Gives the discount of the eleven draws a cycle of a day as well, so that both kinds compete
    // for it.
    map.edit("LuckyLotteryPrice.csv", "600\t0\t0", "600\t0\t86400");
    const Actor ann = join();
    removeCells(ann);
    holdReplies(payRequest);
    for (int tap = 0; tap < 2; ++tap) {
        drawSureWin(ann);
        drawLucky(ann, 1);
        drawLucky(ann, 2);
    }
    releaseReplies();

    // The second taps buy nothing. The 30 takes the discount first, so the 600, asked for while
    // the discount was still there, no longer holds when its reply comes and goes back.
    EXPECT_THAT(prices(), ElementsAre(10, 30));
    EXPECT_THAT(prices(OrderState::RolledBack), ElementsAre(600));
    EXPECT_THAT(mode.granted, SizeIs(2));
}

TEST_F(Lotteries, APaymentThatFailsOrOutlivesTheStayChangesNothing) {
    const Actor ann = join();
    // This fault holds for one request, so the next payment gets through.
    game->platform.fail(payRequest, standin::WebFault::code(5006));
    drawLucky(ann, 1);

    holdReplies(payRequest);
    drawLucky(ann, 1);
    // Leaving puts his record away, and the login after it loads another one. The late reply finds
    // the old stay over and returns the money.
    ann.leave();
    ann.reconnect();
    releaseReplies();

    EXPECT_THAT(prices(OrderState::RolledBack), ElementsAre(30));
    EXPECT_THAT(mode.granted, IsEmpty());
    // The price is still 30 and the count becomes 1, so neither the failed nor the returned
    // payment used up the discount or counted as a draw.
    drawLucky(ann, 1);
    EXPECT_THAT(prices(), ElementsAre(30));
    EXPECT_EQ(last(ann, "LuckyLotteryResult")["lotteryTimes"].integer(), 1);
}

TEST_F(Lotteries, APaymentAnsweredAfterASecondLoginCountsUnlessItsRecordIsGone) {
    setActivities({"1 1 # # 1 1 1", "2 2 # " + dateIn(5) + " 2 1 2"});
    const Actor ann = join();
    removeCells(ann);
    holdReplies(payRequest);
    drawSureWin(ann);
    drawLucky(ann, 1);
    game->run(7s);
    // He logs in again without having left, so his record of activity 1 lives on and takes the
    // payment. Activity 2 ended at second 5 and is not in it any more, so its 30 go back.
    ann.reconnect();
    releaseReplies();

    EXPECT_THAT(prices(), ElementsAre(10));
    EXPECT_THAT(prices(OrderState::RolledBack), ElementsAre(30));
    EXPECT_THAT(sent(ann, "MustLotteryResult"), SizeIs(1));
    ann.leave();
    EXPECT_EQ(stored()["activity"]["1"]["lotteryTimes"].integer(), 1);
}

TEST_F(Lotteries, APaymentAnsweredAfterTheEndOfItsActivityIsDeliveredOnce) {
    setActivities({"2 2 # " + dateIn(5) + " 2 1 2"});
    const Actor ann = join();
    holdReplies(payRequest);
    drawLucky(ann, 1);
    drawLucky(ann, 1);
    // Activity 2 ends at second 5, but without a new login his record of it is still there. The
    // first payment is thus delivered and saved, while the second tap and the draw after the
    // release buy nothing.
    game->run(7s);
    ASSERT_THAT(sent(ann, "RemoveCommonActivity"), SizeIs(1));
    releaseReplies();
    drawLucky(ann, 1);

    EXPECT_THAT(prices(), ElementsAre(30));
    EXPECT_THAT(mode.granted, SizeIs(1));
    EXPECT_EQ(last(ann, "LuckyLotteryResult")["lotteryTimes"].integer(), 1);
    ann.leave();
    EXPECT_EQ(stored()["activity"]["2"]["lotteryTimes"].integer(), 1);
}

TEST_F(Lotteries, AFullBackpackIsToldBeforeAnythingIsPaid) {
    const Actor ann = join();
    // Type 2 needs eleven slots and the sure win one, so both lack a single slot. The second tip
    // comes although no cells were removed, as room is looked at before that.
    mode.freeSlots = 10;
    drawLucky(ann, 2);
    mode.freeSlots = 0;
    drawSureWin(ann);

    EXPECT_THAT(sent(ann, "TipNeedBackPack"), ElementsAre("", ""));
    EXPECT_THAT(pay().orders(), IsEmpty());
}

TEST_F(Lotteries, AChestNeedsRoomOnlyWhereItsRewardsTakeSlots) {
    // Chest 3 gives two rewards. In g1048 they need two slots, while in the other two modes they
    // fit with none free.
    for (const auto& [gameType, freeSlots, opens] :
         {std::tuple{"g1000", 0, true}, {"g1041", 0, true}, {"g1048", 1, false}, {"g1048", 2, true}}) {
        start([type = gameType](server::Room& room) { room.baseMain().setGameType(type); });
        // Eleven slots let the draws through, so the chest alone is judged by `freeSlots`.
        mode.freeSlots = 11;
        const Actor ann = join();
        drawLucky(ann, 2);
        game->trace.clear();
        mode.freeSlots = freeSlots;
        openChest(ann, 2, 3);
        EXPECT_EQ(sent(ann, "CommonActivityOpenChestResult").size(), opens ? 1 : 0) << gameType;
        EXPECT_EQ(sent(ann, "TipNeedBackPack").size(), opens ? 0 : 1) << gameType;
    }
}

TEST_F(Lotteries, ADrawThatMayGiveNothingIsNotSold) {
    // Reward 111 is a pool of group 3, and here the compensation of 101.
    map.edit("CommonActivityRewardItem.csv", "276\t1\t110", "276\t1\t111");
    // Not sold, in this order: the pool has no rows, an unknown reward, weight 0, or is the
    // compensation of a reward that he may win twice. In the last case the empty pool has weight 0
    // itself and cannot be drawn. It must stay last, because orders add up on the stage over all
    // the servers.
    const std::vector<std::pair<Texts, bool>> cases{
        {{"1 4 111 1 0"}, false},
        {{"1 4 111 1 0", "3 1 999 1 0"}, false},
        {{"1 4 111 1 0", "3 1 107 0 0"}, false},
        {{"1 4 101 1 0"}, false},
        {{"1 4 111 0 0"}, true},
    };
    // Lets the lucky lottery draw from group 1 too, so one set of rows tries both lotteries and a
    // refusal logs two errors.
    map.edit("CommonActivity.csv", "102\t2\t1\t2", "102\t1\t1\t2");
    for (auto [groups, isSold] : cases) {
        groups.insert(groups.end(), {"1 1 108 1 0", "1 2 103 1 0", "1 3 104 1 0"});
        setRewardGroups(groups);
        start();
        game->trace.clear();
        const Actor ann = join();
        removeCells(ann);
        drawSureWin(ann);
        drawLucky(ann, 1);
        EXPECT_THAT(pay().orders(), SizeIs(isSold ? 2 : 0)) << groups[0];
        EXPECT_THAT(game->logLines("[Error] [CommonActivity]"), SizeIs(isSold ? 0 : 2)) << groups[0];
    }
}

TEST_F(Lotteries, ALuckyLotteryWithoutPricesWarnsAndSellsNothing) {
    map.remove("LuckyLotteryPrice.csv");
    const Actor ann = join();
    drawLucky(ann, 1);
    // One warning in all, though he both logs in and draws.
    EXPECT_THAT(game->logLines("Lack"), ElementsAre("[Warning] [CommonActivity] [LuckyLottery] Lack Config"));
    EXPECT_THAT(sent(ann, "LuckyLotteryDiscountCd"), IsEmpty());
}

TEST_F(Lotteries, AOnceOnlyRewardWithoutItsCompensationIsGivenAgain) {
    map.edit("CommonActivityRewardItem.csv", "276\t1\t110", "276\t1\t999");
    // The board's one row leads to the pool, and the pool to 101, so both draws win it. The second
    // looks for compensation 999, finds none, logs that and gives 101 again.
    setRewardGroups({"2 1 111 1 0", "3 1 101 1 1"});
    const Actor ann = join();
    drawLucky(ann, 1);
    drawLucky(ann, 1);

    EXPECT_THAT(mode.granted, ElementsAre("1001 Item:276 x1", "1001 Item:276 x1"));
    EXPECT_THAT(game->logLines("Compensate"),
                ElementsAre("[Error] [CommonActivity] [receiveReward] Not Compensate Reward, RewardId:101"));
    // The mark of a grand prize is that of the board, not of the pool inside.
    EXPECT_THAT(last(ann, "LuckyLotteryResult")["results"], IsJson(R"([{"rewardId":101,"isGrandPrize":false}])"));
}

TEST_F(Lotteries, PricesMayBeInTheGameCurrencyOrInOneOfTheMode) {
    // Currency 3 is the game's own, 4 is registered below with a pay function, and 5 has none, so
    // type 3 cannot be paid.
    setTable("LuckyLotteryPrice.csv", "id groupId times moneyType price", {"1 1 1 3 60", "2 1 2 4 70", "3 1 3 5 80"});
    double tokens = 100;
    start([&](server::Room& room) {
        room.commonActivity().registerPayFunction(4, [&](server::BasePlayer&, int uniqueId, int coinId, double price) {
            // The function gets the id of the price row, 2, and its money type, 4.
            EXPECT_EQ(std::pair(uniqueId, coinId), std::pair(2, 4));
            if (tokens < price) return false;
            tokens -= price;
            return true;
        });
    });
    const Actor ann = join();
    ann.body().state.currency = 100;
    // Of 100 in the game's currency 60 are spent, and the 40 left cannot pay again; of 100 tokens
    // 70 are spent, and 30 are left. So one purchase of one draw and one of two succeed.
    for (const int type : {1, 1, 2, 2, 3}) drawLucky(ann, type);

    EXPECT_EQ(ann.body().state.currency, 40);
    EXPECT_EQ(tokens, 30);
    EXPECT_THAT(mode.granted, SizeIs(1 + 2));
    EXPECT_THAT(pay().orders(), IsEmpty());
}

TEST_F(Lotteries, AModeMayLogTheWinnerOutWhileItGivesHisReward) {
    start([](server::Room& room) {
        room.gameEvents().CommonReceiveRewardEvent.registerCallBack(
            [&room](server::BasePlayer& player, const auto&...) {
                // This already runs on the first of the eleven rewards, so the other ten must not
                // depend on his still being logged in.
                room.baseListener().onPlayerLogout(player.rakssid);
            });
    });
    drawLucky(join(), 2);
    EXPECT_THAT(mode.granted, SizeIs(11));
}

TEST_F(Lotteries, AModeThatFailsOnARewardMakesNoOtherFreeAndLosesNoOther) {
    // Five draws give bread, and then all give reward 107, on which the mode fails. The chest holds both.
    setRewardGroups({"2 1 107 0 1", "2 2 108 1 0", "4 1 107 1 0", "4 2 108 1 0"});
    setTable("LuckyValue.csv", "seq luckyValue luckyStars grandPrizeWeights", {"1 5 1 2000000000"});
    startFailingOn("262");
    const Actor ann = join();
    // Luck rises from 0 to 5 over five draws of bread. A failed grand prize does not use it up, so
    // the other six draws all fail.
    drawLucky(ann, 2);
    drawLucky(ann, 1);
    openChest(ann, 2, 3);

    // Six failures come from the eleven draws, one from the single draw and one from the chest,
    // which still gives its bread.
    EXPECT_THAT(game->takeFailures(), SizeIs(6 + 1 + 1));
    EXPECT_THAT(mode.granted, SizeIs(5 + 1));
    EXPECT_EQ(last(ann, "LuckyLotteryResult")["results"].size(), 5);
    EXPECT_THAT(prices(), ElementsAre(600));
    // The single draw gave nothing, so its money goes back. It cost 60 rather than 30, because the
    // eleven draws had taken the discount.
    EXPECT_THAT(prices(OrderState::RolledBack), ElementsAre(60));
}

TEST_F(Lotteries, ManyDrawsMatchTheWeights) {
    constexpr int draws = 30000;
    setTable("LuckyLotteryPrice.csv", "id groupId times moneyType price", {fmt::format("1 1 {} 1 60", draws)});
    setTable("LuckyValue.csv", "seq luckyValue luckyStars grandPrizeWeights", {"1 0 0 50"});
    // The luck row adds 50 to the grand prize, so 103 has 60 of the total 60 + 0 + 1 + 60 + 29 =
    // 150. The pool's 60 are shared 1 to 3, which gives 107 a weight of 15 and 108 one of 45.
    setRewardGroups(
        {"2 1 103 10 1", "2 2 104 0 0", "2 3 105 1 0", "2 4 111 60 0", "2 5 106 29 0", "3 1 107 1 0", "3 2 108 3 0"});
    mode.freeSlots = draws;
    drawLucky(join(), 1);

    const std::map<std::string, double> weights{{"261 x1", 10 + 50}, {"267 x1", 0},  {"322 x2", 1},
                                                {"262 x16", 15},     {"297 x8", 45}, {"368 x2", 29}};
    for (const auto& [item, weight] : weights) {
        // For 261 the chance is 60 / 150 = 0.4: 12000 are expected, the deviation is about 85, and
        // some 339 either way are allowed. A weight of 0 allows no deviation, so a single such
        // item fails the test.
        const double chance = weight / 150, deviation = std::sqrt(draws * chance * (1 - chance));
        EXPECT_NEAR(static_cast<double>(std::ranges::count(mode.granted, "1001 Item:" + item)), draws * chance,
                    4 * deviation)
            << item;
    }
}

TEST_F(Lotteries, AModeThatReseedsTheRoomsGeneratorDoesNotSteerPaidDraws) {
    const Actor ann = join();
    for (int purchase = 0; purchase < 2; ++purchase) {
        // With the same seed before both purchases, draws from the room's generator would give the
        // same eleven rewards twice.
        game->room().random().reseed(7);
        drawLucky(ann, 2);
    }
    // Stops here on another number, since the comparison below reads two full runs of eleven.
    ASSERT_THAT(mode.granted, SizeIs(22));
    EXPECT_FALSE(std::equal(mode.granted.begin(), mode.granted.begin() + 11, mode.granted.begin() + 11));
}

TEST_F(Lotteries, TheyRunBesideChestSurvival) {
    const ActivityMap survivalMap{"g1001"};
    // A game of its own on the shared stage. The fixture's `game` stays empty, so the mode is
    // subscribed and the balances are set by hand, while `prices` still works, as it reads the
    // stage.
    playtest::Playtest survival{"g1001", {.map = survivalMap.path(), .stage = stage}};
    mode.subscribe(survival.room());
    pay().balances(UserId{1001}) = {.diamondBlues = wealth, .golds = wealth};
    pay().rechargeTotal(UserId{1001}) = 60;
    const auto [ann, bob] = survival.join<2>();

    drawLucky(ann, 1);
    openBox(ann, 1);
    ann.send("SumRechargeReceive");
    survival.runUntilStopped();

    EXPECT_THAT(prices(), ElementsAre(30, 100));
    // One reward is from the draw and two are from box 1.
    EXPECT_THAT(mode.granted, SizeIs(1 + 2));
    const auto& store = survival.platform.service<standin::GameDataService>();
    // The documents lie under g1001, so `stored`, which reads g1000, cannot be used here.
    const Field document{store.stored({"g1001", ann.userId(), "CommonActivityData"}), "document"};
    EXPECT_EQ(document["activity"]["2"]["lotteryTimes"].integer(), 1);
    EXPECT_EQ(document["blindBoxData"]["blindBoxList"][0]["openTimes"].integer(), 1);
    EXPECT_EQ(asText(member(store.stored({"g1001", ann.userId(), "SumRecharge"}), "currentId")), "2");
}

} // namespace
} // namespace gamelayer::test
