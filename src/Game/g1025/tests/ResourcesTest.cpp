/*
 * Feeds hand-made tables to the resource configs and checks the rows they yield or the errors they
 * throw. The helpers build valid rows, and a test changes just the cells it is about. Upgrade
 * levels are loaded first, because the private stocks look up their levels while they load. Public
 * stocks and the factors by player count load on their own.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1025/server/config/ResourceConfig.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

using namespace testing;

/// A table as the reader yields it: rows by their first cell, in file order.
Field table(Object rows, std::string file) {
    // The file name travels with the rows so that an error can name its place, as in
    // "PrivateResource.csv: 3.id: ...".
    return Field{Value(std::move(rows)), std::move(file)};
}

Object levelRow(std::string id, int resourceId, int level, double price, std::string buildingIds) {
    return Object{{"id", id},
                  {"resourceId", resourceId},
                  {"level", level},
                  {"proNpcActor", "builder.actor"},
                  {"proNpcName", "#"},
                  {"actor", "level.actor"},
                  {"name", "Vault"},
                  {"x", 7.5},
                  {"y", 0},
                  {"z", 4.5},
                  {"yaw", 90},
                  {"outputIncrement", 5},
                  {"saveMaxIncrement", 50},
                  {"price", price},
                  {"buildingIds", buildingIds}};
}

Object stockRow(int id, Object changes = {}) {
    Object row{{"id", id},          {"resSaveMax", 100},
               {"color", "#"},      {"interval", 5},
               {"output", 10},      {"recNpcActor", "stock.actor"},
               {"recNpcName", "#"}, {"recNpcEffect", "halo.effect"},
               {"recNpcX", 4.5},    {"recNpcY", 0},
               {"recNpcZ", 4.5},    {"recNpcYaw", 0},
               {"getCd", 30}};
    // A change overwrites the default cell of the same name, so a case needs to give only what
    // differs.
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

// The corners are mixed on purpose: start lies above end in x and y but below it in z. A box that
// took start as its minimum would contain nothing.
Object publicRow(Object changes = {}) {
    Object row{{"id", 3},
               {"resSaveMax", 50},
               {"color", "#"},
               {"interval", 4},
               {"output", 2.5},
               {"time", 0},
               {"resourceStartX", 52},
               {"resourceStartY", 67},
               {"resourceStartZ", 44},
               {"resourceEndX", 44},
               {"resourceEndY", 64},
               {"resourceEndZ", 52},
               {"recNpcActor", "public.actor"},
               {"recNpcName", "never shown"},
               {"recNpcEffect", "halo.effect"},
               {"x", 48.5},
               {"y", 64},
               {"z", 48.5},
               {"yaw", 0},
               {"getCd", 20}};
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

// Resource 1 gets two levels and resource 2 gets one; no other resource has any, which the failing
// cases rely on.
ResourceBuilding levels() {
    ResourceBuilding building;
    building.init(table(Object{{"1001", levelRow("1001", 1, 1, 20, "#")},
                               {"1002", levelRow("1002", 1, 2, 40, "1001#0")},
                               {"2001", levelRow("2001", 2, 1, 15, "0")}},
                        "ResourceBuilding.csv"));
    return building;
}

TEST(ResourcesTest, aStockTakesItsUpgradeRowsAndItsHighestLevelIsTheirNumber) {
    const ResourceBuilding building = levels();
    PrivateResourceConfig stocks;
    // `building` must already be initialised here: each stock's id is matched with the
    // `resourceId` of the level rows, so stock 1 gets rows 1001 and 1002.
    stocks.init(table(Object{{"1", stockRow(1, {{"color", "▢FF00FF00"}})}, {"2", stockRow(2)}}, "PrivateResource.csv"),
                building);

    const PrivateResourceRow* first = stocks.getResourses(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->maxLv, 2);
    ASSERT_EQ(first->builds.size(), 2U);
    const ResourceLevelRow& second = first->builds[1];
    EXPECT_EQ(second.level, 2);
    // The cell "1001#0" is split at "#" and keeps "0" as a piece of its own, whereas a lone "#"
    // gives an empty list.
    EXPECT_EQ(second.buildingIds, (std::vector<std::string>{"1001", "0"}));
    EXPECT_THAT(first->builds[0].buildingIds, IsEmpty());
    // "#" is no name for the figures of the levels, but the collect figure shows what is written.
    EXPECT_EQ(second.proNpcName, "");
    EXPECT_EQ(second.name, "Vault");
    EXPECT_EQ(first->recNpcName, "#");
    EXPECT_EQ(first->color, "▢FF00FF00");
    // In the colour cell "#" stands for no colour, unlike in `recNpcName`, where it is kept as
    // text.
    EXPECT_EQ(stocks.getResourses(2)->color, "");
    EXPECT_EQ(stocks.getResourses(2)->maxLv, 1);
    // An unknown id yields null instead of throwing, so a caller has to check the pointer.
    EXPECT_EQ(stocks.getResourses(3), nullptr);
}

TEST(ResourcesTest, aStockWithoutUpgradeRowsOrWithAnIntervalOfNothingStopsTheLoad) {
    const ResourceBuilding building = levels();
    struct Case {
        Object row;
        std::string error;
    };
    for (const Case& wrong : {
             Case{stockRow(3), "PrivateResource.csv: 3.id: ResourceBuilding config error, can't find groupId:3"},
             Case{stockRow(1, {{"interval", 0}}), "1.interval: expected a number above 0"},
             Case{stockRow(1, {{"interval", -5}}), "1.interval: expected a number above 0"},
         }) {
        // Each case loads into a fresh config, so nothing from a load that threw can reach the
        // next one.
        PrivateResourceConfig stocks;
        const auto key = std::to_string(wrong.row.at("id").as_int64());
        EXPECT_THAT(
            [&] {
                stocks.init(table(Object{{key, wrong.row}}, "PrivateResource.csv"), building);
            },
            ThrowsMessage<DataError>(HasSubstr(wrong.error)));
    }
    // Asked directly, the lookup throws the bare message; the file, row and column in front of it
    // are added while the stocks load.
    EXPECT_THAT([&] { (void)building.getBuildsByGroupId(7); },
                ThrowsMessage<DataError>(StrEq("ResourceBuilding config error, can't find groupId:7")));
}

TEST(ResourcesTest, aPublicStockHasTheBoxOfItsCornersAndRefusesAnIntervalOfNothing) {
    PublicResourceConfig stocks;
    stocks.init(table(Object{{"1", publicRow()}}, "PublicResource.csv"));
    // Rows are found by their table key, not by their `id` cell: key "1" holds the row with id 3.
    const PublicResourceRow& row = stocks.publicResources().at("1");
    EXPECT_EQ(row.id, 3);
    EXPECT_EQ(row.color, "");
    // Both extreme corners count as inside, so the box runs from 44 to 52 in x and z and from 64
    // to 67 in y, bounds included. At x = 52.1 a point is already out.
    EXPECT_TRUE(row.area.inArea({44, 64, 44}));
    EXPECT_TRUE(row.area.inArea({52, 67, 52}));
    EXPECT_FALSE(row.area.inArea({52.1, 66, 50}));

    PublicResourceConfig wrong;
    EXPECT_THAT(
        [&] {
            wrong.init(table(Object{{"1", publicRow({{"interval", 0}})}}, "PublicResource.csv"));
        },
        ThrowsMessage<DataError>(HasSubstr("1.interval: expected a number above 0")));
}

TEST(ResourcesTest, theFactorsOfAPlayerCountComeFromCommaJoinedTitlesAndCellsThatKeepTheirEmptyPieces) {
    // Rows 1 and 3 both have Count 4, to show which one wins. Row 2 has an empty Speed piece and a
    // Ceiling that is no number.
    PersonResourceConfig factors;
    // The empty name between the commas takes the second piece, so that Speed gets the third.
    factors.init(table(Object{{"1", Object{{"id", 1}, {"Count,,Speed", "4,9,1.5"}, {"Ceiling", 2}}},
                              {"2", Object{{"id", 2}, {"Count,,Speed", "3,,"}, {"Ceiling", "x"}}},
                              {"3", Object{{"id", 3}, {"Count,,Speed", "4,0,7"}, {"Ceiling", 7}}}},
                       "PersonResource.csv"));

    const auto four = factors.getSpeedAndCeiling(4);
    ASSERT_TRUE(four);
    // The first row with the count is used: 1.5 and 2 come from row 1, not the 7 and 7 of row 3.
    // Had the empty title been skipped, Speed would have been 9.
    EXPECT_EQ(four->speed, 1.5);
    EXPECT_EQ(four->ceiling, 2);
    // A factor that the row lacks leaves that part as it is.
    const auto three = factors.getSpeedAndCeiling(3);
    ASSERT_TRUE(three);
    // Both factors stay at 1, which leaves output and cap unscaled.
    EXPECT_EQ(three->speed, 1);
    EXPECT_EQ(three->ceiling, 1);
    // A player count without a row gives an empty optional, not factors of 1, so the caller must
    // handle that case itself.
    EXPECT_FALSE(factors.getSpeedAndCeiling(5));
}

} // namespace
} // namespace gamelayer::g1025
