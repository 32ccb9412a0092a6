/*
 * Checks the experience arithmetic of ExpRule with worked numbers, from the raw gain of a match
 * through the cuts of the day to the rise in levels. Each test builds its rule from one JSON
 * table, in which it may exchange members. Match lengths are given as start times before the
 * fixture's clock, so no time has to pass.
 */
#include <gmock/gmock.h>

#include "engine_server/exp/ExpRule.h"
#include "standin/Scheduler.h"

namespace gamelayer::server {
namespace {

using testing::FieldsAre;

struct ExpFormulas : testing::Test {
    standin::Scheduler clock;

    /// A rule with those members in place of the usual ones.
    ExpRule ruleWith(std::string_view changes = "{}") const {
        Value data = parseJson(R"({
            "needSettle": true, "appVersion": 1, "maxExpPerDay": 1000, "gameCoefficient": 100,
            "upgradeRule": {"3": 100, "4": 150, "5": 201}, "recessionRule": {"800": 70, "500": 50},
            "timeExpRule": {"a": 30, "b": 10, "c": 20}, "campBonusRule": {"a": 20, "b": 10}})");
        const Value changed = parseJson(changes);
        // Replaces the member's whole value without merging: {"0": 50} for recessionRule leaves no
        // 500 or 800 behind.
        for (const auto& entry : members(changed)) data.get_object()[entry.key()] = entry.value();
        ExpRule rule{clock};
        rule.initRule(data);
        return rule;
    }
};

TEST_F(ExpFormulas, TheRawGainGoesByWholeMinutesAndAWinnersCamps) {
    // 119 s count as one minute and 120 s as two, and the gain stays between 10 and 30. A winner
    // gets 10 percent per camp, for at least one and at most two: 30 * 1.2 = 36.
    const struct {
        int seconds;
        bool win;
        int camps;
        double gain;
    } cases[] = {{0, false, 2, 10},    {119, false, 2, 10},  {120, false, 2, 20}, {179, false, 2, 20},
                 {9000, false, 2, 30}, {-500, false, 2, 10}, {0, true, 0, 11},    {0, true, 1, 11},
                 {0, true, 2, 12},     {180, true, 9, 36}};
    const ExpRule rule = ruleWith();
    for (const auto& [seconds, win, camps, gain] : cases) {
        EXPECT_DOUBLE_EQ(rule.getAddExp(clock.now() - seconds, win, camps), gain) << seconds << " s, camps " << camps;
    }

    EXPECT_DOUBLE_EQ(ruleWith(R"({"gameCoefficient": 25})").getAddExp(clock.now(), false, 0), 2.5);
    EXPECT_EQ(ruleWith(R"({"campBonusRule": []})").getAddExp(clock.now(), true, 2), 10);
    EXPECT_EQ(ruleWith(R"({"timeExpRule": []})").getAddExp(clock.now(), true, 2), 0);
}

TEST_F(ExpFormulas, ReturnsDiminishByTheCorrectedExperienceOfTheDay) {
    const ExpRule rule = ruleWith();
    // The percentages are deductions: 50 points count in full up to 500, the next 600 are halved
    // and reach 800, and 1350 keep 30 percent, so 50 + 300 + 405 = 755.
    EXPECT_EQ(rule.correctAddExp(450, 2000), 755);
    EXPECT_EQ(rule.correctAddExp(0, 2.1), 3);
    EXPECT_EQ(rule.correctAddExp(500, 10), 5);
    EXPECT_EQ(rule.correctAddExp(10000000, 100), 30);

    EXPECT_EQ(ruleWith(R"({"recessionRule": {"0": 50}})").correctAddExp(0, 100), 50);
    EXPECT_EQ(ruleWith(R"({"recessionRule": {"500": 100, "600": 0}})").correctAddExp(490, 1e15), 10);
    // Thresholds compare as numbers; as text, 5 would come last and halve the gain.
    EXPECT_EQ(ruleWith(R"({"recessionRule": {"20000000": 0, "5": 50}})").correctAddExp(20000000, 100), 100);
}

TEST_F(ExpFormulas, TheDailyLimitCutsTheGain) {
    const ExpRule rule = ruleWith(R"({"recessionRule": {}})");
    EXPECT_THAT(rule.checkTodayExpFull(900, 30), FieldsAre(30, ExpRule::Status::DONE));
    // Reaching the limit exactly reports DAY_FULL although nothing is cut.
    EXPECT_THAT(rule.checkTodayExpFull(970, 30), FieldsAre(30, ExpRule::Status::DAY_FULL));
    EXPECT_THAT(rule.checkTodayExpFull(990, 30), FieldsAre(10, ExpRule::Status::DAY_FULL));
    EXPECT_THAT(rule.checkTodayExpFull(1000, 30), FieldsAre(0, ExpRule::Status::DAY_FULL));
}

TEST_F(ExpFormulas, LevelsRiseUpToTheLastOneOfTheTable) {
    const ExpRule rule = ruleWith();
    EXPECT_THAT(rule.checkLvUp(3, 50, 20), FieldsAre(3, 70));
    EXPECT_THAT(rule.checkLvUp(3, 50, 80), FieldsAre(4, 30));
    EXPECT_THAT(rule.checkLvUp(3, 50, 200), FieldsAre(5, 0));
    // What is left over at the last level is dropped.
    EXPECT_THAT(rule.checkLvUp(3, 50, 9000), FieldsAre(5, 0));
    EXPECT_THAT(rule.checkLvUp(9, 50, 9000), FieldsAre(9, 50));

    // (150 + 201) / 2 is rounded down; level 2 below is not in the table and counts as 0.
    EXPECT_EQ(rule.getAverageUpExp(4, 5), 175);
    EXPECT_EQ(rule.getAverageUpExp(2, 3), 50);
}

} // namespace
} // namespace gamelayer::server
