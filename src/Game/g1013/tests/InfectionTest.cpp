#include <map>

#include "Game/g1013/server/Define.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/SkillApi.h"
#include "support/ClientPlaytest.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1013 {
namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

/// Every starting zombie spits clouds.
void makeSpitters(const EditedMap& map) {
    map.replace("bornOdds: 40", "bornOdds: 0", "city.yml")
        .replace("bornOdds: 30", "bornOdds: 0", "city.yml")
        .replace("bornOdds: 30", "bornOdds: 100", "city.yml");
}

/// The sides as the clients were told them at the start of the round.
std::map<int, std::vector<Actor>> sides(const Rig& game) {
    std::map<int, std::vector<Actor>> byTeam;
    const Field told = game.calls("sendPlayerTeamInfo").back().json(0);
    for (const Field& entry : told.items()) {
        for (const Actor& actor : game.actors()) {
            if (actor.userId() == UserId{entry["userId"].int64()}) byTeam[entry["teamId"].integer()].push_back(actor);
        }
    }
    return byTeam;
}

int timesTold(const Rig& game, std::string_view call, const Actor& about, std::size_t argument) {
    int times = 0;
    for (const auto& entry : game.calls(call)) times += entry[argument].int64() == about.userId().value();
    return times;
}

TEST(Infection, ARoundOfInfectionCloudAndHunterEndsOnceAndTheNextStartsClean) {
    const EditedMap map{"g1013"};
    makeSpitters(map);
    Playtest game{"g1013", {.map = map.path()}};
    EXPECT_THAT(game.calls("addGoodsGroupToShop"), SizeIs(2));
    EXPECT_THAT(game.calls("addGoodsToShop"), SizeIs(2));
    EXPECT_THAT(
        game.callTexts({"setGunSetting", "setBulletClipSetting"}),
        ElementsAre(StartsWith("setGunSetting"), StartsWith("setGunSetting"), "setBulletClipSetting(2010, 30)"));
    EXPECT_THAT(game.calls("setBlock"), SizeIs(1));
    game.join<4>();
    game.runUntilPhase("Running");
    auto teams = sides(game);
    ASSERT_THAT(teams[ROLE_ZOMBIE], SizeIs(1));
    ASSERT_THAT(teams[ROLE_SOLDIER], SizeIs(3));
    const Actor zombie = teams[ROLE_ZOMBIE][0];
    const Actor first = teams[ROLE_SOLDIER][0], second = teams[ROLE_SOLDIER][1], last = teams[ROLE_SOLDIER][2];

    // Each hit of the zombie does its kind's damage, and the one that kills infects: he lives on as a zombie.
    for (int hit = 0; hit < 10; ++hit) zombie.hit(first, 100);
    EXPECT_TRUE(first.isStanding());
    EXPECT_EQ(timesTold(game, "changePlayerTeam", first, 1), 4);
    EXPECT_EQ(game.timesSent(Messages::convertToZombie), 1);
    EXPECT_FALSE(zombie.hit(first));

    // A cloud: seven strikes of 3 kill the second soldier, the last of them as the cloud expires, and infect him.
    last.move({0, 64, 0});
    zombie.move(second.position());
    zombie.raise<host::PlayerSkillTypeEvent>(SKILL_TYPE_RELEASE_TOXIC, false);
    game.run(8s);
    EXPECT_TRUE(second.isStanding());
    EXPECT_EQ(timesTold(game, "changePlayerTeam", second, 1), 4);
    EXPECT_EQ(game.timesSent(Messages::convertToZombie), 2);
    EXPECT_EQ(game.timesSent(Messages::convertHunterMsgToSoliderStart), 1);

    game.run(6s);
    EXPECT_EQ(game.timesSent(Messages::convertHunterMsgToSoliderEnd), 1);
    EXPECT_EQ(last.body().getHealth(), 40);
    EXPECT_EQ(last.itemCount(2002), 1);

    // The hunter kills the first zombie, who is out and sees his own result, and then the others.
    last.kill(zombie);
    game.run(1s);
    EXPECT_FALSE(zombie.isStanding());
    EXPECT_EQ(zombie.lastPlayerSettlement()["isWin"].integer(), 0);
    last.kill(first);
    last.kill(second);
    game.run(1s);
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_EQ(last.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(last.lastSettlement()["own"]["kills"].integer(), 3);
    EXPECT_THAT(last.lastSettlement()["players"].items(), SizeIs(4));
    EXPECT_EQ(reportOf(game, last).kills, 3);

    game.runUntilPhase("Running");
    EXPECT_THAT(game.calls("resetClothes"), Not(IsEmpty()));
    EXPECT_EQ(game.timesSent(msgWinnerInfo), 1);
}

/// Whether a death by a loss of health comes inside the call that causes it, or after the handler.
constexpr bool eachOrder[] = {true, false};

std::string_view orderName(bool nestsEvents) {
    return nestsEvents ? "the death inside the call" : "the death after the handler";
}

TEST(Infection, ASoldierShotDeadByAPlayerWithoutASideLeavesTheRound) {
    for (const bool nestsEvents : eachOrder) {
        SCOPED_TRACE(orderName(nestsEvents));
        Playtest game{"g1013"};
        game.host.link->nestsEvents = nestsEvents;
        game.join<2>();
        game.runUntilPhase("Running");
        const Actor late = game.join();
        game.run(1s);
        auto teams = sides(game);
        const Actor zombie = teams[ROLE_ZOMBIE].at(0), soldier = teams[ROLE_SOLDIER].at(0);

        // He is moved into the scene on ready; a zombie kills him, and he stays without a side.
        for (int hit = 0; hit < 10 && late.isStanding(); ++hit) zombie.hit(late, 100);
        EXPECT_FALSE(late.isStanding());
        late.connection().respawnLater();
        game.run(1s);
        EXPECT_EQ(game.phase(), "Running");

        // Though he has no side, he can hit, and the soldier that he kills is out.
        late.kill(soldier);
        game.run(1s);
        EXPECT_EQ(timesTold(game, "broadCastPlayerLifeStatus", soldier, 0), 1);
        EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre(Messages::getRoleName(ROLE_ZOMBIE)));
        const Field result = soldier.lastSettlement();
        EXPECT_THAT(result["players"].items(), SizeIs(2));
        EXPECT_EQ(result["own"]["isWin"].integer(), 0);
        EXPECT_EQ(zombie.lastSettlement()["own"]["kills"].integer(), 1);
        EXPECT_THROW(late.lastSettlement(), std::exception);
    }
}

TEST(Infection, TheLastStrikeOfACloudInfects) {
    for (const bool nestsEvents : eachOrder) {
        SCOPED_TRACE(orderName(nestsEvents));
        const EditedMap map{"g1013"};
        makeSpitters(map);
        Playtest game{"g1013", {.map = map.path()}};
        game.host.link->nestsEvents = nestsEvents;
        game.join<3>();
        game.runUntilPhase("Running");
        auto teams = sides(game);
        const Actor zombie = teams[ROLE_ZOMBIE].at(0);
        const Actor struck = teams[ROLE_SOLDIER].at(0), spared = teams[ROLE_SOLDIER].at(1);

        // Strikes of 3 every second for 6 seconds: the seventh, in the second that the cloud ends, takes his last 20.
        spared.move({0, 64, 0});
        zombie.move(struck.position());
        zombie.raise<host::PlayerSkillTypeEvent>(SKILL_TYPE_RELEASE_TOXIC, true);
        game.run(6s);
        EXPECT_EQ(struck.body().getHealth(), 2);
        game.run(1s);
        EXPECT_TRUE(struck.isStanding());
        EXPECT_EQ(timesTold(game, "changePlayerTeam", struck, 1), 3);
        EXPECT_EQ(game.timesSent(Messages::convertToZombie), 1);
        // He has the health of the zombie kind that he became.
        EXPECT_GE(struck.body().getHealth(), 30);
        EXPECT_FALSE(zombie.hit(struck));
        EXPECT_EQ(game.phase(), "Running");
    }
}

TEST(Infection, AStrikeThatKillsTheLastSoldierAsTheTimeRunsOutEndsTheRoundOnce) {
    // Inside the cloud's work the infection leaves no soldier; after it, the time-out comes first.
    const std::map<bool, int> winners{{true, ROLE_ZOMBIE}, {false, ROLE_SOLDIER}};
    std::map<bool, Field> zombiePoints;
    for (const bool nestsEvents : eachOrder) {
        SCOPED_TRACE(orderName(nestsEvents));
        const EditedMap map{"g1013"};
        makeSpitters(map);
        map.replace("gameTime: 120", "gameTime: 30", "city.yml")
            .replace("skillPoisonDamage: 3", "skillPoisonDamage: 50", "city.yml");
        Playtest game{"g1013", {.map = map.path()}};
        game.host.link->nestsEvents = nestsEvents;
        game.join<2>();
        game.runUntilPhase("Running");
        auto teams = sides(game);
        const Actor zombie = teams[ROLE_ZOMBIE].at(0), soldier = teams[ROLE_SOLDIER].at(0);

        // The cloud comes a second before the time-out, and strikes in the second of it.
        game.run(29s);
        EXPECT_EQ(game.phase(), "Running");
        zombie.move(soldier.position());
        zombie.raise<host::PlayerSkillTypeEvent>(SKILL_TYPE_RELEASE_TOXIC, true);
        game.run(1s);
        EXPECT_EQ(game.phase(), "GameOver");
        game.run(2s);
        EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre(Messages::getRoleName(winners.at(nestsEvents))));
        for (const Actor& player : {zombie, soldier}) {
            EXPECT_EQ(timesRewarded(game, player), 1);
            EXPECT_THAT(player.screen().gameSettlements, SizeIs(1));
        }
        zombiePoints[nestsEvents] = zombie.lastSettlement()["own"]["points"];
    }
    // The living score their second of play in either order.
    EXPECT_EQ(zombiePoints[true][ScoreID::LIVE].integer(), zombiePoints[false][ScoreID::LIVE].integer());
}

TEST(Infection, NoHitLandsAndNothingIsBoughtOutsideARound) {
    Playtest game{"g1013"};
    const auto [ann, bob] = game.join<2>();
    EXPECT_FALSE(ann.hit(bob));
    host::PurchaseMessage message{};
    EXPECT_FALSE(ann.raise<host::PlayerBuyGoodsEvent>(2, 2010, message, true));
    EXPECT_EQ(message.value.number, msgDontBuyGoodsByNoStart.number);
    EXPECT_FALSE(ann.breakBlock({0, 63, 0}));
}

TEST(Infection, TheClientShowsGunDetailsAndHidesTheInventoryButton) {
    ClientPlaytest game{"g1013"};
    RoomClient& ann = game.joinWithClient();
    int shown = 0;
    for (const auto& pref : ann.calls("putBoolPrefs"))
        shown += pref[0].text() == "IsShowGunDetail" && pref[1].boolean();
    EXPECT_EQ(shown, 1);
    const auto& button = ann.windows()["Main-ToggleInventoryButton"];
    EXPECT_FALSE(button.visible);
    EXPECT_EQ(button.x, (host::client::Dim{0, 6000}));
}

} // namespace
} // namespace gamelayer::g1013
