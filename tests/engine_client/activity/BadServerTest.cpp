/*
 * Floods the client with malformed messages and screen parameters at every stage of a game, and
 * ends games while their screens are busy. One table holds a valid message per key; from it come
 * cut, retyped, oversized and wrongly nested variants, each sent on its own. Most of the checking
 * is that the client survives, so failures reported along the way are taken and dropped. What is
 * asserted is the outcome: a later game works, looks the same as the first, and inherits nothing.
 */
#include <regex>
#include <sstream>

#include "engine_client/Game.h"
#include "engine_client/activity/ActivityTest.h"
#include "engine_client/event/CommonDataEvents.h"

namespace gamelayer::client {
namespace {

using namespace testing;

/// A message that the server really sends under each key that the client listens to.
const std::map<std::string, std::string, std::less<>> validMessages{
    {"AddCommonActivity", R"({"id": 2, "lastTime": -1, "lotteryTimes": 4})"},
    {"BlindBoxInit",
     R"({"enable": true, "lastTime": -1, "dayLastTime": 3600, "blindBoxList": [{"boxId": 1, "openTimes": 0, "dayOpenTimes": 0}]})"},
    {"BlindBoxOpenResult",
     R"({"boxId": 1, "openTimes": 1, "dayOpenTimes": 1, "results": [{"rewardId": 103, "isGrandPrize": false}]})"},
    {"CommonActivityOpenChestResult", R"({"activityId": 1, "chestId": 4})"},
    {"CommonActivityRefreshChest", R"({"activityId": 2, "lotteryTimes": 0, "getChest": "1,2"})"},
    {"FollowerInfo", "Bob"},
    {"IntoFollowMode", "2"},
    {"JoinGameStatus", "1"},
    {"LuckyLotteryDiscountCd", "30"},
    {"LuckyLotteryResult",
     R"({"type": 1, "results": [{"rewardId": 103, "isGrandPrize": true}], "luckyValue": 2, "discountCd": 5, "lotteryTimes": 1})"},
    {"MustLotteryDelete", R"({"activityId": 1, "deleteSeq": "2,3"})"},
    {"MustLotteryResult", R"({"activityId": 1, "groupSeq": 1, "rewardId": 101, "lotteryTimes": 1})"},
    {"RemoveCommonActivity", R"({"activityId": 2})"},
    {"ServerInfo", "isChina=true"},
    {"ShowSumRecharge", "Id=1&Remind=true"},
    {"SumRechargeLumet", "24"},
    {"SumRechargeResult", "Id=1"},
    {"SyncCommonActivity",
     R"([{"id": 1, "lastTime": 90, "deleteSeq": "2", "getSeq": "1"}, {"id": 2, "lastTime": -1}])"},
    {"SyncPlayerName", R"({"userId": 2, "name": "red Bob"})"},
    {"SyncRecords", "records=a:30'b:20'c:10&key=best&requestId=1"},
    {"TipNeedBackPack", ""},
    {"WatcherInfo", "Bob"},
};

/// The valid message, and what a faulty or hostile server might send instead.
std::vector<std::string> variantsOf(const std::string& valid) {
    // Sent whatever the key is: empty and wrongly typed JSON, numbers just outside the 64-bit
    // ranges, broken key=value lists and format signs. The long runs test depth and size; 200,000
    // open brackets would exhaust the stack of a parser that recurses without a limit.
    std::vector<std::string> variants{valid,
                                      "",
                                      "null",
                                      "{}",
                                      "[]",
                                      "[null]",
                                      R"("text")",
                                      "true",
                                      "0",
                                      "-1",
                                      "NaN",
                                      "1e999",
                                      "-9223372036854775809",
                                      "18446744073709551616",
                                      "=",
                                      "&=&",
                                      "Id",
                                      "Id=",
                                      "Id=-1&Remind=NaN",
                                      "%s%d%n{}",
                                      std::string(200'000, '['),
                                      std::string(300'000, 'x'),
                                      "{\"id\": " + std::string(400, '9') + "}"};
    // Takes at most five proper prefixes, spread over the message. With 30 characters the step is
    // 1 + 6 = 7, so the cuts are at 1, 8, 15, 22 and 29. An empty message gives none.
    for (std::size_t cut = 1; cut < valid.size(); cut += 1 + valid.size() / 5) variants.push_back(valid.substr(0, cut));

    // Each number, and each text, in place of the fields' values.
    static const std::regex number{R"(-?\d+(\.\d+)?)"}, text{R"("[^"]*")"};
    // The values lie around the limits of 32-bit and 64-bit integers and beyond what a double
    // holds exactly, besides the wrong types. The pattern also finds digits inside texts, so "2,3"
    // can turn into broken JSON as well as into a bad list.
    for (const char* other :
         {"\"x\"", "-1", "0", "1e300", "99999999999999999999", "\"NaN\"", "null", "{}", "[]", "[1,[2]]", "-2147483649",
          "2147483648", "9223372036854775807", "-9223372036854775808", "4503599627370497"}) {
        // Once with all numbers replaced and once with only the first, so that a bad id is also
        // met beside otherwise good fields.
        variants.push_back(std::regex_replace(valid, number, other));
        variants.push_back(std::regex_replace(valid, number, other, std::regex_constants::format_first_only));
    }
    // The pattern matches field names as well as values: with 1, {"activityId": 2} becomes {1: 2},
    // which is not JSON at all.
    for (const char* other : {"1", "null", "{}", "[]", "\"\"", "\"-1\"", "\"a,b,,9999999999\""}) {
        variants.push_back(std::regex_replace(valid, text, other));
    }
    // Lists in place of objects and the other way round, and a list of many.
    variants.push_back("[" + valid + "]");
    if (valid.starts_with('[')) variants.push_back("{\"x\": " + valid + "}");
    std::string many = "[";
    // Each copy ends in a comma, and the closing {} after the loop completes the list with one
    // element that has no fields.
    for (int copy = 0; copy < 2000; ++copy) many += valid.empty() ? "1," : valid + ",";
    variants.push_back(many + "{}]");
    return variants;
}

// Two floods that a test can repeat at any stage: one of messages under every key, one of screens
// shown with unfit parameters. Both finish by letting time pass, so that delayed work started by
// the bad input runs inside the flood and not in the next step.
class BadServer : public ActivityTest {
protected:
    /// Sends every key, known or registered now, all its variants, with a frame after each message.
    void sendEverything() {
        // The keys are copied before anything is sent, so a handler that changes the registrations
        // cannot disturb the loop. The set also merges keys that are both known and registered.
        std::set<std::string, std::less<>> keys;
        for (const auto& [key, message] : validMessages) keys.insert(key);
        // The registered keys can be asked for only while there is a game. Without one just the
        // known keys are sent, which covers messages that come too early or too late.
        if (rig.isInGame()) {
            for (const auto& [key, form] : rig.game().commonDataEvents().keys()) keys.insert(key);
        }
        for (const std::string& key : keys) {
            const auto known = validMessages.find(key);
            // A registered key without an entry in the table still gets the general variants,
            // built from an empty message.
            const std::string valid = known != validMessages.end() ? known->second : "";
            for (const std::string& message : variantsOf(valid)) {
                rig.receive(key, message);
                // Asked again after each message. The frame lets the client act on that message
                // before the next one replaces its effect.
                if (rig.isInGame()) rig.frame(20ms);
            }
            // Ends each known key on its valid message, so that the next key does not start from
            // whatever the last variant left behind.
            rig.receive(key, valid);
        }
        rig.run(3s);
        // Failures are expected here and dropped. The flood is about the client going on, not
        // about it staying silent.
        rig.takeFailures();
    }

    /// The host may show any screen by name, with any text.
    void showEveryScreenWithBadParameters() {
        // Exactly two spaces of indent and the type Layout pick out the screens at the top of the
        // tree; a line indented further does not match.
        static const std::regex screenLine{R"(  (\S+) \(Layout\))"};
        // Some screens are loaded only once shown.
        std::vector<std::string> names{"SumRechargeLayout", "SumRechargeMain", "FriendsFollow", "ProbabilityDialog",
                                       "GMControlPanel"};
        std::istringstream tree{windows.dump()};
        std::smatch found;
        for (std::string line; std::getline(tree, line);) {
            if (std::regex_match(line, found, screenLine)) names.push_back(found[1]);
        }
        // Guards the search itself: if the form of the dump changed, only the five fixed names
        // would be left and the test would pass while trying almost nothing.
        ASSERT_THAT(names, Contains("CommonActivityLayout"));
        for (const std::string& name : names) {
            for (const std::string& params : std::vector<std::string>{"", "x", "-1", "0", "99999999999999999999", "{}",
                                                                      "%s%n", std::string(100'000, '9')}) {
                rig.raise<host::client::ShowPluginLayoutEvent>(name, params);
                rig.runFrames();
            }
        }
        rig.run(3s);
        rig.takeFailures();
    }
};

// The stages are: game made but no map, ready, every screen open, every screen hidden, and game
// destroyed. The order matters, since each flood meets objects that the one before could not.
TEST_F(BadServer, NoMessageAtAnyStageOfTheGameCrashesTheClient) {
    rig.initGame(gameType);
    sendEverything();
    rig.loadMap(folders());
    rig.ready();
    sendEverything();

    // With every screen that listens made, and open.
    announce(sureWin);
    announce(lucky);
    openWindow();
    // Selecting both tabs in turn brings up both panels before the flood.
    screen.tap("CommonActivityTab-Click", 0);
    rig.runFrames();
    screen.tap("CommonActivityTab-Click", 1);
    rig.runFrames();
    // The flood before may have left these two features in any state, so valid messages bring them
    // up again.
    rig.receive("BlindBoxInit", validMessages.at("BlindBoxInit"));
    rig.receive("ShowSumRecharge", "Id=1");
    screen.tap("SumRechargeMain-Icon");
    rig.runFrames();
    sendEverything();
    showEveryScreenWithBadParameters();

    // With true it hides the screens that the plain call leaves open, so the next flood meets
    // screens that exist but are not shown.
    rig.game().guiManager().hideAllLayout(true);
    rig.runFrames();
    sendEverything();

    rig.destroyGame();
    sendEverything();

    // The next game still works.
    startGame();
    rig.receive("ServerInfo", "isChina=true");
    EXPECT_TRUE(rig.game().facade().isChina());
}

} // namespace
} // namespace gamelayer::client

namespace gamelayer::client {
namespace {

TEST_F(BadServer, AGameEndedInTheMiddleOfEveryScreenLeavesNothingForTheNext) {
    // After an arbitrary state a button may be absent, and a plain tap on a widget that is not
    // shown throws.
    const auto tapIfShown = [&](std::string_view name) {
        if (screen.shows(name)) screen.tap(name);
    };
    // Taken before any game exists. Each destroyed game must bring the window tree back to exactly
    // this text.
    const std::string bareScreen = windows.dump();
    std::optional<std::string> firstLook;
    for (int round = 0; round < 3; ++round) {
        startGame();
        rig.receive("SyncCommonActivity", validMessages.at("SyncCommonActivity"));
        rig.receive("BlindBoxInit", validMessages.at("BlindBoxInit"));
        rig.receive("ShowSumRecharge", "Id=1");
        openWindow();
        rig.runFrames();
        // Window ids count on from game to game.
        const std::string looks = std::regex_replace(windows.dump(), std::regex{R"(-\d+ \()"}, " (");
        // The first game sets the measure and the later ones are compared with it, so anything
        // carried over shows up as a difference.
        if (!firstLook) firstLook = looks;
        ASSERT_EQ(looks, *firstLook) << "game " << round;

        // Draws and openings are under way as the game ends.
        screen.tap("CommonActivityTab-Click", 0);
        tapIfShown("MustLotteryPanel-Lottery");
        rig.receive("MustLotteryResult", validMessages.at("MustLotteryResult"));
        // Short on purpose: the draw just answered should still be running when the window is
        // hidden and opened again.
        rig.run(100ms);
        rig.game().guiManager().hideAllLayout();
        openWindow();
        screen.tap("CommonActivityTab-Click", 1);
        tapIfShown("LuckyTurntablePanel-Left-Btn");
        rig.receive("LuckyLotteryResult", validMessages.at("LuckyLotteryResult"));
        // And the client still looks for a player that has not come yet.
        rig.receive("SyncPlayerName", R"({"userId": 3, "name": "stale"})");
        rig.receive("IntoFollowMode", "3");
        rig.run(100ms);
        rig.destroyGame();
        // Late messages for a game that is gone must neither fail nor make windows; the two
        // seconds after them give leftover timers the chance to show themselves.
        for (const auto& [key, message] : validMessages) rig.receive(key, message);
        rig.run(2s);
        ASSERT_EQ(windows.dump(), bareScreen) << "game " << round;
        rig.takeFailures();
    }
    startGame();
    // User 3 is the one the ended games were waiting for, under the name "stale". Here the player
    // must keep the name "Cy" and no follow screen may open, so neither the name nor the search
    // has survived.
    rig.host().game().spawnPlayer({UserId{3}, "Cy"});
    rig.run(2s);
    EXPECT_EQ(rig.host().game().listedUsers.at(UserId{3}).userName, "Cy");
    EXPECT_FALSE(screen.shows("FriendsFollow"));
}

} // namespace
} // namespace gamelayer::client
