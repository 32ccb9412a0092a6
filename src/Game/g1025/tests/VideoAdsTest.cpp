/*
 * Plays the building race with a fixed clock and checks what a watched advert gives a player: shop
 * items, money or a cheaper build. The tests let players join, raise finished-advert events by
 * hand and then read items, money, recorded host calls and the "VideoAd" payloads sent to them.
 * Counters of earlier adverts enter through a stored document that is preset before the join.
 * Payloads and host calls pile up over a test, so a later check counts the earlier ones too.
 */
#include <fmt/core.h>

#include "Game/g1025/tests/RaceFixture.h"
#include "host/server/PlatformApi.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::g1025 {
namespace {

using namespace ::testing;
using namespace playtest;
using racetest::Race;
using namespace std::chrono_literals;

/// Monday 1 February 2021, 12:00.
constexpr UnixTime advertMonday = 1612180800;
constexpr int appShop = 102503;
constexpr int tnt = 46;
constexpr int ladder = 65;

// The fixed clock makes the stored day keys predictable: 1 February is day 32 of the year, so
// "2021032" is today and "2021031" is yesterday.
struct Adverts : Race {
    Adverts() : Race({.prepare = [](Rig& rig) { rig.scheduler.setWallClock(advertMonday); }}) {}

    Actor joinWith(std::string_view json) {
        const standin::User user = newUser();
        // The document has to be in place before the join, so that he starts the match with these
        // counters.
        platform.service<standin::GameDataService>().preset({"g1025", user.attr.userId, "1"},
                                                            parseJson(json).as_object());
        return join(user);
    }
    // Settles after raising the event, so that a check on the next line sees its outcome. Code 1
    // stands for an advert that pays in these tests, code 0 for one that does not.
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

    // A code of 0, an id that is no number and empty parameters give nothing. They must not use up
    // the match's payment either, as the same advert pays right after them.
    game.watched(ann, appShop, "ItemId=46", 0);
    game.watched(ann, appShop, "ItemId=abc");
    game.watched(ann, appShop, "");
    EXPECT_EQ(ann.itemCount(tnt), 0);

    game.watched(ann, appShop, "ItemId=46");
    // The second TNT advert of the match adds nothing, while the ladders have a payment of their
    // own.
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

/// The offers of money or of a cheaper build that went to him so far.
std::vector<std::string> offers(const Race& game, const Actor& actor, int type) {
    std::vector<std::string> sent;
    // The shop's payloads do not match: they write "adType" with a small a and end in
    // "isShow=false".
    for (const std::string& payload : game.commonData(actor, "VideoAd"))
        if (payload.ends_with(fmt::format("AdType={}", type))) sent.push_back(payload);
    return sent;
}

int stamped(const Race& game, std::string_view schematic) {
    int times = 0;
    // The first argument of the call is the schematic's name. Builds of all players count.
    for (const auto& call : game.calls("createSchematic")) times += call[0].text() == schematic ? 1 : 0;
    return times;
}

TEST(VideoAds, ACollectOffersMoneyASecondLaterAfterTheCooldownAndWithinTheDaysCap) {
    Adverts game;
    const Actor ann = game.join();
    game.toGame();
    const EntityId stock = game.figureNamed("Money");
    const auto collect = [&] {
        ann.attackActorNpc(stock);
        game.settle();
    };

    collect();
    EXPECT_THAT(offers(game, ann, 102501), IsEmpty());
    game.run(1s);
    EXPECT_THAT(offers(game, ann, 102501),
                ElementsAre("title=brakkel.ad.money.title&hint=brakkel.ad.money.hint&icon=set:brakkel_ad.json "
                            "image:ic_money&count=+50&btnText=brakkel.ad.money.btn&AdType=102501"));
    // The cooldown of 20 s counts from the offer.
    game.run(9s);
    // This collect comes 9 s after the offer, inside the cooldown, and is not made up for later:
    // 11 s on, at 20 s, there is still one offer. The collect after that brings the second.
    collect();
    game.run(11s);
    EXPECT_THAT(offers(game, ann, 102501), SizeIs(1));
    collect();
    game.run(1s);
    EXPECT_THAT(offers(game, ann, 102501), SizeIs(2));

    // Read after the collects, so that the difference is advert money alone. The advert with code
    // 0 pays nothing, and three of the four others pay.
    const double before = game.money(ann);
    game.watched(ann, 102501, "", 0);
    for (int watched = 0; watched < 4; ++watched) game.watched(ann, 102501, "");
    EXPECT_EQ(game.money(ann), before + 3 * 50);
    // The day's three are paid: no more offers.
    game.run(30s);
    // The cooldown is over after 30 s, so the day's cap alone holds this offer back.
    collect();
    game.run(1s);
    EXPECT_THAT(offers(game, ann, 102501), SizeIs(2));
}

TEST(VideoAds, TheBuildingAdvertBuildsTheRefusedBuilderForItsReducedPriceOnlyIfItStillStands) {
    Adverts game;
    const Actor ann = game.join();
    game.toGame();
    const EntityId house = game.figureStandingAt({4, 65, 4});

    // Without money the builder refuses him, and the refusal leads to the offer a second later.
    game.giveMoney(ann, 0);
    ann.attackActorNpc(house);
    game.run(1s);
    EXPECT_THAT(offers(game, ann, 102502),
                ElementsAre("title=brakkel.ad.build.title&hint=brakkel.ad.build.hint&icon=set:brakkel_ad.json "
                            "image:ic_building&count=&btnText=brakkel.ad.build.btn&AdType=102502"));
    // Bought meanwhile: the advert builds nothing and counts nothing.
    game.giveMoney(ann, 20);
    ann.attackActorNpc(house);
    // The house cost 5 of his 20. A second build or charge by the advert would change the count of
    // 1 or the 15 left.
    game.watched(ann, 102502, "");
    EXPECT_EQ(stamped(game, "race.house.small"), 1);
    EXPECT_EQ(game.money(ann), 15);

    const EntityId tower = game.figureStandingAt({10, 65, 4});
    game.giveMoney(ann, 0);
    ann.attackActorNpc(tower);
    game.run(1s);
    EXPECT_THAT(offers(game, ann, 102502), SizeIs(1));
    // The refusal before this fell into the cooldown of the house's offer. Once that is over, a
    // new refusal is needed to bring the tower's offer.
    game.run(20s);
    ann.attackActorNpc(tower);
    game.run(1s);
    EXPECT_THAT(offers(game, ann, 102502), SizeIs(2));
    // The price of 10 less the advert's 40 is nothing.
    game.watched(ann, 102502, "");
    EXPECT_EQ(stamped(game, "race.house.tall"), 1);
    EXPECT_EQ(game.money(ann), 0);

    ann.leave();
    game.settle();
    // Read once he has left and the game has settled. The one counted advert is the tower's.
    const Value stored = game.platform.service<standin::GameDataService>().stored({"g1025", ann.userId(), "1"});
    EXPECT_EQ(Field(Value(member(stored, "videoAdRecord")), "record")["buildingTimes"].integer(), 1);
}

} // namespace
} // namespace gamelayer::g1025
