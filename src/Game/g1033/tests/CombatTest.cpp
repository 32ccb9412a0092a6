/*
 * Plays the match with a few players and checks how damage, deaths, kill money, headshot marks and
 * kill messages follow from one another. The kill money table is tested alone first, built in
 * memory from rows and asked by streak and count; broken respawn tables are then tried at match
 * start. The combat tests mostly rest on Fight, which brings two enemies past the opening freeze
 * so that hits count from the first statement. They then act through the players, advance the
 * clock to let a victim rise, and read the result from bodies, player state and the recorded host
 * calls.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Game/g1033/server/GameMatch.h"
#include "Game/g1033/server/config/CombatConfig.h"
#include "Game/g1033/tests/MatchFixture.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/Body.h"
#include "support/EditedMap.h"

namespace gamelayer::g1033::matchtest {
namespace {

using namespace ::testing;

/// A table of kill money: (key, killRange, kills, baseMoney, killMoney, dieMoney), in file order.
KillRewardConfig killRewards(const std::vector<std::array<std::string, 6>>& rows) {
    Object table;
    for (const auto& row : rows) {
        // Rows are keyed by their first cell, so two rows with the same key would collapse into
        // one; the tests therefore number their rows.
        table[row[0]] = Object{{"id", row[0]},        {"killRange", row[1]}, {"kills", row[2]},
                               {"baseMoney", row[3]}, {"killMoney", row[4]}, {"dieMoney", row[5]}};
    }
    KillRewardConfig config;
    // The file name travels with the table as its field path.
    config.init(Field{Value(table), "KillReward.csv"});
    return config;
}

TEST(KillMoney, TheFirstRangeOfTheFileThatHoldsTheCountPaysByTheStreakElseItsFallbackRow) {
    // The rows are arranged so that ranges overlap: 5 to 9 lies inside 0 to 18 but stands earlier.
    // This makes file order visible, since a count of 6 pays 7 from the first row and not 1 from
    // the second.
    const KillRewardConfig config = killRewards({{"1", "5#9", "0", "7", "0", "0"},
                                                 {"2", "0#18", "0", "1", "0", "0"},
                                                 {"3", "0#18", "3", "2", "0", "0"},
                                                 {"4", "20#30", "1", "3", "0", "0"}});
    struct Case {
        int streak;
        int count;
        std::optional<double> paid;
    };
    const Case cases[] = {
        {3, 5, 1},  // "5#9" comes first and holds 5, but pays no streak 3: the row "0#18#0"
        {0, 6, 7},  // "5#9" holds 6
        {3, 4, 2},  // "0#18#3"
        {12, 2, 1}, // no row for the streak: "0#18#0"
        {1, 25, 3}, // "20#30#1"
        {1, 40, 1}, // a count that no range holds is in "0#18"
        {3, 18, 2}, // 18 is past "0#18" and held by none: "0#18" again
    };
    for (const Case& item : cases) {
        const KillRewardRow* row = config.getReward(item.streak, item.count);
        // Checked before the row is read, so a missing row fails with the case's numbers instead
        // of being dereferenced.
        ASSERT_EQ(row != nullptr, item.paid.has_value()) << item.streak << " at " << item.count;
        if (row) {
            EXPECT_EQ(row->baseMoney, *item.paid) << item.streak << " at " << item.count;
        }
    }
    // The two null cases mark the precondition of the fallback: it is an ordinary row of the
    // table, not a built-in default, so callers must cope with null when the table lacks it.
    EXPECT_EQ(killRewards({}).getReward(0, 0), nullptr) << "an empty table pays nothing";
    EXPECT_EQ(killRewards({{"1", "5#9", "0", "7", "0", "0"}}).getReward(0, 2), nullptr)
        << "without the row \"0#18#0\" an uncovered count pays nothing";
}

TEST(KillMoney, ARangeThatIsNoPairOfRisingNumbersOrAStreakPaidTwiceIsRefusedAtLoad) {
    // One bad range for each way to fail: a single number, a bound that is not numeric, falling
    // bounds and equal bounds. The last shows that the upper bound must be strictly greater.
    for (const std::string range : {"5", "a#9", "9#3", "4#4"}) {
        EXPECT_THAT(
            [&] {
                killRewards({{"1", range, "0", "1", "1", "1"}});
            },
            ThrowsMessage<std::exception>(HasSubstr("killRange")))
            << range;
    }
    EXPECT_THAT(
        [] {
            // "0#18" and "0#18.0" differ as text but are the same numbers, so the streak 2 is paid
            // twice for one range. The check has to compare parsed bounds, as comparing the
            // strings would let this pair through.
            killRewards({{"1", "0#18", "2", "1", "1", "1"}, {"2", "0#18.0", "2", "1", "1", "1"}});
        },
        ThrowsMessage<std::exception>(HasSubstr("kills")));
}

TEST(KillMoney, ATeamWithoutARespawnPointOrAPointOfNoTeamStopsTheStart) {
    struct Case {
        std::string from;
        std::string to;
        std::string told;
    };
    // Both cases edit the team column of respawn row 3: the first hands the row to team 1, the
    // second to a team 3 that does not exist.
    const Case cases[] = {{"3\t2\t3\t2\t20", "3\t1\t3\t2\t20", "team 2 has no respawn row"},
                          {"3\t2\t3\t2\t20", "3\t3\t3\t2\t20", "teamId"}};
    for (const Case& item : cases) {
        const test::EditedMap map{"g1033"};
        // Row 4 is moved to team 1 in both cases. Without this second edit team 2 would keep a
        // respawn point and the first case would start normally.
        map.replace(item.from, item.to, "Respawn.csv").replace("4\t2\t3\t2", "4\t1\t3\t2", "Respawn.csv");
        Match game{{.map = map.path()}};
        EXPECT_FALSE(game.hasStarted());
        EXPECT_THAT(game.takeFailures(), Contains(AllOf(HasSubstr("Respawn.csv"), HasSubstr(item.told))));
    }
}

/// The match with a player of each team: ann in red, bob in blue.
struct Fight : Match {
    // The members ann and bob are initialised before this body runs, so both have joined by the
    // time it waits for the play, which needs two players to start.
    explicit Fight(RigOptions options = {}) : Match(std::move(options)) {
        toRunning();
        // Past the freeze at the start.
        run(2s);
    }

    // The hall record is stored under the new user's id before he joins, because the login is what
    // reads it; a record preset afterwards would come too late to choose his team.
    Actor joinWith(std::string_view record) {
        const standin::User user = newUser();
        platform.service<standin::GameDataService>().preset({"g1032", user.attr.userId, "1"},
                                                            parseJson(record).as_object());
        return join(user);
    }

    double money(const Actor& actor) const { return actor.body().getCurrency(); }
    /// The kill messages: (killer, dead, armsId, kills, head, color).
    std::vector<Field> killMessages() const {
        std::vector<Field> sent;
        for (const auto& entry : calls("sendKillMsg")) sent.push_back(entry.json(1));
        return sent;
    }

    // The order of these two members matters: ann joins first without a record and takes team 1,
    // then bob's record asks for team 2.
    Actor ann = join();
    Actor bob = joinWith(R"({"teamId": 2})");
};

TEST(Combat, NothingHurtsOutsideThePlayAndInItOnlyAnEnemyOrTheVoid) {
    const test::EditedMap map{"g1033"};
    // With room for two in a team, ann and cat both land in team 1, which is what makes the later
    // hit one between teammates.
    map.replace("teamMaxPlayers: 1", "teamMaxPlayers: 2");
    Match game{{.map = map.path()}};
    auto [ann, cat] = game.join<2>();
    EXPECT_FALSE(ann.fallOutOfWorld()) << "not even the void before the play";
    game.toRunning();
    game.run(2s);
    EXPECT_FALSE(ann.hit(cat, 5)) << "a teammate";
    EXPECT_FALSE(ann.hit(ann, 5)) << "himself";
    EXPECT_FALSE(ann.suffer(5, "fall")) << "no attacker";
    // Still the full 20, so the three refused hits took nothing away, besides returning false.
    EXPECT_EQ(ann.body().getHealth(), 20);
    EXPECT_TRUE(ann.fallOutOfWorld());
    EXPECT_TRUE(ann.body().isDead());
}

TEST(Combat, BlastsAreRaisedThenTheArmourTakesItsShareAndAnInvincibleVictimIsSpared) {
    Fight game;
    struct Case {
        std::string type;
        double damage;
        double pool;
        double health;
    };
    // Health starts at 20 in every case. A blast of 4 costs 10; a blast of 30 arrives as 39, of
    // which 20 armour leaves 19 and so 1 health; 8.5 against 3 armour costs 5.5; 10 against 20
    // armour costs nothing, yet the hit still counts as landed.
    const Case cases[] = {
        {"explosion", 4, 0, 10}, {"explosion.player", 30, 20, 1}, {"player", 8.5, 3, 14.5}, {"player", 10, 20, 20}};
    const auto players = Players<GamePlayer>(game.room().playerManager());
    for (const Case& item : cases) {
        GamePlayer& bob = *players.byUserId(game.bob.userId());
        // Armour left from the previous case would add to the pool and spoil the sum, so it is
        // emptied before the new amount is put on.
        bob.armour = {};
        bob.equipArmor(item.pool);
        game.bob.body().setEntityHealth(20);
        EXPECT_TRUE(game.ann.hit(game.bob, item.damage, item.type));
        EXPECT_EQ(game.bob.body().getHealth(), item.health) << item.type << " " << item.damage;
    }
    // Set by hand, with no time run before the two checks, so it cannot expire between them.
    players.byUserId(game.bob.userId())->invincibleTime = 1;
    EXPECT_FALSE(game.ann.hit(game.bob, 5));
    EXPECT_TRUE(game.bob.fallOutOfWorld()) << "the void passes invincibility";
}

TEST(Combat, AKillPaysBothSidesAndTheSecondOfAStreakIsToldWithItsHeadshot) {
    Fight game;
    ASSERT_EQ(game.money(game.ann), 0);
    game.ann.kill(game.bob);
    // Count 1, bob's streak 0: "0#18#0".
    EXPECT_EQ(game.money(game.ann), 5);
    EXPECT_EQ(game.money(game.bob), 4);
    EXPECT_THAT(game.killMessages(), IsEmpty()) << "the first kill of a streak is not told";

    // Seven seconds cover bob's respawn countdown of three and his invincibility after it; a hit
    // made earlier would be refused.
    game.run(7s);
    game.bob.fallOutOfWorld();
    // A death without a killer pays too, at the count as it stands.
    EXPECT_EQ(game.money(game.bob), 8);
    game.run(7s);
    // This is ann's second kill. Bob's fall in between was not her doing and did not break her
    // streak, so the message tells 2.
    game.ann.hit(game.bob, 20, "player.gun.headshot");
    ASSERT_THAT(game.killMessages(), SizeIs(1));
    const Field told = game.killMessages()[0];
    EXPECT_EQ(told["killer"].text(), "ann");
    EXPECT_EQ(told["dead"].text(), "bob");
    EXPECT_EQ(told["kills"].integer(), 2);
    EXPECT_EQ(told["head"].integer(), 1);
    EXPECT_EQ(told["color"].text(), "▢FFFF0000") << "the team has reached the winning kills";
}

TEST(Combat, TheHeadshotMarkIsThatOfTheLastHitPastTheTeamRuleAndAKillClearsIt) {
    const test::EditedMap map{"g1033"};
    // Five winning kills keep the play going after the second kill; with the map's own two, the
    // last message would carry the winner's colour.
    map.replace("winKill: 2", "winKill: 5");
    Fight game{{.map = map.path()}};
    const auto players = Players<GamePlayer>(game.room().playerManager());
    GamePlayer& ann = *players.byUserId(game.ann.userId());
    GamePlayer& bob = *players.byUserId(game.bob.userId());
    game.ann.hit(game.bob, 1, "player.gun.headshot");
    EXPECT_EQ(ann.headshot, 1);
    bob.invincibleTime = 1;
    EXPECT_FALSE(game.ann.hit(game.bob, 1));
    EXPECT_EQ(ann.headshot, 1) << "a refused hit leaves the mark";
    // The plain hit must now land, because a landed hit without a headshot is what resets the mark
    // to 0.
    bob.invincibleTime = 0;
    game.ann.hit(game.bob, 1);
    EXPECT_EQ(ann.headshot, 0);
    game.ann.hit(game.bob, 30, "player.gun.headshot");
    ASSERT_TRUE(game.bob.body().isDead());
    EXPECT_EQ(ann.headshot, 0) << "cleared by the kill";

    game.run(7s);
    // The order is reversed here: the headshot only wounds and a plain shot kills. The message
    // must describe the killing shot, not an earlier one.
    game.ann.hit(game.bob, 1, "player.gun.headshot");
    game.ann.hit(game.bob, 30);
    ASSERT_THAT(game.killMessages(), SizeIs(1));
    const Field told = game.killMessages()[0];
    EXPECT_EQ(told["kills"].integer(), 2);
    EXPECT_EQ(told["head"].integer(), 0) << "the killing shot was no headshot";
    EXPECT_EQ(told["color"].text(), "▢FFFFFFFF") << "two kills of five";
}

TEST(Combat, TheWinningKillEndsThePlayInsideTheDeathAndTheVictimComesBackInASecond) {
    Fight game;
    game.ann.kill(game.bob);
    game.run(7s);
    game.ann.kill(game.bob);
    // No time is run between the kill and this check, so the phase has to change within the
    // handling of the death itself.
    EXPECT_EQ(game.phase(), "GameOver");
    // One countdown per death: the first, in mid-play, is 3 seconds, while the second is cut to 1
    // because the play was already over when it was chosen.
    const auto countdowns = game.calls("sendRespawnCountDown");
    ASSERT_THAT(countdowns, SizeIs(2));
    EXPECT_EQ(countdowns[0][1].integer(), 3);
    EXPECT_EQ(countdowns[1][1].integer(), 1);
    // Count 2 is held by "2#18" first, bob's streak 0.
    EXPECT_EQ(game.money(game.ann), 5 + 7);
    // Bob is alive again after his one second. The void passes invincibility, so its refusal below
    // shows that the phase is what protects him.
    game.run(2s);
    EXPECT_FALSE(game.ann.hit(game.bob, 5)) << "nothing hurts after the play";
    EXPECT_FALSE(game.bob.fallOutOfWorld());
    game.runUntilStopped();
    // Hall money goes by kills, here 2, and is separate from the 12 that ann earned inside the
    // match.
    const Value record = game.platform.service<standin::GameDataService>().stored({"g1032", game.ann.userId(), "1"});
    EXPECT_EQ(toJson(record.as_object().at("money")), "2");
    std::vector<std::string> screens;
    for (const auto& sent : game.calls("sendGameover")) screens.push_back(sent.text());
    // The winner by kills gets screen 24 and the loser 23; the first number is the player's
    // connection.
    EXPECT_THAT(screens, ElementsAre(HasSubstr("(100, 24, 1)"), HasSubstr("(101, 23, 1)")));
}

} // namespace
} // namespace gamelayer::g1033::matchtest
