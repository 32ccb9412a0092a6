/*
 * Checks what a round tells the platform about its players: rewards, user reports, experience and
 * season honour. The first test plays a whole match and compares the requests that reached the
 * platform, while the others use a room without rules and call one manager directly. Requests are
 * read back by path and cover the whole life of the game, not just the latest step. Starting a
 * round through the reward manager renews the round id and lifts the mark that keeps a player from
 * being settled twice, so several tests call it between their steps.
 */
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/season/SeasonManager.h"
#include "engine_server/services/ServiceTest.h"
#include "engine_server/web/WebService.h"
#include "standin/platform/SettlementService.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::SettlementService;
using standin::WebFault;

constexpr std::string_view reportPath = "/reporting/list";
constexpr std::string_view listPath = "/settlement/list";

PlayerPtr playerOf(Rig& game, const Actor& actor) {
    return game.room().playerManager().getPlayerByUserId(actor.userId());
}

TEST(RoundServices, AMatchOfChestSurvivalReachesThePlatformOnce) {
    Playtest game{"g1001"};
    const UnixTime loginTime = game.scheduler.now();
    // The rule is requested while the game is set up, before anyone has joined.
    EXPECT_THAT(game.platform.requests("/settlement/rule?gameId=g1001"), SizeIs(1));
    auto [ann, bob, cat, dan] = game.join<4>();

    game.runUntilMessage(IMessages::msgPvpEnableAfter);
    // Runs on to second 65 of the game, whatever time the message came at. This is the 65 that
    // dan's reported time must show below.
    game.run(65s - game.scheduler.elapsed());
    const Value enterReports = postedEntries(game, reportPath);
    EXPECT_THAT(column(enterReports, "userId"), ElementsAre("1001", "1002", "1003", "1004"));
    EXPECT_THAT(column(enterReports, "isEnter"), Each("1"));

    // The order matters: dan leaves unsettled, cat is settled by a request of his own when he
    // declines, and bob's death leaves ann as the winner, so the list holds just the last two.
    dan.leave();
    ann.kill(cat);
    cat.declineRespawn();
    ann.kill(bob);
    game.run(1s);
    const Field single = game.platform.requests("/games/settlement?userId=1003").at(0).json();
    const Value list = postedEntries(game, listPath);
    EXPECT_THAT(column(list, "userId"), ElementsAre("1001", "1002"));
    // The single request and the list belong to the same round and so share one record id.
    EXPECT_THAT(column(list, "recordId"), Each(single["recordId"].text()));
    EXPECT_EQ(playerOf(game, ann)->gold, SettlementService::goldsForRank(1));
    // Cat gets the gold of rank 10, the rank that an entry queued without one also carries in the
    // Rewards tests.
    EXPECT_EQ(playerOf(game, cat)->gold, SettlementService::goldsForRank(10));
    EXPECT_EQ(playerOf(game, bob)->available, SettlementService::available);

    game.runUntil([&] { return game.room().gameServer().isCloseServer(); }, "closing");
    // The stay ends when the server begins to close, not when it has stopped.
    const UnixTime stay = game.scheduler.now() - loginTime;
    game.runUntilStopped();

    // A minute of play brings 10, and a win among four 20 % more. The leaver's gain is his provisional one.
    const Value gains = postedEntries(game, "/games/records");
    EXPECT_THAT(column(gains, "userId"), ElementsAre("1004", "1003", "1002", "1001"));
    EXPECT_THAT(column(gains, "experienceGet"), ElementsAre("10", "10", "10", "12"));

    // A user's time is spread over several reports, each with the seconds since the one before, so
    // they are added up per user before the comparison.
    std::map<std::string, UnixTime> seconds;
    const Value reports = postedEntries(game, reportPath);
    for (const Value& report : elements(reports)) {
        seconds[*asText(member(report, "userId"))] += *asInteger(member(report, "meanTime"));
    }
    EXPECT_THAT(seconds, ElementsAre(Pair("1001", stay), Pair("1002", stay), Pair("1003", stay), Pair("1004", 65)));

    for (const Actor& actor : game.actors()) {
        EXPECT_THAT(column(analyticsEvents(game, actor), "category"), ElementsAre("user", "session_end"));
        EXPECT_EQ(game.platform.service<SettlementService>().timesSettled(actor.userId()), actor == dan ? 0 : 1);
    }
}

// The members are built in the order of their declaration: the game must come first, and ann joins
// before bob, which gives them the ids 1001 and 1002.
struct Rewards : Test {
    Playtest game{noRules};
    RewardManager& rewards = game.room().rewardManager();
    const Actor ann = game.join(), bob = game.join();
    std::vector<std::string> heard;
    const RewardManager::Settled hear = [this](const Value& data) { heard.push_back(toJson(data)); };

    int timesSettled(const Actor& actor) {
        // Lets open requests finish first, so that the count includes those sent just before.
        game.settle();
        return game.platform.service<SettlementService>().timesSettled(actor.userId());
    }
};

TEST_F(Rewards, AListNamesTheRoundAsItBegan) {
    // The offset shows in the start time: noon UTC is sent as 20:00:00.
    game.scheduler.setUtcOffset(8 * 3600);
    rewards.setGameType("g1042");
    rewards.startGame();
    // He joins after the start, so the total stays at 2.
    game.join();
    game.run(95s);
    rewards.addRewardQueue(bob.userId(), 2);
    // A user already in the queue keeps his first entry, so bob is sent once, with rank 2. Ann is
    // queued without a rank and gets 10.
    rewards.addRewardQueue(bob.userId(), 1);
    rewards.addRewardQueue(ann.userId());
    rewards.getQueueReward();
    // The first call emptied the queue. This one posts nothing more, yet its callback is still
    // called, and at once.
    rewards.getQueueReward(hear);

    const std::string common = R"("gameId":"g1042","duration":95,"standardNum":10,"totalNum":2,)"
                               R"("startTime":"2021-06-16 20:00:00","recordId":")" +
                               game.room().webService().getRoundId() + R"("})";
    EXPECT_THAT(postedEntries(game, listPath),
                IsJson(R"([{"userId":1002,"rank":2,)" + common + R"(,{"userId":1001,"rank":10,)" + common + "]"));
    EXPECT_THAT(heard, ElementsAre(R"("")"));
}

// With no round started, the start is set one minute back from noon, which gives 11:59:00 and a
// duration of 60, and the total is the two players present.
TEST_F(Rewards, WithoutARoundThePresentPlayersCountAsHavingPlayedAMinute) {
    rewards.getUserReward(ann.userId(), 3);

    EXPECT_THAT(game.platform.requests("/games/settlement?").at(0).json(),
                IsJson(R"({"rank":3,"duration":60,"standardNum":10,"totalNum":2,"startTime":"2021-06-16 11:59:00",)"
                       R"("recordId":")" +
                       game.room().webService().getRoundId() + R"("})"));
}

TEST_F(Rewards, OneMarkCoversAllKindsUntilTheNextRoundOrHisLogout) {
    const auto settleInEveryWay = [&] {
        // The first call sets ann's mark. The two calls with a callback then hear null without a
        // request, and the queue takes no entry for her.
        rewards.getUserGoldReward(ann.userId(), 5);
        rewards.getUserReward(ann.userId(), 1, hear);
        rewards.getUserGoldReward(ann.userId(), 5, hear);
        rewards.addRewardQueue(ann.userId(), 1);
        rewards.getQueueReward();
    };
    settleInEveryWay();
    EXPECT_THAT(heard, ElementsAre("null", "null"));
    EXPECT_EQ(timesSettled(ann), 1);

    rewards.startGame();
    settleInEveryWay();
    EXPECT_EQ(timesSettled(ann), 2);

    // Logging out lifts the mark too, so the third settlement needs no new round.
    ann.leave();
    ann.reconnect();
    settleInEveryWay();
    EXPECT_EQ(timesSettled(ann), 3);
}

TEST_F(Rewards, AReplyWritesItsFieldsAndAFailureLeavesThem) {
    const PlayerPtr player = playerOf(game, ann);
    // Waits for the reply, then starts a round so that the next request for ann is not held back
    // by her mark. The fields survive the start of a round, so they can be read after it.
    const auto fields = [&] {
        game.settle();
        rewards.startGame();
        return std::tuple{player->gold, player->available, player->hasGet, player->adSwitch};
    };
    game.platform.fail("settlement?", replyWith(R"({"userId":1001,"golds":40,"available":2,"adSwitch":1})"));
    rewards.getUserReward(ann.userId(), 1);
    EXPECT_THAT(fields(), FieldsAre(40, 2, 0, 1));

    // The gold reply has no available, which falls from 2 to 0. Its adSwitch 0 is not taken over:
    // the 1 from the earlier reply stays.
    game.platform.fail("/golds", replyWith(R"({"userId":1001,"golds":5,"hasGet":9,"adSwitch":0})"));
    rewards.getUserGoldReward(ann.userId(), 5);
    EXPECT_THAT(fields(), FieldsAre(5, 0, 9, 1));

    // The platform receives the list but its answer is lost. The callback hears null, the list is
    // not posted again, and ann stays marked as settled, since a second post could pay her twice.
    game.platform.fail(listPath, WebFault::lostReply());
    rewards.addRewardQueue(ann.userId(), 1);
    rewards.getQueueReward(hear);
    game.run(10s);
    EXPECT_TRUE(rewards.isUserRewardFinish(ann.userId()));
    EXPECT_THAT(heard, ElementsAre("null"));
    EXPECT_THAT(game.platform.requests(listPath), SizeIs(1));
    EXPECT_THAT(fields(), FieldsAre(5, 0, 9, 1));
}

TEST_F(Rewards, ListsOfSeveralRoundsAreInFlightAtOnceAndEachReplyReachesItsOwnCallback) {
    const PlayerPtr annsPlayer = playerOf(game, ann), bobsPlayer = playerOf(game, bob);
    // Holds both replies back, so that the second round's list leaves while the first is still
    // unanswered.
    game.platform.fail(listPath, WebFault::held(), 2);
    std::vector<std::string> rounds;
    for (const int round : {1, 2}) {
        rewards.startGame();
        rounds.push_back(game.room().webService().getRoundId());
        rewards.addRewardQueue(ann.userId(), round);
        if (round == 1) rewards.addRewardQueue(bob.userId(), 3);
        rewards.getQueueReward([this, round, annsPlayer](const Value& data) {
            heard.push_back(std::to_string(round) + ": " + toText(annsPlayer->gold) + " of " +
                            toText(elements(data).size()));
        });
    }
    bob.leave();
    // Answers the second list before the first. Ann's gold is already written when a callback
    // runs: 90 for rank 2, then 100 for rank 1.
    game.platform.release(1);
    game.platform.release(0);
    game.settle();

    EXPECT_NE(rounds[0], rounds[1]);
    const Value lists = postedEntries(game, listPath);
    EXPECT_THAT(column(lists, "recordId"), ElementsAre(rounds[0], rounds[0], rounds[1]));
    EXPECT_THAT(column(lists, "rank"), ElementsAre("1", "3", "2"));
    EXPECT_THAT(heard, ElementsAre("2: 90 of 1", "1: 100 of 2"));
    // Bob left before the reply, so it no longer writes to his player object.
    EXPECT_EQ(bobsPlayer->gold, 0);
}

struct Reports : Test {
    Playtest game{noRules, {.settings = {.mainPackageName = "main.app"}}};
    ReportManager& reports = game.room().reportManager();

    // Returns what has been posted since the game began, not just during the wait, so the expected
    // sizes below grow from call to call.
    Value postedAfter(Rig::Duration wait) {
        game.run(wait);
        return postedEntries(game, reportPath);
    }
};

TEST_F(Reports, AllThatIsReportedOfAUserInOneSecondIsOneRecord) {
    standin::User user = game.newUser();
    user.enableIndie = true;
    user.clientInfo = R"({"version_code":4100,"package_name":"other.app"})";
    const UserId ann = game.join(user).userId(), stranger{5};
    reports.setRankType(ReportManager::RankType::Max);
    // Kills add up, 2 + 1 = 3, and so does the integral, 1.5 + 2 = 3.5, while the rank is the 3 of
    // the second call.
    reports.reportUserData(ann, 2, 4, 0);
    reports.reportUserData(ann, 1, 3, 1);
    reports.reportUserWin(ann);
    reports.reportUserIntegral(ann, 1.5);
    reports.reportUserIntegral(ann, 2);
    // A report of zeros alone makes no record. The stranger is not in the room, so his record
    // falls back to version 1 and the main package name of the settings.
    reports.reportUserData(UserId{6}, 0, 0, 0);
    reports.reportUserTime(stranger, 7);

    const std::string common =
        R"("gameId":"g1000","engineVersion":10068,"roundId":")" + game.room().webService().getRoundId() + R"("})";
    EXPECT_THAT(
        postedAfter(1s),
        IsJson(R"([{"userId":1001,"kill":3,"rank":3,"meanTime":0,"integral":3.5,"type":1,"isCount":1,"isWin":1,)"
               R"("isIndieGame":1,"appVersion":"4100","packageName":"other.app",)" +
               common +
               R"(,{"userId":5,"kill":0,"rank":0,"meanTime":7,"integral":0,"type":0,"isIndieGame":0,)"
               R"("appVersion":"1","packageName":"main.app",)" +
               common + "]"));
}

TEST_F(Reports, OnlyAUsersFirstRecordOfARoundCarriesItsId) {
    const WebService& web = game.room().webService();
    // Each report gets a second of its own, as reports within one second would merge into one
    // record.
    const auto report = [&] {
        reports.reportUserKill(UserId{5}, 1);
        game.run(1s);
    };
    const std::string firstRound = web.getRoundId();
    report();
    report();
    game.room().rewardManager().startGame();
    report();

    EXPECT_THAT(column(postedAfter(0s), "roundId"), ElementsAre(firstRound, "-", web.getRoundId()));
}

TEST_F(Reports, EnterReportsWaitForFiveUsersOrHalfAMinute) {
    // User 4 is reported twice but counts once, so four users are waiting and nothing is posted
    // until the fifth comes.
    for (const int user : {1, 2, 3, 4, 4}) reports.reportUserEnter(UserId{user});
    EXPECT_THAT(elements(postedAfter(10s)), IsEmpty());
    reports.reportUserEnter(UserId{5});
    EXPECT_THAT(column(postedAfter(1s), "roundId"), AllOf(SizeIs(5), Each("-")));

    reports.reportUserEnter(UserId{6});
    // One user alone waits the full time: after 29 seconds the five earlier entries are still the
    // only ones, and the thirtieth brings the sixth.
    EXPECT_THAT(elements(postedAfter(29s)), SizeIs(5));
    EXPECT_THAT(elements(postedAfter(1s)), SizeIs(6));
}

TEST_F(Reports, ClosingPostsWhatIsPendingAndRecordsNoMore) {
    const Actor ann = game.join();
    playerOf(game, ann)->appIntegral = 8;
    reports.reportUserEnter(ann.userId());
    game.run(4s);
    // Closing does not wait for five users or half a minute: the enter report leaves, and with it
    // a record of ann's 4 seconds and her integral of 8.
    game.room().gameServer().closeServer();
    // From here on nothing is recorded, neither the win, nor the new user, nor the fifth second
    // before ann leaves.
    reports.reportUserWin(ann.userId());
    reports.reportUserEnter(UserId{5});
    game.run(1s);
    ann.leave();

    const Value posted = postedAfter(2s);
    EXPECT_THAT(column(posted, "isEnter"), ElementsAre("1", "-"));
    EXPECT_THAT(column(posted, "meanTime"), ElementsAre("0", "4"));
    EXPECT_THAT(column(posted, "integral"), ElementsAre("0", "8"));
    EXPECT_THAT(column(posted, "isWin"), Each("-"));
}

TEST(SeasonHonour, TheChangesOfASecondLeaveAsOneListAndAreNotRepeated) {
    Playtest game{noRules};
    // The upload is refused, and five seconds later there is still just one request: a failed list
    // is dropped. The first change names no level and is sent with 1.
    game.platform.fail("/segment/integral", WebFault::code(2));
    game.room().seasonManager().addUserHonor(UserId{5}, -5.5);
    game.room().seasonManager().addUserHonor(UserId{6}, 20, 3);
    game.run(5s);

    const auto uploads = game.platform.requests("/segment/integral");
    ASSERT_THAT(uploads, SizeIs(1));
    EXPECT_THAT(uploads[0].json(), IsJson(R"([{"userId":5,"integral":-5.5,"level":1,"gameId":"g1000"},
                                              {"userId":6,"integral":20,"level":3,"gameId":"g1000"}])"));
}

} // namespace
} // namespace gamelayer::server
