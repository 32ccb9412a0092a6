#include "engine_server/EngineUtil.h"
#include "engine_server/GameEvents.h"
#include "engine_server/pay/PayHelper.h"
#include "engine_server/pay/WalletUtils.h"
#include "engine_server/player/PlayerManager.h"
#include "standin/platform/PayService.h"
#include "support/DocumentGame.h"

namespace gamelayer::server {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;
using standin::PayService;
using standin::WebFault;
using enum PayService::OrderState;

constexpr std::string_view purchases = "purchase/game/props";
constexpr int sword = 7;
constexpr int price = 10;

/// The mode sells swords, which it counts in document 1.
class ShopGame : public DocumentGame {
public:
    int granted = 0;
    int failed = 0;

    PayService& service() { return platform.service<PayService>(); }
    PayHelper& pay() { return room().payHelper(); }
    BasePlayer& player(const Actor& actor) { return *room().playerManager().getPlayerByUserId(actor.userId()); }

    Actor joinBuyer(const host::Balances& balances = {.diamondBlues = 100, .diamondGolds = 5, .golds = 50}) {
        const standin::User user = newUser();
        service().balances(user.attr.userId) = balances;
        return join(user);
    }

    void giveSword(BasePlayer& buyer) {
        Value& swords = held[buyer.userId]["1"]["swords"];
        swords = asInteger(swords).value_or(0) + 1;
        ++granted;
    }

    void buy(const Actor& actor, GrantGoods onSuccess) {
        pay().payDiamondsSync(
            actor.userId(), sword, price, std::move(onSuccess), [this] { ++failed; }, 1);
        settle();
    }
    void buy(const Actor& actor) {
        buy(actor, [this](BasePlayer& buyer) { giveSword(buyer); });
    }
    void saveState(const Actor& actor) {
        db().callSavePlayerData(player(actor));
        settle();
    }

    std::vector<PayService::OrderState> orders() {
        std::vector<PayService::OrderState> states;
        for (const PayService::Order& order : service().orders()) states.push_back(order.state);
        return states;
    }
};

TEST(Orders, EachEndsOnceAndTheBalanceMatchesTheStoredGoods) {
    ShopGame game;
    const Actor ann = game.joinBuyer();
    game.buy(ann);
    EXPECT_THAT(game.platform.requests(purchases), SizeIs(1));
    EXPECT_EQ(ann.body().getBalances(), (host::Balances{90, 5, 50}));
    EXPECT_THAT(game.calls("sendInitMoney"), ElementsAre(Call("sendInitMoney(100, 90, 5, 50)")));
    EXPECT_THAT(game.orders(), ElementsAre(Open));

    game.run(90s);
    EXPECT_THAT(game.calls("platformOrderDispose"),
                ElementsAre(Call(R"(platformOrderDispose(1001, "http://platform.test", "order-1", true))")));

    game.buy(ann, [](BasePlayer&) { return false; });
    game.buy(ann, [](BasePlayer&) { throw std::runtime_error("no room"); });
    EXPECT_THAT(game.takeFailures(), ElementsAre("no room"));
    EXPECT_THAT(game.logLines("-----------[SCRIPT_EXCEPTION]------------"), SizeIs(1));

    game.failCycles(3);
    game.buy(ann);
    game.runUntil([&] { return !ann.isConnected(); }, "the send-off");

    for (const auto depart : {&Actor::leave, &Actor::kick}) {
        ann.reconnect();
        game.holdNext(purchases);
        game.buy(ann);
        (ann.*depart)();
        game.release();
    }
    game.run(3 * game.flushWait);

    EXPECT_THAT(game.orders(), ElementsAre(Consumed, RolledBack, RolledBack, RolledBack, RolledBack, RolledBack));
    EXPECT_EQ(game.failed, 2);
    EXPECT_EQ(game.service().balances(ann.userId()), (host::Balances{90, 5, 50}));
    EXPECT_THAT(game.stored(ann), IsJson(R"({"swords": 1})"));
}

TEST(Orders, OnlyASaveThatHoldsTheGoodsConsumesTheOrder) {
    for (const WebFault& olderSave : {WebFault::held(), WebFault{.reply = R"({"code":3})", .isHeld = true}}) {
        ShopGame game;
        const Actor ann = game.joinBuyer(), bob = game.joinBuyer();
        game.platform.fail(game.saves, olderSave);
        game.saveNow(ann, R"({"level": 2})");
        game.buy(ann);
        game.release();
        game.saveNow(bob, R"({"level": 3})");
        game.db().addCache(ann.userId(), 2, {});
        game.db().savePlayerData(ann.userId(), 2, {{"n", 1}}, true);
        game.settle();
        EXPECT_THAT(game.stored(ann), IsJson(R"({"level": 2})"));
        EXPECT_THAT(game.orders(), ElementsAre(Open));

        game.saveState(ann);
        EXPECT_THAT(game.orders(), ElementsAre(Consumed));
    }
}

TEST(Orders, ASaveMadeInsideTheSuccessCallbackCountsAlsoWhenItIsRefusedOnce) {
    ShopGame game;
    const Actor ann = game.joinBuyer();
    game.platform.fail(game.saves, WebFault::code(3));
    game.buy(ann, [&](BasePlayer& buyer) {
        game.giveSword(buyer);
        game.db().callSavePlayerData(buyer);
    });

    EXPECT_THAT(game.orders(), ElementsAre(Consumed));
}

TEST(Orders, WhenARefusedSaveWasStoredAllTheSameTheOrderWaitsForTheNextSave) {
    ShopGame game;
    const Actor ann = game.joinBuyer();
    game.buy(ann);
    game.platform.fail(game.saves, {.isApplied = true, .reply = R"({"code":3})"});
    game.saveState(ann);
    EXPECT_THAT(game.bodies(), SizeIs(1));
    EXPECT_THAT(game.orders(), ElementsAre(Open));

    ann.leave();
    ann.reconnect();
    game.saveNow(ann, R"({"swords": 1, "level": 2})");
    EXPECT_THAT(game.orders(), ElementsAre(Consumed));
}

TEST(Orders, GoodsThatWereNeverSavedAreNotPaidForAfterHisNextLogin) {
    for (const bool leavesFirst : {true, false}) {
        ShopGame game;
        const Actor ann = game.joinBuyer();
        game.buy(ann);
        game.beforeSave = [](BasePlayer&) { throw std::runtime_error("save"); };
        if (leavesFirst) ann.leave();
        game.run(game.flushWait);
        EXPECT_THAT(game.orders(), ElementsAre(Open));

        ann.reconnect();
        game.takeFailures();
        game.saveNow(ann, R"({"level": 2})");
        EXPECT_THAT(game.orders(), ElementsAre(RolledBack)) << leavesFirst;
    }
}

TEST(Orders, GoodsThatHeUsedUpBeforeTheirSaveAreNotRefunded) {
    ShopGame game;
    const Actor ann = game.joinBuyer();
    game.buy(ann);
    game.document(ann).erase("swords");
    ann.leave();
    ann.reconnect();
    EXPECT_THAT(game.orders(), ElementsAre(Open));

    game.saveNow(ann, R"({"level": 2})");
    EXPECT_THAT(game.orders(), ElementsAre(Consumed));
}

TEST(Orders, ARefusedSaveThatCannotBeMadeAnewRollsItsOrdersBack) {
    ShopGame game;
    const Actor ann = game.joinBuyer();
    game.buy(ann);
    game.platform.fail(game.saves, {.reply = R"({"code":3})", .isHeld = true});
    game.saveState(ann);
    game.db().removeCacheForce(ann.userId());
    game.release();

    EXPECT_THAT(game.orders(), ElementsAre(RolledBack));
}

TEST(Orders, GoodsThatArriveDuringASecondLoginSurviveIt) {
    ShopGame game;
    const Actor ann = game.joinBuyer();
    game.holdNext(purchases);
    game.buy(ann);
    game.holdNext("user/details");
    ann.reconnect();
    game.release();
    game.release();

    EXPECT_THAT(game.document(ann), IsJson(R"({"swords": 1})"));
    EXPECT_THAT(game.stored(ann), IsJson(R"({"swords": 1})"));
    EXPECT_THAT(game.orders(), ElementsAre(Consumed));
}

TEST(Purchase, AReplyForAPlayerWhoCanNoLongerBeSavedRollsBack) {
    using Mishap = std::function<void(ShopGame&, const Actor&)>;
    const std::map<std::string, Mishap> mishaps{
        {"kicked", [](ShopGame& game, const Actor& ann) { game.raise<host::SavePlayerDBDataEvent>(ann.userId()); }},
        {"came back",
         [](ShopGame&, const Actor& ann) {
             ann.leave();
             ann.reconnect();
         }},
        {"failed to load",
         [](ShopGame& game, const Actor& ann) {
             // His send-off then waits, and he is still here for the reply.
             game.player(ann).isLoginSuccess = false;
             game.db().getPlayerData(ann.userId(), 1, [](auto&&...) { throw std::runtime_error("bad document"); });
             game.takeFailures();
         }},
        {"document dropped", [](ShopGame& game, const Actor& ann) { game.db().removeCacheForce(ann.userId()); }},
        {"wiped", [](ShopGame& game, const Actor& ann) { game.db().clearPlayerDBData(game.player(ann)); }},
    };
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        ShopGame game;
        const Actor ann = game.joinBuyer();
        const PlayerPtr keptByTheMode = game.player(ann).shared_from_this();
        game.holdNext(purchases);
        const bool isInDocument = name == "document dropped" || name == "wiped";
        const auto subKey = isInDocument ? std::optional<SubKey>{1} : std::nullopt;
        game.pay().payGolds(
            ann.userId(), sword, price, [&](BasePlayer& buyer) { game.giveSword(buyer); }, [&] { ++game.failed; },
            subKey);
        game.settle();
        mishap(game, ann);
        game.release();

        EXPECT_THAT(game.orders(), ElementsAre(RolledBack));
        EXPECT_EQ(game.granted, 0);
        EXPECT_EQ(game.failed, 1);
    }
}

TEST(Purchase, OnlyAReplyThatNamesAnOrderIsOneWhateverItsCode) {
    ShopGame game;
    const Actor ann = game.joinBuyer();
    for (const char* reply : {"", R"({"code":5006})", R"({"code":2,"data":{}})", R"({"code":1,"data":{"golds":0}})",
                              R"({"code":1,"data":{"orderId":""}})"}) {
        game.platform.fail(purchases, WebFault::text(reply));
        game.buy(ann);
    }
    EXPECT_EQ(game.failed, 5);
    EXPECT_EQ(game.granted, 0);
    EXPECT_THAT(game.calls("sendInitMoney"), IsEmpty());

    game.platform.fail(purchases,
                       {.isApplied = true, .reply = R"({"code":2,"data":{"orderId":"order-1","diamonds":90}})"});
    game.buy(ann);
    EXPECT_EQ(game.granted, 1);
    EXPECT_EQ(ann.body().getBalances(), (host::Balances{90, 5, 50}));
}

TEST(Purchase, TheLockHoldsOnlyTheSameGoodsOfTheSameUserUntilTheReply) {
    ShopGame game;
    const UserId ann = game.joinBuyer().userId(), bob = game.joinBuyer().userId();
    game.pay().payDiamondsSync(ann, sword, 1);
    game.pay().payDiamondsSync(ann, sword, 1);
    game.pay().payGoldsSync(ann, sword, 1);
    EXPECT_THAT(game.platform.requests(purchases), SizeIs(1));

    game.pay().payDiamondsSync(ann, sword + 1, 1);
    game.pay().payDiamondsSync(bob, sword, 1);
    game.pay().payDiamonds(ann, sword, 1);
    game.pay().payGolds(ann, sword, 1);
    game.settle();
    game.pay().payDiamondsSync(ann, sword, 1);
    game.settle();
    EXPECT_THAT(game.orders(), AllOf(SizeIs(6), Each(Consumed)));
}

TEST(Purchase, ARefusalSendsNothingCallsNothingAndLeavesNoLock) {
    ShopGame game;
    const Actor poor = game.joinBuyer({.diamondBlues = 9, .golds = 50});
    const Actor kicked = game.joinBuyer(), gone = game.joinBuyer(), broken = game.joinBuyer();
    game.raise<host::SavePlayerDBDataEvent>(kicked.userId());
    gone.leave();
    game.db().getPlayerData(broken.userId(), 1, [](auto&&...) { throw std::runtime_error("bad document"); });
    game.takeFailures();
    for (const Actor& actor : {broken, poor, kicked, gone}) game.buy(actor);
    EXPECT_THAT(game.platform.requests(purchases), IsEmpty());
    EXPECT_EQ(game.granted + game.failed, 0);

    poor.body().setBalances(game.service().balances(poor.userId()) = {.diamondBlues = price});
    game.buy(poor);
    EXPECT_EQ(game.granted, 1);
}

TEST(Purchase, TheCoinIdPicksTheCurrency) {
    ShopGame game;
    BasePlayer& ann = game.player(game.joinBuyer());
    ann.setCurrency(15);
    std::vector<std::string> story;
    game.room().gameEvents().PayDiamondsSuccess.registerCallBack(
        [&](UserId, int goodsId, double paid) { story.push_back(fmt::format("paid {} for {}", paid, goodsId)); });
    for (const int coinId : {1, 2, 3, 3, 4}) {
        game.pay().payMoney(ann, sword, coinId, price, [&](BasePlayer&) {
            story.push_back(fmt::format("coin {}", coinId));
            return coinId == 2;
        });
        game.settle();
    }

    EXPECT_THAT(story, ElementsAre("paid 10 for 7", "coin 1", "coin 2", "coin 3"));
    EXPECT_THAT(game.orders(), ElementsAre(RolledBack, Consumed));
    EXPECT_EQ(game.service().balances(ann.userId), (host::Balances{100, 5, 40}));
    EXPECT_EQ(ann.getCurrency(), 5);
}

TEST(Orders, OnlyTheBuyerEndsHisOrderAndAnyOtherDisposalIsABreach) {
    ShopGame game;
    const UserId ann = game.joinBuyer().userId();
    const std::string order = game.service().purchase(ann, sword, PayService::diamonds, price).value();
    game.room().engineUtil().disposePlatformOrder(UserId{4242}, order);
    game.room().engineUtil().disposePlatformOrder(ann, "order-9", true);
    EXPECT_THAT(game.service().takeBreaches(),
                ElementsAre(HasSubstr("he has no such order"), HasSubstr("he has no such order")));
    EXPECT_THAT(game.orders(), ElementsAre(Open));

    game.room().engineUtil().disposePlatformOrder(ann, order);
    game.room().engineUtil().disposePlatformOrder(ann, order, true);
    EXPECT_THAT(game.service().takeBreaches(), ElementsAre(HasSubstr("had been ended before")));
    EXPECT_THAT(game.orders(), ElementsAre(RolledBack));
}

TEST(Purchase, AModeEndsTheHostsOwnOrdersAndMapsItsCoins) {
    ShopGame game;
    const UserId ann = game.joinBuyer().userId();
    const auto order = [&] { return game.service().purchase(ann, sword, PayService::diamonds, price).value(); };
    game.room().engineUtil().disposePlatformOrder(ann, order());
    game.room().engineUtil().disposePlatformOrder(ann, order(), true);
    EXPECT_THAT(game.orders(), ElementsAre(RolledBack, Consumed));

    const Field mappings{parseJson(R"([{"coinId": 4, "itemId": 265}])"), "config.yml"};
    WalletUtils::addCoinMappings(game.host.shop(), mappings.list(&CoinMapping::read));
    EXPECT_THAT(game.calls("addCoinMapping"), ElementsAre(Call("addCoinMapping(4, 265)")));
}

} // namespace
} // namespace gamelayer::server
