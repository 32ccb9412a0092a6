#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/util/NumberUtil.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

/// The royale's map, beside the team fight's.
std::string royaleMap() {
    return findScenario(scenarios(), "g1053").mapFolder();
}

constexpr std::string_view areaTitles =
    "The weapon areas\nid\ttotalNum\tepicNum\tlegendNum\trifleMin\trifleMax\t"
    "pistolMin\tpistolMax\tsnipeMin\tsnipeMax\tbazookaMin\tbazookaMax\n";
constexpr std::string_view positionTitles = "id\tareaId\tx\ty\tz\tblockId\tmeta\n";

/// The royale's map with one weapon area of these rows (three waves) and five marker positions along x, from 4 on.
struct WeaponMap : test::EditedMap {
    explicit WeaponMap(std::string_view area) : EditedMap("g1043") {
        write("g1053/WeaponAreaConfig.csv", std::string{areaTitles} + "1\t" + std::string{area} + "\n\n");
        std::string positions{positionTitles};
        for (int id = 1; id <= 5; ++id)
            positions += std::to_string(id) + "\t1\t" + std::to_string(2 + 2 * id) + "\t64\t4\t41\t0\n";
        write("g1053/MapAreaConfigResult.csv", positions + "\n");
        // Players enter without a close-in gun or blocks, so that every item given is a pick-up.
        replace("closeIn: 429", "closeIn: 0", "g1053/config.yml");
        replace("block: [5, 2, 10, 64]", "block: []", "g1053/config.yml");
    }

    std::string royale() const { return path("g1053/"); }
};

/// Where the gun of that actor was laid.
Vector3 laidAt(const Playtest& game, std::string_view actor) {
    for (const standin::TraceEntry& call : game.calls("addActorNpc"))
        if (call[2].text() == actor) return call[0].vector3();
    throw std::runtime_error("no gun shows " + std::string{actor});
}

/// The actors of the guns laid, in their order.
std::vector<std::string> gunsLaid(const Playtest& game) {
    std::vector<std::string> actors;
    for (const std::string& call : game.callTexts({"addActorNpc"}))
        if (call.find("gun_") != std::string::npos) actors.push_back(call);
    return actors;
}

TEST(WeaponSpawns, TheRoyaleMapLoadsWithItsWeaponAreas) {
    Playtest game{"g1053", {.map = royaleMap()}};
    EXPECT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());
}

TEST(WeaponSpawns, WeaponAreasWhoseWavesCannotBeDrawnAreRefusedAtInit) {
    const struct {
        std::string_view file, from, to, error;
    } cases[] = {
        // Three waves: the first and one for each of the two times of "creatSupplyTime".
        {"WeaponAreaConfig.csv", "1\t3#3#2\t", "1\t3#3\t",
         "WeaponAreaConfig.csv:3: 1.totalNum: expected an entry for each"},
        {"config.yml", "creatSupplyTime: [10, 15]", "creatSupplyTime: [10, 15, 20]",
         "WeaponAreaConfig.csv:3: 1.totalNum: expected an entry for each of the 4 waves"},
        // One or two rifles, a pistol and at most one sniper rifle make 2 to 4 guns, never 5 or 1.
        {"WeaponAreaConfig.csv", "1\t3#3#2\t", "1\t5#3#2\t",
         "1.totalNum: wave 1: the ranges of the gun types cannot add up to the total"},
        {"WeaponAreaConfig.csv", "1\t3#3#2\t", "1\t3#3#1\t",
         "1.totalNum: wave 3: the ranges of the gun types cannot add up to the total"},
        {"WeaponAreaConfig.csv", "\t1#0#0\t1#1#0\t", "\t1#3#0\t1#1#0\t", "1.epicNum: wave 2: the epic and legendary"},
        {"WeaponAreaConfig.csv", "\t1\t2\t1\t1\t0\t1", "\t2\t1\t1\t1\t0\t1", "1.rifleMax: is below the minimum"},
        // The legendary rifle can lie in the world.
        {"WeaponQualityConfig.csv", "4\tg1043_gun_gold.effect\tset:vortiq_chicken_main.json image:quality_bg_4\n", "",
         "no row for quality 4, in which gun 4262 can lie in the world"},
        {"MapAreaConfigResult.csv", "7\t2\t-8", "7\t3\t-8",
         "MapAreaConfigResult.csv:8: 7.areaId: names no weapon area"},
        {"MapAreaConfigResult.csv", "6\t2\t-6\t64\t-6\t41\t0\n7\t2", "6\t1\t-6\t64\t-6\t41\t0\n7\t1",
         "weapon area 2 has no marker position"},
    };
    for (const auto& bad : cases) {
        const test::EditedMap map{"g1043"};
        map.replace(bad.from, bad.to, "g1053/" + std::string{bad.file});
        Playtest game{"g1053", {.map = map.path("g1053/")}};
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
}

TEST(WeaponSpawns, AWaveKeepsToItsQuotasOfEpicAndLegendaryGuns) {
    // A rifle and a sniper rifle, one of them epic and one legendary: the legendary rifle and the epic sniper rifle,
    // though the general rifle weighs three times as much.
    const WeaponMap map{"2#2#2\t1#1#1\t1#1#1\t1\t1\t0\t0\t1\t1\t0\t0"};
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Playtest game{"g1053", {.map = map.royale(), .seed = seed}};
        ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());
        EXPECT_THAT(gunsLaid(game), ElementsAre(HasSubstr("gun_rifle_gold.actor"), HasSubstr("gun_sniper.actor")));
        EXPECT_THAT(game.callTexts({"setHaloEffectName"}),
                    IsSupersetOf({HasSubstr("g1043_gun_gold.effect"), HasSubstr("g1043_gun_purple.effect")}));
        EXPECT_THAT(game.callTexts({"setHeadName"}), Contains(HasSubstr("Golden rifle")));
        // Every marker block of the area goes, whether a gun lies there or not.
        EXPECT_THAT(game.callTexts({"destroyBlock"}),
                    ElementsAre("destroyBlock([4,64,4], false)", "destroyBlock([6,64,4], false)",
                                "destroyBlock([8,64,4], false)", "destroyBlock([10,64,4], false)",
                                "destroyBlock([12,64,4], false)"));
    }
}

TEST(WeaponSpawns, AGunThatNoQuotaLeftCanTakeIsLeftOut) {
    // The sniper rifle and the bazooka are both epic, and the wave has room for none; the draw would never end.
    const WeaponMap map{"2#2#2\t0#0#0\t0#0#0\t0\t0\t0\t0\t1\t1\t1\t1"};
    Playtest game{"g1053", {.map = map.royale()}};
    ASSERT_TRUE(game.hasStarted()) << PrintToString(game.takeFailures());
    EXPECT_THAT(gunsLaid(game), IsEmpty());
}

TEST(WeaponSpawns, AWaveLaysNoMoreGunsThanTheAreaHasFreePositions) {
    // Five positions and three general rifles a wave: three at load, then the two positions left, then none.
    const WeaponMap map{"3#3#2\t0#0#0\t0#0#0\t2\t3\t0\t0\t0\t0\t0\t0"};
    Playtest game{"g1053", {.map = map.royale()}};
    auto [ann, bob] = game.join<2>();
    EXPECT_EQ(gunsLaid(game).size(), 3);
    game.runUntil([&] { return gunsLaid(game).size() > 3; }, "wave 2");
    EXPECT_EQ(gunsLaid(game).size(), 5);
    game.run(60s);
    EXPECT_EQ(gunsLaid(game).size(), 5);
    std::vector<Vector3> places;
    for (const standin::TraceEntry& call : game.calls("addActorNpc"))
        if (call[2].text() == "gun_rifle.actor") places.push_back(call[0].vector3());
    std::ranges::sort(places, {}, [](const Vector3& place) { return place.x; });
    EXPECT_TRUE(std::ranges::adjacent_find(places, [](const Vector3& a, const Vector3& b) { return a.x == b.x; }) ==
                places.end());
}

TEST(LyingGuns, ABetterRifleIsTakenAtOnceAndAWorseOneOnlyAfterTheSwapPrompt) {
    // A legendary and a general rifle.
    const WeaponMap map{"2#2#2\t0#0#0\t1#1#1\t2\t2\t0\t0\t0\t0\t0\t0"};
    Playtest game{"g1053", {.map = map.royale()}};
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Flying");
    const Vector3 general = laidAt(game, "gun_rifle.actor");
    const Vector3 legend = laidAt(game, "gun_rifle_gold.actor");

    // He holds no rifle, then a worse one.
    ann.move(general);
    ann.move(legend);
    EXPECT_THAT(game.callTexts({"replaceItem"}),
                ElementsAre(HasSubstr("426, 1, 0, 0, 1000"), HasSubstr("4262, 1, 0, 0, 1000")));
    EXPECT_THAT(game.commonData(ann, "ChangeWeapon"), IsEmpty());

    // He dropped the general rifle where he stood, and it is worse than the one that he holds now.
    ann.move(VectorUtil::add3(general, {0.5, 0, 0}));
    EXPECT_THAT(game.commonData(ann, "ChangeWeapon"),
                ElementsAre("image=gun_rifle&bgImage=set:vortiq_chicken_main.json image:quality_bg_1&time=5000"));
    ann.move(VectorUtil::add3(general, {0, 0, 2}));
    EXPECT_THAT(game.commonData(ann, "ChangeWeapon"), ElementsAre(HasSubstr("time=5000"), "image=&bgImage=&time=0"));
    EXPECT_EQ(game.callTexts({"replaceItem"}).size(), 2);
}

TEST(LyingGuns, TheBetterRifleSwappedAwayCannotBeTakenBackForASecond) {
    const WeaponMap map{"2#2#2\t0#0#0\t1#1#1\t2\t2\t0\t0\t0\t0\t0\t0"};
    Playtest game{"g1053", {.map = map.royale()}};
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Flying");
    const Vector3 general = laidAt(game, "gun_rifle.actor");
    const Vector3 legend = laidAt(game, "gun_rifle_gold.actor");
    ann.move(legend);
    ann.move(general);
    ASSERT_THAT(game.commonData(ann, "ChangeWeapon"), ElementsAre(HasSubstr("quality_bg_1&time=5000")));

    // A second player in the box gets nothing while the prompt is open for the first.
    bob.move(general);
    EXPECT_THAT(game.commonData(bob, "ChangeWeapon"), IsEmpty());
    bob.send("ReceiveChickenWeapon");
    ann.send("ReceiveChickenWeapon");
    EXPECT_THAT(game.callTexts({"replaceItem"}), ElementsAre(HasSubstr("4262, 1"), HasSubstr("426, 1")));

    // The legendary rifle now lies at his feet, barred to him.
    ann.move(VectorUtil::add3(general, {0.5, 0, 0}));
    game.run(500ms);
    ann.move(general);
    EXPECT_EQ(game.callTexts({"replaceItem"}).size(), 2);
    game.run(700ms);
    ann.move(VectorUtil::add3(general, {0.5, 0, 0}));
    EXPECT_THAT(game.callTexts({"replaceItem"}), ElementsAre(_, _, HasSubstr("4262, 1")));
}

TEST(LyingGuns, ASwapPromptLeftOpenByAPlayerWhoDiesOrLeavesIsClosedForTheOthers) {
    const WeaponMap map{"2#2#2\t0#0#0\t1#1#1\t2\t2\t0\t0\t0\t0\t0\t0"};
    for (const bool leaves : {false, true}) {
        Playtest game{"g1053", {.map = map.royale()}};
        auto [ann, bob, cat] = game.join<3>();
        game.runUntilPhase("Flying");
        const Vector3 general = laidAt(game, "gun_rifle.actor");
        ann.move(laidAt(game, "gun_rifle_gold.actor"));
        ann.move(general);
        ASSERT_THAT(game.commonData(ann, "ChangeWeapon"), ElementsAre(HasSubstr("time=5000"))) << leaves;
        const std::string annTakes = "replaceItem(" + ann.rakssid().text() + ", ";
        if (leaves) {
            ann.leave();
        } else {
            ann.die();
            const std::size_t removed = game.calls("removeEntity").size();
            ann.send("ReceiveChickenWeapon");
            EXPECT_EQ(game.calls("removeEntity").size(), removed) << "a dead player's word takes nothing";
        }
        EXPECT_THAT(game.callTexts({"replaceItem"}), Contains(StartsWith(annTakes)).Times(1)) << leaves;

        // Bob, without a rifle, takes the general one at once.
        bob.move(general);
        EXPECT_THAT(game.callTexts({"replaceItem"}),
                    Contains(AllOf(StartsWith("replaceItem(" + bob.rakssid().text() + ", 426, 1"))))
            << leaves;
    }
}

TEST(LyingGuns, APlayerIsWarnedOfTheNearestLegendaryGunWithinRange) {
    const WeaponMap map{"1#1#1\t0#0#0\t1#1#1\t1\t1\t0\t0\t0\t0\t0\t0"};
    Playtest game{"g1053", {.map = map.royale()}};
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Flying");
    const Vector3 legend = laidAt(game, "gun_rifle_gold.actor");
    const std::string where = "position=" + toText(legend.x) + ":64:4&type=3";

    // The range is 10: warned at 8 and, walking away within it, at 9.5; no more at 11.
    ann.move(VectorUtil::add3(legend, {0, 0, 8}));
    ann.move(VectorUtil::add3(legend, {0, 0, 9.5}));
    EXPECT_THAT(game.commonData(ann, "ShowChickenWarning"), ElementsAre(where, where));
    EXPECT_THAT(game.commonData(ann, "HideChickenWarning"), IsEmpty());
    ann.move(VectorUtil::add3(legend, {0, 0, 11}));
    EXPECT_THAT(game.commonData(ann, "ShowChickenWarning"), SizeIs(2));
    EXPECT_THAT(game.commonData(ann, "HideChickenWarning"), ElementsAre("type=3"));
}

TEST(LyingGuns, ABulletSupplyGivesAPickedUpRifleItsPickUpBulletsTimesTheValue) {
    // A general rifle, of 30 bullets a pick-up, and a supply of 2 bullet pick-ups beside the start.
    const WeaponMap map{"1#1#1\t0#0#0\t0#0#0\t1\t1\t0\t0\t0\t0\t0\t0"};
    map.write("g1053/SupplySetting.csv",
              "The supply kinds\nId\tType\tModel\tValue\tEffect\tPlayerEffect\t"
              "PlayerEffectTime\tWeight\tImage\tTime\n1\t1\tbullets\t2\t#\t#\t0\t1\t#\t0\n\n");
    map.write("g1053/SupplyConfig.csv",
              "The supply points\nId\tPosition\tSupplyIds\tRefreshInterval\n1\t0#64#-3\t1\t5\n\n");
    Playtest game{"g1053", {.map = map.royale()}};
    auto [ann, bob] = game.join<2>();
    game.runUntilPhase("Flying");
    ann.move(laidAt(game, "gun_rifle.actor"));
    ann.move({0, 64, -3});
    EXPECT_THAT(game.callTexts({"addItem"}), Contains(HasSubstr("441, 60")));
}

} // namespace
} // namespace gamelayer::g1043
