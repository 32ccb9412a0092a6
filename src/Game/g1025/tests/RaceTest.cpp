#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/tests/RaceFixture.h"
#include "engine_base/Errors.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/DialogApi.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/PayService.h"
#include "standin/platform/UserService.h"
#include "support/EditedMap.h"

namespace gamelayer::g1025::racetest {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;

/// Monday 1 February 2021, 12:00.
constexpr UnixTime monday = 1612180800;
constexpr int coinItem = 266;
constexpr int buildingAdvert = 102502;

/// The race on a map whose first buildings are worth 100 on the knight's plot and 300 on the archer's: the knight's
/// plot is the cheaper at 148 and ends the match, worth a board score of 1; the archer's can outgrow it.
struct WholeRace : Race {
    explicit WholeRace(const std::string& map)
        : Race({.map = map, .prepare = [](Rig& rig) { rig.scheduler.setWallClock(monday); }}) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1025", actor.userId(), "1"}); }
    Actor joinWith(std::string_view json, std::int64_t diamonds = 0) {
        const standin::User user = newUser();
        documents().preset({"g1025", user.attr.userId, "1"}, parseJson(json).as_object());
        platform.service<standin::PayService>().balances(user.attr.userId).diamondBlues = diamonds;
        return join(user);
    }
    EntityId figureAt(const Vector3& place) const {
        for (const auto& thing : figures())
            if (thing->getPosition() == place) return thing->hashCode();
        return {};
    }
    /// Buys whatever stands for sale on the plot between the two corners until nothing is left, or until the match
    /// ends when it was running.
    void buyOut(const Actor& owner, const Vector3& from, const Vector3& to) {
        const bool untilTheEnd = phase() != "GameOver";
        for (int round = 0; round < 40; ++round) {
            bool bought = false;
            for (const auto& thing : figures()) {
                const Vector3 at = thing->getPosition();
                if (at.x < from.x || at.x > to.x || at.z < from.z || at.z > to.z) continue;
                const auto names = headNames();
                const bool forSale = std::ranges::any_of(names, [&](const auto& entry) {
                    return entry.first == thing->hashCode() && entry.second.find("=($") != std::string::npos;
                });
                if (!forSale) continue;
                giveMoney(owner, 1000);
                owner.attackActorNpc(thing->hashCode());
                bought = true;
                if (untilTheEnd && phase() == "GameOver") return;
            }
            if (!bought) return;
            run(1s);
        }
    }
};

std::string richMap(const test::EditedMap& map) {
    map.replace("race.house.small\t10\t", "race.house.small\t100\t", "Building.csv");
    map.replace("race.house.small\t10\t", "race.house.small\t300\t", "Building.csv");
    return map.path();
}

TEST(RaceWhole, TwoBuildersPlayTheMatchFromTheLobbyToTheClose) {
    const test::EditedMap map{"g1025"};
    WholeRace game{richMap(map)};
    const Actor ann = game.joinWith(R"({"walletInfo": [{"coinId": 266, "coinNum": 2}]})");
    const Actor bob = game.joinWith("{}", 100);
    game.settle();
    EXPECT_EQ(ann.itemCount(coinItem), 2);

    // Hero selection: Ann confirms the free knight, Bob pays for the locked archer for this match.
    game.toHeroSelection();
    const EntityId knight = game.figureAt({-3, 64, -34});
    const EntityId archer = game.figureAt({3, 64, -34});
    ASSERT_NE(knight, EntityId{});
    ASSERT_NE(archer, EntityId{});
    ann.attackActorNpc(knight);
    EXPECT_TRUE(ann.answerCustomTip(true));
    bob.attackActorNpc(archer);
    EXPECT_THAT(game.calls("sendOccupationUnlock"), SizeIs(1));
    bob.raise<host::CustomTipMsgEvent>(std::string_view{fmt::format("Single={}", archer.value())}, true);
    game.settle();
    EXPECT_EQ(game.platform.service<standin::PayService>().balances(bob.userId()).diamondBlues, 90);

    // Two plots, the second turned by a half turn; a second later the owners stand on them.
    game.toGame();
    // The hero's structure at the point's meta position, the base at the point plus the offset, both mirrored as
    // the point says.
    EXPECT_THAT(game.callTexts({"createSchematic"}),
                ElementsAre(HasSubstr(R"(("brakkel_hall_8", [14,64,10], 0, false, false)"),
                            HasSubstr(R"(("brakkel_base", [0,64,0], 0, false, false)"),
                            HasSubstr(R"(("brakkel_hall_9", [54,64,11], 0, true, true)"),
                            HasSubstr(R"(("brakkel_base", [40,64,0], 0, true, true)")));
    EXPECT_EQ(ann.position(), (Vector3{3.5, 65.5, 3.5}));
    EXPECT_EQ(bob.position(), (Vector3{65.5, 65.5, 18.5}));

    // The first building unlocks the gate, a box, the portal and the tower.
    const EntityId house = game.figureNamed("House=($5)");
    ASSERT_NE(house, EntityId{});
    EXPECT_EQ(game.figureNamed("Gate=($10)"), EntityId{});
    game.giveMoney(ann, 5);
    ann.attackActorNpc(house);
    EXPECT_EQ(game.money(ann), 0);
    for (const std::string_view unlocked : {"Gate=($10)", "Portal=($15)", "Tower=($10)", "brakkel.box.tnt=($8)"})
        EXPECT_NE(game.figureNamed(unlocked), EntityId{}) << unlocked;

    // A kill moves half the victim's money away and three tenths of it to the killer.
    game.giveMoney(ann, 100);
    game.giveMoney(bob, 10);
    for (int hits = 0; ann.isStanding() && hits < 100; ++hits) bob.hit(ann);
    ASSERT_FALSE(ann.isStanding());
    EXPECT_EQ(game.money(ann), 50);
    EXPECT_EQ(game.money(bob), 40);
    game.runUntil([&] { return ann.isStanding(); }, "ann's respawn", 30s);

    // Short of money at the tower: the building advert is offered and, watched, builds it.
    game.giveMoney(ann, 0);
    const EntityId tower = game.figureNamed("Tower=($10)");
    ann.attackActorNpc(tower);
    EXPECT_EQ(game.timesSent(Messages::noMoney), 1);
    game.run(2s);
    EXPECT_THAT(game.commonData(ann, "VideoAd"), Contains(HasSubstr("AdType=102502")));
    ann.finishAdvert(buildingAdvert);
    game.settle();
    EXPECT_EQ(game.host.world->getEntity(tower), nullptr);

    // Ann buys out her plot and reaches the maximum. While the platform has not yet answered the reward list, Bob
    // outgrows her: the settlement and the board still rank the plots as they stood at the end.
    game.platform.fail("settlement/list", {.isApplied = true, .isHeld = true});
    game.buyOut(ann, {0, 0, 0}, {29, 0, 22});
    ASSERT_EQ(game.phase(), "GameOver");
    game.buyOut(bob, {40, 0, 0}, {69, 0, 22});
    ASSERT_THAT(game.callTexts({"updateBuildProgress"}).back(), HasSubstr(bob.name() + "-hero.archer"));
    game.platform.recover();
    game.settle();
    ASSERT_THAT(game.calls("sendGameSettlement"), SizeIs(2));
    EXPECT_EQ(ann.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(ann.lastSettlement()["own"]["rank"].integer(), 1);
    EXPECT_EQ(bob.lastSettlement()["own"]["isWin"].integer(), 0);
    EXPECT_EQ(bob.lastSettlement()["own"]["rank"].integer(), 2);
    // The whole hundreds of the progress at the end, for Ann alone.
    EXPECT_THAT(game.callTexts({"ZIncrBy"}), ElementsAre(HasSubstr(fmt::format(R"("{}", 1))", ann.userId().value())),
                                                         HasSubstr(fmt::format(R"("{}", 1))", ann.userId().value()))));

    // The winner leaves during the close: he is reported with his place at the end, as a whole game.
    ann.leave();
    game.run(1s);
    const auto reports = game.platform.requests("/reporting/list");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].json()[0]["rank"].integer(), 1);
    EXPECT_EQ(reports[0].json()[0]["isCount"].integer(), 1);
    EXPECT_EQ(reports[0].json()[0]["integral"].integer(), 1);
    EXPECT_THAT(Value(member(game.stored(ann), "walletInfo")), test::IsJson(R"([{"coinId": 266, "coinNum": 2}])"));

    game.runUntilStopped();
    EXPECT_THAT(game.callTexts({"sendGameover"}),
                ElementsAre(fmt::format("sendGameover({}, 23, 1)", bob.rakssid().value())));
    EXPECT_THAT(game.calls("stopServer"), SizeIs(1));
    // The closing report counts Bob's game as well.
    const auto closing = game.platform.requests("/reporting/list");
    EXPECT_TRUE(std::ranges::any_of(closing, [&](const standin::WebRequest& report) {
        const std::string text = report.text();
        return text.find(fmt::format(R"("userId":{})", bob.userId().value())) != std::string::npos &&
               text.find(R"("isCount":1)") != std::string::npos;
    }));
    // The experience of both, queued with the settlement.
    EXPECT_THAT(game.platform.requests("/games/records"), Not(IsEmpty()));
}

TEST(RaceWhole, ALethalSkillCreditsItsCasterWithOneKillThroughTheDeath) {
    constexpr int blast = 369;
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toGame();
    game.giveMoney(ann, 100);
    game.giveMoney(bob, 10);
    for (int casts = 0; ann.isStanding() && casts < 20; ++casts) bob.castSkill(blast, ann.position());
    ASSERT_FALSE(ann.isStanding());
    // The death had a killer: the money moved and everybody heard of it.
    EXPECT_EQ(game.money(ann), 50);
    EXPECT_EQ(game.money(bob), 40);
    EXPECT_EQ(game.timesSent(Messages::killPlayer), 1);
    // A blast on the body credits nobody again.
    bob.castSkill(blast, ann.position());
    bob.leave();
    game.run(1s);
    const auto reports = game.platform.requests("/reporting/list");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].json()[0]["kill"].integer(), 1);
}

/// The money in the first public stock, each time that its label changed.
std::vector<double> publicStock(const Race& game) {
    const std::string label = "\u25a2FFFFFF00$";
    std::vector<double> values;
    for (const auto& entry : game.calls("updateActorNpcContent")) {
        const std::string text = entry[1].text();
        if (text.starts_with(label)) values.push_back(toNumber(text.substr(label.size())).value_or(-1));
    }
    return values;
}

/// The growth of the first public stock while Ann and Bob play and after Ann has left, with or without Ann's
/// public-stock pack.
std::pair<double, double> publicGrowth(bool withPack) {
    const test::EditedMap map{"g1025"};
    map.write("AppProps.csv",
              "The props of the platform\nid\ttype\tisRepeat\titemId\titemMeta\titemNum\tenchants\teffects\n"
              "game.props.18\t3\t1\t#\t#\t#\t#\t#\n");
    Race game{{.map = map.path()}};
    const standin::User annUser = game.newUser();
    if (withPack)
        game.platform.service<standin::UserService>().details(annUser.attr.userId)["propsId"] = Array{"game.props.18"};
    const Actor ann = game.join(annUser);
    game.join();
    game.toGame();
    game.run(8s);
    const std::vector<double> together = publicStock(game);
    ann.leave();
    game.run(12s);
    const std::vector<double> alone = publicStock(game);
    EXPECT_THAT(together, SizeIs(Ge(2)));
    EXPECT_THAT(alone, SizeIs(Gt(together.size() + 1)));
    return {together[1] - together[0], alone.back() - alone[alone.size() - 2]};
}

TEST(RaceWhole, APublicStockPackRaisesThePublicStocksFromTheMoveIntoTheGameUntilItsHolderLeaves) {
    const auto [plainTogether, plainAlone] = publicGrowth(false);
    const auto [packTogether, packAlone] = publicGrowth(true);
    // Two players grow a stock 1.25 times its output of 2.5; the pack adds 10 to the output, and takes it away again.
    EXPECT_EQ(plainTogether, 2.5 * 1.25);
    EXPECT_EQ(packTogether, 12.5 * 1.25);
    EXPECT_EQ(plainAlone, 2.5);
    EXPECT_EQ(packAlone, 2.5);
}

TEST(RaceWhole, AStealBoxTriedInTheLobbyLeavesTheHerosOwnShareWhole) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.settle();
    // The thief's demo box, eighth beside the knight's explain figure, adds 0.2 to his share for the lobby.
    EntityId thief;
    for (const auto& thing : game.figures())
        if (thing->getPosition() == Vector3{24, 64, -16}) thief = thing->hashCode();
    ASSERT_NE(thief, EntityId{});
    ann.attackActorNpc(thief);
    EXPECT_EQ(game.timesSent(Messages::enhanceAddStealPercent), 1);
    game.toGame();
    game.run(10s);
    const double before = game.money(ann);
    // Bob's stock lies on the half-turned second point.
    game.walk(ann, {64.5, 64, 17.5});
    game.run(1s);
    EXPECT_GT(game.money(ann), before);
    EXPECT_EQ(game.timesSent(Messages::informResourceByStealed), 1);
}

TEST(RaceWhole, AHitBetweenPlayersTakesTheHeroesStatsAndOnlyDuringTheGame) {
    Race game;
    auto [ann, bob] = game.join<2>();
    EXPECT_FALSE(ann.hit(bob, 5));
    game.toGame();
    // Two knights: attack 2, multiplier 1, defence 0.1; a TNT blast of a player whom no box gave TNT adds 10.
    struct Case {
        std::string_view damageType;
        bool allowed;
        double loss;
    };
    for (const Case& hit : {Case{"player", true, 1.8}, Case{"explosion.player", true, 10.8}, Case{"fall", false, 0},
                            Case{"inWall", false, 0}}) {
        const double health = bob.body().getHealth();
        EXPECT_EQ(ann.hit(bob, 5, hit.damageType), hit.allowed) << hit.damageType;
        EXPECT_NEAR(health - bob.body().getHealth(), hit.loss, 1e-9) << hit.damageType;
    }
    EXPECT_FALSE(ann.hit(ann, 5, "explosion.player"));
}

TEST(RaceWhole, TheShopSellsCoinsBeforeTheGameAndTheMatchsGoodsDuringIt) {
    Race game;
    const Actor ann = game.join();
    const auto buy = [&](int itemId) {
        host::PurchaseMessage message;
        bool addItem = true;
        const bool allowed = ann.raise<host::PlayerBuyGoodsEvent>(1, itemId, message, addItem);
        return std::pair{allowed, message.value.number};
    };
    struct Case {
        int itemId;
        std::pair<bool, int> before;
        std::pair<bool, int> during;
    };
    const std::vector<Case> cases{
        {10258, {false, 1025039}, {true, 0}}, // a hero's item
        {266, {true, 0}, {false, 1025038}},   // a coin
        {65, {false, 1025039}, {true, 0}},    // an item of the match
        {20000, {true, 0}, {true, 0}},        // the platform's goods
    };
    for (const Case& goods : cases) EXPECT_EQ(buy(goods.itemId), goods.before) << goods.itemId;
    game.toGame();
    for (const Case& goods : cases) EXPECT_EQ(buy(goods.itemId), goods.during) << goods.itemId;
}

TEST(RaceWhole, TheOwnerIsHealedEveryPeriodInHisPlotAndHasItsBonusesOnlyThere) {
    Race game;
    auto [ann, bob] = game.join<2>();
    game.toGame();
    for (int hits = 0; hits < 3; ++hits) bob.hit(ann);
    const double hurt = ann.body().getHealth();
    // The knight's plot heals 2 every 3 s and has two bonuses at home: attack 2 and defence 0.1.
    game.walk(ann, {5, 65, 5});
    EXPECT_EQ(game.timesSent(Messages::enterDomainArea), 1);
    EXPECT_EQ(game.timesSent(Messages::msgAddStayAtHomeEffect), 2);
    game.run(3500ms);
    EXPECT_EQ(ann.body().getHealth(), hurt + 2);
    game.run(3s);
    EXPECT_EQ(ann.body().getHealth(), hurt + 4);
    double health = bob.body().getHealth();
    ann.hit(bob);
    EXPECT_NEAR(health - bob.body().getHealth(), (2 + 2) * 0.9, 1e-9);

    game.walk(ann, {5, 65, 30});
    EXPECT_EQ(game.timesSent(Messages::quitDomainArea), 1);
    EXPECT_EQ(game.timesSent(Messages::msgRemoveStayAtHomeEffect), 2);
    game.run(4s);
    EXPECT_EQ(ann.body().getHealth(), hurt + 4);
    health = bob.body().getHealth();
    ann.hit(bob);
    EXPECT_NEAR(health - bob.body().getHealth(), 2 * 0.9, 1e-9);
    // A move to the origin is no move at all.
    game.walk(ann, {0, 0, 0});
    EXPECT_EQ(game.timesSent(Messages::quitDomainArea), 1);
}

TEST(RaceWhole, ADeathWithoutKillerMovesNoMoney) {
    Race game;
    const Actor ann = game.join();
    game.toGame();
    game.giveMoney(ann, 100);
    ann.die();
    EXPECT_EQ(game.money(ann), 100);
    EXPECT_EQ(game.timesSent(Messages::killPlayer), 0);
}

TEST(RaceWhole, BasicPointsThatAreNotNumberedFromOneStopTheGameInit) {
    const test::EditedMap map{"g1025"};
    map.replace("3\t0\t64\t40", "4\t0\t64\t40", "BasicPoint.csv");
    Race game{{.map = map.path()}};
    EXPECT_FALSE(game.hasStarted());
    EXPECT_THAT(game.takeFailures(), Contains(HasSubstr("no can basic by3")));
}

TEST(RaceWhole, AFreeHeroOrAPlotRowThatNamesWhatTheTablesLackStopsTheGameInitAtItsCell) {
    const struct {
        std::string_view from, to, file, told;
    } cases[] = {
        {"baseOccIds: [8]", "baseOccIds: [8, 7]", "config.yml", "baseOccIds[1]: names no hero"},
        {"\t8\t1\t1\t1\t1\t1\n", "\t8\t1\t7\t1\t1\t1\n", "Domain.csv", "buildingGroupId"},
    };
    for (const auto& broken : cases) {
        const test::EditedMap map{"g1025"};
        map.replace(broken.from, broken.to, broken.file);
        Race game{{.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << broken.file;
        EXPECT_THAT(game.takeFailures(), Contains(AllOf(HasSubstr(broken.file), HasSubstr(broken.told))));
    }
}

} // namespace
} // namespace gamelayer::g1025::racetest
