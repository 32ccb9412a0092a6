#include <string>
#include <string_view>

#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace testing;

/// The royale's map, beside the team fight's.
std::string royaleMap() {
    return findScenario(scenarios(), "g1053").mapFolder() + "g1053/";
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
        {"MapAreaConfigResult.csv", "7\t2\t-8", "7\t3\t-8",
         "MapAreaConfigResult.csv:8: 7.areaId: names no weapon area"},
        {"MapAreaConfigResult.csv", "6\t2\t-6\t64\t-6\t41\t0\n7\t2", "6\t1\t-6\t64\t-6\t41\t0\n7\t1",
         "weapon area 2 has no marker position"},
    };
    for (const auto& bad : cases) {
        const test::EditedMap map{"g1053"};
        map.replace(bad.from, bad.to, "g1053/" + std::string{bad.file});
        Playtest game{"g1053", {.map = map.path("g1053/")}};
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
}

} // namespace
} // namespace gamelayer::g1043
