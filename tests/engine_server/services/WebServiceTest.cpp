/*
 * Checks the web client from both ends: the exact text of each request, and what its callback
 * receives for good, failed and malformed replies. A test usually sets a fault for a path, makes
 * the call and lets the game settle, after which the replies have reached the callbacks and their
 * data stands as text in heard. Requests leave during the call itself, except document reads
 * beyond the limit, which wait in a queue. The later tests cover repeated attempts, that queue,
 * players who leave before their reply, and round ids.
 */
#include <fmt/core.h>

#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/services/ServiceTest.h"
#include "engine_server/web/WebRequestType.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::WebFault;
using standin::WebPlatform;
using standin::WebRequest;

// This is 2^53 + 1, the first whole number that a double cannot hold. An id that passed through
// one would come back as 9007199254740992 and miss its match.
constexpr UserId user{9007199254740993};

struct WebClient : Test {
    Playtest game{noRules};
    WebService& web = game.room().webService();
    /// What the callbacks below were given, as JSON.
    std::vector<std::string> heard;
    const WebService::DataCallback hear = [this](const Value& data) { heard.push_back(toJson(data)); };
    const WebService::DataCodeCallback hearCode = [this](const Value& data, int code) {
        heard.push_back(fmt::format("{} {}", toJson(data), code));
    };

    // Counts from the start of the game, so requests made during its setup are included.
    std::size_t sent(std::string_view pattern) const { return game.platform.requests(pattern).size(); }
};

TEST_F(WebClient, EveryRequestGoesOutInTheFormThatItsServiceTakes) {
    GameTypes& types = game.room().baseMain().gameTypes();
    // Three different ids show which of them each request uses as its gameId.
    types.mode = "gM";
    types.reward = "gR";
    types.document = "gD";
    const UserId ann{7}, bob{8};
    const Array list{1, 2};
    // Requests with the body [1,2] get a plain success, as two bare numbers are no entries that a
    // service could work through.
    game.platform.fail(" [1,2]", WebFault::code(1), WebPlatform::always);
    // Looks at the newest request alone, so each call must be followed by its own check before the
    // next call.
    const auto expect = [&](std::string_view text) {
        EXPECT_EQ(game.platform.requests().back().text(), text);
        EXPECT_EQ(game.platform.requests().back().address, WebPlatform::platformAddress) << text;
    };

    web.GetUserAttr(user, {});
    expect("GET /user/api/v1/inner/user/details?userId=9007199254740993&gameId=gM");
    web.GetUserInfos({ann, bob}, {});
    expect("GET /user/api/v1/inner/simple-info?userIdList=7,8");
    web.GetGameTime(ann, {"g1", "g2"}, {});
    expect("GET /user/api/v1/inner/user/game/career/time?userId=7&gameIds=g1,g2");
    web.GetPlayerIdentityCache({});
    expect("GET /config/files/player-identity-config?reload=true");

    web.GetReward(ann, Object{{"rank", 1}}, {});
    expect(R"(POST /game/api/v1/users/games/settlement?userId=7&gameId=gR {"rank":1})");
    web.GetGoldReward(ann, 30, {});
    // A POST that has no content of its own still carries an empty object as its body.
    expect("POST /game/api/v1/users/games/settlement/golds?userId=7&gameId=gR&golds=30 {}");
    web.GetRewardList(list, {});
    expect("POST /game/api/v1/users/inner/games/settlement/list [1,2]");
    web.GetReportList(list);
    expect("POST /game/api/v2/inner/users/games/reporting/list [1,2]");
    EXPECT_THAT(game.logLines("[GetReportList]"), ElementsAre("[GetReportList]: [1,2]"));
    web.GetUserAppRank(ann, "week", true, {});
    expect("GET /game/api/v1/inner/games/gR/uses/rank?userId=7&gameId=gR&type=week&lastWeek=1");
    web.GetAllAppRank("all", 2, 50, false, {});
    // The list for everyone is asked with user id 0.
    expect("GET /game/api/v1/inner/games/gR/rank?userId=0&gameId=gR&type=all&pageNo=2&pageSize=50&lastWeek=0");
    web.GetDispatchUrl(1001, {});
    expect("GET /game/api/v1/inner/region/disp-cluster/1001?engineType=v1");

    web.GetExpRule({});
    expect("GET /activity/api/v1/inner/activity/games/settlement/rule?gameId=gM");
    web.GetUserExp(ann, {});
    expect("GET /activity/api/v1/inner/activity/games/user/exp?userId=7");
    web.SaveUsersExp(list);
    expect("POST /activity/api/v1/inner/activity/games/records [1,2]");
    web.GetExchangeProp(ann, {});
    expect("GET /activity/api/v1/inner/collect/exchange/game/props?userId=7&gameId=gD");
    web.SetExchangeProp(ann, "Test:1", "2", "300");
    expect(
        "POST /activity/api/v1/inner/collect/exchange/game/props"
        "?userId=7&gameId=gD&gamePropsId=Test:1&propsAmount=2&expiryDate=300 {}");
    web.ConsumeExchangeProp(ann, "Test:1", {});
    expect("POST /activity/api/v1/inner/collect/exchange/game/notify?userId=7&gameId=gD&gamePropsId=Test:1 {}");

    web.SaveUsersHonor(list);
    expect("POST /gameaide/api/v1/inner/user/segment/integral [1,2]");
    web.GetUserSeasonInfo(ann, true, {});
    expect("GET /gameaide/api/v1/inner/user/segment/info?userId=7&gameId=gM&lastSeason=1");
    web.UpdateUserSeasonReward(ann);
    expect("POST /gameaide/api/v1/inner/segment/integral/reward?userId=7&gameId=gM {}");
    // With no game named, the mode's id is used; the calls below that name g9 send that instead.
    web.GetUserProps(ann, {}, {});
    expect("GET /gameaide/api/v1/inner/user/game/props?userId=7&gameId=gM");
    web.ConsumeProps(ann, "g9", "p1", {});
    expect("POST /gameaide/api/v1/inner/user/game/props/times?userId=7&gameId=g9&propsId=p1 {}");
    web.CheckMails(ann, "g9", {});
    expect("GET /gameaide/api/v1/inner/game/mails?userId=7&gameType=g9");
    // The content travels as JSON text inside the JSON body, hence the escaped quotes, and both
    // user ids are sent as texts.
    web.SendMails(ann, bob, MailType::Task, "Hi", Object{{"n", 1}}, "g9");
    expect(R"(POST /gameaide/api/v1/inner/game/mails {"fromUser":"7","toUser":"8","mailType":6,"title":"Hi",)"
           R"("content":"{\"n\":1}","gameType":"g9"})");
    web.UpdateMails("12", WebRequestType::EMAIL_STATUS_RECEIVED, {});
    expect("POST /gameaide/api/v1/inner/game/mails/12/status?status=RECEIVED {}");
    // The mail id becomes part of the path and is escaped. Unescaped, the dots and slash would
    // change the path, and the question mark would begin the query.
    web.UpdateMails("../x?y", WebRequestType::EMAIL_STATUS_READ, {});
    expect("POST /gameaide/api/v1/inner/game/mails/%2E%2E%2Fx%3Fy/status?status=READ {}");
    web.SendMsg(list, "Hi", 3, "user", "g9");
    expect(R"(POST /gameaide/api/v1/inner/msg/send {"content":"Hi","gameType":"g9","msgType":3,"scope":"user",)"
           R"("targets":[1,2]})");
    web.SendThumbUpRecord(ann, bob, 1);
    expect(R"(POST /gameaide/api/v1/inner/insert/thumbs-up-record {"activeUserId":"7","gameId":"gM",)"
           R"("passiveUserId":"8","status":1})");
    web.GetThumbUpRecord(ann, 0, 5);
    expect("GET /gameaide/api/v1/inner/get/thumbs-up-record?userId=7&gameId=gM&pageNo=0&pageSize=5");
    web.DeleteThumbUpRecord("4");
    expect("POST /gameaide/api/v1/inner/delete/thumbs-up-record?id=4 {}");
    web.UpdateRank(ann, "g9", 2.5, "max");
    expect("POST /gameaide/api/v1/inner/rank/integral/upload/g9?userId=7&gameId=g9&type=max&integral=2.5 {}");
    web.GetRecordList("best", 0, 3, {});
    expect("GET /gameaide/api/v1/inner/game/rank?key=best&pageNo=0&pageSize=3");
    web.ReportOneRecord("best", "ann", 50, {});
    // The call names no maximum size; the 10 is added by the client.
    expect(R"(POST /gameaide/api/v1/inner/game/rank {"key":"best","maxSize":10,"member":"ann","scores":50})");

    web.Pay(ann, 5, 1, 20, {});
    expect(
        R"(POST /pay/api/v2/inner/pay/users/purchase/game/props {"userId":"7","propsId":5,"currency":0,)"
        R"("quantity":20,"gameId":"gM","engineVersion":10068,"appVersion":"1","packageName":"com.quenmoor.tessivar"})");
    web.HasRecharge(ann, {});
    expect("GET /pay/api/v1/pay/inner/has/user/recharge?userId=7");
    web.GetSumRechargeLumet(ann, {});
    expect("GET /pay/api/v1/inner/user/game/recharge/sum/gDiamond?userId=7&gameId=gD");
    web.CheckHaveLumetOrder(ann, {});
    expect("GET /pay/pay/api/v1/inner/user/consume?userId=7");

    // The platform must know every path, and every reply meets an empty callback.
    game.settle();
}

TEST_F(WebClient, PutAndDeleteCarryTheirBodies) {
    // Two replies, one for each of the two calls.
    game.platform.fail("/own", replyWith("1"), 2);
    // The body is passed on as it is, without being turned into JSON. The delete below names none
    // and carries an empty object.
    web.asyncPut("http://mode.test/own", {{"a", "1"}}, "plain text");
    web.asyncDelete("http://mode.test/own", {});
    game.settle();

    EXPECT_EQ(game.platform.requests("/own").at(0).text(), "PUT /own?a=1 plain text");
    EXPECT_EQ(game.platform.requests("/own").at(1).text(), "DELETE /own {}");
}

// Each case gives the reply, then the data, code and message handed on, then the start of the log
// line. A text that does not begin exactly with {"code": counts as a failed request, even if a
// space is the sole difference. A code that is not a number is read as 0. A refusal is logged when
// it brings no data: code 2 with false stays silent, code 2 with null does not. An empty reply is
// not logged either.
TEST_F(WebClient, ReadsWhateverTextComesBack) {
    const std::string failed = "[Error] [Error] http request failed: ";
    const std::string refused = "[Error] [Http Response Error][url]=http://mode.test/own ";
    const struct {
        std::string reply, handedOn, logged;
    } cases[] = {
        {R"({"code":1,"data":[7],"message":"fine"})", "[7] 1 fine", ""},
        {R"({"code":1})", "null 1 ", ""},
        {R"({"code":2,"data":false})", "false 2 ", ""},
        {R"({"code":2,"data":null,"message":"no"})", "null 2 no", refused + "[code]=2 [message]=no"},
        {R"({"code":"1"})", "null 0 ", refused + "[code]=0 [message]="},
        {R"({"code":1,"data":{"a")", "null 0 ", refused + "[result]="},
        {"", "null 0 ", ""},
        {"OK", "null 0 ", failed + "OK"},
        {R"( {"code":1})", "null 0 ", failed + R"( {"code":1})"},
        {R"({"code" :1})", "null 0 ", failed + R"({"code" :1})"},
    };
    for (const auto& [reply, handedOn, logged] : cases) {
        SCOPED_TRACE(reply);
        game.trace.clear();
        game.platform.fail("/own", WebFault::text(reply));
        web.asyncGet("http://mode.test/own", {}, [&](const Value& data, int code, const std::string& message) {
            heard.push_back(fmt::format("{} {} {}", toJson(data), code, message));
        });
        game.settle();

        // Empties the list as it is checked, so that one case's result cannot pass for the next
        // one's.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(handedOn));
        if (logged.empty()) {
            EXPECT_THAT(game.logLines(), IsEmpty());
        } else {
            EXPECT_THAT(game.logLines(), ElementsAre(StartsWith(logged)));
        }
    }
}

TEST_F(WebClient, EachRequestHandsOnItsOwnPartOfTheReply) {
    const auto expect = [&](const WebFault& reply, const std::vector<std::string>& handedOn, const auto& request) {
        // The plan answers each request with the same reply, so calls that try again meet it on
        // every attempt. An empty expectation means that the callback is not called at all.
        game.platform.setFaultPlan([reply](const WebRequest&) { return reply; });
        request();
        game.settle();
        EXPECT_EQ(std::exchange(heard, {}), handedOn) << game.platform.requests().back().text() << *reply.reply;
    };
    const WebFault failure = WebFault::code(2);

    const auto read = [&] { web.GetUserGameData(user, "1", false, hear); };
    // Code 11 is handed on as a document with the mark __first, so a user without stored data can
    // be told from a failed read, which gives null.
    expect(WebFault::code(11), {R"({"__first":true})"}, read);
    expect(replyWith("[]"), {"[]"}, read);
    // A document must be an object or a list: a bare text becomes null, and so does data that
    // comes with a failure code.
    expect(replyWith(R"("text")"), {"null"}, read);
    expect(WebFault::code(1), {"null"}, read);
    expect(WebFault::text(R"({"code":2,"data":{"a":1}})"), {"null"}, read);

    expect(replyWith(R"({"status":1})"), {"1"}, [&] { web.HasRecharge(user, hear); });
    // Failure has a fallback of the kind that the caller expects: 0 for the status here, an empty
    // list for props and mails below.
    expect(failure, {"0"}, [&] { web.HasRecharge(user, hear); });
    expect(failure, {"[]"}, [&] { web.GetUserProps(user, {}, hear); });
    expect(failure, {"[]"}, [&] { web.CheckMails(user, "g9", hear); });
    // An entry without an id and one that is no object are dropped, and of the remaining mail just
    // the known members are passed on.
    expect(replyWith(R"([{"id":4,"title":"Hi","secret":1},{"title":"No id"},5])"), {R"([{"id":4,"title":"Hi"}])"},
           [&] { web.CheckMails(user, "g9", hear); });
    // The reply is keyed by user id, and the callback gets the value under the requested one. The
    // key matches only if the id kept its last digit.
    expect(replyWith(R"({"9007199254740993":{"vip":2}})"), {R"({"vip":2})"},
           [&] { web.GetUserSimpleInfo(user, hear); });
    expect(replyWith(R"({"pageInfo":[1]})"), {"[1]"}, [&] { web.GetAllAppRank("all", 0, 1, false, hear); });
    // This callback takes the code first, so the lambda turns the arguments round.
    expect(failure, {"null 2"},
           [&] { web.CheckHaveLumetOrder(user, [&](int code, const Value& data) { hearCode(data, code); }); });

    // In these five cases the callback stays silent, so a caller must not wait for it before going
    // on.
    expect(replyWith("{}"), {}, [&] { web.GetUserSimpleInfo(user, hear); });
    expect(replyWith("{}"), {}, [&] { web.GetAllAppRank("all", 0, 1, false, hear); });
    expect(failure, {}, [&] { web.GetUserAppRank(user, "all", false, hear); });
    expect(failure, {}, [&] { web.GetExchangeProp(user, hear); });
    expect(failure, {}, [&] { web.ConsumeExchangeProp(user, "Test:1", hear); });
}

TEST_F(WebClient, AGrantedExchangePropIsConfirmedOnce) {
    web.SetExchangeProp(user, "Test:1", "2", "0");
    web.GetExchangeProp(user, hear);
    // Consuming twice brings a single true: the first confirmation removes the prop, the second
    // fails, and a failure is not reported to the callback.
    for (int attempt = 0; attempt < 2; ++attempt) web.ConsumeExchangeProp(user, "Test:1", hear);
    web.GetExchangeProp(user, hear);
    game.settle();

    // The amount was sent as the text 2 and comes back as a number.
    EXPECT_THAT(heard, ElementsAre(R"([{"gamePropsId":"Test:1","propsAmount":2,"expire":0}])", "true", "[]"));
}

TEST_F(WebClient, SomeRequestsAreTriedFourTimesAtOnce) {
    // The identity file may already have been requested before this test, so just the difference
    // is counted.
    const std::size_t identityRequests = sent("/config/files");
    game.platform.fail("/simple-info", WebFault::text(""), WebPlatform::always);
    game.platform.fail("/disp-cluster", WebFault::code(1), WebPlatform::always);
    // The reason to try again differs: an empty text, a success without data, and a failure code
    // in spite of data.
    game.platform.fail("/config/files", WebFault::text(R"({"code":2,"data":5})"), WebPlatform::always);
    web.GetUserSimpleInfo(user, hear);
    web.GetDispatchUrl(1, hearCode);
    web.GetPlayerIdentityCache(hear);
    game.settle();

    EXPECT_EQ(sent("/simple-info"), 4u);
    EXPECT_EQ(sent("/disp-cluster"), 4u);
    EXPECT_EQ(sent("/config/files") - identityRequests, 4u);
    // After the fourth attempt the last reply is handed on as it is, even the 5 from a failed one.
    // The simple info callback hears nothing. The order among the three requests is left open.
    EXPECT_THAT(heard, UnorderedElementsAre("null 1", "5"));
}

TEST_F(WebClient, ThePartyRequestIsTriedFourTimesThreeSecondsApart) {
    game.run(2s);
    game.platform.fail("/v1/dispatch-party", WebFault::code(5), WebPlatform::always);
    web.GetDispatchParty("http://party.test", Object{}, hearCode);
    // Attempts leave at 0, 3, 6 and 9 seconds, so after 8.8 seconds there are three, and the
    // callback is still waiting for the outcome of the last.
    game.run(8800ms);
    EXPECT_EQ(sent("/v1/dispatch-party"), 3u);
    EXPECT_THAT(heard, IsEmpty());

    // Long enough for a fifth and sixth attempt, had the client not stopped at four.
    game.run(10s);
    EXPECT_THAT(game.platform.requests("/v1/dispatch-party"),
                AllOf(SizeIs(4), Each(testing::Field(&WebRequest::address, "http://party.test"))));
    EXPECT_THAT(heard, ElementsAre("null 5"));
}

TEST_F(WebClient, TwentyDocumentReadsAreInFlightAndTheRestWaitTheirTurn) {
    game.platform.fail("subKey=", WebFault::held(), WebPlatform::always);
    // This callback asks for another read while read 21 is still waiting, so the new one must line
    // up behind it.
    web.GetUserGameData(user, "repeats", false, [&](const Value&) { web.GetUserGameData(user, "again", true, {}); });
    // An exception from a callback must still free its place, or each one would lower the limit
    // for good.
    web.GetUserGameData(user, "throws", false, [](const Value&) { throw std::runtime_error("consumer"); });
    for (int read = 3; read <= 21; ++read) web.GetUserGameData(user, std::to_string(read), false, {});
    game.settle();
    EXPECT_EQ(sent("subKey="), 20u);

    const auto newestAfterOneReply = [&] {
        game.platform.release();
        game.settle();
        return game.platform.requests().back();
    };
    // The first reply frees one place, which goes to the read that has waited longest.
    EXPECT_EQ(newestAfterOneReply().param("subKey"), "21");
    const WebRequest repeated = newestAfterOneReply();
    EXPECT_EQ(repeated.param("subKey"), "again");
    // The flag true sends this read to the retry address instead of the usual one.
    EXPECT_EQ(repeated.address, WebPlatform::gameDataRetryAddress);
    EXPECT_THAT(game.takeFailures(), ElementsAre("consumer"));

    // Two replies came and two reads followed, so twenty are in flight again and a further read
    // has to wait.
    web.GetUserGameData(user, "waits", false, {});
    // A reread does not queue: it leaves at once, even while the limit is reached.
    web.RereadUserGameData(user, "passes", false, {});
    EXPECT_EQ(sent("subKey=waits"), 0u);
    EXPECT_EQ(sent("subKey=passes"), 1u);
}

TEST_F(WebClient, UserDetailsReachOnlyAPlayerWhoIsStillThere) {
    auto [ann, bob] = game.join<2>();
    const PlayerPtr leaver = game.room().playerManager().getPlayerByUserId(bob.userId());
    game.platform.fail("userId=1001", replyWith(R"({"userId":1001,"nickName":"Annie"})"));
    game.platform.fail("userId=1002", replyWith(R"({"userId":1002,"nickName":"Bobby"})"));
    web.GetUserAttr(ann.userId(), hear);
    web.GetUserAttr(bob.userId(), hear);
    // Bob must leave after his request and before its reply. The reply itself is good, yet his
    // callback hears null and the old player object keeps its name.
    bob.leave();

    EXPECT_THAT(heard, ElementsAre(HasSubstr("Annie"), "null"));
    EXPECT_EQ(game.room().playerManager().getPlayerByUserId(ann.userId())->name, "Annie");
    EXPECT_EQ(leaver->name, "bob");
}

TEST_F(WebClient, OnlyAWindowsHostDoesWithoutUserDetails) {
    // Both platforms get the same empty reply. Linux hands on null as a failure, while Windows
    // hands on an empty object, so that play can go on without details.
    game.platform.fail("/user/details", WebFault::text(""), 2);
    for (const auto platform : {Platform::Type::Linux, Platform::Type::Window}) {
        game.host.engineInfo.platform = platform;
        web.GetUserAttr(user, hear);
        game.settle();
    }
    EXPECT_THAT(heard, ElementsAre("null", "{}"));
}

TEST_F(WebClient, ServersThatStartARoundInOneSecondHaveDifferentRoundIds) {
    // The clock does not move in this test, so ids drawn from the time alone would be equal. The
    // other server differs by its seed.
    Playtest other{noRules, {.seed = 2}};
    const std::string first = web.getRoundId();
    // Starts a new id on the same server within the same second, which must differ from the first
    // as well.
    web.initGameId();

    EXPECT_THAT(first, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(web.getRoundId(), first);
    EXPECT_THAT(other.room().webService().getRoundId(), AllOf(Ne(first), Ne(web.getRoundId())));
}

} // namespace
} // namespace gamelayer::server
