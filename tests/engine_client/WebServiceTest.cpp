/*
 * Tests the client's web requests from the call to the callback: how replies become data and a
 * code, how requests look on the platform, and what happens to a reply whose game or client has
 * gone. The platform is told in advance what to answer, a request is made, and settling the
 * scheduler delivers the reply. The service belongs to the client, so it also works before a game
 * starts, but its callbacks end with the game.
 */
#include "engine_base/util/NumberUtil.h"
#include "engine_client/web/WebService.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;
using standin::WebFault;

class ClientWebService : public ClientTest {
protected:
    WebService& web = rig.client().webService();
};

TEST_F(ClientWebService, EveryReplyReachesTheCallbackAsDataAndCode) {
    struct Case {
        std::string reply, result, logged;
    };
    const std::string failed = "[Error] [Http Response Error] [url]=http://client.platform/path ";
    // Code 0 with null stands for a reply that could not be used. A space after "code" is enough
    // for that, although the JSON is valid, while the cut-off reply gets past this check and fails
    // in parsing, with a different log line. Code 5 is logged when data is missing, but not when
    // data came with it.
    const Case cases[] = {
        {R"({"code": 1, "data": "▢FFred"})", R"("FFred" 1)", ""},
        {R"({"code": 1})", "null 1", ""},
        {R"({"code": 5, "data": {"a": 1}})", R"({"a":1} 5)", ""},
        {R"({"code": 5, "message": "no"})", "null 5", failed + "[code]=5 [message]=no"},
        {"", "null 0", ""},
        {"Bad Gateway", "null 0", "[Error] [Error] http request failed: Bad Gateway"},
        {R"({"code" : 1, "data": 2})", "null 0", "[Error] [Error] http request failed: {"},
        {R"({"code": 1, "data)", "null 0", failed + "[result]="},
    };
    startGame();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply);
        trace.clear();
        std::string result;
        platform.fail("/path", WebFault::text(each.reply));
        web.asyncGet("/path", {}, [&](const Value& data, int code) { result = toJson(data) + ' ' + toText(code); });
        scheduler.settle();

        EXPECT_EQ(result, each.result);
        if (each.logged.empty()) {
            EXPECT_THAT(rig.logLines(), IsEmpty());
        } else {
            // Compares only the beginning, because the line goes on with the rest of the reply.
            EXPECT_THAT(rig.logLines(), ElementsAre(StartsWith(each.logged)));
        }
    }
}

TEST_F(ClientWebService, RequestsOfEveryKindAreSentAndDroppedWithTheirGame) {
    int replies = 0;
    const auto count = [&](const Value&, int) { ++replies; };
    // Holds back all replies until recover(), so that they arrive when the game that asked has
    // been replaced by another.
    platform.fail("", {.reply = R"({"code": 1})", .isHeld = true}, standin::WebPlatform::always);
    web.asyncGet("/early", {}, count);
    startGame();
    web.asyncGet("/a", {{"page", "2"}}, count);
    web.asyncPost("/b", {}, Object{{"n", 1}}, count);
    web.asyncPut("/c", {}, "plain", count);
    web.asyncDelete("/d", {}, {}, count);
    scheduler.settle();
    rig.destroyGame();
    startGame();
    platform.recover();
    scheduler.settle();

    std::vector<std::string> requests;
    for (const auto& request : platform.requests()) requests.push_back(request.text());
    EXPECT_THAT(requests,
                ElementsAre("GET /early", "GET /a?page=2", R"(POST /b {"n":1})", "PUT /c plain", "DELETE /d {}"));
    // This request was made before any game, so it went to the address in the default settings.
    EXPECT_EQ(platform.requests("/early")[0].address, ClientSettings{}.developmentBaseUrl);
    EXPECT_EQ(replies, 0);
}

TEST_F(ClientWebService, NeitherAFailingCallbackNorAVanishedClientTroublesTheHost) {
    platform.fail("", WebFault::code(1), 2);
    startGame();
    web.asyncGet("/a", {}, [](const Value&, int) { throw DataError("unexpected"); });
    {
        // A second client on the same scheduler and platform. It is destroyed at the end of the
        // block with its request unanswered, so the reply finds no client and the callback must
        // not run.
        playtest::ClientRig other{scheduler, trace, platform};
        other.client().webService().asyncGet("/b", {}, [](const Value&, int) { FAIL(); });
    }
    scheduler.settle();

    // The exception is caught and reported under "web reply" instead of reaching the scheduler.
    EXPECT_THAT(rig.takeFailures(), ElementsAre("web reply: unexpected"));
}

} // namespace
} // namespace gamelayer::client
