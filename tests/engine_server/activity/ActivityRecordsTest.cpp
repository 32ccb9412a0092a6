// When activities run, and what becomes of the players' records.

#include "ActivityTest.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/activity/CommonActivity.h"
#include "engine_server/documents/DBManager.h"
#include "standin/platform/ExchangeService.h"

namespace gamelayer::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// The player's document keeps one record per activity under "activity", with the id as its key,
// beside other parts such as "receiveRecord" that must survive a save. The tests preset a stored
// document, let players act, and read back what was sent and what was stored.
class ActivityRecords : public ActivityTest {
protected:
    ActivityRecords() { withoutBoxes(); }

    /// A lucky lottery from 10 s to 60 s, with a chest cycle of a day.
    static std::string laterLottery() { return fmt::format("2 2 {} {} 2 1 2", dateIn(10), dateIn(60)); }
    // A missing document or record counts as 0 draws, so a test can also ask before anything has
    // been saved.
    int storedDraws() const { return stored()["activity"]["2"]["lotteryTimes"].integerOr(0); }
    Actor joinBeforeALateChestTimer();
};

TEST_F(ActivityRecords, AnActivityStartsASecondAfterItsDateAndGivesEachPlayerARecord) {
    // Activity 1 begins far in the future, 2 after 10 seconds, and 3 has its end at the start
    // time.
    setActivities({"1 1 " + dateIn(500) + " # 1 1 1", laterLottery(), "3 2 # " + dateIn(0) + " 2 1 2"});
    const Actor ann = join(), bob = join();
    EXPECT_EQ(last(ann, "SyncCommonActivity").size(), 1);
    game->run(10s);
    // The activity has not started, so the draw must not even lead to an order.
    drawLucky(ann, 1);
    EXPECT_THAT(pay().orders(), IsEmpty());

    game->runUntil([&] { return !sent(bob, "AddCommonActivity").empty(); }, "the start", 3s);
    const Field item = last(bob, "AddCommonActivity");
    EXPECT_EQ(item["id"].integer(), 2);
    // The time left is counted from now, while the chest cycle is counted from the date in the
    // table and not from the later moment at which the activity was added.
    EXPECT_EQ(item["lastTime"].int64(), startTime + 60 - game->scheduler.now());
    EXPECT_EQ(item["chestEndTime"].int64(), startTime + 10 + 86400);
    EXPECT_THAT(sent(bob, "LuckyLotteryDiscountCd"), ElementsAre("0"));

    drawLucky(ann, 2);
    drawLucky(bob, 1);
    EXPECT_EQ(last(bob, "LuckyLotteryResult")["lotteryTimes"].integer(), 1);

    game->run(60s);
    drawLucky(ann, 1);
    openChest(ann, 2, 3);
    // Ann's draw of kind 2 gave eleven rewards and Bob's of kind 1 gave one. The draw and the
    // chest after the end add nothing.
    EXPECT_THAT(mode.granted, SizeIs(12));
}

TEST_F(ActivityRecords, APlayerWhoCameBeforeTheFirstActivityGetsHisStoredDocument) {
    setActivities({laterLottery()});
    preset(R"({"receiveRecord":{"102":true},"blindBoxData":{"dayEndTime":5}})");
    const Actor ann = join();
    // While no activity runs the document is not requested, so the start of the first one has to
    // fetch it for players who are already there.
    EXPECT_THAT(game->platform.requests("CommonActivityData"), IsEmpty());

    holdReplies(documentRead);
    game->run(15s);
    // His record is still on its way, so a draw must be refused. Counting on an empty record would
    // overwrite the stored one.
    drawLucky(ann, 1);
    EXPECT_THAT(pay().orders(), IsEmpty());
    releaseReplies();
    // The activity ends at 60 and he has been here for 15 seconds, which leaves 45.
    EXPECT_EQ(synced(ann, 2)["lastTime"].integer(), 45);

    drawLucky(ann, 1);
    ann.leave();
    EXPECT_EQ(storedDraws(), 1);
    // Parts of the document that the activities did not touch are written back unchanged.
    EXPECT_THAT(stored()["receiveRecord"], IsJson(R"({"102":true})"));
    EXPECT_THAT(stored()["blindBoxData"], IsJson(R"({"dayEndTime":5})"));
}

TEST_F(ActivityRecords, ALoadBringsStoredRecordsUpToDate) {
    // Record 1 carries a field that its activity does not use, record 2 lacks its count of lucky
    // draws, and no activity 8 is in the tables.
    preset(R"({"receiveRecord":[], "activity":{
        "1":{"getChest":"0","lotteryTimes":2,"deleteSeq":"0","getSeq":"0","luckyValue":9},
        "2":{"getChest":"3","lotteryTimes":12,"chestEndTime":1623859200,"luckyValue":4},
        "8":{"lotteryTimes":1}}})");
    const Actor ann = join();
    EXPECT_THAT(synced(ann, 1), IsJson(R"({"id":1,"lastTime":2478571200,"getChest":"0","lotteryTimes":2,
                                           "chestEndTime":0,"deleteSeq":"0","getSeq":"0"})"));
    removeCells(ann);
    drawSureWin(ann);
    openChest(ann, 1, 1);
    ann.leave();

    // The two stored draws count for the price, so this is charged as the third draw.
    EXPECT_THAT(prices(), ElementsAre(10));
    // The record of activity 8 is dropped, and so is the unused luckyValue of activity 1.
    EXPECT_EQ(stored()["activity"].size(), 2);
    EXPECT_EQ(stored()["activity"]["1"]["getChest"].text(), "0,1");
    EXPECT_FALSE(stored()["activity"]["1"]["luckyValue"].exists());
    EXPECT_EQ(stored()["activity"]["2"]["getChest"].text(), "3");
    // The missing count of lucky draws is filled from the stored lotteryTimes, 12.
    EXPECT_EQ(stored()["activity"]["2"]["luckyLotteryTimes"].integer(), 12);

    // A cycle is over at the very second of its chestEndTime. The reload then clears chests and
    // draws of record 2 but keeps its luckyValue, and record 1, which has no chest cycle, keeps
    // its 3 draws.
    game->scheduler.setWallClock(1623859200);
    ann.reconnect();
    EXPECT_EQ(synced(ann, 2)["getChest"].text(), "");
    EXPECT_EQ(synced(ann, 2)["lotteryTimes"].integer(), 0);
    EXPECT_EQ(synced(ann, 2)["luckyValue"].integer(), 4);
    EXPECT_EQ(synced(ann, 1)["lotteryTimes"].integer(), 3);
}

TEST_F(ActivityRecords, CountsMadeAfterTheEndOfAChestCycleSurviveTheNextLogin) {
    setActivities({"2 2 " + dateIn(0) + " # 2 1 2"});
    // Shortens the chest cycle from a day to 20 seconds.
    map.edit("CommonActivityChestGroup.csv", "86400", "20");
    const Actor ann = join();
    game->run(45s);
    // In 45 seconds the cycles end at 20 and 40, and each end sends one refresh.
    EXPECT_THAT(sent(ann, "CommonActivityRefreshChest"), SizeIs(2));
    drawLucky(ann, 2);
    openChest(ann, 2, 3);
    ann.leave();
    ann.reconnect();

    // The eleven draws belong to the cycle that ends at 60. If the record still held an older end,
    // the login would take the cycle for finished and clear them.
    EXPECT_EQ(synced(ann, 2)["lotteryTimes"].integer(), 11);
    EXPECT_EQ(synced(ann, 2)["getChest"].text(), "3");
    EXPECT_EQ(synced(ann, 2)["chestEndTime"].int64(), startTime + 60);
}

TEST_F(ActivityRecords, ALuckyRecordMadeWhileHeWasOnlineKeepsItsDrawsOverTheNextLoad) {
    setActivities({"1 1 # # 1 1 1", fmt::format("2 2 {} {} 2 1 2", dateIn(10), dateIn(100))});
    map.edit("CommonActivityChestGroup.csv", "86400", "20");
    const Actor ann = join();
    game->run(15s);
    drawLucky(ann, 2);
    // The activity began at 10, so its first cycle ends at 30 and lotteryTimes falls back to 0
    // before the next draw.
    game->run(20s);
    drawLucky(ann, 1);
    ann.reconnect();
    ann.leave();

    EXPECT_EQ(storedDraws(), 1);
    // The lucky count runs across cycles: 11 + 1 = 12. If the load filled it from lotteryTimes
    // again, as it does for a record without the field, 1 would be stored.
    EXPECT_EQ(stored()["activity"]["2"]["luckyLotteryTimes"].integer(), 12);
}

/// A chest cycle of 20 s whose timer comes late: he joins, his record entering the new cycle at its load, and draws.
ActivityRecords::Actor ActivityRecords::joinBeforeALateChestTimer() {
    setActivities({"2 2 " + dateIn(0) + " # 2 1 2"});
    map.edit("CommonActivityChestGroup.csv", "86400", "20");
    start();
    game->run(15s);
    // The clock jumps past the end of the cycle at 20, but the timer still has about five seconds
    // to wait. The login in between goes by the clock and finds the old cycle finished.
    game->scheduler.setWallClock(startTime + 21);
    Actor ann = join();
    drawLucky(ann, 2);
    return ann;
}

TEST_F(ActivityRecords, ALateChestTimerSparesTheDrawsOfTheNewCycle) {
    const Actor ann = joinBeforeALateChestTimer();
    game->run(10s);

    ASSERT_THAT(sent(ann, "CommonActivityRefreshChest"), SizeIs(1));
    // Chest 3 needs the draws made after the login, so it opens only if the late timer has not
    // cleared them.
    openChest(ann, 2, 3);
    EXPECT_THAT(sent(ann, "CommonActivityOpenChestResult"), SizeIs(1));
}

TEST_F(ActivityRecords, ALateChestTimerTellsEachClientWhatHisRecordKept) {
    const Actor ann = joinBeforeALateChestTimer();
    openChest(ann, 2, 3);
    game->run(10s);

    // His client would otherwise show the chest that he has opened as closed, and openable after his next draw.
    ASSERT_THAT(sent(ann, "CommonActivityRefreshChest"), SizeIs(1));
    EXPECT_EQ(last(ann, "CommonActivityRefreshChest")["lotteryTimes"].integer(), 11);
    EXPECT_EQ(last(ann, "CommonActivityRefreshChest")["getChest"].text(), "3");
}

TEST_F(ActivityRecords, ASecondLoginKeepsWhatHappenedWhileTheNewClientLoaded) {
    pay().rechargeTotal(UserId{1001}) = 60;
    const Actor ann = join();
    const Actor again = game->connect(ann.connection().user);
    // The second connection is logged in but not yet ready, which is the gap in which the draws,
    // the chest and the claim take place.
    again.connection().isLoading = true;
    again.connection().login();
    drawLucky(again, 2);
    openChest(again, 2, 3);
    again.send("SumRechargeReceive");
    again.connection().finishLoading();
    game->settle();

    EXPECT_EQ(synced(again, 2)["getChest"].text(), "3");
    // Tries the chest and the claim once more. If the ready had loaded an older document, both
    // would be granted twice.
    openChest(again, 2, 3);
    again.send("SumRechargeReceive");
    // Eleven rewards come from the draws, and the other two do not come a second time.
    EXPECT_THAT(mode.granted, SizeIs(11 + 2));
    EXPECT_THAT(mode.claimedTiers, ElementsAre("1"));
    again.leave();
    EXPECT_EQ(storedDraws(), 11);
}

TEST_F(ActivityRecords, BothDocumentsAreSavedWheneverThePlayerMayGoElsewhere) {
    // Each occasion gets a fresh start with empty documents, so one save cannot hide that another
    // is absent.
    const std::map<std::string, std::function<void(const Actor&)>> occasions{
        {"kick", [&](const Actor& ann) { game->raise<host::SavePlayerDBDataEvent>(ann.userId()); }},
        {"move",
         [&](const Actor& ann) { game->room().engineUtil().sendEnterOtherGame(ann.rakssid(), "g1001", {}, ""); }},
        {"close", [&](const Actor&) { game->room().gameServer().closeServer(); }},
    };
    pay().rechargeTotal(UserId{1001}) = 60;
    for (const auto& [name, occasion] : occasions) {
        preset("{}");
        preset("{}", "SumRecharge");
        start();
        const Actor ann = join();
        drawLucky(ann, 1);
        ann.send("SumRechargeReceive");
        // The draw alone has stored nothing yet, so what is found later was written by the
        // occasion.
        ASSERT_EQ(storedDraws(), 0);

        occasion(ann);
        game->settle();
        EXPECT_EQ(storedDraws(), 1) << name;
        // Claiming the first tier moves currentId to "2". A missing field reads as empty text and
        // fails the check with the name of the occasion.
        EXPECT_EQ(stored("SumRecharge")["currentId"].textOr(""), "2") << name;
    }
}

TEST_F(ActivityRecords, NothingIsUsedUpAfterTheLastSaveOfAKick) {
    pay().rechargeTotal(UserId{1001}) = 60;
    auto& exchange = stage->platform.service<standin::ExchangeService>();
    exchange.stock(UserId{1001}, "Coin:1", 1, 0);
    // Holding these replies leaves requests open across the kick, so their answers arrive after
    // the last save.
    holdReplies("exchange/game/props");
    holdReplies("recharge/sum");
    const Actor ann = join();
    drawLucky(ann, 2);
    ann.send("SumRechargeReceive");

    game->raise<host::SavePlayerDBDataEvent>(ann.userId());
    openChest(ann, 2, 3);
    releaseReplies();
    ann.leave();

    // The eleven rewards drawn before the kick stand. The chest opened after it gives nothing, the
    // recharge tier stays unclaimed and the exchange prop is still in stock, since no later save
    // could record their use.
    EXPECT_THAT(mode.granted, SizeIs(11));
    EXPECT_EQ(stored("SumRecharge")["currentId"].text(), "1");
    EXPECT_THAT(exchange.props(ann.userId()), SizeIs(1));
}

TEST_F(ActivityRecords, AKickWhileHeLoadsIsHisLastSaveAlthoughHisReadyFollows) {
    // The kick found him unready and saved nothing, yet it was his last save: what a later ready would make of his
    // documents is no state that he had, and neither his logout nor the closing may store it.
    const std::map<std::string, std::function<void(const Actor&)>> endings{
        {"logout", [](const Actor& ann) { ann.leave(); }},
        {"close", [&](const Actor&) { game->room().gameServer().closeServer(); }},
    };
    pay().rechargeTotal(UserId{1001}) = 60;
    for (const auto& [name, ending] : endings) {
        preset(R"({"receiveRecord":{"102":true}})");
        preset(R"({"currentId":"1"})", "SumRecharge");
        start();
        // Connecting and logging in are separate steps here because the loading flag has to be set
        // between them.
        const Actor ann = game->connect(game->newUser());
        ann.connection().isLoading = true;
        ann.connection().login();
        game->settle();
        game->raise<host::SavePlayerDBDataEvent>(ann.userId());
        ann.connection().finishLoading();
        game->settle();

        // He is ready by now but already kicked, so neither the draw nor the claim may have an
        // effect, not even an order.
        drawLucky(ann, 1);
        ann.send("SumRechargeReceive");
        ending(ann);
        game->settle();
        // The whole documents are compared, so an added empty record would be noticed as well.
        EXPECT_THAT(stored(), IsJson(R"({"receiveRecord":{"102":true}})")) << name;
        EXPECT_THAT(stored("SumRecharge"), IsJson(R"({"currentId":"1"})")) << name;
        EXPECT_THAT(pay().orders(), IsEmpty()) << name;
    }
}

TEST_F(ActivityRecords, GoodsThatComeDuringASecondLoginSurviveTheModesReload) {
    // The mode's state is the number of rewards that he has had, which every ready reads from his document.
    int goods = 0;
    start([&](server::Room& room) {
        server::DBManager& documents = room.dbManager();
        room.gameEvents().CommonReceiveRewardEvent.registerCallBack([&](const auto&...) { ++goods; });
        // The mode's save writes the current count, and the ready handler below replaces the count
        // with the stored one. Goods that arrive between the last save and the read would
        // therefore be lost.
        documents.setPlayerDBSaveFunction([&](server::BasePlayer& player, bool immediate) {
            documents.savePlayerData(player.userId, "Goods", {{"count", goods}}, immediate);
        });
        room.baseListener().registerCallBack<host::PlayerReadyEvent>([&](server::BasePlayer& player) {
            documents.getPlayerData(player.userId, "Goods", [&](UserId, const std::string&, Object& document) {
                goods = asInteger(member(document, "count")).value_or(0);
            });
            return 0;
        });
    });
    const Actor ann = join();
    // Keeps the payment open until the second login has begun, so the goods come after the old
    // connection's state was last in use and before the new client is ready.
    holdReplies(payRequest);
    drawLucky(ann, 2);
    const Actor again = game->connect(ann.connection().user);
    again.connection().isLoading = true;
    again.connection().login();
    releaseReplies();
    // The ready reads the count from the document. It finds 11 only if the goods were saved first;
    // otherwise it would set the count back to 0.
    again.connection().finishLoading();
    game->settle();

    // The eleven draws were paid for once, with a single price of 600.
    EXPECT_THAT(prices(), ElementsAre(600));
    EXPECT_EQ(goods, 11);
}

TEST_F(ActivityRecords, WhatHappensWhileTheServerClosesIsSavedToo) {
    pay().rechargeTotal(UserId{1001}) = 60;
    const Actor ann = join();
    game->room().gameServer().closeServer();
    // The server goes on running for a while after the call, and he can still act in that time, so
    // one save at the moment of the call is not enough.
    game->run(2s);
    drawLucky(ann, 1);
    ann.send("SumRechargeReceive");
    game->runUntilStopped();

    EXPECT_EQ(storedDraws(), 1);
    EXPECT_EQ(stored("SumRecharge")["currentId"].text(), "2");
}

TEST_F(ActivityRecords, WithoutTheAutomaticCacheBothDocumentsAreSavedAndReadAnew) {
    start([](server::Room& room) { room.dbManager().disableAutoCache(); });
    const Actor ann = join();
    drawLucky(ann, 1);
    ann.leave();
    EXPECT_EQ(storedDraws(), 1);
    EXPECT_EQ(stored("SumRecharge")["currentId"].text(), "1");

    game->run(10s);
    // Changes the stored documents behind the server's back. The new login must show these values
    // and not remembered ones.
    preset(R"({"activity":{"1":{"lotteryTimes":7}}})");
    preset(R"({"currentId":"3","remindDay":"2021167"})", "SumRecharge");
    ann.reconnect();
    EXPECT_EQ(synced(ann, 1)["lotteryTimes"].integer(), 7);
    EXPECT_THAT(sent(ann, "ShowSumRecharge"), ElementsAre("Id=3"));
}

TEST_F(ActivityRecords, AWipeIsNotUndoneByTheLogout) {
    prepare = [](playtest::Rig& rig) { rig.host.engineInfo.version = 90000; };
    preset(R"({"receiveRecord":{"102":true}})");
    preset(R"({"currentId":"3"})", "SumRecharge");
    const Actor ann = join();
    // Gives him progress that is not yet saved, which a save at the logout would write over the
    // wiped documents.
    drawLucky(ann, 1);
    ann.send("GMCommand", R"({"name":"clearDBAndLogout","params":[]})");
    game->runUntil([&] { return !ann.isConnected(); }, "his logout");

    EXPECT_EQ(stored().size(), 0);
    EXPECT_EQ(stored("SumRecharge").size(), 0);
}

TEST_F(ActivityRecords, ARoomOfTypeG1048GetsTheDocumentAsItIs) {
    constexpr const char* document = R"({"activity":{"8":{"old":1}},"receiveRecord":{"102":true},"blindBoxData":{}})";
    // This game type takes over the document itself: record 8 and the empty parts remain, although
    // a load elsewhere drops records of unknown activities, and no list is sent to the client.
    prepare = [](playtest::Rig& rig) { rig.config.gameType = "g1048"; };
    preset(document);
    Value seen;
    start([&](server::Room& room) {
        room.gameEvents().CommonActivityPlayerReadyEvent.registerCallBack(
            [&](server::BasePlayer& player) { seen = room.commonActivity().getPlayerData(player.userId)->toObject(); });
    });
    const Actor ann = join();

    EXPECT_THAT(seen, IsJson(document));
    EXPECT_THAT(sent(ann, "SyncCommonActivity"), IsEmpty());
}

TEST_F(ActivityRecords, ATableThatCouldMakeADrawFreeFailsTheStart) {
    // Blanks the price of 60 in one row. The start has to fail with the table's name and row,
    // before any player could draw at that price.
    map.edit("MustLotteryPrice.csv", "60\t#", "#\t#");
    start();
    EXPECT_FALSE(game->hasStarted());
    EXPECT_THAT(game->takeFailures(), ElementsAre(HasSubstr("MustLotteryPrice.csv:6")));
}

} // namespace
} // namespace gamelayer::test
