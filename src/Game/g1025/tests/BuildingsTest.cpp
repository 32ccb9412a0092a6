#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1025/server/config/BuildingConfig.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

using namespace testing;

Object buildingRow(std::string_view id, std::string_view group, std::string_view name, std::string_view ids) {
    return Object{{"id", id},          {"groupId", group}, {"startX", 2.7}, {"startY", 0},       {"startZ", 8},
                  {"fileName", "hut"}, {"value", 10},      {"price", 5},    {"npcActor", "npc"}, {"name", name},
                  {"npcX", 4.5},       {"npcY", 1},        {"npcZ", 4.5},   {"npcYaw", 90},      {"buildingIds", ids},
                  {"rewardNum", 5},    {"rewardMeta", 0},  {"rewardId", 65}};
}

TEST(BuildingConfigTest, rowsGatherInTheirGroupsInTableOrderWithNamesAndPrerequisitesAsCellsSayThem) {
    BuildingConfig buildings;
    buildings.init(Field{Value(Object{{"7", buildingRow("7", "2", "#", "#")},
                                      {"3", buildingRow("3", "1", "House", "0")},
                                      {"5", buildingRow("5", "2", "Tower", "7##3")}}),
                         "Building.csv"});

    const auto& second = buildings.getBuildingsByGroupId("2");
    ASSERT_THAT(second, SizeIs(2));
    EXPECT_EQ(second[0].id, "7");
    EXPECT_EQ(second[0].name, "");
    EXPECT_THAT(second[0].buildingIds, IsEmpty());
    EXPECT_EQ(second[1].name, "Tower");
    EXPECT_THAT(second[1].buildingIds, ElementsAre("7", "3"));
    const BuildingRow& house = buildings.getBuildingsByGroupId("1").at(0);
    EXPECT_EQ(house.startPos, (Vector3i{2, 0, 8}));
    EXPECT_EQ(house.npcPos, (Vector3{4.5, 1, 4.5}));
    EXPECT_THAT(house.buildingIds, ElementsAre("0"));
    EXPECT_EQ(std::tuple(house.rewardNum, house.rewardMeta, house.rewardId), std::tuple(5, 0, 65));

    EXPECT_THAT([&] { buildings.getBuildingsByGroupId("9"); },
                ThrowsMessage<DataError>(HasSubstr("Building config error, can't find groupId:9")));
}

TEST(BuildingConfigTest, aGateBuilderLosesTheNameHashButItsGuardsShowIt) {
    const Object row{{"id", "1"},
                     {"fileName", "gate"},
                     {"gateNpcActor", "npc"},
                     {"gateNpcName", "#"},
                     {"x", 15},
                     {"y", 1},
                     {"z", 4},
                     {"yaw", 0},
                     {"value", 10},
                     {"price", 10},
                     {"startX", 13},
                     {"startY", 0},
                     {"startZ", 0},
                     {"guardActor", "g"},
                     {"guardName", "#"},
                     {"guard1x", 13},
                     {"guard1y", 1},
                     {"guard1z", 1},
                     {"guard1yaw", 0},
                     {"guard2x", 17},
                     {"guard2y", 1},
                     {"guard2z", 1},
                     {"guard2yaw", 180},
                     {"buildingIds", "101"}};
    GateConfig gates;
    gates.init(Field{Value(Object{{"1", row}}), "Gate.csv"});

    const GateRow& gate = gates.getGate("1");
    EXPECT_EQ(gate.gateNpcName, "");
    EXPECT_EQ(gate.guardName, "#");
    EXPECT_EQ(gate.guard2.pos, (Vector3{17, 1, 1}));
    EXPECT_EQ(gate.guard2.yaw, 180);
    EXPECT_THAT(gate.buildingIds, ElementsAre("101"));
    EXPECT_THAT([&] { gates.getGate("2"); },
                ThrowsMessage<DataError>(HasSubstr("Gate config error, can't find gateId:2")));
}

} // namespace
} // namespace gamelayer::g1025
