/*
 * Follows a room from its start to the moment a player is ready: the initialisation callback,
 * admission and refusal, user details and documents from the platform, and a second login by the
 * same user. Modes register handlers that note what they see, and the tests compare these notes
 * and the host calls in order. Platform requests can be made to fail or be held back and released
 * later with recover, which lets a test place an event before the reply. The room's player manager
 * then shows who was really admitted.
 */
#include "engine_base/loader/ConfigLoader.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/framework/Framework.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/util/FileUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/SortedSetApi.h"
#include "support/EditedMap.h"

namespace gamelayer::server::framework {
namespace {

TEST(GameInit, TheModeSeesAPreparedRoomAndThePlatformIsAskedAfterIt) {
    const EditedMap map{"g1000"};
    const auto mode = [&](Room& room) {
        // These checks run inside the callback, so they prove what is ready before the mode gets
        // control, not merely after the start.
        on<GameInitEvent>(room, [&](const Field& config) {
            EXPECT_EQ(config["startPlayers"].integer(), 2);
            EXPECT_EQ(room.fileUtil().getMapPath(), map.path());
            EXPECT_EQ(room.configLoader().getMapPath(), map.path());
            EXPECT_EQ(room.playerManager().getMaxPlayer(), 5);
            EXPECT_EQ(room.playerManager().getRoomMaxPlayer(), 5);
            EXPECT_EQ(room.baseMain().getVersion(), "1");
            EXPECT_EQ(room.baseMain().gameTypes().room, "g1077");
            // This sets both the mode and the report type. The reward and document types are set
            // apart from it, and the room keeps the type from its configuration.
            room.baseMain().setGameType("g1043");
            room.rewardManager().setGameType("g1044");
            EXPECT_TRUE(room.engineWorld().getWorld());
            room.dbManager().setGameType("g1045");
        });
    };
    Playtest game{mode,
                  {.map = map.path(), .maxPlayers = 5, .prepare = [](Rig& rig) { rig.config.gameType = "g1077"; }}};

    game.join();
    game.room().rewardManager().startGame();
    const GameTypes& types = game.room().baseMain().gameTypes();
    EXPECT_THAT((Texts{types.mode, types.report, types.reward, types.document, types.room}),
                ElementsAre("g1043", "g1043", "g1044", "g1045", "g1077"));
    // The request carries the type set inside the callback, so the platform cannot have been asked
    // before it.
    EXPECT_THAT(game.platform.requests("/settlement/rule?gameId=g1043"), SizeIs(1));
    EXPECT_THAT(game.calls("asyncInit"), ElementsAre(Call("asyncInit(3)")));
}

TEST(GameInit, AMapWithoutItsConfigurationFailsTheStart) {
    // An empty folder stands for a map without config.yml. The start must fail with that path in
    // the message.
    const TempFolder map;
    Playtest game{"g1000", {.map = map.path()}};

    EXPECT_FALSE(game.hasStarted());
    EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(map.path("config.yml"))));
    EXPECT_THAT(game.logLines("[Error] FileUtil.getConfigFromYml not file " + map.path("config.yml")), SizeIs(1));
}

TEST(Login, ThePlayerWhoFillsTheRoomIsAdmittedStepByStepAndTheNextIsRefused) {
    int logins = 0;
    const auto mode = [&](Room& room) {
        on<PlayerLoginEvent>(room, [&](const ClientPeerPtr&) {
            ++logins;
            // The answer brings no player, so the layer makes one itself. afterAdd is code to run
            // once he has been added.
            return LoginAnswer{.status = GameStatus::Waiting, .afterAdd = [&] { room.log().hostLog("added"); }};
        });
    };
    Playtest game{mode, {.maxPlayers = 1, .prepare = [](Rig& rig) { rig.config.isChina = true; }}};
    standin::User user = game.newUser();
    user.attr.team = 4;
    user.attr.vip = 2;
    user.enableIndie = true;
    game.trace.clear();

    const Actor ann = game.join(user);
    // The order matters: the client gets the server information first, the player is counted and
    // added, then afterAdd runs, and the login result with his team 4 comes last.
    EXPECT_THAT(
        game.callTexts({"sendServerCommonData", "broadCastMsgByType", "log", "sendStartGame", "sendGameStatus",
                        "sendLoginResult"}),
        ElementsAre(R"(sendServerCommonData(100, "Lua", "ServerInfo", "isChina=true"))",
                    HasSubstr("[ClientInfo][1001]"), R"(broadCastMsgByType(0, 0, 5, 14, "1"))",
                    HasSubstr("PlayerManager:addPlayer(PlayerCount=1)"), "sendStartGame(1)", "sendGameStatus(100, 2)",
                    HasSubstr("added"), R"(sendLoginResult(100, true, 4, "", 1, 1))"));
    EXPECT_TRUE(playerOf(game, ann)->enableIndie);
    EXPECT_EQ(playerOf(game, ann)->vip, 2);

    const Actor bob = game.join();
    // The room holds one player, so the second is turned away. He has been sent the server
    // information by then.
    EXPECT_THAT(game.calls("sendGameover"), ElementsAre(Call("sendGameover(101, 86, 3)")));
    EXPECT_THAT(game.commonData(bob, "ServerInfo"), SizeIs(1));
    // The refusal comes before the mode is asked, so its callback ran only for the first player.
    EXPECT_EQ(logins, 1);
}

TEST(Login, AScoreAskedForInsideTheLoginCallbackArrivesWhenThePlayerIsRegistered) {
    std::vector<bool> registeredAtReply;
    Playtest game{[&](Room& room) {
        SortedSetApi& store = room.host().require<SortedSetApi>();
        store.startRedisDBService();
        room.events().registerCallBack<ZScoreFromRedisDBEvent>(
            [&](std::string_view, std::string_view user, double, int) {
                const auto players = room.playerManager().getPlayers();
                // Notes whether the user the score belongs to can be found among the players when
                // the reply comes.
                registeredAtReply.push_back(
                    std::ranges::any_of(players, [&](const auto& p) { return p->userId.text() == user; }));
            });
        on<PlayerLoginEvent>(room, [&](const ClientPeerPtr& peer) {
            // Asked before the player even exists. A reply delivered inside this call would find
            // nobody and note false.
            store.ZScore("day", peer->getPlatformUserId().text());
            return LoginAnswer{GameOverCode::Success, makePlayer<BasePlayer>(room, peer)};
        });
    }};
    game.join<2>();
    game.settle();
    EXPECT_THAT(registeredAtReply, ElementsAre(true, true));
}

TEST(Login, AModeMayMakeAPlayerAndThenRefuseHim) {
    // Each refusal code has its expected host call: the started game gets its own message and
    // code, while the other two share one.
    const std::pair<GameOverCode, const char*> cases[]{
        {GameOverCode::GameStarted, "sendGameover(100, 87, 2)"},
        {GameOverCode::PlayerIsEnough, "sendGameover(100, 23, 1)"},
        {GameOverCode::NoThisTeam, "sendGameover(100, 23, 1)"},
    };
    for (const auto& refusal : cases) {
        Playtest game{[&](Room& room) {
            on<PlayerLoginEvent>(room, [&](const ClientPeerPtr& peer) {
                return LoginAnswer{refusal.first, makePlayer<BasePlayer>(room, peer)};
            });
            // A player who was made but never admitted must not be logged out.
            on<PlayerLogoutEvent>(room, [](BasePlayer&) { ADD_FAILURE() << "he never was a player"; });
        }};
        const ClientPeerPtr peer = game.connect(game.newUser()).connection().shared_from_this();

        // The event answers true although the player is refused; the refusal shows only in the
        // host call.
        EXPECT_TRUE(game.raise<PlayerLoginEvent>(peer, "", false, std::optional<int>{}));
        EXPECT_THAT(game.calls("sendGameover"), ElementsAre(Call(refusal.second)));
        EXPECT_TRUE(game.room().playerManager().isPlayerEmpty());
    }
}

TEST(Login, WithoutUserDetailsItFailsExceptOnAWindowsHost) {
    for (const bool isWindows : {false, true}) {
        Playtest game{plainMode};
        // The platform is changed before the join, as the login is what depends on it.
        if (isWindows) game.host.engineInfo.platform = Platform::Type::Window;
        game.platform.fail("/user/details", standin::WebFault::text(""));
        const Actor ann = game.join();

        // The second argument of the login result tells whether the login succeeded.
        EXPECT_EQ(game.calls("sendLoginResult").at(0)[1].boolean(), isWindows);
        EXPECT_EQ(ann.screen().showName, isWindows ? "▢FFFFFFFFann" : "");
        // Where the details are required, the player is also taken out of the room again.
        EXPECT_EQ(game.room().playerManager().isPlayerExists(), isWindows);
    }
}

TEST(Login, DetailsThatArriveAfterHeHasLeftDoNothing) {
    PlayerPtr kept;
    Playtest game{
        [&](Room& room) { on<PlayerLogoutEvent>(room, [&](BasePlayer& left) { kept = left.shared_from_this(); }); }};
    game.platform.fail("/user/details", standin::WebFault::held());
    game.join().leave();
    // Only now does the held reply arrive, for a player who has already left.
    game.platform.recover();
    game.settle();

    EXPECT_THAT(game.callTexts({"sendLoginResult", "setShowName"}), IsEmpty());
    EXPECT_FALSE(kept->isLoginSuccess);
}

TEST(Login, ASecondLoginTakesThePlayerOverEvenInAFullRoom) {
    Texts heard;
    const auto mode = [&](Room& room) {
        on<PlayerLoginEvent>(room, [&](const ClientPeerPtr&) { return heard.push_back("login"), LoginAnswer{}; });
        on<PlayerReadyEvent>(room, [&](BasePlayer&) { return heard.push_back("ready"), 0; });
        on<PlayerLogoutEvent>(room, [&](BasePlayer&) { heard.push_back("logout"); });
        room.dbManager().setPlayerDBSaveFunction([&](BasePlayer&, bool) { heard.push_back("save"); });
    };
    Playtest game{mode, {.maxPlayers = 1}};
    const Actor ann = game.join();
    const PlayerPtr player = playerOf(game, ann);
    // Team, position and the kick mark are set so that the checks below can tell what is carried
    // over and what is reset.
    player->setTeam(2);
    player->setPositionAndRotation({5, 70, 6}, 90, 0);
    player->isKickOut = true;
    warmUp(game);

    ann.reconnect();
    game.run(100ms);
    // The filter also names the broadcast and the send-off, so their absence is part of the check.
    // The new client gets the old team, and the position is sent with 0.5 added to its height.
    EXPECT_THAT(
        game.callTexts({"clonePlayer", "sendLoginResult", "resetPosWithYaw", "broadCastMsgByType", "sendGameover"}),
        ElementsAre("clonePlayer(101, 100, true)", R"(sendLoginResult(101, true, 2, "", 1, 1))",
                    "resetPosWithYaw(101, [5,70.5,6], 90)"));
    // The mode is asked to log him in only once and sees no logout. His data is saved before he
    // becomes ready again.
    EXPECT_THAT(heard, ElementsAre("login", "ready", "save", "save", "ready"));
    // The same player object now answers to the new connection.
    EXPECT_EQ(game.room().playerManager().getPlayerByRakssid(Rakssid{101}), player);
    EXPECT_EQ(player->respawnTimes, 0);
    EXPECT_FALSE(player->isKickOut);
}

TEST(Login, OnAClosingServerASecondLoginIsSentOffAndTheFirstLeavesWithHisSave) {
    Texts heard;
    const auto mode = [&](Room& room) {
        on<PlayerReadyEvent>(room, [&](BasePlayer&) { return heard.push_back("ready"), 0; });
        on<PlayerLogoutEvent>(room, [&](BasePlayer&) { heard.push_back("logout"); });
        room.dbManager().setPlayerDBSaveFunction([&](BasePlayer&, bool immediate) {
            // Only immediate saves are noted, so other saves do not disturb the order checked
            // below.
            if (immediate) heard.push_back("save");
        });
    };
    Playtest game{mode};
    const Actor ann = game.join();
    warmUp(game);
    // The entries of the first login are dropped.
    heard.clear();
    game.room().gameServer().closeServer();
    game.room().host().match().sendGameover(ann.rakssid(), IMessages::msgGameOver, GameOverCode::GameOver);

    // Still connected while his client leaves, he logs in again.
    ann.reconnect();
    // The first send-off is the one made above by the test, the second is the layer's answer to
    // the new login. No body is cloned for it.
    EXPECT_THAT(game.callTexts({"clonePlayer", "sendLoginResult", "sendGameover"}),
                ElementsAre("sendGameover(100, 23, 1)", "sendGameover(101, 23, 1)"));
    EXPECT_EQ(game.room().playerManager().getPlayerByRakssid(Rakssid{101}), nullptr);
    // The first connection's player is logged out and then saved at once; nobody becomes ready.
    EXPECT_THAT(heard, ElementsAre("logout", "save"));
    EXPECT_TRUE(game.room().playerManager().isPlayerEmpty());
}

TEST(Login, ThePlayerIsHeldForHisDocumentsWhichAreThenDeliveredInsideTheCall) {
    Texts heard;
    Playtest game{[&](Room& room) {
        room.dbManager().setPlayerDBSaveFunction([](BasePlayer&, bool) {});
        // A player is not ready until this part of his documents has been loaded.
        room.dbManager().addMustLoadSubKey("1");
        on<GetDataFromDBEvent>(room, [&](BasePlayer& player, const std::string& subKey, Object&) {
            heard.push_back(player.name + " has " + subKey);
        });
        on<PlayerReadyEvent>(room, [&](BasePlayer& player) {
            room.dbManager().getPlayerData(player.userId, "1");
            return heard.push_back("ready ends"), 0;
        });
    }};
    game.platform.fail("/game/data", standin::WebFault::held());
    game.join();
    // The documents are still held back, so neither the data nor the ready callback has come.
    EXPECT_THAT(heard, IsEmpty());

    game.platform.recover();
    game.settle();
    // The data is noted before the ready callback ends, so the request made inside it is answered
    // within the call instead of being queued.
    EXPECT_THAT(heard, ElementsAre("ann has 1", "ready ends"));
}

TEST(Ready, OnlyAModeWithTheCallbackHasReadyPlayersAndItsAnswerIsTheirNightVision) {
    // The empty optional means that no handler is registered. The numbers are its answers: below
    // zero, zero and above zero.
    for (const std::optional<int> answer : {std::optional<int>{}, {-5}, {0}, {30}}) {
        Playtest game{[&](Room& room) {
            if (answer) on<PlayerReadyEvent>(room, [&](BasePlayer&) { return *answer; });
        }};
        game.join();
        // Nobody has this connection. With a handler registered he is sent off; without one the
        // event does nothing.
        game.raise<PlayerReadyEvent>(Rakssid{555});

        // This tests whether there is an answer, not its value, so the answer 0 still makes a
        // ready player.
        EXPECT_EQ(game.room().playerManager().getReadyPlayerCount(), answer ? 1 : 0);
        // Only 30 gives night vision. An empty optional never equals a number, so the case without
        // a handler expects no call.
        EXPECT_EQ(game.callTexts({"addNightVisionPotionEffect"}),
                  answer == 30 ? Texts{"addNightVisionPotionEffect(100, 30)"} : Texts{});
        EXPECT_EQ(game.callTexts({"sendGameover"}), answer ? Texts{"sendGameover(555, 23, 4)"} : Texts{});
    }
}

} // namespace
} // namespace gamelayer::server::framework
