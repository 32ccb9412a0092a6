#include <fmt/core.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "host/server/DialogApi.h"
#include "host/server/PlatformApi.h"
#include "standin/platform/ExchangeService.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/UserService.h"
#include "support/EditedMap.h"

namespace gamelayer::g1025 {
namespace {

using namespace ::testing;
using namespace playtest;
using racetest::Race;

/// Monday 1 February 2021, 12:00.
constexpr UnixTime storedMonday = 1612180800;
constexpr int coinItem = 266;

struct Stored : Race {
    explicit Stored(std::string map = {})
        : Race({.map = std::move(map), .prepare = [](Rig& rig) { rig.scheduler.setWallClock(storedMonday); }}) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1025", actor.userId(), "1"}); }
    Actor joinWith(std::string_view json) {
        const standin::User user = newUser();
        documents().preset({"g1025", user.attr.userId, "1"}, parseJson(json).as_object());
        return join(user);
    }
    /// A user who owns these props on the platform.
    Actor joinHolding(std::initializer_list<std::string_view> props) {
        const standin::User user = newUser();
        Array owned;
        for (const std::string_view prop : props) owned.emplace_back(prop);
        platform.service<standin::UserService>().details(user.attr.userId)["propsId"] = std::move(owned);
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

/// Where the locked hero 9 stands in the hero hall, and the free hero 8.
const Vector3 archerFigure{3, 64, -34};
const Vector3 knightFigure{-3, 64, -34};

std::string answerFor(std::string_view word, EntityId figure) {
    return fmt::format("{}={}", word, figure.value());
}

void confirm(const Actor& actor, const std::string& extra) {
    actor.raise<host::CustomTipMsgEvent>(std::string_view{extra}, true);
}

/// Confirms without letting the platform's answer in yet.
void confirmNow(Race& game, const Actor& actor, const std::string& extra) {
    game.host.link->raise<host::CustomTipMsgEvent>(actor.rakssid(), std::string_view{extra}, true);
}

/// The chat line that tells him the hero he took.
int picks(const Race& game, const Actor& actor) {
    int taken = 0;
    for (const auto& sent : game.messages(Messages::selectRoleHint))
        taken += sent[0].int64() == actor.rakssid().value() ? 1 : 0;
    return taken;
}

int tips(const Race& game, const Actor& actor, host::MessageId message) {
    int shown = 0;
    for (const auto& sent : game.messages(message))
        shown += sent[0].int64() == actor.rakssid().value() && sent[1].integer() == 3 ? 1 : 0;
    return shown;
}

TEST(PlayerData, APremiumUnlockIsConsumedOnlyWithThePickAndEveryOtherOrderOfTheMatchGoesBack) {
    Stored game;
    const auto [ann, bob, cat, dan] = game.join<4>();
    for (const Actor& buyer : {ann, bob, dan}) game.giveDiamonds(buyer, 100);
    game.toHeroSelection();
    const std::string single = answerFor("Single", game.figureStandingAt(archerFigure));
    auto& pay = game.platform.service<standin::PayService>();
    const auto states = [&](const Actor& buyer) {
        std::vector<standin::PayService::OrderState> found;
        for (const auto& order : pay.orders())
            if (order.userId == buyer.userId()) found.push_back(order.state);
        return found;
    };
    using State = standin::PayService::OrderState;

    // Without the diamonds the platform refuses: nothing to dispose, no pick.
    confirm(cat, single);
    EXPECT_THAT(
        game.callTexts({"consumeDiamonds"}),
        ElementsAre(fmt::format(R"(consumeDiamonds({}, 10009, 10, "{}", false))", cat.rakssid().value(), single)));
    EXPECT_THAT(game.calls("platformOrderDispose"), IsEmpty());
    EXPECT_EQ(picks(game, cat), 0);
    game.giveDiamonds(cat, 100);

    // One who leaves before the answer gets his diamonds back.
    confirmNow(game, dan, single);
    dan.leave();
    game.settle();
    EXPECT_THAT(states(dan), ElementsAre(State::RolledBack));

    confirm(ann, single);
    EXPECT_EQ(picks(game, ann), 1);
    EXPECT_THAT(states(ann), ElementsAre(State::Consumed));
    // A second answer of one who has his hero is refused before anything is charged.
    confirm(ann, single);
    EXPECT_THAT(states(ann), SizeIs(1));
    EXPECT_EQ(tips(game, ann, Messages::hasDomainHint), 1);

    // An answer whose remark says nothing goes back under its buyer; the platform's own answer to that order, which
    // comes after, finds nothing of the match's left to dispose.
    confirmNow(game, cat, single);
    game.host.link->raise<host::ConsumeDiamondsEvent>(cat.rakssid(), true, std::string_view{},
                                                      std::string_view{"Single"}, pay.orders().back().orderId);
    game.settle();
    EXPECT_THAT(states(cat), ElementsAre(State::RolledBack));
    EXPECT_EQ(picks(game, cat), 0);

    // Three orders for the last place: the first takes it, the second finds him a hero already, the third the hero
    // full.
    confirmNow(game, bob, single);
    confirmNow(game, bob, single);
    confirmNow(game, cat, single);
    game.settle();
    EXPECT_EQ(picks(game, bob), 1);
    EXPECT_THAT(states(bob), ElementsAre(State::Consumed, State::RolledBack));
    EXPECT_EQ(tips(game, bob, Messages::hasDomainHint), 1);
    EXPECT_EQ(picks(game, cat), 0);
    EXPECT_THAT(states(cat), ElementsAre(State::RolledBack, State::RolledBack));
    EXPECT_EQ(tips(game, cat, Messages::msgHeroHasBeenChosen), 1);

    // Orders that the match did not ask for on that connection are not its to dispose.
    const auto disposed = game.calls("platformOrderDispose").size();
    ann.raise<host::ConsumeDiamondsEvent>(true, std::string_view{}, std::string_view{single},
                                          std::string_view{"order-9"});
    game.raise<host::ConsumeDiamondsEvent>(Rakssid{999}, true, std::string_view{}, std::string_view{single},
                                           std::string_view{"order-9"});
    EXPECT_THAT(game.calls("platformOrderDispose"), SizeIs(disposed));
    EXPECT_THAT(pay.takeBreaches(), IsEmpty());
}

TEST(PlayerData, TheHeroDialogAnswersTakeAPickOnlyWithTheRightToItAndChargeTheMoneyBeforeTheUnlock) {
    // The archer unlocks for good with 50 of the money; three may take him.
    const test::EditedMap map{"g1025"};
    map.replace("9\t1\t10\t1\t50", "9\t1\t10\t3\t50", "OccupationUnlock.csv")
        .replace("occSelectMaxNum: 2", "occSelectMaxNum: 3");
    Stored game{map.path()};
    const Actor ann = game.join();
    const Actor bob = game.join();
    const Actor cat = game.joinHolding({"game.props.archer.free"});
    const Actor dan = game.joinHolding({"game.props.archer"});
    game.toHeroSelection();
    const EntityId archer = game.figureStandingAt(archerFigure);
    const EntityId knight = game.figureStandingAt(knightFigure);

    // A pick sent for a locked hero brings the unlock offer, as a hit on him does.
    confirm(ann, answerFor("Occupation", archer));
    EXPECT_EQ(picks(game, ann), 0);
    EXPECT_THAT(game.calls("sendOccupationUnlock"), SizeIs(1));
    confirm(ann, answerFor("Perpetual", archer));
    EXPECT_EQ(picks(game, ann), 1);
    EXPECT_EQ(game.money(ann), 10);
    confirm(ann, answerFor("Occupation", knight));
    EXPECT_EQ(tips(game, ann, Messages::hasDomainHint), 1);

    game.giveMoney(bob, 49);
    confirm(bob, answerFor("Perpetual", archer));
    EXPECT_EQ(game.money(bob), 49);
    EXPECT_EQ(tips(game, bob, Messages::noMoney), 1);
    EXPECT_EQ(game.messages(Messages::noMoney).back()[2].integer(), 2);
    confirm(bob, answerFor("Occupation", knight));
    EXPECT_EQ(picks(game, bob), 1);

    // The free use is of the archer alone.
    confirm(cat, answerFor("FreeUse", knight));
    EXPECT_EQ(picks(game, cat), 0);
    confirm(cat, answerFor("FreeUse", archer));
    EXPECT_EQ(picks(game, cat), 1);
    // With his hero he pays for no second one.
    confirm(cat, answerFor("Perpetual", archer));
    EXPECT_EQ(game.money(cat), 60);
    EXPECT_EQ(tips(game, cat, Messages::hasDomainHint), 1);
    // The hero pack gives the right to him.
    confirm(dan, answerFor("Occupation", archer));
    EXPECT_EQ(picks(game, dan), 1);

    ann.leave();
    game.settle();
    EXPECT_THAT(Value(member(game.stored(ann), "supOccIds")), test::IsJson(R"(["9"])"));
}

TEST(PlayerData, AMerchantSellsAHeroForGoodOnceAndUpgradesOnlyTheBoxesOfAHeroThatHeOwns) {
    Stored game;
    const Actor ann = game.join();
    game.settle();
    constexpr int unlockTab = 5;
    constexpr int clothesTab = 1;
    const auto buy = [&](int tab, int goods) {
        const Actor::Purchase bought = ann.buyCommodity(tab, goods, 1);
        return std::tuple{bought.isAllowed, bought.isAddGoods, bought.message.number};
    };
    // The archer's box kinds are not his to upgrade before he owns the archer.
    EXPECT_EQ(buy(clothesTab, 10259), std::tuple(false, true, 0));
    EXPECT_EQ(buy(unlockTab, 10259), std::tuple(true, false, 0));
    EXPECT_EQ(buy(unlockTab, 10359), std::tuple(false, true, 1025040));
    EXPECT_EQ(buy(unlockTab, 10258), std::tuple(false, true, 1025040));
    EXPECT_EQ(buy(clothesTab, 10359), std::tuple(true, false, 0));
    EXPECT_EQ(buy(clothesTab, 10259), std::tuple(false, true, 1025040));
    EXPECT_EQ(buy(clothesTab, 10258), std::tuple(true, false, 0));
    EXPECT_EQ(buy(unlockTab, 4321), std::tuple(false, true, 0));

    ann.leave();
    game.settle();
    const Value document = game.stored(ann);
    EXPECT_THAT(Value(member(document, "supOccIds")), test::IsJson(R"(["9"])"));
    EXPECT_THAT(Value(member(document, "upgradeEquips")),
                test::IsJson(R"([{"occid": "9", "type": [1]}, {"occid": "8", "type": [1]}])"));
}

TEST(PlayerData, APrivilegeRewardRunsOnFromTheEndOfTheOneHeHoldsOrFromNow) {
    Stored game;
    auto& exchange = game.platform.service<standin::ExchangeService>();
    const standin::User annUser = game.newUser();
    const standin::User bobUser = game.newUser();
    game.documents().preset({"g1025", annUser.attr.userId, "1"},
                            parseJson(fmt::format(R"({{"privilege": {{"9": {}}}}})", storedMonday + 600)).as_object());
    const auto hour = [&](std::string_view id) { return Object{{"gamePropsId", id}, {"expire", storedMonday + 3600}}; };
    exchange.props(annUser.attr.userId) = Array{hour("Privilege:10259")};
    // No hero has item 4321, and a coin is no privilege.
    exchange.props(bobUser.attr.userId) = Array{hour("Privilege:10259"), hour("Privilege:4321"), hour("Coin:10259")};
    const Actor ann = game.join(annUser);
    const Actor bob = game.join(bobUser);
    game.settle();

    EXPECT_THAT(game.commonData(ann, "Privilege"), ElementsAre(R"({"9":600})", R"({"9":4200})"));
    EXPECT_THAT(game.commonData(bob, "Privilege"), ElementsAre(R"({"9":3600})"));
    bob.leave();
    game.settle();
    EXPECT_THAT(Value(member(game.stored(bob), "privilege")),
                test::IsJson(fmt::format(R"({{"9": {}}})", storedMonday + 3600)));
}

} // namespace
} // namespace gamelayer::g1025
