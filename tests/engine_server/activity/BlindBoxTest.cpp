/*
 * Plays the sale of blind boxes against a moving clock: its start and end, the change to a next
 * period, the daily limits, and what survives a new login or a new server. The tests write the
 * sale's dates or the reward tables before `join` or `start`, since the server is built on them.
 * Whether an opening was sold is read from the platform's orders, where a payment that came to
 * nothing shows as rolled back.
 */
#include "ActivityTest.h"

namespace gamelayer::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class BlindBoxes : public ActivityTest {
protected:
    BlindBoxes() { withoutActivities(); }

    void setSale(const Object& setting) const { map.set("BlindBoxSetting.json", toJson(setting)); }
    /// Lets whole hours pass, with the trace off for speed.
    void pass(std::chrono::hours time) {
        game->trace.setEnabled(false);
        game->run(time);
        game->trace.setEnabled(true);
    }
};

TEST_F(BlindBoxes, FromBeforeTheSaleOverADayToTheNextPeriod) {
    constexpr int day = 86400;
    setSale({{"blindBoxIds", "2,3"},
             {"startDate", dateIn(10)},
             {"endDate", dateIn(day + 60)},
             {"nextBlindBoxIds", "4"},
             {"nextStartDate", dateIn(day + 60)},
             {"nextEndDate", dateIn(day + 600)}});
    setRewardGroups({"7 1 101 1 1", "3 1 108 1 0", "8 1 105 1 0"});
    const Actor ann = join();
    openBox(ann, 2);
    EXPECT_THAT(game->platform.requests("CommonActivityData"), IsEmpty());

    // The state was sent when the sale began at second 10, not now, so a whole day is left, and
    // day + 60 - 10 seconds to the end.
    game->run(15s);
    const Field state = last(ann, "BlindBoxInit");
    EXPECT_TRUE(state["enable"].boolean());
    EXPECT_THAT(state["blindBoxIds"], IsJson("[2,3]"));
    EXPECT_NEAR(state["dayLastTime"].number(), day, 1);
    EXPECT_NEAR(state["lastTime"].number(), day + 50, 1);

    // Box 2 opens once a day. Both requests are under way before the first is paid, so the limit
    // must also hold against an opening that still waits for its payment.
    holdReplies(payRequest);
    openBox(ann, 2);
    openBox(ann, 2);
    releaseReplies();
    openBox(ann, 2);
    EXPECT_THAT(prices(), ElementsAre(60));
    EXPECT_THAT(last(ann, "BlindBoxOpenResult"), IsJson(R"({"boxId":2,"openTimes":1,"dayOpenTimes":1,"results":[
        {"rewardId":101,"isGrandPrize":true},{"rewardId":108,"isGrandPrize":false},
        {"rewardId":108,"isGrandPrize":false}]})"));

    // The day of the sale counts from its start at second 10 and so ends at 86410. These steps
    // lead to 86405, where box 2 is still used up, and the next 10 s to 86415.
    pass(23h);
    game->run(59min + 50s);
    game->trace.clear();
    openBox(ann, 2);
    game->run(10s);
    // A new day is not announced. The opening after it shows the day's count back at 1, while
    // `openTimes` goes on to 2.
    EXPECT_THAT(sent(ann, "BlindBoxInit"), IsEmpty());
    EXPECT_THAT(prices(), SizeIs(1));
    openBox(ann, 2);
    EXPECT_EQ(last(ann, "BlindBoxOpenResult")["openTimes"].integer(), 2);
    EXPECT_EQ(last(ann, "BlindBoxOpenResult")["dayOpenTimes"].integer(), 1);

    // The reply comes when box 3 is no longer on his list.
    holdReplies(payRequest);
    openBox(ann, 3);
    game->run(60s);
    releaseReplies();
    EXPECT_THAT(prices(OrderState::RolledBack), ElementsAre(150));
    EXPECT_THAT(last(ann, "BlindBoxInit")["blindBoxList"], IsJson(R"([{"boxId":4,"openTimes":0,"dayOpenTimes":0}])"));
    openBox(ann, 4);
    ann.leave();
    EXPECT_THAT(prices(), ElementsAre(60, 60, 90));
    // The new period's day counts from its own start: 1623844800 + 86460 + 86400 = 1624017660.
    EXPECT_THAT(stored()["blindBoxData"], IsJson(R"({"dayEndTime":1624017660,
                                                     "blindBoxList":[{"boxId":4,"openTimes":1,"dayOpenTimes":1}]})"));
}

TEST_F(BlindBoxes, WithoutANextPeriodTheSaleEndsForGood) {
    setSale({{"blindBoxIds", "1"}, {"endDate", dateIn(10)}});
    const Actor ann = join();
    openBox(ann, 1);
    game->run(30s);
    openBox(ann, 1);

    EXPECT_THAT(prices(), ElementsAre(100));
    EXPECT_THAT(sent(ann, "BlindBoxInit"), SizeIs(3)) << "at game init, at his load and at the end";
    EXPECT_FALSE(last(ann, "BlindBoxInit")["enable"].boolean());
    EXPECT_EQ(last(ann, "BlindBoxInit")["blindBoxList"][0]["openTimes"].integer(), 0);
}

TEST_F(BlindBoxes, CountsLastForTheDayWhateverTheLogins) {
    setSale({{"blindBoxIds", "1"}});
    map.edit("BlindBox.csv", "100\t10\t3", "100\t2\t3");
    preset(R"({"activity":{"8":{"lotteryTimes":1}}})");
    const Actor ann = join();
    // Without a start date the day ends at midnight UTC, 43200 s after the clock's start at 12:00
    // UTC.
    EXPECT_THAT(last(ann, "BlindBoxInit"), IsJson(R"({"enable":true,"lastTime":-1,"dayLastTime":43200,
        "blindBoxIds":[1],"blindBoxList":[{"boxId":1,"openTimes":0,"dayOpenTimes":0}]})"));
    openBox(ann, 1);
    ann.reconnect();
    openBox(ann, 1);
    ann.leave();
    EXPECT_EQ(stored()["activity"].size(), 0);
    start();
    const Actor back = join();
    openBox(back, 1);
    EXPECT_THAT(prices(), SizeIs(2));

    // This is the very second at which the stored day ends, and it already counts as over. The
    // stored list is then dropped as a whole, so `openTimes` is 1 again, unlike for a player who
    // stays online over the change.
    game->scheduler.setWallClock(startTime + 43200);
    back.reconnect();
    openBox(back, 1);
    EXPECT_EQ(last(back, "BlindBoxOpenResult")["openTimes"].integer(), 1);
}

TEST_F(BlindBoxes, TodaysStoredListGivesItsCountsButNotItsBoxes) {
    setSale({{"blindBoxIds", "2,4"}});
    preset(R"({"blindBoxData":{"dayEndTime":1623888000,"blindBoxList":[
        {"boxId":3,"openTimes":0,"dayOpenTimes":0},{"boxId":2,"openTimes":1,"dayOpenTimes":1}]}})");
    const Actor ann = join();
    for (const int boxId : {2, 3, 4}) openBox(ann, boxId);
    EXPECT_THAT(prices(), ElementsAre(90));
}

TEST_F(BlindBoxes, ALateDayTimerGivesNoSecondOpening) {
    // The start lies a day back at 20:00:20, so a new day begins at second 20. The clock jumps
    // from 15 to 21 before the day timer has run, and he opens in the new day. When the timer runs
    // later, it must not clear that opening.
    setSale({{"blindBoxIds", "2"}, {"startDate", "2021-6-15-20-0-20"}});
    start();
    game->run(15s);
    game->scheduler.setWallClock(startTime + 21);
    const Actor ann = join();
    openBox(ann, 2);
    game->run(10s);
    openBox(ann, 2);
    EXPECT_THAT(prices(), SizeIs(1));
}

TEST_F(BlindBoxes, ForgedOpeningsAndAFullBackpackCostNothing) {
    setSale({{"blindBoxIds", "2,9"}});
    const Actor ann = join();
    // 4294967298 is 2^32 + 2 and would become box 2 if cut to 32 bits, as 2.5 would if its
    // fraction were dropped.
    for (const char* request : {R"({"boxId":1})", R"({"boxId":9})", R"({"boxId":"2"})", R"({"boxId":2.5})",
                                R"({"boxId":4294967298})", "{}", "2"}) {
        ann.send("BlindBoxOpen", request);
    }
    // Box 2 gives three rewards, so two free slots are one too few.
    mode.freeSlots = 2;
    openBox(ann, 2);

    EXPECT_THAT(pay().orders(), IsEmpty());
    EXPECT_THAT(sent(ann, "TipNeedBackPack"), SizeIs(1));
}

TEST_F(BlindBoxes, ABoxOpensUnlessNoneOfItsRowsCanGiveAnything) {
    // Box 1 draws from group 3, and box 2 from groups 7 and 3.
    setRewardGroups({"3 1 108 0 0", "7 1 103 1 0"});
    const Actor ann = join();
    openBox(ann, 1);
    openBox(ann, 2);

    EXPECT_THAT(prices(), ElementsAre(60));
    EXPECT_THAT(game->logLines("[Error] [CommonActivity]"), SizeIs(1));
    EXPECT_THAT(last(ann, "BlindBoxOpenResult")["results"], IsJson(R"([{"rewardId":103,"isGrandPrize":false}])"));
}

TEST_F(BlindBoxes, AnOpeningOnWhichTheModeFailsIsPaidIfItGaveAnything) {
    setRewardGroups({"3 1 107 1 0", "7 1 103 1 0"});
    startFailingOn("262");
    const Actor ann = join();
    for (const int boxId : {1, 2, 2}) openBox(ann, boxId);

    // Box 1 gives two of reward 107 and fails on both, so its 100 go back. Box 2 fails on two but
    // gives 103, so its 60 are kept, and its second opening meets the daily limit.
    EXPECT_THAT(game->takeFailures(), SizeIs(2 + 2));
    EXPECT_THAT(mode.granted, ElementsAre("1001 Item:261 x1"));
    EXPECT_THAT(prices(), ElementsAre(60));
    EXPECT_THAT(prices(OrderState::RolledBack), ElementsAre(100));
}

} // namespace
} // namespace gamelayer::test
