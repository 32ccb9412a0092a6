/*
 * Plays the cumulative recharge activity against a test server: a claim makes the server ask the
 * platform for the user's total, and a high enough total grants the current tier's rewards and
 * moves him to the next tier. Progress is kept in the stored SumRecharge document and so outlasts
 * logins and server starts. Several tests hold or break a reply to put another claim, a logout or
 * a reset between request and answer.
 */
#include "ActivityTest.h"
#include "engine_base/config/SumRechargeConfig.h"
#include "host/server/PlatformApi.h"

namespace gamelayer::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using host::RechargeResultEvent;

class SumRecharge : public ActivityTest {
protected:
    static constexpr std::string_view totalRequest = "recharge/sum";

    SumRecharge() {
        withoutActivities();
        withoutBoxes();
    }

    static void claim(const Actor& actor) { actor.send("SumRechargeReceive"); }
    // Changes only the platform's figure for user 1001; the server learns of it when it next asks
    // for the total.
    void setTotal(std::int64_t total) const { pay().rechargeTotal(UserId{1001}) = total; }
};

TEST_F(SumRecharge, FromTheFirstTierToTheEndOfTheChain) {
    setTotal(59);
    const Actor ann = join();
    claim(ann);
    EXPECT_THAT(sent(ann, "ShowSumRecharge"), ElementsAre("Id=1&Remind=true"));
    EXPECT_THAT(mode.claimedTiers, IsEmpty());

    setTotal(60);
    // The two 59s below come from the join and the refused claim, so just one of these three
    // results brings a new figure.
    ann.raise<RechargeResultEvent>(2, 1);
    ann.raise<RechargeResultEvent>(1, 0);
    ann.raise<RechargeResultEvent>(1, 1);
    EXPECT_THAT(sent(ann, "SumRechargeLumet"), ElementsAre("59", "59", "60"));

    setTotal(1000);
    // With the reply held, the second claim arrives while the first still waits; tier 1 must pay
    // its three rewards once.
    holdReplies(totalRequest);
    claim(ann);
    claim(ann);
    releaseReplies();
    EXPECT_THAT(mode.rechargeRewards,
                ElementsAre("1001 Item:267 x1 meta 0", "1001 Item:322 x2 meta 0", "1001 Item:297 x8 meta 0"));
    EXPECT_THAT(sent(ann, "SumRechargeResult"), ElementsAre("Id=1"));
    EXPECT_EQ(sent(ann, "ShowSumRecharge").back(), "Id=2");

    ann.reconnect();
    EXPECT_THAT(sent(ann, "ShowSumRecharge"), ElementsAre("Id=2&Remind=true"));
    // Two taps claim tiers 2 and 3; the third meets the end mark # and adds nothing.
    for (int tap = 0; tap < 3; ++tap) claim(ann);
    EXPECT_THAT(mode.claimedTiers, ElementsAre("1", "2", "3"));
    EXPECT_EQ(sent(ann, "ShowSumRecharge").back(), "Id=#");

    ann.leave();
    start();
    game->trace.clear();
    const Actor back = join();
    claim(back);
    back.raise<RechargeResultEvent>(1, 1);
    EXPECT_THAT(sent(back, "ShowSumRecharge"), ElementsAre(StartsWith("Id=#")));
    EXPECT_THAT(sent(back, "SumRechargeLumet"), IsEmpty());
}

TEST_F(SumRecharge, TheReminderComesOnceADayAndTheDocumentIsSavedEveryMinute) {
    const Actor ann = join();
    game->run(59s);
    EXPECT_FALSE(stored("SumRecharge").exists());
    game->run(1s);
    EXPECT_THAT(stored("SumRecharge"), IsJson(R"({"remindDay":"2021167","currentId":"1"})"));

    ann.leave();
    ann.reconnect();
    EXPECT_THAT(sent(ann, "ShowSumRecharge"), ElementsAre("Id=1"));
    // The rejoin above fell on the stored remindDay and got no reminder; 86400 seconds later it is
    // another day.
    game->scheduler.setWallClock(startTime + 86400);
    ann.reconnect();
    EXPECT_THAT(sent(ann, "ShowSumRecharge"), ElementsAre("Id=1&Remind=true"));
}

TEST_F(SumRecharge, AClaimNeedsTheModesConsentATotalAndAPlayerWhoIsStillThere) {
    setTotal(60);
    bool consents = false;
    start([&](server::Room& room) {
        room.gameEvents().ReceiveSumRechargeStartEvent.registerCallBack([&](server::BasePlayer&, const auto& rewards) {
            EXPECT_THAT(rewards, SizeIs(3));
            return consents;
        });
    });
    const Actor ann = join();
    claim(ann);

    consents = true;
    game->platform.fail(totalRequest, standin::WebFault::text(R"({"code":1})"));
    claim(ann);
    EXPECT_THAT(sent(ann, "SumRechargeLumet"), SizeIs(1));

    holdReplies(totalRequest);
    claim(ann);
    ann.leave();
    releaseReplies();
    EXPECT_THAT(mode.claimedTiers, IsEmpty());

    // This claim succeeds, so none of the three failed attempts above leaves a pending claim that
    // would block him.
    ann.reconnect();
    claim(ann);
    EXPECT_THAT(mode.claimedTiers, ElementsAre("1"));
}

TEST_F(SumRecharge, AModeThatFailsOnARewardDoesNotLeaveTheTierToClaimAgain) {
    setTotal(60);
    start([](server::Room& room) {
        room.gameEvents().ReceiveSumRechargeEvent.registerCallBack(
            [](server::BasePlayer&, const std::string&, const std::string& rewardId, const std::string&, int) {
                // 322 is the second of tier 1's three rewards: the third is still handed out, and
                // the second claim raises no further failure.
                if (rewardId == "322") throw std::runtime_error("no such item");
            });
    });
    const Actor ann = join();
    claim(ann);
    claim(ann);

    EXPECT_THAT(game->takeFailures(), ElementsAre("no such item"));
    EXPECT_THAT(mode.rechargeRewards, SizeIs(3));
}

TEST_F(SumRecharge, AChainThatEndsWithoutANextIdDoesNotComeBackAsTierZero) {
    // The row stops after Lumet, so NextId is missing. A total of 0 meets the threshold of 0, and
    // the second server would pay the tier again if the missing id were read as 0.
    map.set("SumRecharge.csv", "-\nId\tSex\tLumet\tNextId\n0\t0\t0\n");
    for (int server = 0; server < 2; ++server) {
        start();
        const Actor ann = join();
        claim(ann);
        ann.leave();
    }
    EXPECT_THAT(mode.claimedTiers, ElementsAre("0"));
}

TEST_F(SumRecharge, NothingIsOfferedWithoutATierForHisSexNorClaimedWithoutRewards) {
    setTotal(60);
    // Tier 7 has Sex 2, so it is shown only once the user is female. Her total of 60 exceeds 10,
    // which leaves the removed reward table as the reason for no claim.
    map.set("SumRecharge.csv", "-\nId\tSex\tLumet\tDailyRemind\tNextId\n7\t2\t10\t0\t#\n")
        .remove("SumRechargeReward.csv");
    const Actor ann = join();
    EXPECT_THAT(sent(ann, "ShowSumRecharge"), IsEmpty());
    EXPECT_THAT(game->platform.requests(totalRequest), IsEmpty());

    ann.leave();
    standin::User user = ann.connection().user;
    user.sex = host::Sex::Female;
    const Actor she = game->join(user);
    claim(she);
    EXPECT_THAT(sent(she, "ShowSumRecharge"), ElementsAre("Id=7"));
    EXPECT_THAT(mode.claimedTiers, IsEmpty());
}

TEST_F(SumRecharge, TheResetWaitsForTheDocumentAndStartsTheChainAnew) {
    prepare = [](playtest::Rig& rig) { rig.host.engineInfo.version = 90000; };
    preset(R"({"currentId":"3","remindDay":"2021167"})", "SumRecharge");
    holdReplies(documentRead);
    const Actor ann = join();
    ann.send("GMCommand", R"({"name":"resetSumRecharge","params":[]})");
    // The document is still on its way. A reset carried out now would be overwritten by the late
    // tier 3, so it has to wait.
    game->run(3s);
    releaseReplies();
    game->run(3s);

    EXPECT_THAT(sent(ann, "ShowSumRecharge"), ElementsAre("Id=3", "Id=1&Remind=true"));
    EXPECT_THAT(sent(ann, "SumRechargeLumet"), ElementsAre("0", "0"));
}

TEST_F(SumRecharge, AClaimAnsweredAfterAResetGrantsNothingOfTheChainBefore) {
    prepare = [](playtest::Rig& rig) { rig.host.engineInfo.version = 90000; };
    setTotal(1000);
    const Actor ann = join();
    claim(ann);
    holdReplies(totalRequest);
    // This claim is for tier 2, but its reply arrives after the reset and must not pay a tier of
    // the abandoned chain.
    claim(ann);
    ann.send("GMCommand", R"({"name":"resetSumRecharge","params":[]})");
    releaseReplies();
    EXPECT_THAT(mode.claimedTiers, ElementsAre("1"));
    EXPECT_EQ(sent(ann, "ShowSumRecharge").back(), "Id=1&Remind=true");

    claim(ann);
    EXPECT_THAT(mode.claimedTiers, ElementsAre("1", "1"));
    EXPECT_EQ(sent(ann, "ShowSumRecharge").back(), "Id=2");
}

} // namespace
} // namespace gamelayer::test
