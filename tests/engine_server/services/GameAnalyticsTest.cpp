/*
 * Checks which analytics events leave the server for a player, what they carry and when they go.
 * Tests let players join with some client information, report through the tracker or through host
 * events, let simulated time pass and then read back what was sent. Queued events become visible
 * only once their batch has left, so most tests end the session or run the clock before they look.
 * Design records take a second path: they are written to a log file at once, which the last two
 * tests read from a temporary folder.
 */
#include "engine_base/util/StringUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/analytics/GameAnalytics.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/services/ServiceTest.h"
#include "host/server/AnalyticsApi.h"
#include "support/TempFolder.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

struct Analytics : Test {
    // Must be declared before the game, whose settings take their paths from it.
    TempFolder folder;
    Playtest game{noRules,
                  {.settings = {.mainPackageName = "main.app",
                                .designLogDirectory = folder.path("log/events"),
                                .workingFolder = folder.path()}}};
    GameAnalytics& tracking = game.room().gameAnalytics();

    void hostInit(bool enable, UnixTime collectorTime) {
        game.raise<host::GameAnalyticsInitEvent>(enable, collectorTime, "One", "Two");
    }
    std::vector<std::string> sent(const Actor& actor, std::string_view field) const {
        return column(analyticsEvents(game, actor), field);
    }
};

TEST_F(Analytics, AClientWithoutUsableInformationGetsTheDefaults) {
    // The server's clock is 100 s ahead of the collector's time given below; the expected
    // client_ts of 1600000000 shows that events follow the collector.
    game.scheduler.setWallClock(1600000100);
    hostInit(true, 1600000000);
    for (const char* clientInfo : {"", "[1]", "{broken"}) {
        const Actor actor = joinWithClientInfo(game, clientInfo);
        actor.leave();

        Object start = analyticsEvents(game, actor).at(0).as_object();
        EXPECT_EQ(asText(start["user_id"]), actor.userId().text());
        // The user id differs in each round and is checked above; the session id is left out of
        // the comparison as well.
        start.erase("user_id");
        start.erase("session_id");
        EXPECT_THAT(start, IsJson(R"({"category":"user","client_ts":1600000000,"device":"unknown","session_num":1,
            "os_version":"android 4.4.4","manufacturer":"lenovo","platform":"android","version_code":"1","v":2,
            "package_name":"main.app","sdk_version":"rest api v2","custom_01":"One","custom_02":"Two"})"));
    }
    // The empty text of the first player, 1001, is not logged; the two unusable ones are.
    EXPECT_THAT(game.logLines("[ClientInfo]"), ElementsAre("[ClientInfo][1002]:[1]", "[ClientInfo][1003]:{broken"));
}

TEST_F(Analytics, EventsCarryTheClientsInformationButKeepTheirOwnFields) {
    // Apart from device, these members bear names that the events use themselves, so each 9 or x
    // would show up below if the client could overwrite them.
    const Actor ann = joinWithClientInfo(
        game, R"({"device":"pad","category":"x","event_id":"x","amount":0,"value":9,"length":9,"client_ts":9,"v":9})");
    // Empty names fall back to "test" and "1", and the currency 7 to NoDefine, as the event id
    // below shows.
    tracking.resourceSink(ann.userId(), {}, {}, 7, 5);
    tracking.resourceSource(ann.userId(), "Quest", "12", 2, 30);
    // Without a name the design event is dropped, which is why a single design appears below, the
    // one raised by the host.
    tracking.design(ann.userId(), 4, {});
    game.raise<host::GameAnalyticsDesignEvent>(ann.userId(), 3.0, std::vector<std::string>{"LuckLottery", "g1001_3"});
    game.run(42s);
    ann.leave();

    EXPECT_THAT(sent(ann, "category"), ElementsAre("user", "resource", "resource", "design", "session_end"));
    EXPECT_THAT(sent(ann, "event_id"),
                ElementsAre(_, "Sink:NoDefine:test:1", "Source:Gold:Quest:12", "LuckLottery:g1001_3", _));
    EXPECT_THAT(sent(ann, "amount"), ElementsAre(_, "5", "30", _, _));
    EXPECT_EQ(sent(ann, "value").at(3), "3");
    // The session lasted the 42 s run above; the client's own length of 9 is not used.
    EXPECT_EQ(sent(ann, "length").at(4), "42");
    EXPECT_THAT(sent(ann, "device"), Each("pad"));
    EXPECT_THAT(sent(ann, "v"), Each("2"));
    EXPECT_THAT(sent(ann, "client_ts"), Each(Ne("9")));
}

TEST_F(Analytics, ABatchLeavesAtTwentyEventsOrAfterTwoMinutes) {
    const Actor ann = game.join();
    // Queues that many events, waits, and returns how many events have been sent so far, the
    // opening user event included.
    const auto sentAfter = [&](int events, Rig::Duration wait) {
        for (int event = 0; event < events; ++event) tracking.design(ann.userId(), 0, {"Step"});
        game.run(wait);
        return sent(ann, "category").size();
    };
    // 18 steps and the user event make 19, one short of a full batch.
    EXPECT_EQ(sentAfter(18, 10s), 0u);
    EXPECT_EQ(sentAfter(1, 1s), 20u);
    // The next event waits alone: it is still held after 119 s and leaves when 120 s are complete.
    EXPECT_EQ(sentAfter(1, 119s), 20u);
    EXPECT_EQ(sentAfter(0, 1s), 21u);
    // An empty queue sends nothing, so it stays at two calls however long the game runs.
    game.run(5min);
    ASSERT_THAT(game.calls("asyncEvents"), SizeIs(2));
    EXPECT_EQ(game.calls("asyncEvents")[1][2].integer(), 3);
}

TEST_F(Analytics, ASessionOutlivesASecondLoginAndEndsOnce) {
    const Actor ann = game.join();
    ann.leave();
    const std::string firstSession = sent(ann, "session_id").at(0);

    ann.reconnect();
    game.run(7s);
    // A second login without a leave must not open a new session; the length below would then be
    // 0.
    ann.reconnect();
    // Closing the server ends the session after 7 s. The leave 2 s later adds no second end, and
    // the length does not become 9.
    game.room().gameServer().closeServer();
    game.run(2s);
    ann.leave();

    EXPECT_THAT(sent(ann, "length"), ElementsAre("-", "7"));
    EXPECT_THAT(sent(ann, "session_id"), Each(AllOf(Ne(firstSession), Eq(sent(ann, "session_id").at(0)))));
    EXPECT_EQ(game.calls("asyncEvents").back()[2].integer(), 0);
}

TEST_F(Analytics, NothingIsKeptOfWatchersAndRefusedLogins) {
    const Actor watcher = game.follow(game.join());
    // Refuses the logins that follow; the watcher has joined before this and is not affected by
    // it.
    game.room().baseListener().registerCallBack<host::PlayerLoginEvent>(
        [](const auto&) { return LoginAnswer{.code = host::GameOverCode::GameStarted}; });
    for (const Actor& actor : {watcher, game.join()}) {
        tracking.design(actor.userId(), 0, {"Step"});
        // Longer than the two minutes after which a waiting batch leaves, so an event that had
        // been queued would be seen.
        game.run(3min);

        EXPECT_TRUE(tracking.cache().getClientInfo(actor.userId()).is_null());
        EXPECT_THAT(sent(actor, "category"), IsEmpty());
    }
}

TEST_F(Analytics, SwitchedOffItKeepsOnlyTheClientsInformation) {
    hostInit(false, game.scheduler.now());
    const Actor ann = game.join();
    tracking.design(ann.userId(), 0, {"Step"});
    EXPECT_EQ(tracking.newDesign(ann.userId(), "Step", {}), std::nullopt);
    EXPECT_EQ(tracking.cache().getAppVersion(ann.userId()), "4000");
    ann.leave();

    EXPECT_THAT(game.calls("asyncEvents"), IsEmpty());
}

TEST_F(Analytics, DesignRecordsAreAppendedToTheServersLogAtOnce) {
    const std::string path = folder.write("log/events/standin.log", "earlier\n");
    game.scheduler.setWallClock(1600000000);
    const Actor ann = joinWithClientInfo(game, R"({"ram_memory":2048,"version_code":"7"})");
    // The record's own sdk takes the place of the default "vask", which the second record shows.
    const auto parent = tracking.newDesign(ann.userId(), "Open", {{"sdk", "own"}, {"box", 3}});
    // An id is made of the user id, the time and a running number shared by the users: 42,
    // 1600000000 and 1.
    EXPECT_EQ(tracking.newDesign(UserId{42}, "Take", {}, parent), "4216000000001");

    const auto lines = StringUtil::splitKeepBlank(readFile(path).value(), "\n");
    // The old line stays, and the blank last part shows that each record ends with a line break.
    ASSERT_THAT(lines, ElementsAre("earlier", _, _, ""));
    EXPECT_THAT(parseJson(lines[1]), IsJson(R"({"box":3,"sdk":"own","event":"Open","id":"100116000000000",
        "game_type":"g1000","user_id":"1001","event_time":1600000000,"os_version":"","app_version":"",
        "ram_memory":2048,"version_code":"7","package_name":"","manufacturer":""})"));
    // User 42 never joined, so the fields taken from client information are absent here, while
    // they are empty for a player whose client left them out.
    EXPECT_THAT(parseJson(lines[2]), IsJson(R"({"sdk":"vask","event":"Take","id":"4216000000001","game_type":"g1000",
        "user_id":"42","event_time":1600000000,"parent_id":"100116000000000"})"));
}

TEST_F(Analytics, AWindowsHostLogsBelowTheWorkingFolderOrSaysThatItCannot) {
    game.host.engineInfo.platform = Platform::Type::Window;
    game.scheduler.setWallClock(1600000000);
    // A plain file with the name of the log folder keeps the folder from being created.
    const std::string obstacle = folder.write("GameAnalytics", "a file in the folder's place");
    hostInit(true, 1600000000);
    // The id is returned even though the record cannot be written.
    EXPECT_EQ(tracking.newDesign(UserId{42}, "Lost", {}), "4216000000000");
    EXPECT_THAT(game.logLines("report file"), ElementsAre("[Error] new report file create fail"));

    std::filesystem::remove(obstacle);
    // With the obstacle gone, another init event is enough to make logging work.
    hostInit(true, 1600000000);
    tracking.newDesign(UserId{42}, "Kept", {});
    EXPECT_THAT(readFile(folder.path("GameAnalytics/1600000000.log")), Optional(HasSubstr("Kept")));
}

} // namespace
} // namespace gamelayer::server
