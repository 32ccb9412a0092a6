/*
 * Checks how experience turns into levels and rewards, and how a run of kills gets its combo id.
 * The level tests write a small ExpConfig.csv and read it either into a bare ExpConfig or into the
 * config of a joined player's match, then call addExp and look at the player's fields and the
 * LevelUpData packet. The combo tests set the streak fields directly or move the match's tick
 * between two kills. In the player tests the table has to be read before addExp, because the
 * thresholds and rewards come from its rows.
 */
#include <gmock/gmock.h>

#include "Game/g1043/tests/PlayerBench.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1043::playerbench {
namespace {

using namespace ::testing;

// Most columns are passed as text so that a test can put ### or #, or a wrong value such as "a
// gun", where a number is expected.
Object level(std::string_view lv, std::string_view maxExp, double money, double keys, std::string_view gun,
             std::string_view frags, std::string_view image, std::string_view hp) {
    return {{"exp_lv", lv},  {"exp_max", maxExp}, {"money", money},    {"yaoshi", keys},
            {"gun_id", gun}, {"frag_num", frags}, {"frag_img", image}, {"max_hp", hp}};
}

/// Levels 1 and 2 need 100 each, level 3 is the highest and gives fragments; written out of order.
Field threeLevels() {
    return Bench::table("ExpConfig.csv", {level("3", "###", 30, 3, "9", "4", "frag9", "120"),
                                          level("1", "100", 0, 0, "0", "0", "#", "100"),
                                          level("2", "100", 20, 2, "#", "#", "#", "110")});
}

TEST(Levels, TheTableIsReadInLevelOrderWithItsDefaultsAndLimits) {
    ExpConfig levels;
    levels.read(threeLevels());

    EXPECT_THAT(levels.rows, ElementsAre(::testing::Field(&ExpRow::level, 1), ::testing::Field(&ExpRow::level, 2),
                                         ::testing::Field(&ExpRow::level, 3)));
    // A start level outside the table is brought to its nearest end: 0 gives level 1 and 7 gives
    // level 3.
    EXPECT_EQ(levels.getPlayerInitLv(0), 1);
    EXPECT_EQ(levels.getPlayerInitLv(2), 2);
    EXPECT_EQ(levels.getPlayerInitLv(7), 3);
    EXPECT_EQ(levels.getMaxExp(1).exp, 100);
    EXPECT_FALSE(levels.getMaxExp(1).isTop);
    EXPECT_TRUE(levels.getMaxExp(3).isTop);
    // Level 4 has no row, so defaults answer: 10000 experience with the top flag set, and a
    // maximum health of 1 below.
    EXPECT_EQ(levels.getMaxExp(4).exp, 10000);
    EXPECT_TRUE(levels.getMaxExp(4).isTop);
    EXPECT_EQ(levels.getLevelReward(2).gunId, 0);
    EXPECT_EQ(levels.getLevelReward(2).fragNum, 0);
    EXPECT_EQ(levels.getLevelFragImg(2), "");
    EXPECT_EQ(levels.getMaxHp(4), 1);
    // The rise is taken against the level below: 110 - 100 = 10 for level 2, and 0 for level 1,
    // which has none below it.
    EXPECT_EQ(levels.getDiffhp(2), 10);
    EXPECT_EQ(levels.getDiffhp(1), 0);
}

TEST(Levels, OnlyTheHighestLevelMayLeaveItsExperienceOpenAndCellsMustBeNumbers) {
    ExpConfig levels;
    // Returns the error's message so that one matcher checks both that the read threw and what it
    // named; a read that succeeds gives empty text, which fails HasSubstr.
    const auto failure = [&](const Field& table) {
        try {
            levels.read(table);
        } catch (const DataError& error) {
            return std::string{error.what()};
        }
        return std::string{};
    };
    EXPECT_THAT(failure(Bench::table("ExpConfig.csv", {level("1", "###", 0, 0, "0", "0", "#", "100"),
                                                       level("2", "###", 0, 0, "0", "0", "#", "100")})),
                AllOf(HasSubstr("ExpConfig.csv"), HasSubstr("exp_max")));
    EXPECT_THAT(failure(Bench::table("ExpConfig.csv", {level("1", "100", 0, 0, "a gun", "0", "#", "100")})),
                HasSubstr("gun_id"));
}

TEST(Levels, ExperienceClimbsSeveralLevelsPaysEachAndShowsTheLastOnce) {
    Bench bench;
    const auto ann = bench.join();
    ann->match.config.exp.read(threeLevels());

    // 250 pays 100 for level 1 and 100 for level 2, which leaves 50 at level 3. Money adds up to
    // 20 + 30 and keys to 2 + 3, from the levels reached.
    ann->addExp(250);

    EXPECT_EQ(ann->level, 3);
    EXPECT_EQ(ann->cur_exp, 50);
    // Both levels' money reaches the host currency, which the money field mirrors.
    EXPECT_EQ(ann->getCurrency(), 50);
    EXPECT_EQ(ann->yaoshi, 5);
    // Only level 3 adds a fragment reward, with its gun 9 as Id and its 4 fragments as Count;
    // level 2 has # in those cells.
    ASSERT_EQ(ann->rewards.size(), 1U);
    EXPECT_TRUE(deepEqual(ann->rewards[0], parseJson(R"({"Id": 9, "Count": 4, "Type": 1})")));

    // The second call must send nothing. The one packet lists level 3's own 30 money and 3 keys,
    // not the sums over both levels.
    ann->showLvUpReward();
    ann->showLvUpReward();
    const auto shown = bench.game.commonData(bench.game.actors()[0], "LevelUpData");
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_TRUE(deepEqual(parseJson(shown[0]), parseJson(R"({"level": 3, "rewards": [
        {"img": "set:vortiqgamebig.json image:jinbi", "num": 30},
        {"img": "set:vortiqgamebig.json image:yaoshi_kuang", "num": 3},
        {"img": "frag9", "num": 4}]})")))
        << shown[0];

    // At the highest level further experience is dropped, so the 50 stays as it was.
    ann->addExp(500);
    EXPECT_EQ(ann->level, 3);
    EXPECT_EQ(ann->cur_exp, 50);
}

TEST(Levels, ALevelWithoutFragmentsShowsItsRiseOfHealth) {
    Bench bench;
    const auto ann = bench.join();
    ann->match.config.exp.read(threeLevels());
    // Exactly 100 is enough to leave level 1. With no fragments to show, the third entry is the
    // health gained, 110 - 100 = 10.
    ann->addExp(100);
    EXPECT_TRUE(deepEqual(ann->getLvUpData(), parseJson(R"({"level": 2, "rewards": [
        {"img": "set:vortiqgamebig.json image:jinbi", "num": 20},
        {"img": "set:vortiqgamebig.json image:yaoshi_kuang", "num": 2},
        {"img": "set:vortiqgamebig.json image:hp_max", "num": 10}]})")));
}

TEST(Combos, AKillIsNamedByItsStreakOrBySingleKillKinds) {
    struct Case {
        int streak;
        std::string killType;
        bool headshot;
        int combo;
    };
    // A single kill is told apart by kind: the snowstorm comes before the headshot, and the
    // headshot before the plain grenade. From a streak of 2 on, the kind no longer counts, and a
    // streak of 6 gives 5.
    const std::vector<Case> cases{{1, "", false, 1},
                                  {1, "SnowstormSkill", true, 6},
                                  {1, "GrenadeSkill", true, 7},
                                  {1, "GrenadeSkill", false, 8},
                                  {2, "SnowstormSkill", true, 2},
                                  {6, "", false, 5}};
    Bench bench;
    const auto ann = bench.join();
    for (const Case& each : cases) {
        ann->evenKills = each.streak;
        ann->killType = each.killType;
        ann->isHeadshot = each.headshot;
        EXPECT_EQ(ann->getCombo(), each.combo) << each.streak << " " << each.killType << " " << each.headshot;
    }
}

TEST(Combos, AKillContinuesTheStreakWithinTheComboTimeOnly) {
    // The map's notices are named after their combo id; the combo time is the default.
    for (const auto& [gap, second] : std::vector<std::pair<int, std::string>>{{31, "kill_1"}, {30, "kill_2"}}) {
        // A new bench for each gap starts the streak afresh. The limit is inclusive: 30 ticks
        // after the first kill still continue it, 31 begin a new one.
        Bench bench;
        const auto ann = bench.join();
        const auto bob = bench.join();
        ann->match.curTick = 100;
        ann->onKill(*bob);
        ann->match.curTick = 100 + gap;
        ann->onKill(*bob);
        EXPECT_THAT(bench.game.callTexts({"notifyKills"}), ElementsAre(HasSubstr("kill_1"), HasSubstr(second))) << gap;
    }
}

TEST(Combos, AComboWithoutARowTakesTheRowOfKeyOne) {
    ComboKillConfig combos;
    const auto row = [](std::string_view id, std::string_view icon) {
        return Object{{"id", id}, {"soundType", id}, {"icon", icon}};
    };
    combos.read(Bench::table("ComboKill.csv", {row("1", "one"), row("7", "head")}));
    EXPECT_EQ(combos.getInfoById(7)->icon, "head");
    EXPECT_EQ(combos.getInfoById(8)->icon, "one");
    // A second read replaces the rows of the first, so key 1 is gone and there is nothing to fall
    // back on; callers have to expect a null pointer.
    combos.read(Bench::table("ComboKill.csv", {row("7", "head")}));
    EXPECT_EQ(combos.getInfoById(8), nullptr);
}

} // namespace
} // namespace gamelayer::g1043::playerbench
