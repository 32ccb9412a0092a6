#include "engine_server/GameEvents.h"
#include "engine_server/framework/Framework.h"

namespace gamelayer::server::framework {
namespace {

TEST(Watchers, FollowTheirFriendSeeTheRoomFillAndLeaveWithHim) {
    Playtest game{"g1000", {.maxPlayers = 2}};
    Texts follows;
    game.room().gameEvents().PlayerIntoFollowModeEvent.registerCallBack(
        [&](BasePlayer& watcher, BasePlayer& followed) { follows.push_back(watcher.name + ">" + followed.name); });
    const Actor ann = game.join();
    ann.move({3, 70, 4});
    warmUp(game);

    const Actor watcher = game.follow(ann);
    game.run(100ms);
    EXPECT_THAT(game.callTexts({"sendServerCommonData", "sendPlayerDBDataReady", "heal", "sendLoginResult", "resetPos",
                                "addNightVisionPotionEffect", "setAllowFlying", "setFlying", "broadCastMsgByType"}),
                ElementsAre(R"(sendServerCommonData(101, "Lua", "ServerInfo", "isChina=false"))",
                            R"(sendServerCommonData(100, "Lua", "WatcherInfo", "bob"))", "sendPlayerDBDataReady(101)",
                            "heal(101, -21)", R"(sendLoginResult(101, true, 0, "", 1, 2))",
                            R"(sendServerCommonData(101, "DataReport", "", "mainEvent=follow_watch&childEvent=g1000"))",
                            "addNightVisionPotionEffect(101, 43200)", "resetPos(101, [3,70.5,4])",
                            R"(sendServerCommonData(101, "Lua", "IntoFollowMode", "1001"))",
                            R"(sendServerCommonData(101, "Lua", "JoinGameStatus", "normal"))",
                            "setAllowFlying(101, true)", "setFlying(101, true)"));
    EXPECT_THAT(follows, ElementsAre("bob>ann"));

    const Actor cat = game.join();
    const Actor refused = game.join();
    const Actor otherWatcher = game.follow(cat);
    EXPECT_THAT(game.callTexts({"sendStartGame", "sendGameover"}),
                ElementsAre("sendStartGame(2)", "sendGameover(103, 86, 3)"));
    EXPECT_THAT(game.commonData(watcher, "JoinGameStatus"), ElementsAre("normal", "full"));
    EXPECT_THAT(game.commonData(ann, "JoinGameStatus"), IsEmpty());

    game.trace.clear();
    ann.leave();
    EXPECT_THAT(game.callTexts({"broadCastMsgByType", "sendGameoverByPlatformUserId"}),
                ElementsAre(R"(broadCastMsgByType(0, 0, 5, 15, "ann"))", R"(broadCastMsgByType(0, 0, 5, 13, "1"))",
                            R"(sendGameoverByPlatformUserId(1002, "user_follow_target_logout", 1))"));
    game.runUntil([&] { return !watcher.isConnected(); }, "the watcher's logout");
    EXPECT_FALSE(game.room().playerManager().getWatcherByUserId(watcher.userId()));
    EXPECT_THAT(game.commonData(otherWatcher, "JoinGameStatus"), ElementsAre("normal"));
}

TEST(Watchers, ReachTheModeOnlyAsTheOneWhoIsHurt) {
    for (const bool nestsEvents : {true, false}) {
        Texts heard;
        Playtest game{[&](Room& room) {
            const auto refuse = [&heard](std::string what) {
                return [&heard, what](auto&&...) { return heard.push_back(what), false; };
            };
            on<PlayerAttackedEvent>(room, refuse("hit"));
            on<PlayerDieEvent>(room, refuse("death"));
            on<PlayerDieTipEvent>(room, refuse("tip"));
            on<PlayerMoveEvent>(room, refuse("move"));
            on<PlayerDynamicAttrEvent>(room, refuse("announced"));
            on<PlayerFirstSpawnEvent>(room, refuse("spawn"));
            on<PlayerReadyEvent>(room, refuse("ready"));
            on<PlayerLogoutEvent>(room, refuse("logout"));
        }};
        game.host.link->nestsEvents = nestsEvents;
        const Actor ann = game.join();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("announced", "spawn", "ready"));

        const Actor watcher = game.follow(ann);
        standin::Body* const nobody = nullptr;
        EXPECT_TRUE(watcher.body().isDead());
        EXPECT_FALSE(game.raise<PlayerDieTipEvent>(watcher.body(), nobody));
        EXPECT_FALSE(watcher.hit(ann));
        EXPECT_TRUE(watcher.move({1, 2, 3}));
        EXPECT_THAT(heard, IsEmpty());

        game.raise<PlayerAttackedEvent>(watcher.body(), &ann.body(), "player", 1.0);
        watcher.leave();
        EXPECT_THAT(heard, ElementsAre("hit"));
    }
}

TEST(Watchers, OneWhoLeavesAtOnceIsNotMadeToFlyNorReported) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    warmUp(game);
    const Actor watcher = game.follow(ann);
    const PlayerPtr kept = game.room().playerManager().getWatcherByUserId(watcher.userId());
    watcher.leave();
    game.run(2s);

    EXPECT_THAT(game.callTexts({"setAllowFlying", "setFlying"}), IsEmpty());
    EXPECT_THAT(game.platform.requests("meanTime"), IsEmpty());
}

TEST(Watchers, OneWhoConnectsTwiceLosesOnlyTheClosedConnection) {
    Playtest game{plainMode};
    const Actor watcher = game.follow(game.join());
    watcher.reconnect();

    EXPECT_FALSE(game.room().playerManager().getWatcherByRakssid(Rakssid{101}));
    EXPECT_TRUE(game.room().playerManager().getWatcherByRakssid(Rakssid{102}));
}

TEST(Watchers, OneWhoseFriendHasLeftGetsTheReportButNoFollowMode) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    ann.leave();
    game.trace.clear();
    game.follow(ann);

    EXPECT_THAT(game.callTexts({"sendServerCommonData", "resetPos"}),
                ElementsAre(HasSubstr("ServerInfo"), HasSubstr("follow_watch")));
}

TEST(Watchers, OneWhoComesBackToPlayIsReportedOnce) {
    Playtest game{plainMode};
    const Actor ann = game.join();
    standin::User user = game.newUser();
    user.attr.name = "▢b\nob";
    user.attr.targetUserId = annId;
    for (const auto how :
         {FollowEnterType::Watch, FollowEnterType::Watch, FollowEnterType::Play, FollowEnterType::Play}) {
        user.attr.followEnterType = how;
        game.join(user).leave();
    }

    EXPECT_THAT(game.commonData(ann, "WatcherInfo"), ElementsAre("b ob", "b ob"));
    EXPECT_THAT(game.commonData(ann, "FollowerInfo"), ElementsAre("b ob", "b ob"));
    EXPECT_THAT(game.commonData(game.actors().at(3), ""),
                ElementsAre("mainEvent=follow_game_enter_suc&childEvent=", "mainEvent=follow_game&childEvent=g1000"));
    EXPECT_THAT(game.commonData(game.actors().at(4), ""), ElementsAre("mainEvent=follow_game&childEvent=g1000"));
}

TEST(JoinStatus, IsTheFirstReasonThatHoldsAndNeverBarsALogin) {
    struct Case {
        int watchMode;
        bool isPrivateParty;
        int roomLimit;
        RoomGameStatus roomStatus;
        const char* expected;
    };
    using enum RoomGameStatus;
    for (const Case& given : {Case{1, true, 1, STARTED, "onlyWatch"},
                              {0, true, 1, STARTED, "privateParty"},
                              {0, false, 1, STARTED, "full"},
                              {0, false, 2, STARTED, "gameStart"},
                              {0, false, 2, STARTED_CAN_ENTER, "normal"}}) {
        const auto prepare = [&](Rig& rig) {
            rig.config.watchMode = given.watchMode;
            rig.config.isPrivateParty = given.isPrivateParty;
        };
        Playtest game{plainMode, {.maxPlayers = given.roomLimit, .prepare = prepare}};
        PlayerManager& registry = game.room().playerManager();
        registry.setMaxPlayer(100);
        EXPECT_EQ(registry.getJoinGameStatus(), "normal");

        game.join();
        game.raise<GameStatusChangeEvent>(given.roomStatus);
        EXPECT_EQ(registry.getJoinGameStatus(), given.expected);
        EXPECT_TRUE(game.join().isStanding());
    }
}

} // namespace
} // namespace gamelayer::server::framework
