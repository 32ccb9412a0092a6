#include <fmt/core.h>

#include "Game/g1025/tests/RaceFixture.h"
#include "host/server/PlatformApi.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::g1025 {
namespace {

using namespace ::testing;
using namespace playtest;
using racetest::Race;

/// Monday 1 February 2021, 12:00.
constexpr UnixTime storedMonday = 1612180800;
constexpr int coinItem = 266;

struct Stored : Race {
    Stored() : Race({.prepare = [](Rig& rig) { rig.scheduler.setWallClock(storedMonday); }}) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1025", actor.userId(), "1"}); }
    Actor joinWith(std::string_view json) {
        const standin::User user = newUser();
        documents().preset({"g1025", user.attr.userId, "1"}, parseJson(json).as_object());
        return join(user);
    }
};

TEST(PlayerData, TheDocumentGivesCoinsAndPrivilegesOncePerPlayerAndTheSaveWritesItBack) {
    Stored game;
    const Actor ann = game.joinWith(fmt::format(
        R"({{"supOccIds": [9], "walletInfo": [{{"coinId": "266", "coinNum": 3}}, {{"coinId": 266, "coinNum": 0}}],
            "privilege": {{"9": {}, "8": {}, "7": {}}}, "upgradeEquips": {{}},
            "videoAdRecord": {{"moneyTimes": 2, "dayKey": "2021031"}}}})",
        storedMonday + 3600, storedMonday + 600, storedMonday - 1));
    game.settle();
    EXPECT_EQ(ann.itemCount(coinItem), 3);
    // The hero bought for good shows no bar entry, the ended privilege is gone.
    EXPECT_THAT(game.commonData(ann, "Privilege"), ElementsAre(R"({"8":600})"));

    // A reconnect makes him ready again over the coins that he has: only the privileges are sent again, to the new
    // connection.
    ann.reconnect();
    game.settle();
    EXPECT_EQ(ann.itemCount(coinItem), 3);
    EXPECT_THAT(game.commonData(ann, "Privilege"), ElementsAre(R"({"8":600})"));

    ann.leave();
    game.settle();
    const Value document = game.stored(ann);
    EXPECT_THAT(document,
                test::IsJson(fmt::format(
                    R"({{"supOccIds": ["9"], "upgradeEquips": [], "walletInfo": [{{"coinId": 266, "coinNum": 3}}],
                                  "privilege": {{"8": {}, "9": {}}},
                                  "videoAdRecord": {{"moneyTimes": 0, "buildingTimes": 0, "tntTimes": 0,
                                                    "ladderTimes": 0, "dayKey": "2021032"}}}})",
                    storedMonday + 600, storedMonday + 3600)));
}

TEST(PlayerData, ANewUserKeepsTheStartValuesAndStillGetsTodaysCounters) {
    Stored game;
    const Actor ann = game.join();
    game.settle();
    EXPECT_THAT(game.commonData(ann, "Privilege"), IsEmpty());
    ann.leave();
    game.settle();
    const Field document{game.stored(ann), "document"};
    EXPECT_THAT(document["supOccIds"].items(), IsEmpty());
    EXPECT_EQ(document["videoAdRecord"]["dayKey"].text(), "2021032");
    EXPECT_EQ(document["videoAdRecord"]["moneyTimes"].integer(), 0);
}

TEST(PlayerData, CoinsBoughtInTheLobbyAreStoredFromTheLatestCount) {
    Stored game;
    const Actor ann = game.joinWith(R"({"walletInfo": [{"coinId": 266, "coinNum": 3}]})");
    game.settle();
    // A save in the lobby takes no latch: the coins bought after it still count.
    ann.body().addItem(coinItem, 2, 0, false, 0);
    ann.leave();
    game.settle();
    EXPECT_THAT(Value(member(game.stored(ann), "walletInfo")), test::IsJson(R"([{"coinId": 266, "coinNum": 5}])"));
}

TEST(PlayerData, APremiumPaymentThatFailedDisposesNothingAndAStrangersOrderIsNotTouched) {
    Stored game;
    const Actor ann = game.join();
    game.settle();
    ann.raise<host::ConsumeDiamondsEvent>(false, std::string_view{"failed"}, std::string_view{"Single=5"},
                                          std::string_view{});
    // Nobody here reserved this one.
    game.raise<host::ConsumeDiamondsEvent>(Rakssid{999}, true, std::string_view{}, std::string_view{"Single=5"},
                                           std::string_view{"order-9"});
    EXPECT_THAT(game.calls("platformOrderDispose"), IsEmpty());
}

} // namespace
} // namespace gamelayer::g1025
