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
constexpr UnixTime advertMonday = 1612180800;
constexpr int appShop = 102503;
constexpr int tnt = 46;
constexpr int ladder = 65;

struct Adverts : Race {
    Adverts() : Race({.prepare = [](Rig& rig) { rig.scheduler.setWallClock(advertMonday); }}) {}

    Actor joinWith(std::string_view json) {
        const standin::User user = newUser();
        platform.service<standin::GameDataService>().preset({"g1025", user.attr.userId, "1"},
                                                            parseJson(json).as_object());
        return join(user);
    }
    void watched(const Actor& actor, int type, std::string_view params, int code = 1) {
        actor.raise<host::WatchAdvertFinishedEvent>(type, params, code);
        settle();
    }
};

TEST(VideoAds, TheShopAdvertsPayOnceAMatchWithinTheDaysCap) {
    Adverts game;
    // Yesterday's counters do not hold today; today's TNT count is at the map's cap of 2.
    const Actor ann = game.joinWith(R"({"videoAdRecord": {"tntTimes": 2, "ladderTimes": 2, "dayKey": "2021031"}})");
    const Actor bob = game.joinWith(R"({"videoAdRecord": {"tntTimes": 2, "dayKey": "2021032"}})");
    game.settle();

    game.watched(ann, appShop, "ItemId=46", 0);
    game.watched(ann, appShop, "ItemId=abc");
    game.watched(ann, appShop, "");
    EXPECT_EQ(ann.itemCount(tnt), 0);

    game.watched(ann, appShop, "ItemId=46");
    game.watched(ann, appShop, "ItemId=46");
    game.watched(ann, appShop, "ItemId=65");
    EXPECT_EQ(ann.itemCount(tnt), 1);
    EXPECT_EQ(ann.itemCount(ladder), 5);
    EXPECT_THAT(game.callTexts({"notifyGetItem"}),
                ElementsAre(fmt::format("notifyGetItem({}, 46, 0, 1)", ann.rakssid().value()),
                            fmt::format("notifyGetItem({}, 65, 0, 5)", ann.rakssid().value())));
    EXPECT_THAT(game.commonData(ann, "VideoAd"),
                ElementsAre("itemId=46&adType=102503&isShow=false", "itemId=65&adType=102503&isShow=false"));

    game.watched(bob, appShop, "ItemId=46");
    EXPECT_EQ(bob.itemCount(tnt), 0);
    EXPECT_THAT(game.commonData(bob, "VideoAd"), IsEmpty());
}

} // namespace
} // namespace gamelayer::g1025
