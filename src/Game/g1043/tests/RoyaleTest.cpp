#include <string>
#include <utility>
#include <vector>

#include "Game/g1043/server/util/ReportUtil.h"
#include "Game/g1043/tests/RoyaleFixture.h"
#include "engine_server/messages/IMessages.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::g1043::royaletest {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// The states that a match goes through, each with its second counted from the start of the countdown.
std::vector<std::pair<std::string, int>> phasesOf(Playtest& game, int seconds) {
    std::vector<std::pair<std::string, int>> phases;
    int start = -1;
    for (int second = 0; second < seconds && !game.hasStopped(); ++second) {
        game.run(std::chrono::seconds{1});
        const std::string phase{game.phase()};
        if (phase == "Prepare" && start < 0) start = second;
        if (start >= 0 && (phases.empty() || phases.back().first != phase)) phases.emplace_back(phase, second - start);
    }
    return phases;
}

TEST(Royale, TheMatchFliesThenClosesEveryZoneOfItsTreeAndTheLastOneOntoItsCentre) {
    const RoyaleMap map;
    // One tree: zone 1, then zone 2 or 3, then zone 4. The players never move, so nobody is sent off or poisoned.
    map.edit("\n2\t1\t2\t#\t#\t#\t#", "", "SafeAreaConfig.csv").edit("standByTime: 60", "standByTime: 600");
    Playtest game{"g1043", map.options()};
    auto players = game.join<3>();
    // Countdown 5 s; flight 10 s, everybody dropped 3 s before its end; zone 1 shown 5 s later, zone 2 or 3 another
    // 5 s later while zone 1 waits 5 s and shrinks 10 s; zone 4 5 s after that, while the zone before waits 5 s and
    // shrinks 10 s; zone 4 has no level after it, so its centre follows at once: zone 4 waits 3 s and shrinks 5 s.
    EXPECT_THAT(
        phasesOf(game, 80),
        ElementsAre(Pair("Prepare", 0), Pair("Flying", 5), Pair("FlyingEnd", 12), Pair("WaitSafeArea", 17),
                    Pair("WaitShrink", 22), Pair("Shrinking", 27), Pair("WaitSafeArea", 37), Pair("WaitShrink", 42),
                    Pair("Shrinking", 47), Pair("WaitShrink", 57), Pair("Shrinking", 60), Pair("WaitGameOver", 65)));
    const auto circles = game.callTexts({"setPoisonCircleRange"});
    // Zone steps 2 to 4 each set the circle at the step and again with the speed; step 1 has no poison.
    ASSERT_THAT(circles, SizeIs(6));
    // The largest gap toward the centre point (10, 64, 10) is the height, 64 blocks, over 5 s.
    EXPECT_EQ(circles.back(), "setPoisonCircleRange([10,64,10], [10,64,10], [5,0,5], [15,128,15], 12.8)");
    EXPECT_THAT(game.callTexts({"tryAllPlayerTakeAircraft", "tryAllPlayerOffAircraft"}), SizeIs(2));
}

const Object rifle{{"Id", 1}, {"ItemId", 426}, {"PropertyIds", "#"}, {"AddDamage", 0}};
const Object sniper{{"Id", 5}, {"ItemId", 427}, {"PropertyIds", "#"}, {"AddDamage", 0}};

/// The spawn points of zone 1, half a block above which a teleport puts a player.
const std::vector<Vector3> zone1Points{{-20, 90.5, -20}, {20, 90.5, 20}};

/// The texts of the calls of that name made since the first `from` of them.
std::vector<std::string> callsSince(const Playtest& game, std::string_view name, std::size_t from) {
    std::vector<std::string> texts = game.callTexts({name});
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(std::min(from, texts.size())));
    return texts;
}

TEST(Royale, APlayerKilledInTheReviveStageLeavesHisGunsAndComesBackFallingIntoTheZoneWithHisCloseInWeapon) {
    for (const bool byPlayer : {true, false}) {
        const CalmRoyale map;
        Playtest game{"g1043", map.options()};
        auto [ann, bob, cat] = game.join<3>();
        runUntilPhase(game, "Flying");
        // He has picked up a rifle and a sniper rifle.
        GamePlayer& victim = playerOf(game, bob);
        victim.equip_guns["1"] = rifle;
        victim.equip_guns["4"] = sniper;
        bob.move({10, 64, 10});
        const std::size_t laid = game.calls("addActorNpc").size();
        if (byPlayer) {
            gunShot(ann, bob);
        } else {
            bob.die();
        }

        // The guns lie at his place and 1.5 blocks further along x; a supply may follow.
        const auto box = callsSince(game, "addActorNpc", laid);
        ASSERT_THAT(box, SizeIs(AnyOf(2, 3))) << byPlayer;
        EXPECT_THAT(box[0], AllOf(HasSubstr("[10,64,10]"), HasSubstr("gun_rifle.actor")));
        EXPECT_THAT(box[1], AllOf(HasSubstr("[11.5,64,10]"), HasSubstr("gun_sniper.actor")));
        if (box.size() == 3) {
            EXPECT_THAT(box[2], HasSubstr("[8.5,64,10]"));
        }
        const std::string countdown = "sendRespawnCountDown(" + bob.rakssid().text();
        if (byPlayer) {
            // The revive panel shows the killer; the respawn comes by itself after 5 s.
            EXPECT_THAT(game.commonData(bob, "ReviveData"), SizeIs(1));
            EXPECT_THAT(game.callTexts({"sendRespawnCountDown"}), IsEmpty());
            game.run(5s);
            EXPECT_THAT(game.callTexts({"sendRespawnCountDown"}), ElementsAre(countdown + ", 0)"));
        } else {
            EXPECT_THAT(game.commonData(bob, "ReviveData"), IsEmpty());
            EXPECT_THAT(game.callTexts({"sendRespawnCountDown"}), ElementsAre(countdown + ", 5)"));
        }
        bob.comeBack();

        EXPECT_THAT(zone1Points, Contains(bob.position())) << byPlayer;
        EXPECT_EQ(game.callTexts({"sendChangeAircraftUI"}).back(),
                  "sendChangeAircraftUI(" + bob.rakssid().text() + ", true)");
        EXPECT_THAT(game.commonData(bob, "ShowRevive"), Contains("isOpen=false"));
        EXPECT_EQ(bob.itemCount(429), 1);
        EXPECT_EQ(bob.itemCount(426) + bob.itemCount(427), 0);
        EXPECT_THAT(resultsOf(game, bob), IsEmpty());
        // He falls and his parachute opens again.
        bob.move({-20, 50, -20});
        EXPECT_EQ(bob.body().getClothesId("custom_wing"), 105302) << byPlayer;
    }
}

TEST(Royale, AfterTheReviveStageTheDeadAreOutAtOnceAndTheLastOneWinsThreeSecondsLater) {
    const CalmRoyale map{1};
    Playtest game{"g1043", map.options()};
    enableAnalytics(game);
    auto [ann, bob, cat] = game.join<3>();
    game.run(1s);
    const auto shown = [&](const Actor& actor) { return parseJson(game.commonData(actor, "ChickenGameData").back()); };
    EXPECT_TRUE(deepEqual(shown(ann), parseJson(R"({"Survive": "3", "Kill": "0"})")));
    runUntilPhase(game, "Flying");
    EXPECT_THAT(game.callTexts({"setAutoShootEnable"}), ElementsAre("setAutoShootEnable(0, true)"));
    // The revive stage is on for 1 s of the flight.
    EXPECT_TRUE(deepEqual(shown(ann), parseJson(R"({"Survive": "3", "Revive": 1000, "Kill": "0"})")));
    game.run(2s);

    gunShot(ann, bob);
    game.run(1s);
    ASSERT_THAT(resultsOf(game, bob), SizeIs(1));
    EXPECT_EQ(member(resultsOf(game, bob)[0], "Rank"), Value(3));
    EXPECT_EQ(member(resultsOf(game, bob)[0], "Total"), Value(3));
    EXPECT_EQ(member(resultsOf(game, bob)[0], "Win"), Value(false));
    EXPECT_THAT(game.callTexts({"sendSetFlying"}), ElementsAre("sendSetFlying(" + bob.rakssid().text() + ")"));
    EXPECT_THAT(game.commonData(bob, "HideChickenWarning"), ElementsAre("type=4"));
    EXPECT_THAT(game.commonData(bob, "ChickenWarningSetting").back(), HasSubstr("canShow=false"));
    EXPECT_EQ(game.phase(), "Flying");
    EXPECT_TRUE(deepEqual(shown(ann), parseJson(R"({"Survive": "2", "Kill": "1"})")));

    gunShot(ann, cat);
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_THAT(game.callTexts({"broadCastServerCommonData"}), Contains(HasSubstr("ShowChickenResult")));
    EXPECT_EQ(game.callTexts({"sendStartGame"}).back(), "sendStartGame(3)");
    game.run(1s);
    EXPECT_EQ(member(resultsOf(game, cat).at(0), "Rank"), Value(2));
    EXPECT_THAT(resultsOf(game, ann), IsEmpty());
    EXPECT_THAT(game.commonData(ann, "HideChickenWarning"), ElementsAre("type=3", "type=4"));

    // Deaths after the result, and a second one of a player who is out, change no result and leave no box.
    const std::size_t laid = game.calls("addActorNpc").size();
    ann.die();
    bob.comeBack();
    bob.die();
    game.run(2s);
    ASSERT_THAT(resultsOf(game, ann), SizeIs(1));
    EXPECT_EQ(member(resultsOf(game, ann)[0], "Rank"), Value(1));
    EXPECT_EQ(member(resultsOf(game, ann)[0], "Win"), Value(true));
    EXPECT_THAT(resultsOf(game, bob), SizeIs(1));
    EXPECT_THAT(callsSince(game, "addActorNpc", laid), IsEmpty());

    for (const Actor& actor : {ann, bob, cat}) actor.leave();
    game.run(1s);
    // The task progress: the winner's win, win with his kills and completed game, the others' completed game.
    const auto progress = [&](const Actor& actor) {
        std::vector<std::pair<int, Value>> tasks;
        const Value stored = game.platform.service<standin::GameDataService>().stored(
            {"g1042", actor.userId(), std::to_string(SubKey::TASK_PROGRESS_DATA)});
        for (const Value& task : elements(member(stored, "task_progresses")))
            tasks.emplace_back(asInteger(member(task, "Type")).value_or(0), member(task, "Remarks"));
        return tasks;
    };
    EXPECT_THAT(progress(ann),
                IsSupersetOf({Pair(TaskType::WinGame, Value("m1053_1")), Pair(TaskType::WinAndKill, Value(2)),
                              Pair(TaskType::CompleteGame, Value("m1053_1"))}));
    EXPECT_THAT(progress(bob), Contains(Pair(TaskType::CompleteGame, Value("m1053_1"))));
    EXPECT_THAT(progress(bob), Not(Contains(Pair(TaskType::WinGame, _))));
    const auto royale = [&](const Actor& actor) {
        std::vector<std::string> ids;
        for (const std::string& id : designEvents(game, actor))
            if (id.starts_with("g1053")) ids.push_back(id);
        return ids;
    };
    // The first player reports the start: 3 ready players after a wait of seconds.
    EXPECT_THAT(royale(ann), ElementsAre("g1053_gameStart:WaitTime0_2:PlayerNum10_15", "g1053_playerDead:KillNum:2", _,
                                         _, "g1053_playerDead_Time:airplane", _, "g1053_playerDead_NoSupply"));
    EXPECT_THAT(royale(bob),
                ElementsAre("g1053_playerDead:KillNum:0", "g1053_playerDead_Health:SupplyNum_Hp0:SupplyNum_Aromr0",
                            "g1053_playerDead_Weapon:GunNum_xiyou0_0:GunNum_shishi0_0:GunNum_chuanshuo0_0",
                            "g1053_playerDead_Time:airplane",
                            "g1053_playerDead_Bullet:SupplyNum_Bullet0:SupplyNum_Block0", "g1053_playerDead_NoSupply"));
}

TEST(Royale, ADeathEventReportsItsCountsInBucketsAndTheTimeAfterTheFlight) {
    struct Case {
        GamePlayer::Supplys supplies;
        GamePlayer::QualitySupplys weapons;
        std::vector<std::string> events;
    };
    for (const Case& death : {
             Case{{.health = 6, .defense = 6, .block = 4, .bullet = 5},
                  {.rare = 4, .epic = 2, .legend = 2},
                  {"g1053_playerDead_Health:SupplyNum_Hp5a:SupplyNum_Aromr6",
                   "g1053_playerDead_Weapon:GunNum_xiyou1_4:GunNum_shishi1_2:GunNum_chuanshuo1_2",
                   "g1053_playerDead_Time:16_45", "g1053_playerDead_Bullet:SupplyNum_Bullet5:SupplyNum_Block4"}},
             Case{{.health = 0, .defense = 7, .block = 5, .bullet = 6},
                  {.rare = 11, .epic = 6, .legend = 3},
                  {"g1053_playerDead_Health:SupplyNum_Hp0:SupplyNum_Aromr6a",
                   "g1053_playerDead_Weapon:GunNum_xiyou10a:GunNum_shishi5a:GunNum_chuanshuo2a",
                   "g1053_playerDead_Time:16_45", "g1053_playerDead_Bullet:SupplyNum_Bullet5a:SupplyNum_Block4a"}},
         }) {
        const CalmRoyale map{1};
        Playtest game{"g1043", map.options()};
        enableAnalytics(game);
        auto [ann, bob] = game.join<2>();
        runUntilPhase(game, "Flying");
        playerOf(game, bob).supplys = death.supplies;
        playerOf(game, bob).qualitySupplys = death.weapons;
        // 30 s of the flight and 45 s of play.
        game.run(75s);
        gunShot(ann, bob);
        bob.leave();
        std::vector<std::string> expected{"g1053_playerDead:KillNum:0"};
        expected.insert(expected.end(), death.events.begin(), death.events.end());
        EXPECT_THAT(designEvents(game, bob), ElementsAreArray(expected));
    }
}

TEST(Royale, TheStartReportsItsWaitAndItsPlayersInBuckets) {
    const CalmRoyale map;
    Playtest game{"g1043", map.options()};
    enableAnalytics(game);
    auto [ann] = game.join<1>();
    for (const auto& [seconds, players] : {std::pair{119, 10}, {120, 16}, {299, 41}, {300, 15}, {180, 20}})
        ReportUtil::reportGameStart(playerOf(game, ann), seconds, players);
    ann.leave();
    EXPECT_THAT(designEvents(game, ann),
                ElementsAre("g1053_gameStart:WaitTime0_2:PlayerNum10_15", "g1053_gameStart:WaitTime2_3:PlayerNum16_20",
                            "g1053_gameStart:WaitTime4_5:PlayerNum36_40", "g1053_gameStart:WaitTime5a:PlayerNum10_15",
                            "g1053_gameStart:WaitTime3_4:PlayerNum16_20"));
}

TEST(Royale, EveryLevelGainedAtOnceIsReportedInOrderWithTheArmourLevel) {
    const CalmRoyale map;
    Playtest game{"g1043", map.options()};
    enableAnalytics(game);
    auto [ann] = game.join<1>();
    playerOf(game, ann).armor_level = 2;
    // 100 experience leave level 1 and 150 level 2.
    playerOf(game, ann).addExp(260);
    ann.leave();
    EXPECT_THAT(designEvents(game, ann), ElementsAre("Upgrade:PlayerLv2:ArmorLv2", "Upgrade:PlayerLv3:ArmorLv2"));
}

TEST(Royale, AMatchWhoseOnlyPlayerDiesEndsWithoutAWinner) {
    const CalmRoyale map{1};
    map.edit("startPlayers: 2", "startPlayers: 1");
    Playtest game{"g1043", map.options()};
    auto [ann] = game.join<1>();
    runUntilPhase(game, "Flying");
    game.run(2s);
    ann.die();
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_THAT(game.callTexts({"broadCastServerCommonData"}), Contains(HasSubstr("ShowChickenResult")));
    // He is settled at once, as one who is out, and never again as a winner.
    game.run(1s);
    EXPECT_THAT(resultsOf(game, ann), SizeIs(1));
    game.run(5s);
    EXPECT_THAT(resultsOf(game, ann), SizeIs(1));
    game.runUntilStopped();
}

TEST(Royale, OnlyThoseInTheMatchAtItsStartWhoLeaveBeforeTheirResultLoseHonour) {
    const CalmRoyale map{1};
    Playtest game{"g1043", map.options()};
    auto [ann, bob, cat, dan] = game.join<4>();
    // Eve is still loading when the countdown ends.
    const Actor eve = game.connect(game.newUser());
    eve.connection().isLoading = true;
    eve.connection().login();
    runUntilPhase(game, "Flying");
    eve.connection().finishLoading();
    game.settle();
    ASSERT_TRUE(eve.screen().gameOverMessage);
    EXPECT_EQ(eve.screen().gameOverMessage->number, IMessages::msgGameHasStarting.number);
    game.run(2s);

    gunShot(ann, bob);
    game.run(1s);
    bob.leave();
    cat.leave();
    EXPECT_EQ(game.phase(), "Flying");
    // The last but one leaves during the flight: the other wins at once.
    dan.leave();
    EXPECT_EQ(game.phase(), "GameOver");
    game.run(5s);
    EXPECT_THAT(honourChanged(game, -10), ElementsAre(cat.userId(), dan.userId()));
    EXPECT_EQ(member(resultsOf(game, ann).at(0), "Rank"), Value(1));
}

TEST(Royale, ARespawnRefusedAfterTheStagePlacesHimBackOrOnceTheZonesHaveClosedTakesHimOut) {
    {
        // Killed without a killer 2 s before the stage ends, he comes back after it.
        const CalmRoyale map{10};
        Playtest game{"g1043", map.options()};
        auto [ann, bob] = game.join<2>();
        runUntilPhase(game, "Flying");
        game.run(8s);
        bob.die();
        game.run(5s);
        bob.comeBack();
        EXPECT_THAT(zone1Points, Contains(bob.position()));
        EXPECT_TRUE(playerOf(game, bob).isLife);
        game.run(1s);
        EXPECT_THAT(resultsOf(game, bob), IsEmpty());
    }
    {
        // Killed by a player 2 s before the zones close, his respawn comes too late: he is out, and the other wins.
        const CalmRoyale map{200};
        Playtest game{"g1043", map.options()};
        auto [ann, bob] = game.join<2>();
        runUntilPhase(game, "Flying");
        game.run(std::chrono::seconds{zonesClosed - 2});
        gunShot(ann, bob);
        game.run(3s);
        EXPECT_EQ(game.phase(), "WaitGameOver");
        // The host brings him back 5 s after his death.
        game.run(2s);
        EXPECT_EQ(game.phase(), "GameOver");
        game.run(4s);
        EXPECT_EQ(member(resultsOf(game, bob).at(0), "Rank"), Value(2));
        EXPECT_EQ(member(resultsOf(game, ann).at(0), "Rank"), Value(1));
    }
}

TEST(Royale, ARespawnInTheLastZoneLeavesHimWhereHeIsAndNotInvincibleForGood) {
    const CalmRoyale map{55};
    map.edit("invincibleTime: 10", "invincibleTime: 1");
    Playtest game{"g1043", map.options()};
    auto [ann, bob] = game.join<2>();
    runUntilPhase(game, "Flying");
    // Zone 4 has no level after it: the last zone.
    game.run(std::chrono::seconds{zonesClosed - 15});
    bob.move({5, 64, 5});
    gunShot(ann, bob);
    game.run(5s);
    const std::size_t shown = game.calls("sendChangeAircraftUI").size();
    bob.comeBack();
    EXPECT_EQ(callsSince(game, "sendChangeAircraftUI", shown).size(), 0);
    EXPECT_FALSE(playerOf(game, bob).isFlyInvincible);
    game.run(3s);
    const double health = bob.body().getHealth();
    gunShot(ann, bob, 5);
    EXPECT_EQ(bob.body().getHealth(), health - 5);
}

TEST(Royale, TheGunsLostAtADeathTakeTheirPropertiesWithThem) {
    const CalmRoyale map;
    Playtest game{"g1043", map.options()};
    auto [ann, bob] = game.join<2>();
    runUntilPhase(game, "Flying");
    GamePlayer& victim = playerOf(game, bob);
    const double entered = victim.maxHealth;
    // A rifle that brings more health (property 8).
    Object strong = rifle;
    strong["PropertyIds"] = "8";
    victim.equip_guns["1"] = strong;
    victim.onGetProperties(426, "8");
    ASSERT_GT(victim.maxHealth, entered);
    gunShot(ann, bob);
    game.run(5s);
    bob.comeBack();
    EXPECT_EQ(victim.maxHealth, entered);
    EXPECT_EQ(bob.body().getMaxHealth(), entered);
    EXPECT_EQ(bob.body().getHealth(), entered);
}

} // namespace
} // namespace gamelayer::g1043::royaletest
