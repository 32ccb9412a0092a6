#include "engine_base/Random.h"
#include "engine_base/config/ActivityTables.h"
#include "engine_base/config/SumRechargeConfig.h"
#include "engine_base/data/ICommonActivity.h"
#include "engine_base/util/StringUtil.h"
#include "standin/Scheduler.h"
#include "support/Examples.h"
#include "support/LogLines.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace gamelayer {
namespace {

using namespace test;
using namespace testing;

/// Writes a table from its titles and rows, with blanks between cells and "|" between rows.
void writeTable(const TempFolder& map, const std::string& name, std::string_view rows) {
    const std::string notes = name.starts_with("SumRecharge") ? "notes\n" : "notes\nnotes\n";
    map.write("common/" + name + ".csv",
              notes + StringUtil::replaceAll(StringUtil::replaceAll(rows, " ", "\t"), "|", "\n"));
}

/// One member of each row.
template <class Rows, class Member>
auto column(const Rows& rows, Member member) {
    std::vector<std::decay_t<std::invoke_result_t<Member, decltype(rows.front())>>> values;
    for (const auto& row : rows) values.push_back(std::invoke(member, row));
    return values;
}

struct ActivityTablesTest : Test {
    void table(const std::string& name, std::string_view rows) { writeTable(map, name, rows); }
    ActivityTables load() { return {map.path(), log}; }

    TempFolder map;
    LogLines sink;
    LogUtil log{sink};
    Random random{1};
};

TEST_F(ActivityTablesTest, TheSettingsFilesSwitchTheFeaturesOn) {
    for (const std::string name : {"CommonActivity", "BlindBox"}) {
        const auto isOn = [&] { return load().activities.getSetting() || load().blindBoxes.getSetting(); };
        EXPECT_FALSE(isOn());

        const std::string path = map.write("common/" + name + "Setting.json", "{broken");
        sink.lines.clear();
        load();
        EXPECT_THAT(sink.lines, ElementsAre(StartsWith("[Error] " + path + ":1: ")));
        EXPECT_FALSE(isOn());

        map.write("common/" + name + "Setting.json", "{}");
        EXPECT_THAT(errorOf([&] { load(); }), EndsWith(name + ".csv -----------------> is not exist."));
        table(name, "id");
        EXPECT_TRUE(isOn());
        std::filesystem::remove(path);
    }
}

TEST_F(ActivityTablesTest, ActivitiesHaveDatesInUtcPlusEightAndDefaultsByKind) {
    map.write("common/CommonActivitySetting.json", "{}");
    table("CommonActivity",
          "id type startDate endDate titleLang actorBody chestGroupId tabUIJson"
          "|9 2 # # # # #"
          "|3 7 v2:2020-12-24-0-0-0. 2020-012-24-08-00-01 title head#legs 4 #");
    const auto tables = load();
    EXPECT_THAT(column(tables.activities.getConfigList(), &Activity::id), ElementsAre(9, 3));

    const Activity& lucky = *tables.activities.getActivityById(9);
    EXPECT_EQ(std::tie(lucky.startTime, lucky.endTime, lucky.titleLang), std::make_tuple(0, -1, ""));
    EXPECT_EQ(lucky.tabUIJson + lucky.panelUIJson, "CommonActivityTab.jsonLuckyTurntablePanel.json");
    EXPECT_THAT(lucky.actorBody, IsEmpty());
    EXPECT_FALSE(lucky.chestGroupId);

    const Activity& plain = *tables.activities.getActivityById(3);
    EXPECT_EQ(std::tie(plain.startTime, plain.endTime), std::make_tuple(1608739200, 1608768001));
    EXPECT_EQ(plain.tabUIJson + plain.panelUIJson, "#CommonActivityPanel.json");
    EXPECT_THAT(plain.actorBody, ElementsAre("head", "legs"));
    EXPECT_FALSE(tables.activities.getActivityById(4));
}

TEST_F(ActivityTablesTest, GroupsAreSortedAndSkipUnknownRewards) {
    table("CommonActivityRewardItem", "id imageScale imageXOffset needMask compensate|12 # # 2 #|13 0.5 4 1 12");
    table("CommonActivityRewardGroup",
          "n groupId rewardId groupSeq weights isGrandPrize|1 1 12 10 5 true|2 1 13 9 0 1|3 1 99 1 1 0|4 2 99 # # #");
    const auto tables = load();

    const RewardItem& item = *tables.rewards.getRewardById(12);
    EXPECT_EQ(&item, tables.rewards.getRewardById("12"));
    EXPECT_TRUE(!item.imageScale && item.imageXOffset == 0 && !item.needMask && item.compensate == 0);
    const RewardGroup& group = *tables.rewards.getRewardGroupById(1);
    EXPECT_THAT(column(group, &RewardGroupEntry::weights), ElementsAre(0, 5));
    EXPECT_THAT(column(group, &RewardGroupEntry::isGrandPrize), ElementsAre(true, false));
    EXPECT_TRUE(group[0].reward.needMask && group[0].reward.imageScale == 0.5 && group[0].reward.compensate == 12);
    EXPECT_THAT(tables.rewards.getRewardGroupById(2), Pointee(IsEmpty()));
    EXPECT_FALSE(tables.rewards.getRewardGroupById(std::optional<int>{}));
}

TEST_F(ActivityTablesTest, ChestsJoinTheirGroupByMilestone) {
    table("CommonActivityChestGroup", "chestGroupId refreshTime|1 #|2 0|3 -5|4 60");
    table("CommonActivityChest", "chestId times chestGroupId|1 10 1|2 9 1|3 1 7");
    const auto tables = load();
    EXPECT_THAT(column(tables.chests.getChestGroupById(1)->chests, &ActivityChest::chestId), ElementsAre(2, 1));
    EXPECT_EQ(tables.chests.getChestById(3)->times, 1);
    for (const int id : {1, 2, 3, 4}) EXPECT_EQ(tables.chests.getChestGroupById(id)->refreshTime, id == 4 ? 60 : -1);
}

TEST_F(ActivityTablesTest, SureWinDrawsBeyondTheLastStepCostAsMuchAsTheLast) {
    table("MustLotteryPrice",
          "id groupId groupSeq moneyType price discountPrice|1 1 30 2 # 50|2 1 4 # 20 10|3 1 5 1 40 #");
    const auto tables = load();
    const auto step = [&](int draw) {
        const MustLotteryPrice& row = *tables.mustLotteryPrices.getPriceConfig(1, draw);
        return std::tuple{row.moneyType, row.price, row.discountPrice};
    };
    EXPECT_THAT(step(1), FieldsAre(1, 20, 10));
    EXPECT_THAT(step(2), FieldsAre(1, 40, 40));
    for (const int draw : {3, 4, 10}) EXPECT_THAT(step(draw), FieldsAre(2, 999, 50));
    EXPECT_FALSE(tables.mustLotteryPrices.getPriceConfig(2, 1));
}

TEST_F(ActivityTablesTest, ALuckyDiscountNeedsALowerPriceAndAFinishedCountdown) {
    table("LuckyLotteryPrice",
          "id groupId times price discountPrice|1 1 11 100 120|2 1 # 100 80|3 2 1 # #|4 2 11 1200 #");
    const auto tables = load();
    const auto& prices = tables.luckyLotteryPrices;
    EXPECT_EQ(prices.getDisCountPrice(1, 1, 0), 80);
    EXPECT_EQ(prices.getDisCountPrice(1, 1, 5), 100);
    EXPECT_EQ(prices.getDisCountPrice(1, 1, {}), 100);
    EXPECT_EQ(prices.getDisCountPrice(1, 2, 0), 100);
    EXPECT_EQ(prices.getDisCountPrice(2, 1, 0), 999);
    EXPECT_EQ(prices.getDisCountPrice(2, 2, 0), 999);
    for (const int position : {-1, 0, 3}) EXPECT_EQ(prices.getDisCountPrice(1, position, 0), std::nullopt);
}

TEST_F(ActivityTablesTest, LuckHoldsFromALevelsThreshold) {
    table("LuckyValue", "seq luckyValue luckyStars grandPrizeWeights|10 30 3 20|1 5 1 1|2 10 2 5");
    const auto tables = load();
    for (const auto& [luck, weight] : {std::pair{4, 0}, {9, 1}, {10, 5}, {29, 5}, {30, 20}, {1000, 20}}) {
        EXPECT_EQ(tables.luckyValues.getWeightByLuckyValue(luck), weight) << luck;
    }
    EXPECT_EQ(tables.luckyValues.getStarsByLuckyValue(29), 2);
}

TEST_F(ActivityTablesTest, BlindBoxesHaveLimitsAndANextPeriodOnlyIfItIsComplete) {
    map.write("common/BlindBoxSetting.json", R"({"blindBoxIds":"3,,9","endDate":"#","nextBlindBoxIds":"1"})");
    table("BlindBox", "id moneyType price totalTimes dayTimes|1 1 5 # #|2 1 5 7 2|3 1 5|4 1 5");
    const auto tables = load();
    EXPECT_THAT(tables.blindBoxes.getPeriod(), FieldsAre(0, -1, ElementsAre(3, 9)));
    EXPECT_FALSE(tables.blindBoxes.getNextPeriod());
    const auto boxes = tables.blindBoxes.getBlindBoxByIds("3,,1,9,2,4");
    EXPECT_THAT(column(boxes, &BlindBox::id), ElementsAre(3, 1, 2));
    EXPECT_THAT(column(boxes, &BlindBox::totalTimes), ElementsAre(5, 5, 7));
    EXPECT_THAT(column(boxes, &BlindBox::dayTimes), ElementsAre(1, 1, 2));

    map.write("common/BlindBoxSetting.json", R"({"blindBoxIds":"1;2"})");
    EXPECT_THAT(errorOf([&] { load(); }), HasSubstr("BlindBoxSetting.json:1: blindBoxIds: "));
}

TEST_F(ActivityTablesTest, AnOpeningsWorthGivesTheStepsPercentageOrARandomOne) {
    table("BlindBoxRewardList", "id blindBoxId groupId lotteryCount|10 1 5 2|9 1 6 1");
    table("BlindBoxRewardWorth", "n worthGroupId totalWorth percent|1 1 500 99|2 1 100 75.5");
    const auto tables = load();
    const auto& list = *tables.blindBoxRewards.getRewardListByBlindBoxId(1);
    EXPECT_THAT(column(list, &BlindBoxReward::lotteryCount), ElementsAre(1, 2));
    EXPECT_FALSE(list[0].rewardGroup);

    const auto percent = [&](int scale, double worth) {
        return tables.blindBoxRewards.getRewardPercentByWorth(scale, worth, random);
    };
    EXPECT_EQ(percent(1, 100), 75.5);
    EXPECT_EQ(percent(1, 499), 75.5);
    EXPECT_EQ(percent(1, 10000), 99);
    EXPECT_THAT((std::set{percent(1, 99), percent(1, 99), percent(2, 500)}),
                AllOf(SizeIs(3), Each(AllOf(Ge(0.01), Le(50)))));
}

TEST_F(ActivityTablesTest, AChainStartsAtTheLowestTierThatFits) {
    table("SumRecharge", "Id Sex Lumet DailyRemind NextId|a 0 60 1 #|b 1 30 2 a|c 2 10 # a|d 2 10 # a");
    EXPECT_FALSE(SumRechargeConfig{map.path()}.isComplete());
    table("SumRechargeReward",
          "n SumRechargeId RewardId Meta SortWeight|1 a 7 # 1|2 a hat 2 5|3 a 8 # 3|4 b 9 # #|5 z 6 # #");
    const SumRechargeConfig config{map.path()};

    EXPECT_TRUE(config.isComplete());
    for (const auto& [sex, id] : {std::pair{1, "b"}, {2, "c"}, {3, "a"}})
        EXPECT_EQ(config.getMinLumetConfig(sex)->Id, id);
    const SumRechargeTier& tier = *config.getSumRecharge("a");
    EXPECT_TRUE(tier.DailyRemind && !config.getSumRecharge("b")->DailyRemind);
    EXPECT_THAT(column(tier.Rewards, &SumRechargeReward::RewardId), ElementsAre("hat", "8", "7"));
    EXPECT_THAT(column(tier.Rewards, &SumRechargeReward::itemId), ElementsAre(0, 8, 7));
    EXPECT_TRUE(config.getRechargeReward(9) && !config.getRechargeReward(6) && !config.getSumRecharge("#"));
}

TEST_F(ActivityTablesTest, ATableThatCouldMakeSomethingFreeOrEndlessIsRefusedWithFileAndRow) {
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"MustLotteryPrice", "id groupId price discountPrice|1 1 # #", ":4: 1.price"},
        {"MustLotteryPrice", "id groupId price discountPrice|1 1 5 -1", ":4: 1.discountPrice"},
        {"MustLotteryPrice", "id groupId groupSeq price|1 1 1 5|2 1 # 5", ":5: 2.groupSeq"},
        {"LuckyLotteryPrice", "id groupId times|1 1 0", ":4: 1.times"},
        {"LuckyLotteryPrice", "id groupId price|1 1 -5", ":4: 1.price"},
        {"LuckyValue", "seq luckyValue grandPrizeWeights|1 0 #", ":4: 1.grandPrizeWeights"},
        {"BlindBox", "id moneyType price|1 1 #", ":4: 1.price"},
        {"BlindBox", "id moneyType price|1 # 5", ":4: 1.moneyType"},
        {"BlindBoxRewardList", "id blindBoxId groupId|1 1 1", ":4: 1.lotteryCount"},
        {"CommonActivityChest", "chestId times|1 #", ":4: 1.times"},
        {"CommonActivity", "id startDate endDate|1 2020-12-24 #", ":4: 1.startDate"},
        {"CommonActivity", "id startDate endDate|1 #", ":4: 1.endDate"},
        {"CommonActivityRewardGroup", "n groupId rewardId groupSeq weights|1 1 101 1 #", ":4: 1.weights"},
        {"CommonActivityRewardGroup", "n groupId rewardId groupSeq weights|1 1 101 1 -1", ":4: 1.weights"},
        {"CommonActivityRewardItem", "id compensate|1 2|2 3|3 2", ":6: 3.compensate"},
        // Group 6 of the example holds reward 110 alone.
        {"CommonActivityRewardItem", "id type realId|110 CommonRewardPool 6", ":4: 110.realId"},
        {"CommonActivityRewardItem", "id type realId compensate|1 CommonRewardPool 6 0|110 Item 5 1",
         ":5: 110.compensate"},
        {"SumRecharge", "Id Lumet|1 #", ":3: 1.Lumet"},
        {"SumRecharge", "Id Lumet NextId|1 5 2|2 9 1", ":4: 2.NextId"},
    };
    for (const auto& [name, rows, place] : cases) {
        map.copyFrom(activitiesExample());
        table(name, rows);
        EXPECT_THAT(errorOf([&] { load(), SumRechargeConfig{map.path()}; }),
                    StartsWith(map.path("common/" + name + ".csv") + place));
    }
}

TEST_F(ActivityTablesTest, EveryReferenceOfTheExampleLeadsSomewhere) {
    const ActivityTables tables{activitiesExample(), log};
    const auto runs = [](const auto& period) {
        return period.startTime <= standin::Scheduler::defaultStart &&
               (period.endTime == noEndTime || period.endTime > 4'000'000'000);
    };
    const auto hasRewards = [&](const RowId& id) { return tables.rewards.getRewardGroupById(id) != nullptr; };

    EXPECT_THAT(column(tables.activities.getConfigList(), &Activity::type), ElementsAre(1, 2));
    for (const Activity& activity : tables.activities.getConfigList()) {
        EXPECT_TRUE(runs(activity) && tables.rewards.getRewardById(activity.mainRewardId));
        EXPECT_THAT(tables.rewards.getRewardGroupById(activity.rewardGroupId), Pointee(SizeIs(AllOf(Gt(2), Le(10)))));
        EXPECT_TRUE(activity.type == 1 ? !!tables.mustLotteryPrices.getPriceConfig(activity.priceGroupId, 1)
                                       : !!tables.luckyLotteryPrices.getPriceConfig(activity.priceGroupId, 2));
        const auto& chests = tables.chests.getChestGroupById(activity.chestGroupId)->chests;
        EXPECT_THAT(column(chests, &ActivityChest::rewardGroupId), AllOf(Not(IsEmpty()), Each(Truly(hasRewards))));
    }

    EXPECT_TRUE(runs(tables.blindBoxes.getPeriod()));
    for (const auto& period : {tables.blindBoxes.getPeriod(), tables.blindBoxes.getNextPeriod().value()}) {
        for (const int id : period.blindBoxIds) {
            EXPECT_TRUE(tables.blindBoxes.getBlindBoxById(id));
            EXPECT_THAT(column(*tables.blindBoxRewards.getRewardListByBlindBoxId(id), &BlindBoxReward::rewardGroup),
                        Each(Optional(Not(IsEmpty()))));
        }
    }

    const SumRechargeConfig recharge{activitiesExample()};
    std::vector<std::size_t> rewardCounts;
    for (auto* tier = recharge.getMinLumetConfig(1); tier; tier = recharge.getSumRecharge(tier->NextId)) {
        rewardCounts.push_back(tier->Rewards.size());
    }
    EXPECT_THAT(rewardCounts, ElementsAre(3, 2, 1));
}

TEST(ActivityRecord, HoldsExactlyTheFieldsOfItsKind) {
    const auto loaded = [](int type) {
        ActivityRecord record = initDataByType(type);
        record.merge(parseJson(R"({"lotteryTimes":3,"getSeq":"4","luckyValue":"x","offReportRecord":true,"old":1})"));
        return record.toObject();
    };
    const std::string common = R"({"getChest":"","lotteryTimes":3,"chestEndTime":0)";
    EXPECT_THAT(loaded(3), IsJson(common + "}"));
    EXPECT_THAT(loaded(1), IsJson(common + R"(,"deleteSeq":"","getSeq":"4"})"));
    EXPECT_THAT(loaded(2), IsJson(common + R"(,"lastLotteryTime":0,"luckyValue":0,"offReportRecord":true,)"
                                           R"("singleReportRecord":false,"tenReportRecord":false,)"
                                           R"("luckyLotteryTimes":0,"hadReportTimes":false})"));
}

TEST(ActivityRecord, TheSureWinListsDropTheZeroThatASaveMakesOfAnEmptyText) {
    const ActivityRecord record{.getChest = "0,3", .deleteSeq = "0", .getSeq = "0,,7,0"};
    EXPECT_THAT(record.openedChests(), ElementsAre(0, 3));
    EXPECT_THAT(record.deletedSeqs(), IsEmpty());
    EXPECT_THAT(record.wonSeqs(), ElementsAre(7, 0));
}

} // namespace
} // namespace gamelayer
