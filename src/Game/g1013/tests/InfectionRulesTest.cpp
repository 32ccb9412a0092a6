/*
 * Plays rounds of the infection mode on a simulated host and checks what reaches the players:
 * messages and sounds at their seconds, health lost and gained, drops, roles and load errors. A
 * test that needs special rules edits a line or two of the map's YAML before it starts the game,
 * then lets players join and runs to the phase it is about. The game draws the roles itself, so
 * withRole() finds out afterwards who became what. Times are compared as whole seconds from a
 * traced event.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Game/g1013/server/Define.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/SkillApi.h"
#include "support/MatchChecks.h"

namespace gamelayer::g1013 {
namespace {

using namespace IMessages;
using namespace playtest;
using namespace test;
using namespace testing;

// A sent message carries its display kind as argument 1, which shownAs() compares with these
// values.
constexpr int chat = static_cast<int>(host::DisplayKind::Chat);
constexpr int bottomTip = static_cast<int>(host::DisplayKind::BottomTip);
constexpr host::MessageId assignRoleTimeHint{49, "assignRoleTimeHint"};

Vector3 shifted(const Vector3& from, double x, double z) {
    return {from.x + x, from.y, from.z + z};
}

/// Every starting zombie is a tank: 40 health, a defence that halves the damage for 5 seconds, and 2 health back for
/// every 3 seconds that he stands still.
void makeTanks(const EditedMap& map) {
    // With odds of 100, 0 and 0, each draw from 1 to 100 falls to the same kind. The second edit
    // stands twice, once for each of the two kinds with 30.
    map.replace("bornOdds: 40", "bornOdds: 100", "city.yml")
        .replace("bornOdds: 30", "bornOdds: 0", "city.yml")
        .replace("bornOdds: 30", "bornOdds: 0", "city.yml");
}

// Roles are read from the last team message, so one must have been sent before this is called. The
// result follows the order of that message.
std::vector<Actor> withRole(const Rig& game, int role) {
    std::vector<Actor> found;
    const Field told = game.calls("sendPlayerTeamInfo").back().json(0);
    for (const Field& entry : told.items()) {
        if (entry["teamId"].integer() != role) continue;
        for (const Actor& actor : game.actors()) {
            if (actor.userId() == UserId{entry["userId"].int64()}) found.push_back(actor);
        }
    }
    return found;
}

/// Whole seconds from `since` to each entry.
std::vector<long> secondsAfter(std::int64_t since, const std::vector<standin::TraceEntry>& entries) {
    // Rounded to the nearest second, so an event a few milliseconds late still counts for its own:
    // 11,020 ms gives 11.
    std::vector<long> seconds;
    for (const auto& entry : entries)
        seconds.push_back(std::lround(static_cast<double>(entry.milliseconds - since) / 1000));
    return seconds;
}

std::vector<standin::TraceEntry> shownAs(const Rig& game, host::MessageId message, int kind) {
    std::vector<standin::TraceEntry> shown;
    for (const auto& sent : game.messages(message)) {
        if (sent[1].integer() == kind) shown.push_back(sent);
    }
    return shown;
}

std::vector<long> fromTo(long first, long last) {
    std::vector<long> seconds;
    for (long second = first; second <= last; ++second) seconds.push_back(second);
    return seconds;
}

TEST(InfectionRules, TheWaitTheAssignmentAndTheRoundKeepTheirSeconds) {
    Playtest game{"g1013"};
    game.join<2>();
    game.runUntilMessage(msgWinnerInfo);
    // The first message that the game can start is second 0 for all the times below.
    const std::int64_t waitBegins = game.messages(msgCanStartGame).at(0).milliseconds;
    const auto at = [&](host::MessageId message, int kind) {
        return secondsAfter(waitBegins, shownAs(game, message, kind));
    };

    // Ten seconds of wait counted down, a silent eleventh, then five seconds of assignment and a round of 120.
    EXPECT_EQ(at(msgGameStartTimeHint, bottomTip), fromTo(0, 9));
    EXPECT_THAT(at(msgGameStart, chat), ElementsAre(11, 16));
    EXPECT_THAT(at(assignRoleTimeHint, chat), ElementsAre(11));
    EXPECT_EQ(at(assignRoleTimeHint, bottomTip), fromTo(11, 15));
    // The round runs from 16 to 136, so the chat hints stand at its start and its middle, and the
    // tips from 126 to 135 cover its last ten seconds.
    EXPECT_THAT(at(msgGameEndTimeHint, chat), ElementsAre(16, 76));
    EXPECT_EQ(at(msgGameEndTimeHint, bottomTip), fromTo(126, 135));
    EXPECT_THAT(at(msgWinnerInfo, chat), ElementsAre(136));
    // Nobody attacks in this game, so the soldier lives to the end and his side wins.
    EXPECT_THAT(argumentsOf(game, msgWinnerInfo), ElementsAre(Messages::getRoleName(ROLE_SOLDIER)));

    std::vector<standin::TraceEntry> roundSound, ticks;
    for (const auto& played : game.calls("sendPlaySound")) {
        const int id = played[1].integer();
        if (id == 10008) roundSound.push_back(played);
        // The limit of 10.5 seconds keeps only the ticks of the wait: seven of sound 11, then
        // three of sound 12.
        if ((id == 11 || id == 12) && played.milliseconds < waitBegins + 10'500) ticks.push_back(played);
    }
    EXPECT_THAT(secondsAfter(waitBegins, roundSound), ElementsAre(16));
    std::vector<int> tickSounds;
    for (const auto& played : ticks) tickSounds.push_back(played[1].integer());
    EXPECT_THAT(tickSounds, ElementsAre(11, 11, 11, 11, 11, 11, 11, 12, 12, 12));
}

TEST(InfectionRules, TheSceneSaysHowManyStartAsZombiesAndARoundWithoutASoldierIsAbandoned) {
    struct Case {
        std::string_view zombieCount;
        int players;
        /// None: the round is abandoned.
        std::optional<std::size_t> zombies;
    };
    // In {6: 2, 7: 2}, 5 and 8 players have no entry and fall back to 1 and 2 zombies, while the
    // list's fourth entry gives 3 for 4 players. Two zombies for two players leave no soldier, so
    // that round is given up.
    const Case cases[] = {
        {"{6: 2, 7: 2}", 5, 1}, {"{6: 2, 7: 2}", 6, 2},      {"{6: 2, 7: 2}", 8, 2},
        {"[1, 1, 2, 3]", 4, 3}, {"{2: 2}", 2, std::nullopt},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(testing::Message() << edit.zombieCount << " with " << edit.players);
        const EditedMap map{"g1013"};
        map.replace("zombieCount: {6: 2, 7: 2}", "zombieCount: " + std::string{edit.zombieCount}, "city.yml");
        Playtest game{"g1013", {.map = map.path()}};
        for (int joined = 0; joined < edit.players; ++joined) game.join();
        if (edit.zombies) {
            game.runUntilPhase("Running");
            EXPECT_THAT(withRole(game, ROLE_ZOMBIE), SizeIs(*edit.zombies));
            EXPECT_THAT(withRole(game, ROLE_SOLDIER), SizeIs(edit.players - *edit.zombies));
            continue;
        }
        // Silently: back to the lobby, and the wait begins again at once.
        game.runUntilMessage(msgGameResetHint);
        EXPECT_EQ(game.phase(), "WaitingPlayer");
        EXPECT_THAT(game.calls("sendPlayerTeamInfo"), IsEmpty());
        EXPECT_EQ(game.timesSent(msgGameOverByLittle), 0);
        // One for the first wait and one for the wait that begins again.
        EXPECT_EQ(game.timesSent(msgCanStartGame), 2);
        EXPECT_EQ(game.actors()[0].position(), (Vector3{0, 80.5, 0}));
    }
}

TEST(InfectionRules, AProducerDropsOnItsSecondsUntilSpentAndAgainInTheNextRound) {
    struct Case {
        std::string_view producer;
        std::vector<long> drops;
    };
    // Both ends of an interval are equal, which takes chance out of the drops. With 5 seconds and
    // two loops, the first drop falls at 5, the next delay starts at 6 and ends at 11, and then
    // the producer is spent although the run lasts 30 seconds. With 1 second the same steps give
    // 1, 3 and 5.
    const Case cases[] = {
        // The first delay begins in the round's first second; each later one in the second after a drop.
        {"loop: 2, blockType: [2], interval: [5, 5]", {5, 11}},
        // A delay below a second is one.
        {"loop: 3, blockType: [], interval: [0, 0]", {1, 3, 5}},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.producer);
        const EditedMap map{"g1013"};
        map.replace("loop: 3, blockType: [2], interval: [10, 20]", edit.producer, "city.yml");
        Playtest game{"g1013", {.map = map.path()}};
        game.join<2>();
        for (int round = 0; round < 2; ++round) {
            game.runUntilPhase("Running");
            const std::int64_t begins = game.calls("sendPlaySound").back().milliseconds;
            // The trace still holds the drops of the round before, which have to be skipped.
            const std::size_t before = game.calls("spawnItemInWorld").size();
            game.run(30s);
            const auto drops = game.calls("spawnItemInWorld");
            EXPECT_EQ(secondsAfter(begins, {drops.begin() + static_cast<long>(before), drops.end()}), edit.drops);
            // Killing the only soldier ends the round, so that the loop can reach the next one.
            // The roles are looked up again because they may have changed between the rounds.
            withRole(game, ROLE_SOLDIER).at(0).kill(withRole(game, ROLE_ZOMBIE).at(0));
        }
    }
}

TEST(InfectionRules, TheDefenceHalvesTheDamageForItsDurationAndASkillOfAnotherKindDoesNothing) {
    const EditedMap map{"g1013"};
    makeTanks(map);
    Playtest game{"g1013", {.map = map.path()}};
    game.join<2>();
    game.runUntilPhase("Running");
    const Actor zombie = withRole(game, ROLE_ZOMBIE).at(0), soldier = withRole(game, ROLE_SOLDIER).at(0);
    const auto damageOf = [&](double damage) {
        const double before = zombie.body().getHealth();
        soldier.hit(zombie, damage);
        return before - zombie.body().getHealth();
    };
    const auto knockBacks = [&] { return game.callTexts({"setPlayerKnockBackCoefficient"}); };
    const std::string ofZombie = "setPlayerKnockBackCoefficient(" + std::to_string(zombie.rakssid().value());

    const auto knockBacksBefore = knockBacks().size();
    zombie.useSkill(SKILL_TYPE_SPRINT);
    EXPECT_THAT(knockBacks(), SizeIs(knockBacksBefore));
    EXPECT_EQ(damageOf(4), 4);

    zombie.useSkill(SKILL_TYPE_DEFENSE);
    EXPECT_EQ(knockBacks().back(), ofZombie + ", 0.3)");
    EXPECT_EQ(damageOf(4), 2);
    // Four seconds in, the defence of five still holds. One more second ends it, and
    // skillDefense(false) puts both coefficients back to 1.
    game.run(4s);
    EXPECT_EQ(damageOf(4), 2);
    game.run(1s);
    EXPECT_EQ(knockBacks().back(), ofZombie + ", 1)");
    EXPECT_EQ(damageOf(4), 4);
}

TEST(InfectionRules, AZombieStandingStillHealsOnHisSecondsAndAStepStartsTheWaitAgain) {
    const EditedMap map{"g1013"};
    makeTanks(map);
    Playtest game{"g1013", {.map = map.path()}};
    game.join<2>();
    game.runUntilPhase("Running");
    const Actor zombie = withRole(game, ROLE_ZOMBIE).at(0), soldier = withRole(game, ROLE_SOLDIER).at(0);
    // Takes him from 40 to 20, so that there is health to win back.
    soldier.hit(zombie, 20);
    const auto healthAfter = [&](std::chrono::seconds wait) {
        game.run(wait);
        return zombie.body().getHealth();
    };
    // He has stood since the round's first second.
    EXPECT_EQ(healthAfter(2s), 20);
    EXPECT_EQ(healthAfter(1s), 22);
    EXPECT_EQ(healthAfter(3s), 24);
    // The step cancels the time already stood: three seconds later there is no heal yet, and it
    // comes on the fourth.
    zombie.move(shifted(zombie.position(), 1, 0));
    EXPECT_EQ(healthAfter(3s), 24);
    EXPECT_EQ(healthAfter(1s), 26);
}

TEST(InfectionRules, ASoldierHearsEachZombieWithinFifteenBlocksEveryFifthSecond) {
    const EditedMap map{"g1013"};
    map.replace("zombieCount: {6: 2, 7: 2}", "zombieCount: {3: 2}", "city.yml");
    Playtest game{"g1013", {.map = map.path()}};
    game.join<3>();
    game.runUntilPhase("Running");
    const auto zombies = withRole(game, ROLE_ZOMBIE);
    const Actor soldier = withRole(game, ROLE_SOLDIER).at(0);
    const auto heardIn = [&](std::chrono::seconds span) {
        const auto before = std::ranges::count(soundsOf(game, soldier.rakssid()), 128);
        game.run(span);
        return std::ranges::count(soundsOf(game, soldier.rakssid()), 128) - before;
    };
    const Vector3 at = soldier.position();

    // Both stand exactly 15 blocks away, which still counts: two zombies on two fifth seconds in a
    // span of ten make 4. At 15.1 one of them drops out and 2 are left.
    zombies[0].move(shifted(at, 15, 0));
    zombies[1].move(shifted(at, 0, -15));
    EXPECT_EQ(heardIn(10s), 4);
    zombies[1].move(shifted(at, 0, -15.1));
    EXPECT_EQ(heardIn(10s), 2);
}

TEST(InfectionRules, TheKindOfHarmDecidesTheDamage) {
    const EditedMap map{"g1013"};
    makeTanks(map);
    Playtest game{"g1013", {.map = map.path()}};
    // Three players make one zombie and two soldiers, so one soldier can hit the other, and the
    // round can go on after one of them is out.
    game.join<3>();
    game.runUntilPhase("Running");
    const Actor zombie = withRole(game, ROLE_ZOMBIE).at(0);
    const Actor soldier = withRole(game, ROLE_SOLDIER).at(0), other = withRole(game, ROLE_SOLDIER).at(1);
    // Tells whether the harm was accepted as well as how much health it took: a fall is accepted
    // and costs nothing, while a hit from his own side is refused.
    const auto lossOf = [](const Actor& victim, const auto& harm) {
        const double before = victim.body().getHealth();
        const bool landed = harm();
        return std::pair{landed, before - victim.body().getHealth()};
    };

    // The world's harm counts only as magic or the fall out of the world.
    EXPECT_EQ(lossOf(soldier, [&] { return soldier.suffer(3, "fall"); }), std::pair(true, 0.0));
    EXPECT_EQ(lossOf(soldier, [&] { return soldier.suffer(3, "magic"); }), std::pair(true, 3.0));
    // Nobody hurts his own side, and no explosion hurts a soldier.
    EXPECT_EQ(lossOf(soldier, [&] { return other.hit(soldier, 5); }), std::pair(false, 0.0));
    EXPECT_EQ(lossOf(soldier, [&] { return zombie.hit(soldier, 5, "explosion"); }), std::pair(false, 0.0));
    // A zombie's hit does his kind's damage, whatever the weapon, and poisons for his kind's seconds.
    EXPECT_EQ(lossOf(soldier, [&] { return zombie.hit(soldier, 1); }), std::pair(true, 6.0));
    EXPECT_EQ(game.calls("addPoisonPotionEffect").back()[1].integer(), 2);
    // An explosion never kills a zombie.
    EXPECT_EQ(lossOf(zombie, [&] { return soldier.hit(zombie, 35); }), std::pair(true, 35.0));
    // The hit before left him 5 of his 40 health. A full explosion of 8 would kill him, so it
    // takes only 4 and leaves him 1.
    EXPECT_EQ(lossOf(zombie, [&] { return soldier.hit(zombie, 8, "explosion.player"); }), std::pair(true, 4.0));

    // A fall out of the world takes him out of the round.
    EXPECT_TRUE(other.fallOutOfWorld());
    EXPECT_EQ(game.calls("broadCastPlayerLifeStatus").back()[0].int64(), other.userId().value());
    // One soldier is left beside the zombie, so the round is not decided yet.
    EXPECT_EQ(game.phase(), "Running");
}

TEST(InfectionRules, AMapThatBreaksTheRulesPointsAtTheFileAndKey) {
    struct Case {
        std::string_view file, from, to, fileAndKey;
    };
    // Each case breaks one thing, such as an empty list, a file that is not there, a missing key,
    // a word in place of seconds or an interval with its ends swapped. Most expected texts name a
    // row of the YAML file, so adding rows to the map's files can shift these numbers.
    const Case cases[] = {
        {"config.yml", "scenes:\n  - path: city       # \".yml\" may be left out", "scenes: []",
         "config.yml:12: scenes"},
        {"config.yml", "path: city", "path: harbour", "harbour.yml"},
        {"config.yml", "- {desc: a rifle, price: [2001, 0, 1, 3, 20, 20, 1]}", "- {desc: a rifle}",
         "config.yml:22: shop[0].goods[0].price"},
        {"hunter.yml", "transformTime: 5", "transformTime: soon", "hunter.yml:8: transformTime"},
        {"city.yml", "zombieCount: {6: 2, 7: 2}", "", "city.yml:1: zombieCount"},
        {"city.yml", "standRecHp: {standTime: 3, hp: 2}", "standRecHp: {hp: 2}",
         "city.yml:36: zombie[0].standRecHp.standTime"},
        {"city.yml", "interval: [10, 20]", "interval: [20, 10]", "city.yml:73: produce[0].interval"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.fileAndKey);
        const EditedMap map{"g1013"};
        map.replace(edit.from, edit.to, edit.file);
        Playtest game{"g1013", {.map = map.path()}};
        // The game must refuse to start and report exactly one failure, which contains the
        // expected place.
        EXPECT_FALSE(game.hasStarted());
        EXPECT_THAT(game.takeFailures(), ElementsAre(HasSubstr(edit.fileAndKey)));
    }
}

} // namespace
} // namespace gamelayer::g1013
