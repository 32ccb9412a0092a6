#include <gmock/gmock.h>

#include "Game/g1043/server/config/AwardConfig.h"
#include "Game/g1043/tests/PlayerBench.h"

namespace gamelayer::g1043::playerbench {
namespace {

using namespace ::testing;

const AwardRow row{.id = 1, .exp = 100, .money = 10, .yaoshi = 2, .integral = 5};

std::vector<int> taskTypes(const GamePlayer& player) {
    std::vector<int> types;
    for (const Value& record : player.task_progresses) types.push_back(asInteger(member(record, "Type")).value_or(0));
    return types;
}

TEST(MatchReward, IsBookedOnceWithHonourForTheMatchAndAFragmentOfTheMap) {
    Bench bench;
    const auto ann = bench.join();
    ann->cur_map_id = "m1043_2";
    ann->headshots = 1;
    ann->kills = 2;
    ann->dies = 3;

    const Reward reward = ann->getRewardInfo(row, false);
    // Every honour rate is 1 without a row of its own.
    EXPECT_EQ(reward.integral, 11);
    EXPECT_TRUE(ann->isReward);
    EXPECT_EQ(ann->honor, 11);
    // The experience reaches level 2 of the map, whose 50 money and 1 key come on top.
    EXPECT_EQ(ann->getCurrency(), 60);
    EXPECT_EQ(ann->yaoshi, 3);
    EXPECT_EQ(ann->level, 2);
    EXPECT_EQ(ann->cur_exp, 0);
    EXPECT_THAT(taskTypes(*ann),
                ElementsAre(TaskType::GainCoin, TaskType::GainCoin, TaskType::GainScore, TaskType::PerDiedCount));
    ASSERT_THAT(ann->rewards, SizeIs(1));
    EXPECT_TRUE(deepEqual(ann->rewards[0], parseJson(R"({"Id": "m1043_2", "Count": 1, "Type": 4})")));
    EXPECT_TRUE(deepEqual(ann->mode_first, parseJson(R"(["g1043"])")));

    // A second settlement is told the reward but books nothing.
    ann->getRewardInfo(row, true);
    EXPECT_EQ(ann->honor, 11);
    EXPECT_EQ(ann->getCurrency(), 60);
    EXPECT_THAT(ann->rewards, SizeIs(1));
    EXPECT_THAT(elements(ann->mode_first), SizeIs(1));
}

TEST(MatchReward, ARandomMapAddsItsBonusAndCompletesTheRandomMapTaskButNoHonourNoScoreRecord) {
    Bench bench;
    const auto ann = bench.join();
    ann->cur_is_random = 1;
    ann->mode_first = Value("");

    const Reward reward = ann->getRewardInfo(AwardRow{.exp = 0, .money = 1, .yaoshi = 0, .integral = -1}, false);
    // The random map adds 1 to each member without a row; a loser's integral is not raised.
    EXPECT_EQ(reward.money, 2);
    EXPECT_EQ(reward.integral, -1);
    EXPECT_THAT(taskTypes(*ann),
                ElementsAre(TaskType::GainCoin, TaskType::GainCoin, TaskType::PerDiedCount, TaskType::CompleteGame));
    EXPECT_TRUE(deepEqual(ann->task_progresses.back(),
                          parseJson(R"({"Type": 209, "GameType": "g1043", "Remarks": "m1043_0", "Value": 1})")));
    EXPECT_TRUE(deepEqual(ann->mode_first, parseJson(R"(["g1043"])")));
}

TEST(MatchReward, AnAdvertDoublesTheLastRewardOnlyAsOftenAsTheMapAllows) {
    for (const int allowed : {0, 1}) {
        Bench bench;
        bench.match->config.maxGameAdTimes = allowed;
        const auto ann = bench.join();
        ann->initDataFromDB(Object{{"__first", true}}, SubKey::ADVERT_DATA);
        ann->getRewardInfo(row, true);

        ann->doDoubleReward();
        ann->doDoubleReward();

        // The first reward reaches level 2 (50 money, 1 key); its double stays within level 2.
        EXPECT_EQ(ann->getCurrency(), 60 + 10 * allowed) << allowed;
        EXPECT_EQ(ann->yaoshi, 3 + 2 * allowed) << allowed;
        EXPECT_EQ(ann->level, 2) << allowed;
        EXPECT_TRUE(deepEqual(ann->advert_record.at("GameAdTimes"), Value(allowed))) << allowed;
        // Honour, task records and fragments are not repeated.
        EXPECT_EQ(ann->honor, 5) << allowed;
        EXPECT_THAT(ann->rewards, SizeIs(1)) << allowed;
    }
}

} // namespace
} // namespace gamelayer::g1043::playerbench
