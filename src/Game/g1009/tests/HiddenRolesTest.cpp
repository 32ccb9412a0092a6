/*
 * Plays matches of the mode on a test host and checks what the clients were told and what became
 * of the players. A typical test edits a map, lets actors join, runs the game to a phase or for
 * some seconds, and then reads the recorded calls and messages. Roles are dealt at random, so the
 * tests look them up through rolesOf and withRole once the phase is "Running". The records grow
 * over the whole match, so their counts take in earlier rounds too.
 */
#include <map>

#include "Game/g1009/server/Define.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"
#include "support/EditedMap.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1009 {

namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

constexpr int sword = 267;
constexpr int bow = 261;
constexpr int arrow = 262;
const std::string murdererName = "▢FFFF0000[#47#]";

/// The house only, so that every round is played there.
struct HouseOnly : EditedMap {
    // Cuts the yard's entry out of the scene list. The call names no file, whereas an edit of a
    // scene names that scene's file.
    HouseOnly() : EditedMap("g1009") { replace("  - path: yard.yml\n", ""); }
};

/// The role of each player, as the clients were last told.
std::map<UserId, int> rolesOf(const Playtest& game) {
    std::map<UserId, int> roles;
    const auto told = game.calls("sendPlayerTeamInfo");
    // Before the first roles are told there is no last call, and back() on an empty list would be
    // undefined.
    if (told.empty()) return roles;
    for (const Field& entry : told.back().json(0).items())
        roles[UserId{entry["userId"].int64()}] = entry["teamId"].integer();
    return roles;
}

// Keeps the order of `actors` and passes over whoever is not in the last list. The result can be
// empty, so front() may be used on it only where the role is sure to be dealt.
std::vector<Actor> withRole(const Playtest& game, const auto& actors, int role) {
    const auto roles = rolesOf(game);
    std::vector<Actor> found;
    for (const Actor& actor : actors) {
        if (const auto it = roles.find(actor.userId()); it != roles.end() && it->second == role) found.push_back(actor);
    }
    return found;
}

// Returns the handler's answer, true if the purchase is allowed. After a refusal, `message` holds
// the reason.
bool buy(const Actor& buyer, host::PurchaseMessage& message) {
    host::CommodityAttributes attributes;
    return buyer.raise<host::PlayerBuyCommodityEvent>(1, host::CommodityInfo{.goodsId = arrow, .goodsNum = 16},
                                                      attributes, message);
}

// The change of item has to come first: its handler stores the weapon as the attacker's
// onHandItemId, which would otherwise still be the previous one when the blow lands.
void strike(const Actor& attacker, int weapon, const Actor& victim) {
    attacker.raise<host::PlayerChangeItemInHandEvent>(weapon, 0);
    attacker.hit(victim);
}

TEST(HiddenRoles, ARoundMovesEverybodyIntoTheSceneAndTellsEachHisRole) {
    const HouseOnly map;
    Playtest game{"g1009", {.map = map.path()}};
    const auto actors = game.join<4>();
    host::PurchaseMessage refused{};
    // The match still waits for its first round, so the shop refuses. The same purchase goes
    // through at the end of this test, when the round runs.
    EXPECT_FALSE(buy(actors[0], refused));
    EXPECT_EQ(refused.value.number, msgDontBuyGoodsByNoStart.number);

    game.runUntilPhase("AssignRole");
    EXPECT_THAT(game.callTexts({"sendStartGame"}), ElementsAre("sendStartGame(4)"));
    // The scene hands out its first free slot each time, so the players stand apart as long as
    // there are slots left.
    EXPECT_EQ(actors[0].position(), (Vector3{10, 64.5, 10}));
    EXPECT_EQ(actors[3].position(), (Vector3{14, 64.5, 14}));

    game.runUntilPhase("Running");
    // These two assertions stop the test on a mismatch, because front() below needs an element.
    ASSERT_THAT(withRole(game, actors, ROLE_MURDERER), SizeIs(1));
    ASSERT_THAT(withRole(game, actors, ROLE_SHERIFF), SizeIs(1));
    EXPECT_THAT(withRole(game, actors, ROLE_CIVILIAN), SizeIs(2));
    const Actor murderer = withRole(game, actors, ROLE_MURDERER).front();
    const Actor sheriff = withRole(game, actors, ROLE_SHERIFF).front();
    EXPECT_EQ(murderer.itemCount(sword), 1);
    // The second line of arrows replaced the first.
    EXPECT_EQ(sheriff.itemCount(arrow), 8);
    EXPECT_THAT(argumentsOf(game, Messages::becomeRole, murderer.rakssid()), ElementsAre(murdererName));
    // Only the end of the call's text is compared: the sheriff's rakssid and a 2. The arguments
    // before them may be anything.
    EXPECT_THAT(game.callTexts({"changeCommodityList"}),
                Contains(EndsWith(", " + std::to_string(sheriff.rakssid().value()) + ", 2)")));
    host::PurchaseMessage allowed{};
    EXPECT_TRUE(buy(actors[0], allowed));
}

TEST(HiddenRoles, MoneyAndProducersDropOnTheirSeconds) {
    const HouseOnly map;
    // The producer draws its delay from this range; with both ends at 3 the draw cannot vary, and
    // the seconds below can be counted.
    map.replace("interval: [15, 25]", "interval: [3, 3]", "house.yml");
    Playtest game{"g1009", {.map = map.path()}};
    game.join<3>();
    game.runUntilPhase("Running");
    // Counts all drops since the game began, so the expected totals add up: 1 at once, 2 after 3
    // seconds, 3 after 3 + 4 = 7, and 4 after 7 + 13 = 20.
    const auto drops = [&] { return game.calls("spawnItemInWorld").size(); };
    EXPECT_EQ(drops(), 1U); // the money point, in the round's first second
    game.run(3s);
    EXPECT_EQ(drops(), 2U); // the producer, three seconds after it drew its delay
    game.run(4s);
    EXPECT_EQ(drops(), 3U); // a second more after that, for it draws anew in the second after a drop
    game.run(13s);
    EXPECT_EQ(drops(), 4U); // spent after two; the money point drops again at the round's 20th second
}

TEST(HiddenRoles, TheSheriffsDeathHandsOnHisRoleAndTheLastCivilianDecidesTheRoundOnce) {
    const HouseOnly map;
    Playtest game{"g1009", {.map = map.path()}};
    const auto actors = game.join<4>();
    game.runUntilPhase("Running");
    const Actor murderer = withRole(game, actors, ROLE_MURDERER).front();
    const Actor sheriff = withRole(game, actors, ROLE_SHERIFF).front();

    strike(murderer, sword, sheriff);
    // Leaves time for the death and the handover to be dealt with before the calls are read.
    game.run(1s);
    EXPECT_EQ(game.timesSent(Messages::sheriffKilled), 1);
    const auto handedOver = game.calls("changePlayerTeam");
    ASSERT_THAT(handedOver, Not(IsEmpty()));
    // Argument 1 is the user and argument 2 his new role. The first call makes the heir sheriff,
    // and the last is about the dead sheriff.
    EXPECT_EQ(handedOver.front()[2].integer(), ROLE_SHERIFF);
    EXPECT_EQ(handedOver.back()[1].int64(), sheriff.userId().value());
    EXPECT_EQ(handedOver.back()[2].integer(), 3); // the old sheriff is shown as a civilian
    EXPECT_EQ(sheriff.lastPlayerSettlement()["isWin"].integer(), 0);
    EXPECT_EQ(timesRewarded(game, sheriff), 1);

    // The new sheriff strikes the last civilian and dies for it. If his death comes at once, the civilian takes over
    // as sheriff before the blow lands; if it comes later, both die. Either way the murderer wins once.
    std::optional<Actor> heir, civilian;
    // Two players are left over. The heir has been told two roles, the one he was dealt and then
    // the sheriff's; the other has been told only one.
    for (const Actor& actor : actors) {
        if (actor == murderer || actor == sheriff) continue;
        (argumentsOf(game, Messages::becomeRole, actor.rakssid()).size() == 2 ? heir : civilian) = actor;
    }
    ASSERT_TRUE(heir && civilian);
    strike(*heir, bow, *civilian);
    game.run(1s);
    EXPECT_FALSE(heir->isStanding());
    // One element only: the win is announced once, even if two deaths follow each other.
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre(murdererName));
    EXPECT_EQ(game.phase(), "GameOver");
    EXPECT_THAT(game.calls("sendGameSettlement"), SizeIs(4));
    EXPECT_EQ(murderer.lastSettlement()["own"]["isWin"].integer(), 1);
    EXPECT_EQ(murderer.lastSettlement()["own"]["rank"].integer(), 1);
    EXPECT_EQ(heir->lastSettlement()["own"]["isWin"].integer(), 0);
    // Still one: he was rewarded at his death, and the end of the round must not do it again.
    EXPECT_EQ(timesRewarded(game, sheriff), 1);
}

TEST(HiddenRoles, TheCiviliansWinWhenTheTimeRunsOutAndScoresCarryOver) {
    const HouseOnly map;
    Playtest game{"g1009", {.map = map.path()}};
    const auto actors = game.join<3>();
    game.runUntilPhase("Running");
    // Kept for the whole test, because withRole answers from the latest list and will give the
    // second round's murderer later on.
    const Actor firstMurderer = withRole(game, actors, ROLE_MURDERER).front();
    strike(firstMurderer, sword, withRole(game, actors, ROLE_CIVILIAN).front());
    game.runUntilPhase("WaitingPlayer");

    game.runUntilPhase("Running");
    // The second deal is random too, so he may be the murderer again, and the results expected
    // below depend on it.
    const bool isMurdererAgain = withRole(game, actors, ROLE_MURDERER).front() == firstMurderer;
    game.runUntilPhase("GameOver");
    // One winner's message for each round, in the order of play: the murderer's win, then that of
    // the others.
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre(murdererName, "▢FF00FF00[#46#]&▢FF00FF00[#48#]"));
    EXPECT_THAT(argumentsOf(game, msgGameEndTimeHint), Contains(StartsWith("▢FFFF00001\t")));
    game.run(1s);
    // The first murderer won 2 + 20 in the first round; a civilian's full round of 90 seconds is worth 10 + 20.
    const Field own = firstMurderer.lastSettlement()["own"];
    // If he is the murderer again, he stays at 22 while the other two earn 30 each in this round,
    // so he comes third. If not, he has 22 + 30 = 52 and leads.
    EXPECT_EQ(own["rank"].integer(), isMurdererAgain ? 3 : 1);
    EXPECT_EQ(own["points"]["3"].integer(), isMurdererAgain ? 0 : 91);
}

TEST(HiddenRoles, EachWinOfTheCiviliansByTheTimeMakesAnExtraMurdererLikelier) {
    const HouseOnly map;
    map.replace("gameTime: 90", "gameTime: 5");
    Playtest game{"g1009", {.map = map.path()}};
    game.join<4>();
    // Nobody fights, so that every round ends by the time: its chance grows by 10 each time, up to a certainty in the
    // eleventh round, and the round that gets the extra murderer takes it back to 0.
    const auto murderersByRound = [&] {
        // Nobody dies here, so the roles are told once a round and each call stands for one round.
        std::vector<int> counts;
        for (const auto& told : game.calls("sendPlayerTeamInfo")) {
            int murderers = 0;
            for (const Field& entry : told.json(0).items()) murderers += entry["teamId"].integer() == ROLE_MURDERER;
            counts.push_back(murderers);
        }
        return counts;
    };
    // Twelve, because the extra murderer may come as late as the eleventh round, and the check of
    // the round after him needs one more.
    game.runUntil([&] { return murderersByRound().size() == 12; }, "twelve rounds");
    const auto counts = murderersByRound();
    EXPECT_EQ(counts.front(), 1);
    const auto extra = std::ranges::find(counts, 2);
    ASSERT_NE(extra, counts.end());
    // The index counts from 0, so 10 is the eleventh round.
    EXPECT_LE(extra - counts.begin(), 10);
    EXPECT_EQ(*std::next(extra), 1);
    EXPECT_THAT(counts, Each(AnyOf(1, 2)));
}

TEST(HiddenRoles, TooFewInTheSceneAbandonTheRound) {
    const HouseOnly map;
    Playtest game{"g1009", {.map = map.path()}};
    const auto actors = game.join<3>();
    game.runUntilPhase("AssignRole");
    // He goes after the move into the scene but before the roles are told. Three were enough to
    // start; the two who remain are too few.
    actors[2].leave();
    game.runUntilMessage(msgGameOverByLittle);
    EXPECT_EQ(game.phase(), "WaitingPlayer");
    // Back from the start slots to the place where players wait.
    EXPECT_EQ(actors[0].position(), (Vector3{0, 80.5, 0}));
    EXPECT_THAT(game.calls("sendPlayerTeamInfo"), IsEmpty());
}

TEST(HiddenRoles, AMapThatBreaksTheRulesOfAScenePointsAtTheFileAndKey) {
    struct Case {
        std::string_view file, from, to, fileAndKey;
    };
    // Each edit breaks one rule, and the failure must name the file, the line and the path of the
    // key. For a scene that does not exist only the file can be named: "garden" is looked up as
    // "garden.yml".
    const Case cases[] = {
        {"config.yml", "scenes:\n  - path: house      # \".yml\" may be left out\n  - path: yard.yml", "scenes: []",
         "config.yml:16: scenes"},
        {"config.yml", "path: yard.yml", "path: garden", "garden.yml"},
        {"house.yml", ", fm: [16, 2]", "", "house.yml:15: role.murderer.prop[0].fm"},
        {"house.yml", "interval: [15, 25]", "interval: [25, 15]", "house.yml:55: produce[0].interval"},
        {"house.yml", "tick: 20", "tick: 0", "house.yml:34: moneyPos[0].tick"},
        {"yard.yml",
         "teleportPos:\n  - {x: -10, y: 64, z: -10}\n  - {x: -14, y: 64, z: -10}\n  - {x: -12, y: 64, z: -14}",
         "teleportPos: []", "yard.yml:2: teleportPos"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.fileAndKey);
        // Every case gets its own map, so that the edits do not add up.
        const EditedMap map{"g1009"};
        map.replace(edit.from, edit.to, edit.file);
        Playtest game{"g1009", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted());
        // Exactly one failure is expected, so a broken value must not set off further ones.
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(edit.fileAndKey)));
    }
}

TEST(HiddenRoles, ADeathOutsideARoundIsNoDeathInTheRound) {
    const HouseOnly map;
    Playtest game{"g1009", {.map = map.path()}};
    const auto actors = game.join<3>();
    // The match is still waiting for players, so this death must earn no reward and must not cost
    // him his role in the round that follows.
    actors[0].die();
    game.run(5s);
    EXPECT_EQ(timesRewarded(game, actors[0]), 0);
    game.runUntilPhase("Running");
    EXPECT_THAT(rolesOf(game), SizeIs(3));
}

} // namespace

} // namespace gamelayer::g1009
