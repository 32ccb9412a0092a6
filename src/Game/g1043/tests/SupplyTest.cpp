#include <string>
#include <string_view>
#include <vector>

#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

constexpr std::string_view settingTitles =
    "The supply kinds\nId\tType\tModel\tValue\tEffect\tPlayerEffect\tPlayerEffectTime\tWeight\tImage\tTime\n";
constexpr std::string_view pointTitles = "The supply points\nId\tPosition\tSupplyIds\tRefreshInterval\n";
/// Gold at once, with an effect on the taker; armour after a pick-up of 4 s.
constexpr std::string_view goldAndArmour =
    "1\t5\tgold\t10\t#\tg1043_sparkle.effect\t2\t1\t#\t0\n"
    "2\t2\tarmour\t20\t#\t#\t0\t1\tset:a.json image:b\t4\n";
constexpr std::string_view openPrompt =
    "image=set:a.json image:b&bgImage=set:vortiq_chicken_main.json image:circle_bg_1&time=4000";
constexpr std::string_view closedPrompt = "image=&bgImage=&time=0";

/// The team fight's map with these supply settings and points.
struct SupplyMap : test::EditedMap {
    SupplyMap(std::string_view settings, std::string_view points) : EditedMap("g1043") {
        write("SupplySetting.csv", std::string{settingTitles} + std::string{settings} + "\n");
        write("SupplyConfig.csv", std::string{pointTitles} + std::string{points} + "\n");
    }
};

/// Two players in the running play of that map; the point of the tests stands at (3, 64, 0).
struct SupplyGame : Playtest {
    explicit SupplyGame(const SupplyMap& map) : Playtest("g1043", {.map = map.path()}), ann(join()), bob(join()) {
        runUntilPhase("Running");
    }

    Actor ann;
    Actor bob;
};

const Vector3 inBox{4, 64, 1};
const Vector3 alsoInBox{2.5, 65, -1};
const Vector3 outside{6, 64, 0};

TEST(SupplyPoints, TheStartShowsAsManyPointsAsTheTableAndTheLimitAllowIdleAndPassable) {
    const struct {
        std::string_view limit;
        std::size_t shown;
    } cases[] = {{"maxSupplyNum: 3", 3}, {"maxSupplyNum: 5", 4}, {"maxSupplyNum: 0", 0}};
    for (const auto& item : cases) {
        const test::EditedMap map{"g1043"};
        map.replace("maxSupplyNum: 3", item.limit);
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

TEST(SupplyPoints, APointWithoutAValidSettingAndNoIntervalTriesAgainThroughTheScheduler) {
    // Made at once, its replacement could draw it again without end.
    const SupplyMap map{goldAndArmour, "1\t3#64#0\t9\t0\n2\t-3#64#0\t1\t5\n"};
    Playtest game{"g1043", {.map = map.path()}};
    ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());
    game.run(2s);
    EXPECT_THAT(game.callTexts({"addActorNpc"}), ElementsAre(HasSubstr("[-3,64,0], 0, \"gold\"")));
}

TEST(SupplyPoints, AnInstantSupplyIsTakenOnTheFirstMoveIntoItsBoxAndReplacedAfterItsInterval) {
    const SupplyMap map{goldAndArmour, "1\t3#64#0\t1\t5\n"};
    SupplyGame game{map};
    game.ann.move(outside);
    EXPECT_THAT(game.calls("removeEntity"), IsEmpty());

    game.ann.move(inBox);
    game.ann.move(alsoInBox);
    EXPECT_EQ(game.calls("removeEntity").size(), 1);
    EXPECT_THAT(game.callTexts({"addCustomEffect"}),
                ElementsAre(HasSubstr(R"("SupplyPoint1", "g1043_sparkle.effect", 2)")));
    EXPECT_THAT(game.commonData(game.ann, "ChangeWeapon"), IsEmpty());

    game.run(4s);
    EXPECT_EQ(game.calls("addActorNpc").size(), 1);
    game.run(1500ms);
    EXPECT_EQ(game.calls("addActorNpc").size(), 2);
}

TEST(SupplyPoints, ATimedPickUpIsForOnePlayerAtATimeAndIsTakenOnlyOnHisConfirmation) {
    const SupplyMap map{goldAndArmour, "1\t3#64#0\t2\t5\n"};
    SupplyGame game{map};
    game.ann.move(inBox);
    game.bob.move(alsoInBox);
    game.bob.send("ReceiveChickenWeapon");
    EXPECT_THAT(game.commonData(game.ann, "ChangeWeapon"), ElementsAre(openPrompt));
    EXPECT_THAT(game.commonData(game.bob, "ChangeWeapon"), IsEmpty());
    EXPECT_THAT(game.calls("removeEntity"), IsEmpty());

    // Leaving closes his prompt; the other, who stood in the box all along, must move again.
    game.ann.move(outside);
    EXPECT_THAT(game.commonData(game.ann, "ChangeWeapon"), ElementsAre(openPrompt, closedPrompt));
    EXPECT_THAT(game.commonData(game.bob, "ChangeWeapon"), IsEmpty());
    game.bob.move(inBox);
    EXPECT_THAT(game.commonData(game.bob, "ChangeWeapon"), ElementsAre(openPrompt));

    game.ann.send("ReceiveChickenWeapon");
    EXPECT_THAT(game.calls("removeEntity"), IsEmpty());
    game.bob.send("ReceiveChickenWeapon");
    game.bob.send("ReceiveChickenWeapon");
    EXPECT_EQ(game.calls("removeEntity").size(), 1);
}

TEST(SupplyPoints, APlayerWhoDiesOrLeavesWithAPickUpOpenDoesNotKeepItFromOthers) {
    const SupplyMap map{goldAndArmour, "1\t3#64#0\t2\t5\n"};
    for (const bool leaves : {false, true}) {
        SupplyGame game{map};
        game.ann.move(inBox);
        if (leaves)
            game.ann.leave();
        else
            game.ann.die();
        game.bob.move(inBox);
        EXPECT_THAT(game.commonData(game.bob, "ChangeWeapon"), ElementsAre(openPrompt)) << leaves;
        game.ann.send("ReceiveChickenWeapon");
        EXPECT_THAT(game.calls("removeEntity"), IsEmpty()) << leaves;
    }
}

TEST(SupplyPoints, EveryTriggerBringsAReplacementButNoneBeyondTheLimit) {
    const SupplyMap map{goldAndArmour, "1\t3#64#0\t2\t5\n2\t-3#64#0\t1\t5\n"};
    SupplyGame game{map};
    ASSERT_EQ(game.calls("addActorNpc").size(), 2);
    for (int time = 0; time < 3; ++time) {
        game.ann.move(inBox);
        game.ann.move(outside);
    }
    game.ann.move(inBox);
    game.ann.send("ReceiveChickenWeapon");
    ASSERT_EQ(game.calls("removeEntity").size(), 1);

    // Four triggers, and room for one point.
    game.run(6s);
    const std::vector<std::string> shown = game.callTexts({"addActorNpc"});
    ASSERT_EQ(shown.size(), 3);
    EXPECT_THAT(shown[2], HasSubstr("armour"));
}

TEST(SupplyPoints, EachKindShowsItsTipToTheTaker) {
    const struct {
        std::string_view setting, tip;
    } cases[] = {
        {"1\t1\tm\t2", R"(sendSupplyTip(100, 3, "set:items.json image:bullet05", 2))"},
        {"1\t2\tm\t20", R"(sendSupplyTip(100, 2, "set:items.json image:iron_chestplate", 20))"},
        {"1\t3\tm\t30", R"(sendSupplyTip(100, 1, "set:items.json image:potion_bottle_fill", 30))"},
        {"1\t4\tm\t1", R"(notifyGetGoods(100, "set:vortiqgameresult.json image:key", 1))"},
        {"1\t6\tm\t4", R"(sendSupplyTip(100, 3, "set:game_props.json image:prop_13", 4))"},
        // Gold shows nothing of its own, and a kind without rules is taken for nothing.
        {"1\t5\tm\t10", ""},
        {"1\t9\tm\t10", ""},
    };
    for (const auto& item : cases) {
        const SupplyMap map{std::string{item.setting} + "\t#\t#\t0\t1\t#\t0\n", "1\t3#64#0\t1\t5\n"};
        SupplyGame game{map};
        game.ann.move(inBox);
        EXPECT_EQ(game.calls("removeEntity").size(), 1) << item.setting;
        const std::vector<std::string> tips = game.callTexts({"sendSupplyTip", "notifyGetGoods"});
        if (item.tip.empty())
            EXPECT_THAT(tips, IsEmpty()) << item.setting;
        else
            EXPECT_THAT(tips, ElementsAre(item.tip)) << item.setting;
    }
}

} // namespace
} // namespace gamelayer::g1043
