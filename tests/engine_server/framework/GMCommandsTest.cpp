/*
 * Sends "GMCommand" messages from players to a running room and checks whose commands are obeyed
 * and what they cause. The first test sets the engine version and the list of users itself; the
 * later ones run on testBuild, where whoever has joined may give commands. Results are mostly read
 * from the trace of host calls and events, so set-up that is traced too has to be cleared away
 * before the commands are sent.
 */
#include <set>

#include "engine_server/GMHelper.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/framework/Framework.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::server::framework {
namespace {

// The first test brackets this number: at 89999 an unlisted sender is ignored, at 90000 ann and
// bob are obeyed without any list.
const RigOptions testBuild{.prepare = [](Rig& rig) { rig.host.engineInfo.version = 90000; }};

void command(const Actor& sender, std::string_view name, Array params = {}) {
    sender.send("GMCommand", toJson(Object{{"name", name}, {"params", std::move(params)}}));
}

TEST(GMCommands, RunOnlyForListedUsersOrOnATestBuildAndAModesOwnPassTheSameGate) {
    struct Case {
        int version;
        std::set<UserId> listed;
        Texts expected;
    };
    // The listed 1003 is not heard in the second case, nor is the stranger in the third: a
    // connection that has not joined is refused whatever the list or version says.
    for (const Case& given : {Case{89999, {}, {}},
                              {89999, {bobId, UserId{1003}}, {R"(bob 5 "x" null)"}},
                              {90000, {}, {R"(ann 5 "x" null)", R"(bob 5 "x" null)"}}}) {
        Texts heard;
        const auto addHp = [&](BasePlayer& sender, GMParams params) {
            // Two parameters are sent, so params[2] lies past the end and reads as null instead of
            // failing.
            heard.push_back(sender.name + " " + toJson(params[0]) + " " + toJson(params[1]) + " " + toJson(params[2]));
        };
        const auto mode = [&](Room& room) {
            on<GameInitEvent>(room, [&](const Field&) { room.gmHelper().registerCommand("addHp", addHp); });
        };
        Playtest game{mode, {.settings = {.gmUserIds = given.listed}, .prepare = [&](Rig& rig) {
                                 rig.host.engineInfo.version = given.version;
                             }}};
        const Actor ann = game.join();
        const Actor watcher = game.follow(ann);
        const Actor stranger = game.connect(game.newUser());

        for (const Actor& sender : {ann, watcher, stranger}) command(sender, "addHp", {5, "x"});
        EXPECT_EQ(heard, given.expected);
    }
}

TEST(GMCommands, ActOnTheSender) {
    Playtest game{plainMode, testBuild};
    const auto [ann, bob] = game.join<2>();
    playerOf(game, ann)->setPositionAndRotation({1, 64, 2}, 45, 0);
    game.trace.clear();

    command(ann, "setAllowFlying");
    command(ann, "addItem", {"332"});
    command(ann, "clearInventory");
    // The number in changeClothes counts up per part and is shared by the players: hair gives 1
    // for ann and 2 for bob, while the hat starts at 1. After resetCloth puts hair back to 1,
    // ann's next change gives 2.
    for (const Actor& sender : {ann, bob}) command(sender, "changeCloth", {"custom_hair"});
    command(bob, "changeCloth", {"custom_hat"});
    command(bob, "resetCloth", {"custom_hair"});
    command(ann, "changeCloth", {"custom_hair"});
    // The first three calls all come from setAllowFlying, which lifts ann from y 64 to 65, keeps
    // her yaw of 45 and then makes her fly. The item id sent as the text "332" arrives as a
    // number, with a count of 16 that the command did not name.
    EXPECT_THAT(
        game.callTexts({"resetPosWithYaw", "setFlying", "setAllowFlying", "addItem", "clear", "changeClothes"}),
        ElementsAre("resetPosWithYaw(100, [1,65,2], 45)", "setFlying(100, true)", "setAllowFlying(100, true)",
                    "addItem(100, 332, 16, 0, false, 0)", "clear(100)", R"(changeClothes(100, "custom_hair", 1))",
                    R"(changeClothes(101, "custom_hair", 2))", R"(changeClothes(101, "custom_hat", 1))",
                    R"(changeClothes(101, "custom_hair", 1))", R"(changeClothes(100, "custom_hair", 2))"));

    command(ann, "openCommonPacketDebug");
    bob.send("Hello", "a=1");
    command(ann, "closeCommonPacketDebug");
    bob.send("Hello", "a=2");
    // Ann switches the logging on, yet it is bob's message that is logged, so the switch is not
    // bound to its sender. His "a=2" comes after the closing and leaves no line.
    EXPECT_THAT(game.logLines("Hello"), ElementsAre("[LuaCommonData] userId: 1002, key: Hello, data: a=1"));

    command(ann, "addGameTime");
    ann.leave();
    game.run(20s);
    // The added time is looked for in what the platform receives once ann has left, hence the run
    // of 20 s before this check.
    EXPECT_THAT(game.platform.requests(R"("meanTime":300)"), SizeIs(1));
}

TEST(GMCommands, ThatMakeNoSenseDoNothing) {
    Playtest game{plainMode, testBuild};
    const Actor ann = game.join();
    // The payloads go wrong at successive depths: no object, a name that is no text, missing
    // parameters, parameters that are no array, and then single values of a wrong kind or size,
    // such as 1e30, which fits no integer type.
    for (const char* payload :
         {"7", "[]", "null", R"({"name": {}})", R"({"name": "callCommand"})", R"({"name": "addItem"})",
          R"({"name": "addItem", "params": 3})", R"({"name": "addItem", "params": [10000]})",
          R"({"name": "addItem", "params": [1e30]})", R"({"name": "addItem", "params": [[3]]})",
          R"({"name": "changeCloth", "params": [{}]})"}) {
        game.trace.clear();
        ann.send("GMCommand", payload);
        // The single entry is the arrival of the message itself; a second one would mean that the
        // command had reached the host.
        EXPECT_THAT(allCalls(game), ElementsAre(StartsWith("ClientCommonDataEvent"))) << payload;
    }
}

TEST(GMCommands, FindLifePlayerVisitsEveryOtherLivingPlayerWhileTwoLive) {
    Playtest game{plainMode, testBuild};
    const auto [ann, bob, cat, dan] = game.join<4>();
    // Ann, bob, cat and dan stand at x 1, 2, 3 and 4, so the x where a sender ends up tells whom
    // he was brought to.
    for (double x = 0; const Actor& actor : game.actors()) actor.move({++x, 0, 0});
    const auto placesFoundBy = [&](const Actor& sender) {
        std::set<double> places;
        for (int attempt = 0; attempt < 30; ++attempt) {
            // Going back to -1 before each attempt makes a command that does nothing visible as
            // -1. The attempts are repeated because the target can differ from one to the next.
            sender.move({-1, 0, 0});
            command(sender, "findLifePlayer");
            places.insert(sender.position().x);
        }
        return places;
    };

    cat.die();
    EXPECT_THAT(placesFoundBy(bob), ElementsAre(1, 4));
    bob.die();
    // The dead bob still finds ann and dan, since two players live. Once ann dies as well, dan
    // alone is left and the command no longer moves bob.
    EXPECT_THAT(placesFoundBy(bob), ElementsAre(1, 4));
    ann.die();
    EXPECT_THAT(placesFoundBy(bob), ElementsAre(-1));
}

TEST(GMCommands, ClearDBAndLogoutLeavesHisDocumentsEmpty) {
    const auto mode = [](Room& room) {
        plainMode(room);
        room.dbManager().addMustLoadSubKey("1");
        // This save would write level 10 over the preset 9, so an empty document at the end shows
        // that no save on the way out has undone the clearing.
        room.dbManager().setPlayerDBSaveFunction([&](BasePlayer& player, bool immediate) {
            room.dbManager().savePlayerData(player.userId, "1", {{"level", 10}}, immediate);
        });
    };
    Playtest game{mode, testBuild};
    auto& store = game.platform.service<standin::GameDataService>();
    store.preset({"g1000", annId, "1"}, {{"level", 9}});

    command(game.join(), "clearDBAndLogout");
    game.run(10s);
    EXPECT_THAT(game.callTexts({"sendGameover"}), ElementsAre("sendGameover(100, 23, 1)"));
    EXPECT_THAT(store.stored({"g1000", annId, "1"}), IsJson("{}"));
}

} // namespace
} // namespace gamelayer::server::framework
