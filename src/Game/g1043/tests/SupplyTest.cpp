/*
 * Follows supplies on the map from the loading of their two tables to the pick-up and the
 * replacement after it. SupplyMap puts a test's rows into the map and SupplyGame brings two
 * players into running play on it; the tests then move them in and out of a supply's box and read
 * the host calls. There addActorNpc stands for a supply that appears, removeEntity for one that is
 * taken, and ChangeWeapon carries the prompt of a timed pick-up. The calls add up from the start
 * of the game, so expected counts include the supplies shown at first. The last test turns to the
 * royale, where a player who dies can leave a supply behind.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Game/g1043/server/GamePlayer.h"
#include "Game/g1043/tests/RoyaleFixture.h"
#include "engine_server/player/PlayerManager.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

// A heading and the column titles come before the rows, so the first row is on the third line of a
// file; this is why errors in row 1 are reported with :3.
constexpr std::string_view settingTitles =
    "The supply kinds\nId\tType\tModel\tValue\tEffect\tPlayerEffect\tPlayerEffectTime\tWeight\tImage\tTime\n";
// Position and SupplyIds hold several numbers joined by "#", as in 3#64#0 and 1#3. RefreshInterval
// is in seconds.
constexpr std::string_view pointTitles = "The supply points\nId\tPosition\tSupplyIds\tRefreshInterval\n";
/// Gold at once, with an effect on the taker; armour after a pick-up of 4 s.
constexpr std::string_view goldAndArmour =
    "1\t5\tgold\t10\t#\tg1043_sparkle.effect\t2\t1\t#\t0\n"
    "2\t2\tarmour\t20\t#\t#\t0\t1\tset:a.json image:b\t4\n";
// The time is in milliseconds, so the 4 in the armour row becomes 4000. The image is that row's
// too, while the background is the same for other settings only if the game sends it so, and is
// therefore compared in full.
constexpr std::string_view openPrompt =
    "image=set:a.json image:b&bgImage=set:vortiq_chicken_main.json image:circle_bg_1&time=4000";
// A prompt is closed by sending the same keys again, without images and with a time of 0.
constexpr std::string_view closedPrompt = "image=&bgImage=&time=0";

/// The team fight's map with these supply settings and points.
struct SupplyMap : test::EditedMap {
    // The base is set up first, so the two tables written here replace those of the map. The
    // points refer to settings by Id, so both texts must fit together unless a test wants a point
    // without a valid setting.
    SupplyMap(std::string_view settings, std::string_view points) : EditedMap("g1043") {
        write("SupplySetting.csv", std::string{settingTitles} + std::string{settings} + "\n");
        write("SupplyConfig.csv", std::string{pointTitles} + std::string{points} + "\n");
    }
};

/// Two players in the running play of that map; the point of the tests stands at (3, 64, 0).
struct SupplyGame : Playtest {
    // Members are initialised in the order of their declaration, so ann joins before bob. Both
    // must be in before play is awaited, as the map starts with two players.
    explicit SupplyGame(const SupplyMap& map) : Playtest("g1043", {.map = map.path()}), ann(join()), bob(join()) {
        runUntilPhase("Running");
    }

    GamePlayer& player(const Actor& actor) {
        // For actors who are still in the room only, since the result of the search is
        // dereferenced as it is.
        return *Players<GamePlayer>(room().playerManager()).byUserId(actor.userId());
    }

    Actor ann;
    Actor bob;
};

/// The kinds recorded by the task progress of picked supplies.
std::vector<int> pickedSupplies(const GamePlayer& player) {
    std::vector<int> kinds;
    // A record whose remark is no whole number counts as -1, so that it spoils the comparison
    // instead of going unnoticed.
    for (const Value& record : player.task_progresses)
        if (asInteger(member(record, "Type")) == TaskType::PickSupply)
            kinds.push_back(asInteger(member(record, "Remarks")).value_or(-1));
    return kinds;
}

// Seen from the point at (3, 64, 0), the first place is 1 off in x and z, and the second half a
// block off in x, 1 up and 1 off in z. The third is 3 off in x, which is beyond the box.
const Vector3 inBox{4, 64, 1};
const Vector3 alsoInBox{2.5, 65, -1};
const Vector3 outside{6, 64, 0};

TEST(SupplyPoints, TheStartShowsAsManyPointsAsTheTableAndTheLimitAllowIdleAndPassable) {
    const struct {
        std::string_view limit;
        // The map has four points, so a limit of 5 shows four of them, a limit of 3 holds one
        // back, and a limit of 0 leaves the map empty.
        std::size_t shown;
    } cases[] = {{"maxSupplyNum: 3", 3}, {"maxSupplyNum: 5", 4}, {"maxSupplyNum: 0", 0}};
    for (const auto& item : cases) {
        const test::EditedMap map{"g1043"};
        // The first case puts the same text back and so plays the map as it is.
        map.replace("maxSupplyNum: 3", item.limit);
        Playtest game{"g1043", {.map = map.path()}};
        ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());
        EXPECT_EQ(game.calls("addActorNpc").size(), item.shown) << item.limit;
        EXPECT_EQ(game.calls("setCanCollided").size(), item.shown) << item.limit;
        // Each also holds for an empty list, so the case with limit 0 passes here without a single
        // call.
        EXPECT_THAT(game.callTexts({"setSkillName"}), Each(HasSubstr("idle")));
    }
}

TEST(SupplyPoints, AMapWhoseSupplyRowsCannotBeReadIsRefusedAtInitWithFileRowAndColumn) {
    const struct {
        // A case spoils one cell by replacing from with to in that file: two coordinates instead
        // of three, or a word where a number belongs. The error gives the line in the file, then
        // the row's id and the column.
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
    // Setting 9 does not exist and the interval is 0, so point 1 is tried again and again. That
    // these two seconds come to an end at all is part of what is tested.
    game.run(2s);
    // A failed try leaves no host call, so the gold of point 2 is the only supply shown.
    EXPECT_THAT(game.callTexts({"addActorNpc"}), ElementsAre(HasSubstr("[-3,64,0], 0, \"gold\"")));
}

TEST(SupplyPoints, AnInstantSupplyIsTakenOnTheFirstMoveIntoItsBoxAndReplacedAfterItsInterval) {
    const SupplyMap map{goldAndArmour, "1\t3#64#0\t1\t5\n"};
    SupplyGame game{map};
    game.ann.move(outside);
    EXPECT_THAT(game.calls("removeEntity"), IsEmpty());

    game.ann.move(inBox);
    game.ann.move(alsoInBox);
    // One removal for two moves in the box: after the first the supply is gone, and the second
    // finds nothing.
    EXPECT_EQ(game.calls("removeEntity").size(), 1);
    EXPECT_THAT(game.callTexts({"addCustomEffect"}),
                ElementsAre(HasSubstr(R"("SupplyPoint1", "g1043_sparkle.effect", 2)")));
    // The gold row has a Time of 0, so it is taken without a prompt.
    EXPECT_THAT(game.commonData(game.ann, "ChangeWeapon"), IsEmpty());

    // With an interval of 5 s, the first supply is still the only one after 4 s, and the
    // replacement is there after 5.5 s.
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
    // Ann has the pick-up open and bob has not, so his confirmation must take nothing.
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

    // His prompt was closed when he left the box, so this confirmation has no effect.
    game.ann.send("ReceiveChickenWeapon");
    EXPECT_THAT(game.calls("removeEntity"), IsEmpty());
    // No time has passed since bob's prompt opened: the confirmation takes the supply without the
    // 4 s having run in the game. The second one finds nothing left to take.
    game.bob.send("ReceiveChickenWeapon");
    game.bob.send("ReceiveChickenWeapon");
    EXPECT_EQ(game.calls("removeEntity").size(), 1);
}

TEST(SupplyPoints, APlayerWhoDiesOrLeavesWithAPickUpOpenDoesNotKeepItFromOthers) {
    const SupplyMap map{goldAndArmour, "1\t3#64#0\t2\t5\n"};
    for (const bool leaves : {false, true}) {
        // Each way of going gets a game of its own, so that prompts and removals of the first do
        // not count in the second.
        SupplyGame game{map};
        game.ann.move(inBox);
        if (leaves)
            game.ann.leave();
        else
            game.ann.die();
        game.bob.move(inBox);
        EXPECT_THAT(game.commonData(game.bob, "ChangeWeapon"), ElementsAre(openPrompt)) << leaves;
        // A confirmation from one who is dead or gone must not take the supply that bob now has
        // open.
        game.ann.send("ReceiveChickenWeapon");
        EXPECT_THAT(game.calls("removeEntity"), IsEmpty()) << leaves;
    }
}

TEST(SupplyPoints, EveryTriggerBringsAReplacementButNoneBeyondTheLimit) {
    const SupplyMap map{goldAndArmour, "1\t3#64#0\t2\t5\n2\t-3#64#0\t1\t5\n"};
    SupplyGame game{map};
    ASSERT_EQ(game.calls("addActorNpc").size(), 2);
    // Opening the prompt is already a trigger, even if he leaves without taking anything. These
    // three visits and the one after the loop, which ends in a pick-up, make four.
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
    // The table has two points and the gold still lies at the second, so just one of the four
    // replacements finds room. With the two supplies of the start that makes three calls, and the
    // last one brings the armour back.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_THAT(shown[2], HasSubstr("armour"));
}

TEST(SupplyPoints, EachKindGivesItsAmountCountsAsAPickedSupplyAndShowsItsTip) {
    using Measure = double (*)(const GamePlayer&, const Actor&);
    const struct {
        std::string_view setting, tip;
        // Reads the value that the kind changes, from the player or from the host's actor. Lambdas
        // without captures convert to this function pointer.
        Measure measure;
        // How far the measured value rises in one pick-up. The counters in supplys go up by 1
        // whatever the amount, so 20 of armour gives 1, whereas yaoshi and the currency rise by
        // the amount itself.
        double gained;
    } cases[] = {
        {"1\t1\tm\t2", R"(sendSupplyTip(100, 3, "set:items.json image:bullet05", 2))",
         [](const GamePlayer& player, const Actor&) { return double(player.supplys.bullet); }, 1},
        {"1\t2\tm\t20", R"(sendSupplyTip(100, 2, "set:items.json image:iron_chestplate", 20))",
         [](const GamePlayer& player, const Actor&) { return double(player.supplys.defense); }, 1},
        {"1\t3\tm\t30", R"(sendSupplyTip(100, 1, "set:items.json image:potion_bottle_fill", 30))",
         [](const GamePlayer& player, const Actor&) { return double(player.supplys.health); }, 1},
        {"1\t4\tm\t3", R"(notifyGetGoods(100, "set:vortiqgameresult.json image:key", 3))",
         [](const GamePlayer& player, const Actor&) { return player.yaoshi; }, 3},
        {"1\t6\tm\t4", R"(sendSupplyTip(100, 3, "set:game_props.json image:prop_13", 4))",
         [](const GamePlayer& player, const Actor&) { return double(player.supplys.block); }, 1},
        // Gold raises the host-held currency and shows nothing of its own.
        {"1\t5\tm\t10", "", [](const GamePlayer&, const Actor& actor) { return actor.body().getCurrency(); }, 10},
        // A kind without rules is taken for nothing but the task progress.
        {"1\t9\tm\t10", "", [](const GamePlayer&, const Actor& actor) { return actor.body().getCurrency(); }, 0},
    };
    for (const auto& item : cases) {
        // A case gives Id, Type, Model and Value; the rest is added here: no effects, weight 1, no
        // image and a time of 0, so that a single move into the box takes the supply.
        const SupplyMap map{std::string{item.setting} + "\t#\t#\t0\t1\t#\t0\n", "1\t3#64#0\t1\t5\n"};
        SupplyGame game{map};
        const GamePlayer& ann = game.player(game.ann);
        // The check is on the difference, so it does not depend on what the player has at the
        // start.
        const double before = item.measure(ann, game.ann);
        game.ann.move(inBox);
        EXPECT_EQ(game.calls("removeEntity").size(), 1) << item.setting;
        EXPECT_EQ(item.measure(ann, game.ann) - before, item.gained) << item.setting;
        const std::vector<std::string> tips = game.callTexts({"sendSupplyTip", "notifyGetGoods"});
        if (item.tip.empty())
            EXPECT_THAT(tips, IsEmpty()) << item.setting;
        else
            EXPECT_THAT(tips, ElementsAre(item.tip)) << item.setting;
        // The task progress of a picked supply, with the kind as its remark.
        const int kind = std::stoi(std::string{item.setting.substr(2, 1)});
        // The kind is read as the one character after the id and its tab, so ids and kinds in the
        // cases must stay one digit long.
        EXPECT_THAT(pickedSupplies(ann), ElementsAre(kind)) << item.setting;
    }
}

TEST(SupplyPoints, ADeathBoxDrawsItsSupplyByTheSettingsWeightsAndMayDrawNone) {
    // Weights 3 and 1: a draw of 0 to 2 gives the first setting, 3 the second, and 4, the whole weight, none.
    const struct {
        std::int64_t draw;
        std::string_view model;
    } cases[] = {{0, "first"}, {2, "first"}, {3, "second"}, {4, ""}};
    for (const auto& item : cases) {
        const royaletest::CalmRoyale map;
        // The third setting has weight 0 and takes up no part of the range, so the whole weight
        // stays 3 + 1 = 4 and no draw leads to it.
        map.write("g1053/SupplySetting.csv", std::string{settingTitles} +
                                                 "1\t5\tfirst\t10\t#\t#\t0\t3\t#\t0\n"
                                                 "2\t4\tsecond\t1\t#\t#\t0\t1\t#\t0\n"
                                                 "3\t3\tnever\t1\t#\t#\t0\t0\t#\t0\n\n");
        Playtest game{"g1043", map.options()};
        auto [ann, bob, cat] = game.join<3>();
        royaletest::runUntilPhase(game, "Flying");
        bob.move({10, 64, 10});
        // Supplies may have been shown before the death. Their number is kept so that those calls
        // can be cut off and only the box's own remain.
        const std::size_t shown = game.calls("addActorNpc").size();
        // Scripted directly before the death, so that no other draw can use up the value first.
        royaletest::playerOf(game, bob).match.random.script({item.draw});
        bob.die();

        // He held no gun, so the supply lies where he died.
        std::vector<std::string> box = game.callTexts({"addActorNpc"});
        box.erase(box.begin(), box.begin() + static_cast<std::ptrdiff_t>(shown));
        if (item.model.empty())
            EXPECT_THAT(box, IsEmpty()) << item.draw;
        else
            EXPECT_THAT(box, ElementsAre(AllOf(HasSubstr("[10,64,10], 0, \"" + std::string{item.model} + "\""))))
                << item.draw;
    }
}

} // namespace
} // namespace gamelayer::g1043
