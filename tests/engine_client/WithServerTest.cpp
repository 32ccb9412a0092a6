/*
 * Runs real clients against real server rooms and checks what needs both: joining, leaving,
 * watching a friend, record boards and the clean end of a game. A ClientPlaytest holds the room
 * and the stage, meaning the scheduler, trace and platform that its clients share, and a
 * RoomClient can go from one room to another. Messages travel when frames are run or the scheduler
 * settles, so a test acts on one side, lets time pass and then looks at the other. The last test
 * plays a hundred games in one client to find anything that outlives its own.
 */
#include "engine_base/util/NumberUtil.h"
#include "engine_client/Game.h"
#include "engine_client/PacketSender.h"
#include "engine_client/analytics/GameAnalytics.h"
#include "engine_client/data/BasePlayer.h"
#include "engine_client/entity/EntityCache.h"
#include "engine_client/entity/IEntity.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/helper/MaxRecordHelper.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/manager/PlayerManager.h"
#include "engine_client/manager/TaskQueueManager.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/ui/layout/CustomDialog.h"
#include "engine_client/util/PayHelper.h"
#include "engine_client/web/WebService.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/record/MaxRecordHelper.h"
#include "support/ClientPlaytest.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace host::client;
using namespace playtest;
using namespace test;
using namespace testing;

/// The lines that a client has printed since the last call.
std::vector<std::string> takePrinted(ClientPlaytest& game, const ClientRig& client) {
    std::vector<std::string> lines;
    for (const auto& call : client.calls("print")) lines.push_back(call[0].text());
    // Clears the whole trace and not just the printed lines, so other calls of interest must be
    // read before this function is used.
    game.trace.clear();
    return lines;
}

// Prints each hook with the name the player has at that moment. The name comes from the entity, so
// a hook that runs after the entity has gone prints an empty one.
struct TalkingPlayer : BasePlayer {
    using BasePlayer::BasePlayer;
    void say(const std::string& hook) { game.log().print(hook + ' ' + getName()); }
    void onPlayerSpawn() override { say("onPlayerSpawn"); }
    void init() override { say("init"); }
    void onLogout() override { say("onLogout"); }
    void onRemove() override { say("onRemove"); }
};

// Registers one callback for each event type in the pack, in the order given. The callbacks accept
// any arguments and keep a reference to the game, so they must not outlive it.
template <class... Events>
void printEvents(ClientGame& game) {
    (game.baseListener().registerCallBack<Events>([&](auto&&...) { game.log().print(Events::name); }), ...);
}

void talkingPlugin(ClientGame& game) {
    // Only the class of other players is replaced, so the client's own player prints no hooks.
    game.playerManager().registerOtherPlayerClass<TalkingPlayer>();
    printEvents<GameInitEvent, GameLoadMapSuccessEvent, LuaLoadWorldEndEvent, GameReadyEvent, OtherPlayerSpawnEvent,
                PlayerRebirthEvent, PlayerLogoutEvent, GameDestroyEvent>(game);
    game.gameEvents().GUILayoutHideEvent.registerCallBack([&](std::string_view name) {
        if (name == "FriendsFollowTip.json") game.log().print("tip hidden");
    });
}

TEST(ClientWithServer, TwoGamesInOneClient) {
    TempFolder root;
    root.write("game/setting/CCustomGUI.yml", "PlayerExp:\n  ProgressImage: green\n");
    root.write("Media/functionSetting.json", R"({"friend": true})");
    ClientPlaytest first{"g1000", {.prepare = [](Rig& rig) { rig.config.isChina = true; }}};
    // The plug-in is listed under g1000 alone, so nothing may be printed in the second game, which
    // is g1001.
    RoomClient& ann = first.addClient({.plugins = {{"g1000", pluginThat(talkingPlugin)}}});
    ann.rootFolder = root.path(".");

    ann.join(first);
    EXPECT_TRUE(ann.game().facade().isChina());
    EXPECT_EQ(ann.windows()["Main-Player-Exp"].properties["ProgressImage"], "green");
    EXPECT_THAT(takePrinted(first, ann),
                ElementsAre("GameInitEvent", "GameLoadMapSuccessEvent", "LuaLoadWorldEndEvent", "GameReadyEvent"));
    // Kept for the last line of the test: window ids must go on rising in the next game and not
    // start again.
    const std::int64_t windowId = ann.game().guiManager().applyWindowId();

    const Actor bob = first.join();
    ann.runFrames();
    EXPECT_THAT(takePrinted(first, ann), ElementsAre("onPlayerSpawn bob", "init bob", "OtherPlayerSpawnEvent"));
    bob.die();
    ann.runFrames();
    // Death takes the entity away but leaves the player object in the list.
    EXPECT_FALSE(ann.game().playerManager().getPlayerByUserId(bob.userId())->Player);
    bob.connection().respawnLater();
    ann.runFrames();
    bob.leave();
    ann.runFrames();
    // The respawn repeats onPlayerSpawn but not init, because the object is the same one. On
    // leaving, onLogout still knows the name, while onRemove runs without an entity and prints
    // none.
    EXPECT_THAT(takePrinted(first, ann), ElementsAre("onPlayerSpawn bob", "OtherPlayerSpawnEvent", "PlayerLogoutEvent",
                                                     "onLogout bob", "onRemove "));

    ann.enableAnalytics();
    // Nothing here asks for the event to be sent, yet it must have reached the host by the time
    // the client has left.
    ann.game().gameAnalytics().design(1, {"LastWords"});
    // The reply is held until recover(), which comes after the game has ended, so the callback
    // fails the test if it is still called.
    first.platform.fail("/late", {.reply = R"({"code": 1})", .isHeld = true});
    ann.game().webService().asyncGet("/late", {}, [](const Value&, int) { ADD_FAILURE() << "answered too late"; });
    first.host.match().sendGameover(ann.actor().rakssid(), {23, "gameOver"}, host::GameOverCode::GameOver);
    first.runUntil([&] { return !ann.isInGame(); }, "his client's leaving");
    first.platform.recover();
    first.settle();
    EXPECT_FALSE(ann.isInGame());
    EXPECT_THAT(ann.calls("onAppActionTrigger").at(0).json(1),
                IsJson(R"({"functionName": "onGameOver", "message": "23"})"));
    EXPECT_EQ(ann.calls("asyncEvents").at(0).json(0)[0]["event_id"].text(), "LastWords");
    // Other lines may be printed during the end as well, so only these two are required. The call
    // also empties the trace for the second game.
    EXPECT_THAT(takePrinted(first, ann), IsSupersetOf({"tip hidden", "GameDestroyEvent"}));

    // On the same stage, so ann's client can move over with all that it has kept. This room is not
    // prepared with isChina, and the flag must not linger from the first.
    Playtest second{"g1001", {.stage = first.stage}};
    ann.join(second);
    second.join(first.newUser());
    ann.raise<HideAllLayoutEvent>();
    ann.runFrames();
    EXPECT_FALSE(ann.game().facade().isChina());
    // The trace was emptied after the first game, so this one call shows that the function file is
    // read again for the second.
    EXPECT_THAT(ann.calls("addFunctionConfig"), ElementsAre(Call(R"(addFunctionConfig("friend", true))")));
    // Ann and the new user; bob belonged to the first room.
    EXPECT_THAT(ann.game().playerManager().getPlayers(), SizeIs(2));
    EXPECT_THAT(takePrinted(first, ann), IsEmpty());
    EXPECT_GT(ann.game().guiManager().applyWindowId(), windowId);
}

TEST(ClientWithServer, AFriendWatchesAndQuitsAndHisNextGameIsAnOrdinaryOne) {
    ClientPlaytest game{"g1000"};
    // With two places, ann alone leaves one free, so the button for joining can be seen both
    // enabled and refused.
    game.room().playerManager().setRoomMaxPlayer(2);
    RoomClient& ann = game.joinWithClient();
    RoomClient& bob = game.addClient();
    standin::client::Windows& screen = bob.windows();

    bob.follow(game, ann.actor());
    // The tip must still be there after 9 seconds and gone after 10.
    game.run(9s);
    EXPECT_THAT(ann.windows().shownTexts("FriendsFollowTip"), ElementsAre("bob is watching you"));
    game.run(1s);
    EXPECT_FALSE(ann.windows().isShown("FriendsFollowTip"));

    for (const char* hud : {"Main-ItemBarBg", "Main-Control", "MiniMap"}) EXPECT_FALSE(screen.isShown(hud)) << hud;
    EXPECT_FALSE(bob.game().guiManager().getToolBar()->IsVisible());
    // Watching switches this preference off. It is kept by the host and not by the game, so the
    // end of the test checks that it is on again.
    EXPECT_FALSE(bob.host().prefs().getBoolPrefs("RenderHeadText"));
    ann.actor().move({5, 0, 7});
    bob.runFrames();
    EXPECT_EQ(bob.host().view().viewedUser, ann.userId());
    // The watcher's own entity is carried along with ann, 1.62 above the position she moved to,
    // and is invisible.
    EXPECT_EQ(bob.host().game().player(bob.userId())->position, (Vector3{5, 1.62, 7}));
    EXPECT_TRUE(bob.host().game().player(bob.userId())->isInvisible);

    // The button moves the view from ann to bob himself.
    EXPECT_TRUE(screen.tap("FriendsFollow-Change-Camera"));
    bob.runFrames();
    EXPECT_EQ(bob.host().view().viewedUser, bob.userId());
    EXPECT_THAT(bob.calls("setPersonView"), ElementsAre(Call("setPersonView(1)"), Call("setPersonView(0)")));

    // Bob does not use up a place while he watches: the button is enabled with ann in the room,
    // and one more player fills it.
    EXPECT_TRUE(screen["FriendsFollow-Join"].enabled);
    game.join();
    EXPECT_FALSE(screen.tap("FriendsFollow-Join"));
    EXPECT_THAT(screen.shownTexts("FriendsFollow"), Contains("The room is full"));

    // A watcher is asked whether he wants to leave when the settings menu is called for.
    EXPECT_FALSE(bob.raise<ShowSettingMenuEvent>());
    EXPECT_THAT(screen.shownTexts("CustomDialog"), Contains("Leave the game?"));
    EXPECT_TRUE(screen.tapText("Yes"));
    game.settle();
    EXPECT_THAT(bob.calls("dataReport"), ElementsAre(Call(R"(dataReport("follow_game_switch", ""))"),
                                                     Call(R"(dataReport("follow_quit_watch", ""))")));
    EXPECT_THAT(bob.calls("exitGame"), ElementsAre(Call(R"(exitGame("normal"))")));
    EXPECT_FALSE(bob.actor().isConnected());

    // The same client now joins as a player. The dialog must work again and the names above heads
    // must be back, so nothing of the watching remains.
    bob.join(game);
    bob.game().customDialog().builder().show();
    EXPECT_TRUE(screen.isShown("CustomDialog"));
    EXPECT_TRUE(bob.host().prefs().getBoolPrefs("RenderHeadText"));
}

TEST(ClientWithServer, ARecordPageIsFetchedAndAPushedRecordMovesUp) {
    ClientPlaytest game{"g1000"};
    server::MaxRecordHelper& boards = game.room().maxRecordHelper();
    boards.addGameRecord("laps", 10);
    // Four records with pages of three: ranks 1 to 3 make the first page and fay stands alone on
    // the second.
    for (const auto& [name, score] : {std::pair{"cat", 30}, {"dan", 20}, {"eve", 10}, {"fay", 5}}) {
        boards.reportOneRecord("laps", name, score);
    }
    RoomClient& ann = game.joinWithClient();
    // Settling lets the request and its answer travel. If no answer came, rows is still empty and
    // value() throws, which tells a missing answer from an empty page.
    const auto page = [&](int number) {
        std::optional<std::vector<RecordRow>> rows;
        ann.game().maxRecordHelper().getRecord("laps", number, 3, [&](const auto& answer) { rows = answer; });
        game.settle();
        return rows.value();
    };

    EXPECT_THAT(page(1), ElementsAre(RecordRow{1, "cat", 30}, RecordRow{2, "dan", 20}, RecordRow{3, "eve", 10}));
    // Eve rises from 10 to 40 and so from third to first. The server pushes the change, and the
    // client sorts it into its copy without asking again.
    boards.reportOneRecord("laps", "eve", 40);
    game.settle();
    EXPECT_THAT(page(1), ElementsAre(RecordRow{1, "eve", 40}, RecordRow{2, "cat", 30}, RecordRow{3, "dan", 20}));
    // Counted before page 2 is asked for, since ranks 4 to 6 lie beyond what the first request
    // covered.
    EXPECT_THAT(ann.sent("GetRecord"), SizeIs(1));
    EXPECT_THAT(page(2), ElementsAre(RecordRow{4, "fay", 5}));
}

TEST(ClientWithServer, AClientsGameEndsWithItsServer) {
    ClientPlaytest game{"g1000"};
    RoomClient& ann = game.addClient();
    {
        Playtest brief{"g1001", {.stage = game.stage}};
        ann.join(brief);
        // Sent just before the room is destroyed at the end of the block, so the client has a
        // message under way when its server vanishes.
        ann.game().packetSender().sendLuaCommonData("Unheard");
    }
    ann.runFrames();

    EXPECT_FALSE(ann.isInGame());
}

/// Leaves a callback or an object in every place where a plug-in can, also while its game is being destroyed. Each
/// holds a share of the token, and fails the test if it is called in a later game.
class Litterer : public Plugin {
public:
    // The Holder classes must be registered before the game makes its player and entities, because
    // entrust() casts to them later.
    Litterer(ClientGame& clientGame, std::shared_ptr<int> gameToken) : game(clientGame), token(std::move(gameToken)) {
        game.playerManager().registerClientPlayerClass<Holder<BasePlayer>>();
        game.entityCache().registerEntityType<Holder<IEntity>>(EntityType::Bird);
        game.baseListener().registerCallBack<GameMainTickEvent>(probe());
        game.baseListener().registerCallBack<GameReadyEvent>([this] { onGameReady(); });
        game.baseListener().registerCallBack<SpawnEntityEvent>([this](IEntity& entity) { entrust<IEntity>(entity); });
    }
    // Runs while the game is being destroyed, so what is left here comes after the litter of
    // onGameReady() and must be released as well.
    ~Litterer() override { litter(); }

private:
    // Adds a share of the token to any object the game keeps, so that an object kept too long
    // shows in the token's use count.
    template <class Base>
    struct Holder : Base {
        using Base::Base;
        std::shared_ptr<int> share;
    };

    struct Probe {
        std::shared_ptr<int> share;
        // The number at the time of creation, while share points to the running number. A probe
        // made in game 3 keeps 3, so a call after the count has moved to 4 fails.
        int ownGame;
        // Not owning, yet used in the destructor. The game must therefore let go of its callbacks
        // while it can still answer getGameType().
        const ClientGame* owner;
        /// What a callback holds may use the game as it dies.
        ~Probe() { EXPECT_THAT(owner->getGameType(), StartsWith("g")); }
        void operator()(auto&&...) const { EXPECT_EQ(*share, ownGame) << "called in a later game"; }
    };
    Probe probe() const { return {token, *token, &game}; }

    template <class Base>
    void entrust(Base& object) const {
        // Casting a reference throws std::bad_cast if the object is not of the registered Holder
        // class, so a registration that had no effect does not go unnoticed.
        dynamic_cast<Holder<Base>&>(object).share = token;
    }

    void onGameReady() {
        entrust<BasePlayer>(*game.playerManager().getClientPlayer());
        const auto screen = makeLayout<Holder<IGUILayout>>(game, "CrennakHallToolBar.json");
        screen->share = token;
        screen->addToShowQueue();
        // The same layout is held by the show queue and by the task queue, and both must give it
        // up.
        game.taskQueueManager().addTask(screen);
        game.customDialog().initCustomDialog();
        litter();
    }

    void litter() {
        game.timer().scheduleTimer(probe(), 10ms);
        game.listener().registerCallBack<GameMainTickEvent>(probe());
        game.commonDataEvents().registerCallBack("ServerInfo", probe());
        game.gameEvents().GUILayoutHideEvent.registerCallBack(probe());
        // The answer may still be outstanding when the game ends, and then the waiting callback
        // has to be dropped with its share.
        game.maxRecordHelper().getRecord("unanswered", 1, 1, probe());
        game.webService().asyncGet("/slow", {}, probe());
        game.customDialog().builder().setRightClickListener(probe()).setCustomParams(token).show();
    }

    // A reference, so the plug-in has to be destroyed before its game is gone.
    ClientGame& game;
    std::shared_ptr<int> token;
};

TEST(ClientWithServer, AfterAHundredGamesNothingOfAnEarlierOneRunsIsShownOrIsHeld) {
    const auto gameNumber = std::make_shared<int>(0);
    // Captures by reference and so takes no share itself. Each Litterer gets its own copy of the
    // pointer.
    const auto makeLitterer = [&](ClientGame& game) { return std::make_unique<Litterer>(game, gameNumber); };
    ClientPlaytest game{"g1000"};
    // The delay of 150 ms is longer than the 100 ms that each game runs, so the request made on
    // ready is still open when the client leaves.
    game.platform.fail("/slow", {.reply = R"({"code": 1})", .replyDelay = 150ms}, standin::WebPlatform::always);
    const Actor ann = game.join();
    RoomClient& bob = game.addClient({.plugins = {{"g1000", makeLitterer}}, .isTestBuild = true});
    const std::string bareScreen = bob.windows().dump();

    // He plays and watches in turn, and each kind of game looks as it did the first time.
    std::array<std::optional<std::pair<std::string, std::size_t>>, 2> firstLooks;
    for (; *gameNumber < 100; ++*gameNumber) {
        // Even numbers play and odd ones watch, which also picks the entry of firstLooks to
        // compare with: game 3 is held against game 1.
        const bool watches = *gameNumber % 2 == 1;
        watches ? bob.follow(game, ann) : bob.join(game);
        bob.host().game().world().spawn(EntityType::Bird);
        game.run(100ms);
        // The screen and the number of running timers. A timer left over from an earlier game
        // would make the second value grow.
        const std::pair looks{bob.windows().dump(), bob.game().timer().getTaskList().size()};
        auto& firstLook = firstLooks.at(watches);
        if (!firstLook) firstLook = looks;
        ASSERT_EQ(looks, *firstLook) << "game " << *gameNumber;
        ASSERT_EQ(bob.windows().isShown("FriendsFollow"), watches);

        bob.game().facade().exitGame();
        // Lets the exit and the delayed replies run their course before the shares are counted.
        game.settle();
        // The one share left is gameNumber itself. A callback, layout, player or entity that is
        // still held would raise the count.
        ASSERT_EQ(gameNumber.use_count(), 1) << "game " << *gameNumber;
        ASSERT_EQ(bob.windows().dump(), bareScreen);
        // Keeps the record of calls from growing over the hundred games.
        game.trace.clear();
    }
}

} // namespace
} // namespace gamelayer::client
