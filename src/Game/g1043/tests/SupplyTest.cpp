#include <string>
#include <string_view>

#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

TEST(SupplyPoints, TheStartShowsAsManyPointsAsTheTableAndTheLimitAllowIdleAndPassable) {
    const struct {
        std::string_view limit;
        std::size_t shown;
    } cases[] = {{"", 4}, {"maxSupplyNum: 2\n", 2}, {"maxSupplyNum: 0\n", 0}};
    for (const auto& item : cases) {
        const test::EditedMap map{"g1043"};
        map.replace("startPlayers:", std::string{item.limit} + "startPlayers:");
        Playtest game{"g1043", {.map = map.path()}};
        ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());
        EXPECT_EQ(game.calls("addActorNpc").size(), item.shown) << item.limit;
        EXPECT_EQ(game.calls("setCanCollided").size(), item.shown) << item.limit;
        EXPECT_THAT(game.callTexts({"setSkillName"}), Each(HasSubstr("idle")));
    }
}

TEST(SupplyPoints, AMapWhoseSupplyRowsCannotBeReadIsRefusedAtInitWithFileRowAndColumn) {
    const struct {
        std::string_view file, from, to, error;
    } cases[] = {
        {"SupplyConfig.csv", "3#64#0", "3#64", "SupplyConfig.csv:3: 1.Position: expected x, y and z"},
        {"SupplyConfig.csv", "\t1#3\t", "\t1#three\t", "SupplyConfig.csv:3: 1.SupplyIds: expected whole numbers"},
        {"SupplyConfig.csv", "\t2\t5\n", "\t2\tsoon\n", "SupplyConfig.csv:4: 2.RefreshInterval: expected a number"},
        {"SupplySetting.csv", "\t0\t3\t#\t0\n", "\t0\theavy\t#\t0\n",
         "SupplySetting.csv:3: 1.Weight: expected a number"},
    };
    for (const auto& bad : cases) {
        const test::EditedMap map{"g1043"};
        map.replace(bad.from, bad.to, bad.file);
        Playtest game{"g1043", {.map = map.path()}};
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
}

} // namespace
} // namespace gamelayer::g1043
