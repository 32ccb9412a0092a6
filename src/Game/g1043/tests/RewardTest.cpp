/*
 * Checks how a row of the award table becomes a player's reward at the end of a match, and what is
 * booked from it. The small tables are read into the match after a player has joined, then the
 * player's state is set and the reward is asked for. The first request works out the bonuses and
 * books money, keys, experience, honour, task records and map fragments; a later one returns the
 * reward without booking. Doubling by advert builds on that last reward, so it has to come after
 * it.
 */
#include <gmock/gmock.h>

#include "Game/g1043/server/config/AwardConfig.h"
#include "Game/g1043/tests/PlayerBench.h"

namespace gamelayer::g1043::playerbench {
namespace {

using namespace ::testing;

const AwardRow row{.id = 1, .exp = 100, .money = 10, .yaoshi = 2, .integral = 5};

/// First play doubles exp and money and triples a winner's integral; a random map adds 10 money and 4 integral (1
/// to the rest); a VIP gets 1.5 times the exp, 3 times the money, twice the keys and 5 times a winner's integral.
/// A headshot adds 2 integral, a kill 1 and a death -0.5. Level 1 needs 100 experience; level 2, the highest, gives
/// 50 money and a key.
void configure(GameMatch& match) {
    // All cells are texts, as the map's reader gives them. The types in the rows below are 1 for
    // the first play, 2 for a random map and 3 for a VIP; types 1 and 3 multiply, type 2 adds.
    const auto bonus = [](std::string_view id, std::string_view type, std::string_view name, std::string_view num) {
        return Object{{"id", id}, {"type", type}, {"name", name}, {"num", num}};
    };
    match.config.extraAwards.read(Bench::table(
        "ExtraAwardConfig.csv",
        {bonus("1", "1", "exp", "2"), bonus("2", "1", "money", "2"), bonus("3", "1", "integral", "3"),
         bonus("4", "2", "money", "10"), bonus("5", "2", "integral", "4"), bonus("6", "3", "exp", "1.5"),
         bonus("7", "3", "money", "3"), bonus("8", "3", "yaoshi", "2"), bonus("9", "3", "integral", "5")}));
    // Kills have no row here and count 1 each, which the honour of the booking test relies on.
    match.config.honorRates.read(Bench::table(
        "HonorExponentConfig.csv",
        {{{"id", "1"}, {"name", "headshot"}, {"rate", "2"}}, {{"id", "3"}, {"name", "die"}, {"rate", "-0.5"}}}));
    match.config.firstAwards.read(Bench::table("FirstAwardCheck.csv", {{{"gameType", "g1043"}, {"isAward", "1"}}}));
    const auto level = [](std::string_view lv, std::string_view maxExp, std::string_view money, std::string_view keys) {
        return Object{{"exp_lv", lv},  {"exp_max", maxExp}, {"money", money},  {"yaoshi", keys},
                      {"gun_id", "#"}, {"frag_num", "#"},   {"frag_img", "#"}, {"max_hp", "100"}};
    };
    // The ### in place of a maximum makes level 2 the highest, and its 50 money and 1 key are paid
    // on reaching it.
    match.config.exp.read(Bench::table("ExpConfig.csv", {level("1", "100", "0", "0"), level("2", "###", "50", "1")}));
}

std::vector<int> taskTypes(const GamePlayer& player) {
    std::vector<int> types;
    // A record without a readable type shows as 0 instead of being dropped, so the list keeps its
    // length.
    for (const Value& record : player.task_progresses) types.push_back(asInteger(member(record, "Type")).value_or(0));
    return types;
}

TEST(MatchReward, VipFirstPlayAndRandomMapRaiseTheRowAndAWinnersIntegralToo) {
    struct Case {
        bool vip;
        bool isWin;
        std::string_view modeFirst;
        bool random;
        Reward expected;
    };
    // The bonuses multiply each other: a VIP's first win gives 100 * 2 * 1.5 = 300 exp, 10 * 2 * 3
    // = 60 money, 2 * 2 = 4 keys and 5 * 3 * 5 = 75 integral. A loser keeps the plain 5 integral,
    // even on a random map. There exp and keys have no row of their own and rise by 1, to 101 and
    // 3.
    const std::vector<Case> cases{
        {true, false, R"("")", false, {.exp = 300, .money = 60, .yaoshi = 4, .integral = 5}},
        {true, true, R"("")", false, {.exp = 300, .money = 60, .yaoshi = 4, .integral = 75}},
        {true, true, R"(["g1043"])", false, {.exp = 150, .money = 30, .yaoshi = 4, .integral = 25}},
        {false, true, R"(["g1043"])", true, {.exp = 101, .money = 20, .yaoshi = 3, .integral = 9}},
        {false, false, R"(["g1043"])", true, {.exp = 101, .money = 20, .yaoshi = 3, .integral = 5}},
        // A game type stored as a text alone has had its bonus.
        {false, true, R"("g1043")", false, {.exp = 100, .money = 10, .yaoshi = 2, .integral = 5}},
    };
    Bench bench;
    for (const Case& each : cases) {
        // Each case needs a new player, since a player's reward is worked out and booked once.
        const auto player = bench.join();
        configure(player->match);
        player->vip_time = each.vip ? static_cast<double>(player->match.now()) + 60 : 0;
        player->mode_first = parseJson(each.modeFirst);
        player->cur_is_random = each.random ? 1 : 0;

        const Reward reward = player->getRewardInfo(row, each.isWin);

        const auto label = ::testing::Message() << each.vip << each.isWin << each.modeFirst << each.random;
        EXPECT_EQ(reward.exp, each.expected.exp) << label;
        EXPECT_EQ(reward.money, each.expected.money) << label;
        EXPECT_EQ(reward.yaoshi, each.expected.yaoshi) << label;
        EXPECT_EQ(reward.integral, each.expected.integral) << label;
        // Every reward marks the game type as played.
        EXPECT_TRUE(deepEqual(player->mode_first, parseJson(R"(["g1043"])"))) << label;
    }
}

TEST(MatchReward, IsBookedOnceWithHonourForTheMatchAndAFragmentOfTheMap) {
    Bench bench;
    const auto ann = bench.join();
    configure(ann->match);
    ann->mode_first = parseJson(R"(["g1043"])");
    ann->cur_map_id = "m1043_2";
    // The honour is the row's 5 plus 1 * 2 for the headshot, 2 * 1 for the kills and 3 * -0.5 for
    // the deaths: 7.5.
    ann->headshots = 1;
    ann->kills = 2;
    ann->dies = 3;

    const Reward reward = ann->getRewardInfo(row, false);
    EXPECT_EQ(reward.integral, 7.5);
    EXPECT_TRUE(ann->isReward);
    EXPECT_EQ(ann->honor, 7.5);
    // The experience reaches level 2, whose money and key come on top.
    EXPECT_EQ(ann->getCurrency(), 60);
    EXPECT_EQ(ann->yaoshi, 3);
    EXPECT_EQ(ann->level, 2);
    // The 100 experience are used up by level 1, so nothing is carried over.
    EXPECT_EQ(ann->cur_exp, 0);
    // The records hold the reward's own 10 money and 2 keys, without the 50 and 1 that the new
    // level paid.
    EXPECT_TRUE(deepEqual(ann->task_progresses, parseJson(R"([
        {"Type": 102, "GameType": "g1043", "Remarks": 3, "Value": 10},
        {"Type": 102, "GameType": "g1043", "Remarks": 5, "Value": 2},
        {"Type": 107, "GameType": "g1043", "Value": 7.5},
        {"Type": 210, "GameType": "g1043", "Remarks": 3, "Value": 1}])")));
    ASSERT_THAT(ann->rewards, SizeIs(1));
    EXPECT_TRUE(deepEqual(ann->rewards[0], parseJson(R"({"Id": "m1043_2", "Count": 1, "Type": 4})")));

    // A second settlement is told the reward but books nothing.
    EXPECT_EQ(ann->getRewardInfo(row, true).integral, 7.5);
    // Booked twice, the honour would stand at 15.
    EXPECT_EQ(ann->honor, 7.5);
    EXPECT_EQ(ann->getCurrency(), 60);
    EXPECT_THAT(ann->rewards, SizeIs(1));
}

TEST(MatchReward, ARandomMapCompletesTheRandomMapTaskAndNoHonourMakesNoScoreRecord) {
    Bench bench;
    const auto ann = bench.join();
    configure(ann->match);
    ann->mode_first = parseJson(R"(["g1043"])");
    ann->cur_is_random = 1;

    // The random map raises the row's 0 keys to 1, which is why two GainCoin records follow, one
    // for money and one for keys. The integral stays at -5, because a loser gets no bonus on it,
    // and a negative honour leaves no score record.
    ann->getRewardInfo(AwardRow{.exp = 0, .money = 1, .yaoshi = 0, .integral = -5}, false);
    EXPECT_THAT(taskTypes(*ann),
                ElementsAre(TaskType::GainCoin, TaskType::GainCoin, TaskType::PerDiedCount, TaskType::CompleteGame));
    EXPECT_TRUE(deepEqual(ann->task_progresses.back(),
                          parseJson(R"({"Type": 209, "GameType": "g1043", "Remarks": "m1043_0", "Value": 1})")));
}

TEST(MatchReward, AnAdvertDoublesTheLastRewardOnlyAsOftenAsTheMapAllows) {
    for (const int allowed : {0, 1}) {
        Bench bench;
        const auto ann = bench.join();
        configure(ann->match);
        // With 0 allowed both calls below do nothing; with 1 the first doubles and the second does
        // nothing.
        ann->match.config.maxGameAdTimes = allowed;
        ann->mode_first = parseJson(R"(["g1043"])");
        // The 50 exp are half of what level 1 needs, so the match alone leaves him there and the
        // doubling lifts him to level 2.
        ann->getRewardInfo(AwardRow{.exp = 50, .money = 10, .yaoshi = 2, .integral = 5}, true);

        ann->doDoubleReward();
        ann->doDoubleReward();

        // The double's experience completes level 1.
        EXPECT_EQ(ann->level, 1 + allowed) << allowed;
        // The doubling adds the reward's 10 money again and the 50 of level 2, so 10 becomes 70;
        // the keys go from 2 to 5 by 2 more and the level's 1.
        EXPECT_EQ(ann->getCurrency(), 10 + 60 * allowed) << allowed;
        EXPECT_EQ(ann->yaoshi, 2 + 3 * allowed) << allowed;
        EXPECT_TRUE(deepEqual(ann->advert_record.at("GameAdTimes"), Value(allowed))) << allowed;
        // Honour, task records and fragments are not repeated.
        EXPECT_EQ(ann->honor, 5) << allowed;
        EXPECT_THAT(ann->rewards, SizeIs(1)) << allowed;
        EXPECT_THAT(ann->task_progresses, SizeIs(4)) << allowed;
    }
}

} // namespace
} // namespace gamelayer::g1043::playerbench
