#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1025/server/config/PortalConfig.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

using namespace testing;

TEST(PortalConfigTest, aPortalRowKeepsItsEntryNamesAndDropsOnlyItsBuildersHash) {
    const Object row{{"id", "1"},
                     {"actor", "p"},
                     {"name", "#"},
                     {"entryX", 25},
                     {"entryY", 1},
                     {"entryZ", 18},
                     {"entryYaw", 0},
                     {"exitX", 34},
                     {"exitY", 65},
                     {"exitZ", 30},
                     {"goBackActor", "p"},
                     {"goBackName", "Home"},
                     {"goBackEntryX", 34},
                     {"goBackEntryY", 65},
                     {"goBackEntryZ", 34},
                     {"goBackEntryYaw", 90},
                     {"goBackExitX", 5},
                     {"goBackExitY", 1},
                     {"goBackExitZ", 12},
                     {"value", 10},
                     {"price", 15},
                     {"cd", 10},
                     {"npcActor", "b"},
                     {"npcName", "#"},
                     {"npcX", 22},
                     {"npcY", 1},
                     {"npcZ", 18},
                     {"npcYaw", 0},
                     {"buildingIds", "101#102"}};
    PortalConfig portals;
    portals.init(Field{Value(Object{{"1", row}}), "PortalBuilding.csv"});

    const PortalRow& portal = portals.getPortalBuildingById("1");
    EXPECT_EQ(portal.name, "#");
    EXPECT_EQ(portal.npcName, "");
    EXPECT_EQ(portal.gobackEntryPos, (Vector3{34, 65, 34}));
    EXPECT_EQ(portal.gobackExitPos, (Vector3{5, 1, 12}));
    EXPECT_EQ(portal.cd, 10);
    EXPECT_THAT(portal.buildingIds, ElementsAre("101", "102"));
    EXPECT_THAT([&] { portals.getPortalBuildingById("2"); },
                ThrowsMessage<DataError>(HasSubstr("portal config error, can't find groupId:2")));
}

TEST(PortalConfigTest, extraPortalsKeepTableOrder) {
    const auto row = [](std::string_view id, double time) {
        return Object{{"id", id},          {"actor", "p"},      {"name", "Far"},      {"entryX", 30},
                      {"entryY", 65},      {"entryZ", 30},      {"entryYaw", 0},      {"exitX", 20},
                      {"exitY", 65},       {"exitZ", 34},       {"goBackActor", "#"}, {"goBackName", "#"},
                      {"goBackEntryX", 0}, {"goBackEntryY", 0}, {"goBackEntryZ", 0},  {"goBackEntryYaw", 0},
                      {"payHint", "Pay?"}, {"price", 5},        {"time", time}};
    };
    ExtraPortalConfig extras;
    extras.init(Field{Value(Object{{"2", row("2", 30)}, {"1", row("1", 0)}}), "ExtraPortal.csv"});

    ASSERT_THAT(extras.rows(), SizeIs(2));
    EXPECT_EQ(extras.rows()[0].id, "2");
    EXPECT_EQ(extras.getPortalBuildingById("1").time, 0);
    EXPECT_EQ(extras.getPortalBuildingById("2").payHint, "Pay?");
    EXPECT_THROW(extras.getPortalBuildingById("3"), DataError);
}

} // namespace
} // namespace gamelayer::g1025
