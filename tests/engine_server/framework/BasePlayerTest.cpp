/*
 * Follows a player from login to logout: the name shown over him, the limits on a minor's playing
 * time, and the operations a mode calls on him. Most results are read from the recorded calls to
 * the host, whose first argument is the entity id; ids count up from 100 with each connection,
 * including a reconnect. The clock is simulated, so the limits can be checked to the second.
 * Details and settings are put in place before the join that reads them.
 */
#include "engine_server/documents/DBManager.h"
#include "engine_server/framework/Framework.h"
#include "engine_server/player/RespawnHelper.h"
#include "standin/platform/ConfigFileService.h"
#include "support/EditedMap.h"

namespace gamelayer::server::framework {
namespace {

void inChina(Rig& rig) {
    rig.config.isChina = true;
}

/// The rig's clock starts at noon.
void setTimeOfDay(Rig& rig, std::chrono::seconds time) {
    // Takes the offset from noon: 22h gives plus 36000 seconds and 8h minus 14400. A morning hour
    // therefore means the morning before the start.
    rig.scheduler.setWallClock(standin::Scheduler::defaultStart + (time - 12h).count());
}

// No value and -1 are different cases: with the rules in force, a minor without a value is sent
// off, while one with -1 stays.
standin::User minor(Rig& rig, std::optional<int> secondsLeft) {
    standin::User user = rig.newUser();
    user.gameTimeToday = secondsLeft;
    return user;
}

TEST(BasePlayer, AMinorsWholeVisit) {
    const EditedMap map{"g1000"};
    map.write("AppProps.csv", table({"id|type|isRepeat|itemId|itemMeta|itemNum|enchants|effects",
                                     "sword|1|1|268|0|1|#|#", "haste|2|0|#|#|#|#|3=1=60"}));
    int saves = 0;
    const auto mode = [&](Room& room) {
        plainMode(room);
        on<PlayerDieEvent>(room, [&](PlayerEntity& dead, bool, PlayerEntity*) {
            // Three seconds of countdown, so the rebirth falls within the 3100 ms that the test
            // runs after the death.
            room.respawnHelper().sendRespawnCountdown(*room.playerManager().getPlayerByPlayerMP(&dead), 3);
            return true;
        });
        // The failing logout must not cost him his save, which the counter shows at the end.
        on<PlayerLogoutEvent>(room, [](BasePlayer&) { throw std::runtime_error("no logout"); });
        room.dbManager().setPlayerDBSaveFunction([&](BasePlayer&, bool) { ++saves; });
    };
    const auto prepare = [](Rig& rig) {
        inChina(rig);
        rig.platform.service<standin::ConfigFileService>().identities["1001"] = Object{{"Title", "Hero"}};
        setDetails(rig, annId,
                   R"({"nickName": "Annie", "clanName": "Owls", "role": 10, "propsId": ["sword", "haste"]})");
    };
    Playtest game{mode, {.map = map.path(), .settings = {.gmUserIds = {bobId}}, .prepare = prepare}};
    warmUp(game);

    const Actor ann = game.join(minor(game, 20));
    EXPECT_EQ(ann.screen().showName, "▢FF00FF00Owls▢FFFF0000[长老]\nHero▥\n▢FFFFFFFFAnnie");
    EXPECT_THAT(game.logLines("CheckMinors"), ElementsAre("[Info] [CheckMinors] [userId]=1001 [gameTimeToday]=20"));

    ann.die();
    game.run(3100ms);
    const Actor bob = game.join();
    // Only bob is listed as a GM, so ann's identical command has no effect. A command without a
    // number gives 64.
    for (const Actor& sender : {ann, bob}) sender.send("GMCommand", R"({"name": "addItem", "params": [3]})");
    // The sword comes a second time after the rebirth because its isRepeat is 1; haste has 0 and
    // stays away.
    EXPECT_THAT(game.callTexts({"addItem", "addEffect", "rebirth"}),
                ElementsAre("addItem(100, 268, 1, 0, false, 0)", "addEffect(100, 3, 60, 1)", "rebirth(100)",
                            "addItem(100, 268, 1, 0, false, 0)", "addItem(101, 3, 64, 0, false, 0)"));
    // The nickname changes only what is shown, not the player's name.
    EXPECT_EQ(playerOf(game, ann)->name, "ann");

    // 3.1 and 16.8 seconds make 19.9 of the 20 he has left. The next 100 ms use up the rest.
    game.run(16800ms);
    EXPECT_TRUE(ann.isConnected());
    game.run(100ms);
    EXPECT_THAT(game.callTexts({"sendGameover"}), ElementsAre("sendGameover(100, 166, 1)"));
    game.runUntil([&] { return !ann.isConnected(); }, "his logout");
    EXPECT_THAT(game.takeFailures(), ElementsAre("no logout"));
    EXPECT_EQ(saves, 1);
}

TEST(Minors, TheRulesHoldOnlyOnALinuxHostInChina) {
    struct Case {
        bool isChina;
        Platform::Type platform;
        std::optional<int> secondsLeft;
        bool staysOn;
    };
    using enum Platform::Type;
    // The first two are sent off. Each of the others lacks one condition: -1 sets no limit, the
    // second-to-last host is not in China, and the last one runs on Windows.
    for (const Case& given : {Case{true, Linux, 1, false},
                              {true, Linux, {}, false},
                              {true, Linux, -1, true},
                              {false, Linux, 1, true},
                              {true, Window, 1, true}}) {
        Playtest game{plainMode, {.prepare = [&](Rig& rig) { rig.config.isChina = given.isChina; }}};
        game.host.engineInfo.platform = given.platform;
        const Actor ann = game.join(minor(game, given.secondsLeft));
        // A second to the send-off, and the time that his client takes to leave.
        game.run(5s);
        EXPECT_EQ(ann.isConnected(), given.staysOn);
    }
}

TEST(Minors, TheCurfewLastsFromTenInTheEveningToEightInTheMorning) {
    Playtest game{plainMode, {.prepare = inChina}};
    // At 21:59:57 he may still join; the third second brings ten o'clock. The 600 seconds of
    // playing time keep the daily limit out of it, which has the code 166 instead of 167.
    setTimeOfDay(game, 22h - 3s);
    const Actor child = game.join(minor(game, 600));
    const Actor adult = game.join();
    game.run(2s);
    EXPECT_TRUE(child.isConnected());
    game.run(1s);
    EXPECT_THAT(game.callTexts({"sendGameover"}), ElementsAre("sendGameover(100, 167, 1)"));

    // At 07:59:59 the curfew still holds and he is sent off right at his login, as entity 102,
    // since the adult has 101. One second later he may stay.
    setTimeOfDay(game, 8h - 1s);
    child.reconnect();
    EXPECT_EQ(game.callTexts({"sendGameover"}).back(), "sendGameover(102, 167, 1)");
    game.run(1s);
    child.reconnect();
    game.run(5s);
    EXPECT_TRUE(child.isConnected());
    EXPECT_TRUE(adult.isConnected());
}

TEST(Minors, TheTimerOfAnEarlierVisitDoesNotEndALaterOne) {
    Playtest game{plainMode, {.prepare = inChina}};
    warmUp(game);
    standin::User user = minor(game, 10);
    const Actor earlier = game.join(user);
    // Keeps the first visit's player object alive, so that its timer cannot pass the test merely
    // because the object is gone.
    const PlayerPtr keptByTheMode = playerOf(game, earlier);
    game.run(1s);
    earlier.leave();
    game.run(5s);

    // The first timer would run out about 4 seconds into this visit. He must still be there after
    // 8 and be sent off at 9, by the timer of his own visit.
    user.gameTimeToday = 9;
    const Actor later = game.join(user);
    game.run(8s);
    EXPECT_TRUE(later.isConnected());
    game.run(1s);
    EXPECT_THAT(game.callTexts({"sendGameover"}), ElementsAre("sendGameover(101, 166, 1)"));
}

TEST(BasePlayer, TheClanLineFollowsHisRole) {
    // Roles 0, 10 and 20 have a title, 5 shows the clan alone and -1 no clan at all. In the clan's
    // name the colour sign is removed and the line break becomes a space, as either would upset
    // the shown text. Values of the wrong type count as missing.
    const std::pair<const char*, const char*> cases[]{
        {R"({"clanName": "▢O\nwls", "role": 0})", "▢FF00FF00O wls▢FFFFFFFF[Member]\n"},
        {R"({"clanName": "Owls", "role": 10})", "▢FF00FF00Owls▢FFFF0000[Elder]\n"},
        {R"({"clanName": "Owls", "role": 20})", "▢FF00FF00Owls▢FFFF8000[Chief]\n"},
        {R"({"clanName": "Owls", "role": 5})", "▢FF00FF00Owls\n"},
        {R"({"clanName": "Owls", "role": -1})", ""},
        {R"({"clanName": [], "nickName": {}, "propsId": 7})", ""},
    };
    for (const auto& [details, clanLine] : cases) {
        Playtest game{plainMode};
        setDetails(game, annId, details);
        EXPECT_EQ(game.join().screen().showName, std::string{clanLine} + "▢FFFFFFFFann") << details;
    }
}

TEST(BasePlayer, HisNameIsBroadcastIfHisDetailsHaveAColourTextEvenAnEmptyOne) {
    Playtest game{plainMode};
    // The presence of the colour text decides, not its content. Bobby has none, so no broadcast is
    // made for him.
    setDetails(game, annId, R"({"nickName": "An\nnie", "colorfulNickName": ""})");
    setDetails(game, bobId, R"({"nickName": "Bobby"})");
    const auto [ann, bob] = game.join<2>();

    EXPECT_THAT(game.commonData(bob, "SyncPlayerName"), ElementsAre(R"({"userId":1001,"name":"An nie"})"));
    EXPECT_THAT(game.logLines("SyncPlayerName"), ElementsAre("[Info] [SyncPlayerName] userId=1001 name=An nie"));
}

TEST(BasePlayer, PurchasesAreDroppedForOneWhoCanNoLongerBeSaved) {
    Playtest game{plainMode};
    const auto [ann, kicked, gone] = game.join<3>();
    // Copied before the logout, so that the player who left can still be called below.
    const auto players = game.room().playerManager().copyPlayers();
    // After this event he is not saved again. A purchase would take his money while the goods
    // bought with it could not be stored.
    game.raise<SavePlayerDBDataEvent>(kicked.userId());
    gone.leave();
    for (const PlayerPtr& player : players) {
        player->consumeDiamonds(7, 10, "hat");
        player->consumeGolds(8, 20, "cap", false);
    }

    EXPECT_THAT(
        game.callTexts({"consumeDiamonds", "consumeGolds"}),
        ElementsAre(R"(consumeDiamonds(100, 7, 10, "hat", true))", R"(consumeGolds(100, 8, 20, "cap", false))"));
}

TEST(PlayerOperations, ConvertWhatTheHostWantsInAnotherForm) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    BasePlayer& player = *playerOf(game, ann);
    ann.body().state.sex = Sex::Female;
    game.trace.clear();

    player.teleportPos({3, 64, -2});
    player.teleportPosWithYaw1({1, 2, 3, -90});
    player.setRespawnPos({3.7, 64, -2.9});
    player.subHealth(4);
    player.removeItem(35, 5);
    player.addEnchantmentItem(268, 1, 0, 16, 2);
    player.addEnchantmentsItem(268, 1, 0, {{34, 1}}, 8);
    player.addVehicles({4, 5});
    player.resetClothes();
    player.recoverActor();
    // Teleports are raised by 0.5, respawn positions lose their fraction towards zero (-2.9
    // becomes -2, not -3), and damage is healing by a negative amount. Several vehicles need one
    // call each but a single sync at the end.
    EXPECT_THAT(allCalls(game), ElementsAre("resetPos(100, [3,64.5,-2])", "resetPosWithYaw(100, [1,2.5,3], -90)",
                                            "setRespawnPos(100, [3,64,-2])", "heal(100, -4)",
                                            "removeItem(100, 35, 5, -1)", "addEchantmentItem(100, 268, 1, 0, [[16,2]])",
                                            "addEchantmentItemByIndex(100, 268, 1, 0, [[34,1]], 8)",
                                            "addOwnVehicle(100, 4)", "addOwnVehicle(100, 5)", "syncOwnVehicle(100)",
                                            "resetClothes(100, 1001)", R"(changePlayerActor(100, "girl.actor", ""))"));
    // The -90 set by the teleport reads back as 270, so the angle is brought into the range of a
    // full turn.
    EXPECT_EQ(player.getRotationYaw(), 270);
}

TEST(PlayerOperations, AreHarmlessAfterLogoutAndOnlyTeleportsReachTheHost) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    const PlayerPtr player = playerOf(game, ann);
    // A position away from the origin and a death make his last state differ from the defaults
    // expected below, so that a leftover value would show.
    ann.move({1, 2, 3});
    ann.die();
    ann.leave();
    game.trace.clear();

    player->addItem(3, 1);
    player->addEnchantmentItem(268, 1, 0, 16, 2);
    player->removeItem(3, 1);
    player->clearInv();
    player->subHealth(30);
    player->addVehicles({4});
    player->recoverActor();
    player->addCurrency(1);
    player->setRespawnPos({});
    player->setShowName("x");
    player->teleportPos({});
    // Everything but the teleport needs the entity and does nothing without it. The teleport goes
    // out with the old id and still gets its 0.5 of height.
    EXPECT_THAT(allCalls(game), ElementsAre("resetPos(100, [0,0.5,0])"));

    EXPECT_EQ(player->getHealth(), 20);
    EXPECT_EQ(player->getMaxHealth(), 0);
    EXPECT_EQ(player->getFoodLevel(), 20);
    EXPECT_EQ(player->getWidth(), 1);
    EXPECT_EQ(player->getPosition(), Vector3{});
    EXPECT_EQ(player->getEntityId(), EntityId{-1});
    EXPECT_EQ(player->getLanguage(), "en_US");
    // Without an entity the answer is neither yes nor no. isDead nevertheless says false, although
    // he died before leaving.
    EXPECT_EQ(player->isEntityAlive(), std::nullopt);
    EXPECT_FALSE(player->isDead());
    EXPECT_TRUE(player->isWatchMode());
    EXPECT_TRUE(player->isVisitor());
    EXPECT_TRUE(player->checkDiamondBlues(1000));
}

} // namespace
} // namespace gamelayer::server::framework
