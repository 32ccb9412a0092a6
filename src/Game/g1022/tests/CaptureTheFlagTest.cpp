/*
 * Plays capture the flag through simulated players and checks what the host was told, where things
 * stand and what is stored. The tests build a Flags rig, let players join, move the game clock
 * with run or runUntilPhase, and then read the recorded calls and messages or the state of the
 * world. The clock moves in exact seconds, so many expectations rest on sums such as 20 + 20 = 40,
 * when a flag is due again. Which player lands in which team is looked up rather than assumed, and
 * that works once the host has been told the teams, so tests reach the running phase first.
 */
#include <fmt/core.h>

#include "engine_base/TextFormat.h"
#include "engine_base/define/EntityType.h"
#include "engine_base/value/Field.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/DialogApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/Wallet.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/WebPlatform.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"
#include "support/ClientPlaytest.h"
#include "support/EditedMap.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1022 {
namespace {

using namespace playtest;
using namespace testing;
using test::IsJson;
using namespace std::chrono_literals;

constexpr host::MessageId msgGetFlag{20074, ""};
constexpr host::MessageId msgHandedInFlag{20075, ""};
constexpr host::MessageId msgGetFlagTeammateHint{1022003, ""};
constexpr host::MessageId msgGetFlagEnemyHint{1022004, ""};
constexpr host::MessageId msgEnemyAreaHint{1022002, ""};
constexpr host::MessageId msgNoRoleHint{1022009, ""};
constexpr host::MessageId enterBloodPool{20072, ""};
constexpr host::MessageId quitBloodPool{20073, ""};
constexpr host::MessageId quitTransferGate{20070, ""};
constexpr host::MessageId transferGateHint{20071, ""};
constexpr host::MessageId msgTransferGateHint{1022001, ""};

/// The places of the map: the lobby, the class selection, and on its scene each team's spawn, flag and stations.
constexpr Vector3 lobby{0, 64, 0};
constexpr Vector3 selection{0, 64, 20};
// Indexed by team id: red is 1 and blue is 2, and the empty entry 0 is filler that lets the id
// serve as the index without subtracting one.
constexpr Vector3 spawnOf[] = {{}, {-30, 64, 0}, {30, 64, 0}};
constexpr Vector3 flagOf[] = {{}, {-28, 64, 4}, {28, 64, 4}};
// Red wins by filling both, so a test that wants the match to go on hands in at one of them at
// most.
constexpr Vector3 redStations[] = {{-32, 64, -2}, {-32, 64, 2}};
constexpr Vector3 redGate{-26.5, 64, 0};
// Holds the height at which an arriving player is seen, 64.5. For the lobby, the class selection
// and the spawns the tests add that 0.5 themselves.
constexpr Vector3 gateDestination{0, 64.5, 10};
constexpr Vector3 redPool{-34, 64, 8};
// Neutral ground outside gates, pools and stations. Players step here so that their next move into
// such an area counts as a new entry.
constexpr Vector3 field{0, 64, -8};
constexpr Vector3 swordsmanFigure{-3, 64, 22};
constexpr Vector3 archerFigure{3, 64, 22};
constexpr host::MessageId selectRoleAgain{20067, ""};
constexpr int coinItem = 604;
constexpr int blastItem = 369;
constexpr int windItem = 370;
constexpr int potionItem = 374;
constexpr Vector3 spawner{0, 64, 5};

/// Capture the flag on its map: 5 s of prepare, 10 s of class selection, 120 s of play, 5 s of pause; two teams,
/// flags every 20 running seconds, two stations for red and one for blue.
struct Flags : Playtest {
    // The options let a test start the game on another map, as the test of broken maps does with
    // its edited copy.
    explicit Flags(RigOptions options = {}) : Playtest("g1022", std::move(options)) {}

    /// Joins them and runs to the first second of play.
    template <std::size_t count>
    std::array<Actor, count> running() {
        // Nobody chooses a class on this way, so all who join here play as class 1, the swordsman.
        // A test that needs an archer has to join, stop at SelectRole and choose before going on.
        auto actors = join<count>();
        runUntilPhase("Running");
        return actors;
    }
    /// The team that the host was last told for him.
    int teamOf(const Actor& actor) const {
        // Reads the latest team list from the trace, so the answer follows a change of teams. It
        // is 0 when no list was sent or he is not in it; real team ids start at 1.
        const auto sent = calls("sendPlayerTeamInfo");
        if (sent.empty()) return 0;
        for (const Field& entry : sent.back().json(0).items())
            if (entry["userId"].int64() == actor.userId().value()) return entry["teamId"].integer();
        return 0;
    }
    /// The figure that stands at that place, if any.
    std::optional<EntityId> figureAt(const Vector3& place) const {
        // Compares positions exactly. Class figures, flags and filled stations are all actor NPCs,
        // so the place is what tells them apart. Tests that need the figure call value(), which
        // throws when nothing stands there.
        for (const auto& thing : host.world->things(EntityType::ActorNpc))
            if (thing->getPosition() == place) return thing->hashCode();
        return std::nullopt;
    }
    /// Ann and Bob as the first player of team 1 and of team 2.
    static std::pair<Actor, Actor> byTeam(const Flags& game, const Actor& one, const Actor& other) {
        // Looks at the first player alone and takes the other to be in team 2, so it fits two
        // players in opposite teams. The first of the returned pair is red.
        return game.teamOf(one) == 1 ? std::pair{one, other} : std::pair{other, one};
    }
    // Takes the last argument of each message, in the order sent. Tests use it to check the name
    // or the remaining seconds that a message carries.
    std::vector<std::string> texts(host::MessageId message) const {
        std::vector<std::string> sent;
        for (const standin::TraceEntry& entry : messages(message)) sent.push_back(entry[entry.args.size() - 1].text());
        return sent;
    }
    // The first argument of such a message is the receiver's rakssid; each comparison adds 1 or 0
    // to the count.
    int sentTo(host::MessageId message, const Actor& actor) const {
        int count = 0;
        for (const standin::TraceEntry& entry : messages(message)) count += entry[0].int64() == actor.rakssid().value();
        return count;
    }
    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor) { return documents().stored({"g1022", actor.userId(), "1"}); }
    /// A user of whom that document is stored joins.
    Actor joinWith(std::string_view json) {
        // The document has to be in place before the join, so that the arriving player is loaded
        // from it.
        const standin::User user = newUser();
        documents().preset({"g1022", user.attr.userId, "1"}, parseJson(json).as_object());
        return join(user);
    }
    /// He hits the figure of that class and answers its dialog.
    void chooseClass(const Actor& actor, const Vector3& figure, bool isRight = true) {
        // Works while the class figures stand. An isRight of false refuses the offered class; the
        // expectation is that the dialog was there to be answered, not that the class was granted.
        actor.attackActorNpc(figureAt(figure).value());
        EXPECT_TRUE(actor.answerCustomTip(isRight));
    }
    /// His last panel of that kind.
    Field panel(std::string_view operation, const Actor& actor) const {
        // Searches from the newest call backwards, because a panel is sent again after each
        // change. Without one for him the returned field is empty.
        const auto sent = calls(operation);
        for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry)
            if ((*entry)[0].int64() == actor.rakssid().value()) return entry->json(1);
        return {};
    }
    /// Red takes blue's flag and hands it in at his first empty station.
    void capture(const Actor& red, const Vector3& station) {
        // Needs blue's flag to be standing, or value() throws, so callers first run to a multiple
        // of 20 seconds. Red must also be outside the station beforehand, since it is the move
        // into it that hands the flag in.
        red.attackActorNpc(figureAt(flagOf[2]).value());
        red.move(station);
    }
};

// Follows one match from the waiting phase to the first second of play, with two players who never
// touch a class figure.
TEST(CaptureTheFlag, AMatchRunsFromTheWaitThroughTheClassesToTheTeamsAndTheScoreLine) {
    Flags game;
    // The class figures stand from the start.
    ASSERT_THAT(game.host.world->things(EntityType::ActorNpc), SizeIs(2));
    EXPECT_THAT(game.callTexts({"addCoinMapping"}), ElementsAre("addCoinMapping(3, 604)"));
    EXPECT_THAT(game.calls("addCommodity"), SizeIs(2));
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("SelectRole");
    EXPECT_EQ(ann.position(), (Vector3{selection.x, selection.y + 0.5, selection.z}));
    game.runUntilPhase("Running");
    // Nobody chose: the reminders came at 10 and 0 seconds left, and both got class 1 at the start.
    EXPECT_EQ(game.sentTo(msgNoRoleHint, ann), 2);
    EXPECT_THAT(game.texts({20068, ""}), ElementsAre("Swordsman", "Swordsman"));
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    EXPECT_EQ(game.teamOf(red), 1);
    EXPECT_EQ(game.teamOf(blue), 2);
    EXPECT_EQ(blue.position(), (Vector3{spawnOf[2].x, spawnOf[2].y + 0.5, spawnOf[2].z}));
    EXPECT_THAT(game.host.world->things(EntityType::Merchant), SizeIs(2));
    // One list for each of the two players, as the merchants open with their first group.
    EXPECT_THAT(game.calls("changeCommodityList"), SizeIs(2));
    const std::string line = std::string{TextFormat::colorRed} + "Red : 0" + TextFormat::colorWrite + " - " +
                             TextFormat::colorBlue + "Blue : 0";
    EXPECT_THAT(game.callTexts({"broadCastMsg"}), Contains(HasSubstr(line)));
}

// Guards the order of the start-up calls, not their arguments or how often each is made.
TEST(CaptureTheFlag, TheHostLearnsTheMapInTheOrderOfTheStartUp) {
    Flags game;
    std::vector<std::string> order;
    for (const std::string& call :
         game.callTexts({"addCoinMapping", "addCommodity", "addActorNpc", "addSkillEffect", "addSkillItem",
                         "addGoodsGroupToShop", "addGoodsToShop", "setWorldTime", "setInitPos"})) {
        // Cuts each call down to its name and folds neighbouring repeats into one. Two
        // addCommodity calls in a row count once, but a name that comes back after another one is
        // listed again and fails the check.
        const std::string name = call.substr(0, call.find('('));
        if (order.empty() || order.back() != name) order.push_back(name);
    }
    EXPECT_THAT(order, ElementsAre("addCoinMapping", "addCommodity", "addActorNpc", "addSkillEffect", "addSkillItem",
                                   "addGoodsGroupToShop", "addGoodsToShop", "setWorldTime", "setInitPos"));
}

TEST(CaptureTheFlag, AFlagShowsUpAtItsSecondIsTakenByAnEnemyAndHandedInAtHisStation) {
    Flags game;
    const auto [ann, bob] = game.running<2>();
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    // The flag's period is 20 seconds, so second 19 is the last at which its place must still be
    // empty.
    game.run(19s);
    EXPECT_FALSE(game.figureAt(flagOf[2]));
    game.run(1s);
    const EntityId flag = game.figureAt(flagOf[2]).value();
    // A member does not take his own team's flag.
    blue.attackActorNpc(flag);
    EXPECT_TRUE(game.figureAt(flagOf[2]));
    red.attackActorNpc(flag);
    EXPECT_FALSE(game.figureAt(flagOf[2]));
    EXPECT_EQ(game.sentTo(msgGetFlagEnemyHint, blue), 1);
    // The hint for team-mates goes to the others of the taker's team, and red has none here; the
    // taker himself must not get it.
    EXPECT_EQ(game.sentTo(msgGetFlagTeammateHint, red), 0);
    EXPECT_THAT(game.texts(msgGetFlag), ElementsAre(red.name() + TextFormat::colorRed + " [Red]"));
    red.move(redStations[0]);
    EXPECT_THAT(game.messages(msgHandedInFlag), SizeIs(1));
    // A filled station shows a figure of its own. With one of red's two stations filled the match
    // has to go on.
    EXPECT_TRUE(game.figureAt(redStations[0]));
    EXPECT_EQ(game.phase(), "Running");
    // Freed at second 20, the flag shows up again at the next multiple of its period.
    game.run(19s);
    EXPECT_FALSE(game.figureAt(flagOf[2]));
    game.run(1s);
    EXPECT_TRUE(game.figureAt(flagOf[2]));
}

// Covers both ways a match ends, and that nothing of the first result leaks into the second.
TEST(CaptureTheFlag, AFilledTeamEndsTheMatchAndWinsThenTheNextMatchEndsByTimeAsADraw) {
    Flags game;
    const auto [ann, bob] = game.running<2>();
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    game.run(20s);
    game.capture(red, redStations[0]);
    // The flag handed in at second 20 is due again at second 40.
    game.run(20s);
    // Red still stands in the first station; he steps out before the next capture.
    red.move(field);
    game.capture(red, redStations[1]);
    // Filling the last station ends the match within the move itself, at second 40 of 120, with no
    // further tick of the clock.
    EXPECT_EQ(game.phase(), "GameOver");
    // The result screens are sent from the callback of the reward request, so the platform's
    // answer needs a moment to arrive.
    game.run(1s);
    const Field own = red.lastSettlement()["own"];
    EXPECT_EQ(own["isWin"].integer(), 1);
    EXPECT_EQ(own["rank"].integer(), 1);
    EXPECT_EQ(own["points"]["6"].integer(), 2);
    EXPECT_EQ(blue.lastSettlement()["own"]["isWin"].integer(), 0);
    // The third argument is the isFinal flag of sendGameSettlement; false keeps the client in the
    // game for the next match.
    EXPECT_THAT(game.calls("sendGameSettlement"),
                Each(ResultOf([](const auto& entry) { return entry[2].boolean(); }, false)));
    game.runUntilPhase("Waiting");
    EXPECT_EQ(red.position(), (Vector3{lobby.x, lobby.y + 0.5, lobby.z}));
    EXPECT_GT(own["gold"].number(), 0);
    // The second match: nobody scores, and time ends it without a winner. The platform fails to answer, and the
    // result shows no gold of the first match.
    game.platform.fail("games/settlement/list", standin::WebFault::code(2), 1);
    game.runUntilPhase("GameOver");
    game.run(1s);
    // With equal team scores getWinnerTeam returns 0, and doReward then writes 2 for everybody in
    // place of 1 or 0.
    EXPECT_EQ(red.lastSettlement()["own"]["isWin"].integer(), 2);
    EXPECT_EQ(red.lastSettlement()["own"]["points"]["6"].integer(), 0);
    EXPECT_EQ(red.lastSettlement()["own"]["gold"].number(), 0);
    EXPECT_EQ(red.lastSettlement()["own"]["adSwitch"].number(), 0);
    // Equal scores rank the higher user id first.
    EXPECT_EQ(red.lastSettlement()["players"][0]["name"].text(), bob.name());
}

// A flag must never stay lost with its carrier: both death and departure have to let it show up
// again at its next due second.
TEST(CaptureTheFlag, ACarrierWhoDiesOrLeavesFreesTheFlagAtItsOwnPlace) {
    Flags game;
    const auto [ann, bob, cid] = game.running<3>();
    game.run(20s);
    // Three players give teams of two and one, so these pick the first member found of each team.
    const Actor& red = game.teamOf(ann) == 1 ? ann : game.teamOf(bob) == 1 ? bob : cid;
    const Actor& blue = game.teamOf(ann) == 2 ? ann : game.teamOf(bob) == 2 ? bob : cid;
    red.attackActorNpc(game.figureAt(flagOf[2]).value());
    // The bound of 20 blows ends the loop if hits do no damage; the assertion below then reports
    // it.
    for (int blow = 0; blow < 20 && red.isStanding(); ++blow) blue.hit(red, 4);
    ASSERT_FALSE(red.isStanding());
    // Dead, he no longer carries it: his station takes nothing.
    game.run(10s);
    red.move(redStations[0]);
    EXPECT_THAT(game.messages(msgHandedInFlag), IsEmpty());
    // 20 + 10 + 10 makes running second 40, when the freed flag stands again and can be taken a
    // second time.
    game.run(10s);
    red.attackActorNpc(game.figureAt(flagOf[2]).value());
    red.leave();
    game.run(20s);
    EXPECT_TRUE(game.figureAt(flagOf[2]));
}

// A reconnect counts as giving up the flag, even though the player stays in the game.
TEST(CaptureTheFlag, AReconnectInMidMatchSendsTheCarrierToTheLobbyAndFreesHisFlag) {
    Flags game;
    const auto [ann, bob] = game.running<2>();
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    game.run(20s);
    red.attackActorNpc(game.figureAt(flagOf[2]).value());
    red.reconnect();
    game.run(1s);
    EXPECT_EQ(game.callTexts({"resetPos"}).back(), fmt::format("resetPos({}, [0,64.5,0])", red.rakssid().value()));
    // Together with the second above this reaches running second 40, the next multiple of the
    // flag's period.
    game.run(19s);
    EXPECT_TRUE(game.figureAt(flagOf[2]));
}

TEST(CaptureTheFlag, AnEnemyInABaseOrAGateIsToldOnceEveryThirtySecondsFromHisFirstEntry) {
    Flags game;
    const auto [ann, bob] = game.running<2>();
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    // Thirteen entries, at seconds 0 to 60. Blue steps in and out before the clock moves, so what
    // is counted is entries and not time spent inside.
    for (int second = 0; second < 65; second += 5) {
        blue.move(redGate);
        blue.move(field);
        game.run(5s);
    }
    // Entries at 0, 5, ..., 60 s: told at 0, 30 and 60.
    EXPECT_EQ(game.sentTo(msgEnemyAreaHint, blue), 3);
    EXPECT_EQ(game.sentTo(msgTransferGateHint, blue), 3);
    // An enemy is warned but not sent on, so he is still where he walked to.
    EXPECT_EQ(blue.position().x, field.x);
}

TEST(CaptureTheFlag, AGateSendsAMemberOnAfterItsTimeAndAPoolHealsHimWhileHeStays) {
    Flags game;
    const auto [ann, bob] = game.running<2>();
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    red.move(redGate);
    // One second short of the gate's three: leaving now has to cancel the transfer.
    game.run(2s);
    red.move(field);
    EXPECT_EQ(game.sentTo(quitTransferGate, red), 1);
    red.move(redGate);
    // The full time is needed again after the new entry. The countdown shows it by starting over,
    // 2 and 1 twice, instead of resuming at 1.
    game.run(3s);
    EXPECT_EQ(red.position(), gateDestination);
    EXPECT_THAT(game.texts(transferGateHint), ElementsAre("2", "1", "2", "1"));

    blue.hit(red, 4);
    const double hurt = red.body().getHealth();
    red.move(redPool);
    EXPECT_EQ(game.sentTo(enterBloodPool, red), 1);
    game.run(2s);
    // The pool gives 4 points in these two seconds, and the expected value is capped at the
    // maximum health in case the hit took less than that.
    EXPECT_EQ(red.body().getHealth(), std::min(hurt + 4, red.body().state.maxHealth));
    red.move(field);
    EXPECT_EQ(game.sentTo(quitBloodPool, red), 1);
}

// A hit is refused in two cases: outside the running phase, whatever the teams, and between
// team-mates during play.
TEST(CaptureTheFlag, HitsCountOnlyBetweenTeamsWhileTheMatchRuns) {
    Flags game;
    const auto [ann, bob, cid] = game.join<3>();
    game.runUntilPhase("SelectRole");
    EXPECT_FALSE(ann.hit(bob, 4));
    game.runUntilPhase("Running");
    // Three players in two teams always leave at least one pair of mates. The loops try the pairs
    // in both directions and keep the last match, so either of the two may be the striker.
    const Actor* mates[2] = {};
    for (const Actor* one : {&ann, &bob, &cid})
        for (const Actor* other : {&ann, &bob, &cid})
            if (one != other && game.teamOf(*one) == game.teamOf(*other)) mates[0] = one, mates[1] = other;
    ASSERT_TRUE(mates[0]);
    // Three players: ties of size go to the lower team id, which gets two.
    EXPECT_EQ(game.teamOf(*mates[0]), 1);
    EXPECT_FALSE(mates[0]->hit(*mates[1], 4));
}

// Each case breaks one rule of the map and expects the game to refuse to start with a message that
// leads to the spot.
TEST(CaptureTheFlag, AMapThatBreaksItsRulesPointsAtTheFileAndKey) {
    struct Case {
        std::string_view file, from, to, fileAndKey;
    };
    // The text to find, its replacement and a part of the expected message. Indices in the keys
    // count from 0, so flagStations[2] is the third station. Some rows break a reference instead
    // of a value: group 9 and class 7 are not defined anywhere.
    const Case cases[] = {
        {"config.yml", "scenes:\n  - {path: scene1}", "scenes: []", "config.yml:16: scenes"},
        {"config.yml", "initPos: [0, 64, 0]", "initPos: [0, 64]", "initPos"},
        {"scene1.yml", "time: 20, actor: flag_red", "time: 0, actor: flag_red", "scene1.yml:51: flags[0].time"},
        {"scene1.yml", "cdTime: 2", "cdTime: 0", "bloodPools[0].cdTime"},
        {"scene1.yml", "{teamId: 1, time: 3", "{teamId: 1, time: -1", "transferGates[0].time"},
        {"scene1.yml", "cd: 10", "cd: 0", "props[0].speed[0].cd"},
        {"scene1.yml", "{teamId: 2, actor: flag_red.actor", "{teamId: 3, actor: flag_red.actor",
         "flagStations[2].teamId"},
        {"scene1.yml", "groupId: 2", "groupId: 9", "offers group 9"},
        {"money.yml", "occupationId: 2", "occupationId: 7", "class 7"},
        {"Occupation.csv", "custom_hair=5", "custom_hair", "Occupation.csv:4: 2.actors"},
        {"Skill.csv", "blast\t1\t5", "blast\t9\t5", "Skill.csv:3: 1.effectId"},
        {"Skill.csv", "372\t2", "372\t7", "Skill.csv:6: 4.occupationId"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.fileAndKey);
        // A fresh copy for each case keeps the edits from adding up.
        const test::EditedMap map{"g1022"};
        map.replace(edit.from, edit.to, edit.file);
        Flags game{{.map = map.path()}};
        EXPECT_FALSE(game.hasStarted());
        // Exactly one failure is allowed, so a broken value must not set off further messages.
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(edit.fileAndKey)));
    }
}

TEST(CaptureTheFlag, TheClientAddsTheAtlasOfThrownItems) {
    ClientPlaytest game{"g1022"};
    RoomClient& ann = game.joinWithClient();
    const auto added = ann.calls("addTextureAtlas");
    ASSERT_THAT(added, SizeIs(1));
    EXPECT_EQ(added[0][0].text(), "throwable.json");
    EXPECT_EQ(added[0][1].text(), "");
}

// The two halves of class choice: Ann decides for herself, Bob lets the time run out.
TEST(CaptureTheFlag, AConfirmedClassHoldsForTheMatchAndTheOthersGetClassOneWithTheirKits) {
    Flags game;
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("SelectRole");
    // A refusal leaves him without a class; a second class in one match is refused with a tip.
    game.chooseClass(ann, archerFigure, false);
    // The earlier refusal must not count as a choice, or this answer would be turned down. The tip
    // that follows is for the swordsman alone.
    game.chooseClass(ann, archerFigure);
    game.chooseClass(ann, swordsmanFigure);
    EXPECT_EQ(game.sentTo(selectRoleAgain, ann), 1);
    EXPECT_EQ(game.panel("changeUpgradeProps", ann)["props"].size(), 2U);
    EXPECT_EQ(game.panel("changeUpgradeProps", ann)["props"][0]["id"].text(), "3");
    EXPECT_EQ(ann.itemCount(262), 32);
    game.runUntilPhase("Running");
    EXPECT_THAT(game.texts({20068, ""}), ElementsAre("Archer", "Swordsman"));
    EXPECT_EQ(bob.itemCount(267), 1);
    // The swordsman's maximum is 30; after the reset it has to be back at the usual 20.
    EXPECT_EQ(bob.body().state.maxHealth, 30);
    // The reset takes class, kit and team away.
    game.runUntilPhase("Waiting");
    EXPECT_EQ(bob.itemCount(267), 0);
    EXPECT_EQ(bob.body().state.maxHealth, 20);
}

// Follows one purchase through money, clothes, panel and stored document, next to a player who has
// nothing to pay with.
TEST(CaptureTheFlag, AStoredPlayerWearsHisFashionsAndBuysAnotherWithHisMoney) {
    Flags game;
    const Actor ann = game.joinWith(R"({"money": 7, "fashions": {"102": 3}})");
    const Actor bob = game.join();
    EXPECT_EQ(ann.body().getCurrency(), 7);
    EXPECT_EQ(ann.body().state.clothes["custom_wing"], 8);
    const Field panel = game.panel("changeSwitchableProps", ann);
    EXPECT_EQ(panel["title"].text(), "ostrel.shop.tab.fashion");
    // A status of 1 is a fashion he does not own, 2 one he owns but does not wear, and 3 the one
    // he wears. The stored document uses 2 and 3 in the same sense and leaves out what he does not
    // own.
    EXPECT_EQ(panel["props"][0]["status"].integer(), 1);
    EXPECT_EQ(panel["props"][1]["status"].integer(), 3);
    // 101 takes the place of 102, of the same type; bob cannot pay.
    ann.buySwitchableProp(101);
    bob.buySwitchableProp(101);
    // Fashion 101 costs 5, which leaves 2 of his 7.
    EXPECT_EQ(ann.body().getCurrency(), 2);
    EXPECT_EQ(ann.body().state.clothes["custom_wing"], 7);
    EXPECT_EQ(game.panel("changeSwitchableProps", ann)["props"][1]["status"].integer(), 2);
    EXPECT_EQ(game.panel("changeSwitchableProps", bob)["props"][0]["status"].integer(), 1);
    // Wearing an owned one again costs nothing.
    ann.buySwitchableProp(102);
    EXPECT_EQ(ann.body().getCurrency(), 2);
    ann.leave();
    bob.leave();
    // Gives the documents time to be saved after both have left.
    game.run(2s);
    EXPECT_THAT(game.stored(ann), IsJson(R"({"money":2,"fashions":{"101":2,"102":3}})"));
    // The refused purchase leaves no trace, neither a debt nor an entry.
    EXPECT_THAT(game.stored(bob), IsJson(R"({"money":0,"fashions":{}})"));
}

TEST(CaptureTheFlag, ClassesArePaidInTheirCoinAndMerchantsOfferBetterGoodsAfterTheirTime) {
    Flags game;
    const auto [ann, bob] = game.running<2>();
    // Swordsmen earn 2 every 10 s, from 60 s on every 5 s.
    game.run(59s);
    // Payments at 10, 20, 30, 40 and 50 seconds make 5 x 2 = 10. Ten seconds later, at second 69,
    // those of 60 and 65 have been added: 14. Items and currency are summed, so it does not matter
    // in which form he holds the coins.
    EXPECT_EQ(ann.itemCount(coinItem) + ann.body().getCurrency(), 10);
    game.run(10s);
    EXPECT_EQ(ann.itemCount(coinItem) + ann.body().getCurrency(), 14);
    // Red's merchant shows group 2 from running second 61, blue's stays at group 1.
    std::vector<int> redGroups;
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    // The second argument is the player and the third is the group he is shown.
    for (const auto& entry : game.calls("changeCommodityList"))
        if (entry[1].int64() == red.rakssid().value()) redGroups.push_back(entry[2].integer());
    EXPECT_THAT(redGroups, ElementsAre(1, 2));
}

TEST(CaptureTheFlag, ThePlatformsLateAnswerSettlesTheMatchAsGameOverLeftIt) {
    Flags game;
    const auto [ann, bob] = game.running<2>();
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    // Has to be set before the last capture, because game over sends the request at once. The
    // answer is held back rather than refused.
    game.platform.fail("games/settlement/list", standin::WebFault::held(), 1);
    game.run(20s);
    game.capture(red, redStations[0]);
    game.run(20s);
    red.move(field);
    game.capture(red, redStations[1]);
    game.runUntilPhase("Waiting");
    // The match has already been reset, yet no result went out, since the screens wait for the
    // answer.
    EXPECT_THAT(game.calls("sendGameSettlement"), IsEmpty());
    game.platform.release();
    game.settle();
    const Field settlement = red.lastSettlement();
    // Winner, rank and points come from the entries that doReward copied at game over; the reset
    // has since cleared the live ones. The gold is read from the player when the answer comes, and
    // then cleared.
    EXPECT_EQ(settlement["own"]["isWin"].integer(), 1);
    EXPECT_EQ(settlement["own"]["points"]["6"].integer(), 2);
    EXPECT_EQ(settlement["players"].size(), 2U);
    EXPECT_GT(settlement["own"]["gold"].number(), 0);
    // The next match's request fails: its result shows none of the gold that came late for the match before.
    game.platform.fail("games/settlement/list", standin::WebFault::code(2), 1);
    game.runUntilPhase("GameOver");
    game.run(1s);
    EXPECT_EQ(red.lastSettlement()["own"]["gold"].number(), 0);
}

TEST(CaptureTheFlag, ABlastOfSkillsKillsTheCarrierWhoComesBackWithHisKitAndTheFlagReturns) {
    Flags game;
    const auto [ann, bob] = game.running<2>();
    const auto [red, blue] = Flags::byTeam(game, ann, bob);
    game.run(20s);
    red.attackActorNpc(game.figureAt(flagOf[2]).value());
    // Swordsman on swordsman: (1 x 4 + 1 - 0) x (1 - 0.25) = 3.75 a blast, and 30 health.
    int blasts = 0;
    // Seven blasts take 7 x 3.75 = 26.25 of the 30 health and the eighth makes it 30 exactly. The
    // limit of 20 keeps a harmless skill from looping for good.
    while (red.isStanding() && blasts < 20) {
        blue.castSkill(blastItem, red.position());
        ++blasts;
    }
    EXPECT_EQ(blasts, 8);
    // Another class's item casts nothing, and the host's use of it stands all the same.
    EXPECT_TRUE(blue.castSkill(windItem, blue.position()));
    EXPECT_THAT(game.calls("setSpeedAdditionLevel"), IsEmpty());
    EXPECT_EQ(red.body().getHealth(), 0);
    // Long enough for the dead player to be back on his feet, with his kit given again.
    game.run(4s);
    EXPECT_TRUE(red.isStanding());
    EXPECT_EQ(red.itemCount(267), 1);
    red.move(redStations[0]);
    EXPECT_THAT(game.messages(msgHandedInFlag), IsEmpty());
    // The kill counts as blue's, and the flag stands again at second 40.
    game.run(16s);
    EXPECT_TRUE(game.figureAt(flagOf[2]));
    game.runUntilPhase("GameOver");
    game.run(1s);
    EXPECT_EQ(blue.lastSettlement()["own"]["kills"].integer(), 1);
}

TEST(CaptureTheFlag, ASpeedSkillLiveAtTheEndIsTakenBackAtTheReset) {
    Flags game;
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("SelectRole");
    game.chooseClass(ann, archerFigure);
    game.runUntilPhase("Running");
    // One second before the 120 of play are over, so the effect is still live when the match ends.
    game.run(119s);
    ASSERT_TRUE(ann.castSkill(windItem, ann.position()));
    EXPECT_THAT(game.callTexts({"setSpeedAdditionLevel"}),
                ElementsAre(fmt::format("setSpeedAdditionLevel({}, 2)", ann.rakssid().value())));
    game.runUntilPhase("Waiting");
    // The level 0 comes from the skill being taken back. Without it he would carry the speed into
    // the next match.
    EXPECT_THAT(game.callTexts({"setSpeedAdditionLevel"}),
                ElementsAre(fmt::format("setSpeedAdditionLevel({}, 2)", ann.rakssid().value()),
                            fmt::format("setSpeedAdditionLevel({}, 0)", ann.rakssid().value())));
}

TEST(CaptureTheFlag, TheSpawnerDropsPotionsThatGiveTheirEffectWhenPickedUp) {
    Flags game;
    const auto [ann] = game.running<1>();
    // Adds up the stack sizes at the spawner instead of counting entities, so the result holds
    // whether or not drops are merged.
    const auto drops = [&game] {
        int count = 0;
        for (const auto& thing : game.host.world->things(EntityType::Item))
            count += thing->getPosition() == spawner ? thing->stack.num : 0;
        return count;
    };
    // The first potion lies there as play begins and the next follows after the spawner's 10
    // seconds.
    EXPECT_EQ(drops(), 1);
    game.run(10s);
    EXPECT_EQ(drops(), 2);
    const auto items = game.host.world->things(EntityType::Item);
    ASSERT_TRUE(ann.pickUp(items.front()->hashCode()));
    EXPECT_THAT(game.callTexts({"addEffect"}), Contains(fmt::format("addEffect({}, 10, 5, 1)", ann.rakssid().value())));
    // Picking it up uses it: the effect is given and no potion reaches the inventory.
    EXPECT_EQ(ann.itemCount(potionItem), 0);
}

TEST(CaptureTheFlag, AHitCountsTheWeaponTheClassesAndTheArrowAndDealsAtLeastHalfAPoint) {
    Flags game;
    const auto [ann, bob] = game.join<2>();
    game.runUntilPhase("SelectRole");
    game.chooseClass(ann, archerFigure);
    game.runUntilPhase("Running");
    struct Case {
        bool byArcher;
        int slot;
        double damage, loss;
    };
    // The archer (attack x 2) on the swordsman (defence 0.25) with the bow of 3, and with an arrow in hand, whose
    // hit is halved; the swordsman (attack x 1 + 1) on the archer with the sword of 4.
    const Case cases[] = {{true, 0, 4, 4.5}, {true, 1, 4, 3}, {true, 1, 0, 0.5}, {false, 0, 4, 5}};
    for (const Case& hit : cases) {
        SCOPED_TRACE(hit.loss);
        const Actor& striker = hit.byArcher ? ann : bob;
        const Actor& victim = hit.byArcher ? bob : ann;
        // The slot decides which weapon counts, so it has to be in hand before the blow.
        striker.holdItem(hit.slot);
        const double before = victim.body().getHealth();
        ASSERT_TRUE(striker.hit(victim, hit.damage));
        // By row: the bow's 3 replaces the 4 of the hit, 2 x 3 x 0.75 = 4.5; the arrow gives 2 x 4
        // x 0.75 = 6, halved to 3; a hit of 0 is raised to the least loss of 0.5; the sword gives
        // 1 x 4 + 1 = 5, from which the archer's defence takes nothing.
        EXPECT_DOUBLE_EQ(before - victim.body().getHealth(), hit.loss);
    }
    // The bow's row gives the one hit its effect.
    EXPECT_THAT(game.callTexts({"addEffect"}), Contains(fmt::format("addEffect({}, 2, 3, 1)", bob.rakssid().value())));
}

TEST(CaptureTheFlag, ForgedAnswersToTheClassDialogChangeNothing) {
    Flags game;
    const auto [ann] = game.join<1>();
    game.runUntilPhase("SelectRole");
    // The dialog's answer names the entity id of the figure, not the number of the class.
    const std::string figure = "Occupation=" + game.figureAt(archerFigure).value().text();
    // Covers a missing value, text, an id without a figure, a number too large for an integer, a
    // foreign key and nothing at all. The event is raised directly, so these reach the game
    // without a dialog having offered them.
    for (const std::string_view extra :
         {"Occupation", "Occupation=abc", "Occupation=999", "Occupation=1e40", "Other=1", ""})
        ann.raise<host::CustomTipMsgEvent>(extra, true);
    EXPECT_THAT(game.messages({20068, ""}), IsEmpty());
    // The same event with a proper id still works, which shows that the bad answers neither used
    // up his choice nor blocked it.
    ann.raise<host::CustomTipMsgEvent>(std::string_view{figure}, true);
    EXPECT_THAT(game.texts({20068, ""}), ElementsAre("Archer"));
}

} // namespace
} // namespace gamelayer::g1022
