/*
 * Plays games on a simulated client and inspects the analytics calls that reach the app. A test
 * starts a game, raises the init event through enable, reports events and then moves the simulated
 * clock or ends the game. Queued events arrive as asyncEvents batches, while newDesign goes
 * straight to dataReport. The analytics object belongs to the client, so it is used across several
 * games.
 */
#include "engine_client/analytics/GameAnalytics.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace host::client;
using namespace test;
using namespace testing;

class ClientAnalytics : public ClientTest {
protected:
    /// The collector's clock is 100 seconds behind.
    void enable(playtest::ClientRig& client) {
        client.raise<GameAnalyticsInitEvent>(true, scheduler.now() - 100, "A", "B");
    }
    // Gives one inner list for each asyncEvents call, in call order, so that tests see how events
    // were grouped as well as which were sent.
    std::vector<std::vector<std::string>> sentIds() const {
        std::vector<std::vector<std::string>> batches;
        for (const auto& call : rig.calls("asyncEvents")) {
            batches.push_back(call.json(0).list([](const Field& event) { return event["event_id"].text(); }));
        }
        return batches;
    }
    static std::string sessionOf(playtest::ClientRig& client) {
        // The call to value() throws when there is no session id, so a test cannot go on to
        // compare missing ids.
        return asText(member(client.client().gameAnalytics().cache().getClientInfo(), "session_id")).value();
    }

    GameAnalytics& analytics = rig.client().gameAnalytics();
};

// The event reported before enable is dropped, and so is the one without any parts; neither shows
// up in the batch. Empty names are filled in as test and 1, and type 7 has no name and becomes
// NoDefine.
TEST_F(ClientAnalytics, EventsWaitTenSecondsOrUntilTheyAreTen) {
    startGame();
    analytics.design(1, {"off"});
    enable(rig);
    analytics.resourceSource({}, {}, 1, 5);
    analytics.resourceSink("BuyGun", "103", 7, 5);
    analytics.design(5, {});
    rig.raise<GameAnalyticsDesignEvent>(UserId{999}, 2, std::vector<std::string>{"Enter", "g1001_1"});
    rig.run(9s);
    EXPECT_THAT(sentIds(), IsEmpty());
    rig.run(1s);
    EXPECT_THAT(sentIds(),
                ElementsAre(ElementsAre("Source:Lumet:test:1", "Sink:NoDefine:BuyGun:103", "Enter:g1001_1")));

    // The clock starts anew at 20 s although there is nothing to send.
    rig.run(12s);
    for (int count = 0; count < 9; ++count) analytics.design(0, {"x"});
    rig.run(1s);
    EXPECT_THAT(sentIds(), SizeIs(1));
    // The tenth event completes a batch, which leaves within the next frames although only three
    // seconds have passed since the clock restarted at 20 s.
    analytics.design(0, {"x"});
    rig.runFrames();
    EXPECT_THAT(sentIds(), ElementsAre(_, SizeIs(10)));
}

// Only a JSON object from the device is used; other text and a list lead to the defaults. A
// reported v of 1 is still sent as 2. The time stamp is the simulated 1623844800 less the 100
// seconds of the collector's clock, and the two texts from enable come back as custom_01 and
// custom_02.
TEST_F(ClientAnalytics, AnEventCarriesWhatTheDeviceReportsOrElseDefaults) {
    const std::string defaults = R"("device": "unknown", "user_id": "1001", "os_version": "android 4.4.4",
        "manufacturer": "lenovo", "platform": "android", "session_num": 1, "version_code": "1",
        "package_name": "com.quenmoor.tessivar")";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"device": "phone", "v": 1})", R"("device": "phone")"}, {"not json", defaults}, {"[1]", defaults}};
    for (const auto& [reported, expected] : cases) {
        rig.host().app().clientInfo = reported;
        startGame();
        enable(rig);
        analytics.design(3, {"A"});
        // The clock is not run after the event, so it is the end of the game that sends what still
        // waits in the queue. It also switches analytics off, which is why each round enables it
        // again.
        rig.destroyGame();

        const auto call = rig.calls("asyncEvents").back();
        EXPECT_EQ(call[1].integer(), 3);
        EXPECT_THAT(call.json(0), IsJson(R"([{"category": "design", "event_id": "A", "value": 3, "v": 2,
            "sdk_version": "rest api v2", "custom_01": "A", "custom_02": "B", "client_ts": 1623844700,
            "session_id": ")" + sessionOf(rig) +
                                         "\", " + expected + "}]"));
        EXPECT_FALSE(analytics.isEnable());
    }
}

// Both clients share one scheduler, and the second game of this rig starts without the clock being
// run. Ids built from the time alone would collide, and the set would hold fewer than three.
TEST_F(ClientAnalytics, SessionsThatBeginInOneSecondDiffer) {
    playtest::ClientRig other{scheduler, trace, platform, {.user = {UserId{2}, "other"}}};
    other.startGame("g1002");
    enable(other);
    std::set sessions{sessionOf(other)};
    for (int game = 0; game < 2; ++game) {
        startGame();
        enable(rig);
        sessions.insert(sessionOf(rig));
        rig.destroyGame();
    }

    EXPECT_THAT(sessions, SizeIs(3));
}

TEST_F(ClientAnalytics, ADirectReportGoesToTheAppAndIsCounted) {
    startGame();
    EXPECT_FALSE(analytics.newDesign("off", {}));
    enable(rig);
    // The id is the user id, the time and a running number put together: 1001, 1623844800 and 0.
    // The second report differs only in its last digit.
    EXPECT_EQ(analytics.newDesign("buy", {{"sdk", "own"}}), "100116238448000");
    EXPECT_EQ(analytics.newDesign("use", {{"item", 4}}, "7"), "100116238448001");

    const auto reports = rig.calls("dataReport");
    ASSERT_THAT(reports, SizeIs(2));
    // A field given by the caller wins over the default, which the second report shows as vask.
    EXPECT_EQ(reports[0].json(1)["sdk"].text(), "own");
    EXPECT_EQ(reports[1][0].text(), "use");
    EXPECT_THAT(reports[1].json(1), IsJson(R"({"item": 4, "sdk": "vask", "event": "use", "id": "100116238448001",
        "game_type": "g9001", "user_id": "1001", "event_time": 1623844800, "parent_id": "7"})"));
}

} // namespace
} // namespace gamelayer::client
