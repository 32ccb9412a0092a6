#include "Game/g1043/server/GamePlayer.h"
#include "Game/g1043/server/config/AwardConfig.h"
#include "engine_base/Errors.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::settlementtest {
namespace {

using namespace testing;

Field table(std::string_view file, const std::vector<Object>& rows) {
    Object byKey;
    for (const Object& row : rows) byKey[std::string{row.begin()->value().as_string()}] = row;
    return Field{Value(std::move(byKey)), std::string{file}};
}

Object awardRow(std::string_view id, double exp, std::string_view iswin) {
    return {{"id", id}, {"exp", exp}, {"money", 1}, {"yaoshi", 1}, {"integral", 1}, {"iswin", iswin}};
}

TEST(RewardTables, EachListIsInTheOrderOfIdsAndARankBeyondItTakesItsLastRow) {
    AwardConfig awards;
    awards.read(table("AwardConfig.csv", {awardRow("9", 90, "1"), awardRow("3", 30, "1"), awardRow("5", 50, "0"),
                                          awardRow("4", 40, "win")}));
    EXPECT_EQ(awards.getWinByRank(1).exp, 30);
    EXPECT_EQ(awards.getWinByRank(2).exp, 90);
    EXPECT_EQ(awards.getWinByRank(7).exp, 90);
    EXPECT_EQ(awards.getLoseByRank(1).exp, 40) << "any iswin but 1 is a loser's row";
    EXPECT_EQ(awards.getLoseByRank(3).exp, 50);
}

TEST(RewardTables, AListWithoutRowsIsRefused) {
    for (const std::string_view iswin : {"1", "0"}) {
        AwardConfig awards;
        EXPECT_THROW(awards.read(table("AwardConfig.csv", {awardRow("1", 10, iswin)})), DataError) << iswin;
    }
}

TEST(RewardTables, AMissingBonusOrRateCountsOneAndAFactorThatIsNoNumberToo) {
    ExtraAwardConfig extra;
    extra.read(table("ExtraAwardConfig.csv", {{{"key", "1"}, {"type", "1"}, {"name", "exp"}, {"num", "2"}},
                                              {{"key", "2"}, {"type", "2"}, {"name", "money"}, {"num", "10"}},
                                              {{"key", "3"}, {"type", "3"}, {"name", "yaoshi"}, {"num", "lots"}},
                                              {{"key", "4"}, {"type", "3"}, {"name", "exp"}}}));
    EXPECT_EQ(extra.getFirstAward("exp"), 2);
    EXPECT_EQ(extra.getFirstAward("money"), 1);
    EXPECT_EQ(extra.getRandomMapAward("money"), 10);
    EXPECT_EQ(extra.getRandomMapAward("exp"), 1) << "a random map without a row still adds 1";
    EXPECT_EQ(extra.getVipAward("yaoshi"), 1);
    EXPECT_EQ(extra.getVipAward("exp"), 1);

    HonorExponentConfig rates;
    rates.read(table("HonorExponentConfig.csv", {{{"id", "1"}, {"name", "headshot"}, {"rate", "2.5"}}}));
    EXPECT_EQ(rates.getRateById(GamePlayer::HEADSHOT), 2.5);
    EXPECT_EQ(rates.getRateById(GamePlayer::KILL), 1);

    FirstAwardCheck first;
    first.read(table("FirstAwardCheck.csv",
                     {{{"gameType", "g1043"}, {"isAward", "1"}}, {{"gameType", "g1044"}, {"isAward", "0"}}}));
    EXPECT_TRUE(first.isFirstAward("g1043"));
    EXPECT_FALSE(first.isFirstAward("g1044"));
    EXPECT_FALSE(first.isFirstAward("g1053"));
}

TEST(RewardTables, ABonusOfNoKnownKindOrMemberIsRefusedWithFileRowAndColumn) {
    const struct {
        std::string_view type, name, error;
    } cases[] = {
        {"4", "exp", "ExtraAwardConfig.csv: 1.type: expected 1 (first game), 2 (random map) or 3 (VIP)"},
        {"1", "gold", "ExtraAwardConfig.csv: 1.name: expected one of exp, money, yaoshi, integral"},
    };
    for (const auto& bad : cases) {
        ExtraAwardConfig extra;
        EXPECT_THAT(
            [&] {
                extra.read(table("ExtraAwardConfig.csv",
                                 {{{"key", "1"}, {"type", bad.type}, {"name", bad.name}, {"num", "2"}}}));
            },
            ThrowsMessage<DataError>(HasSubstr(bad.error)));
    }
}

} // namespace
} // namespace gamelayer::g1043::settlementtest
