#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/common/kit/InventoryConfig.h"
#include "Game/g1025/server/config/OccupationConfig.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1025 {
namespace {

using namespace testing;

Object heroRow(Object changes = {}) {
    Object row{{"id", "8"},
               {"actor", "knight.actor"},
               {"name", "knight.name"},
               {"displayName", "knight"},
               {"inventoryId", "1"},
               {"hint", "knight.hint"},
               {"actors", "tops=8#pants=9"},
               {"occX", 1},
               {"occY", 64},
               {"occZ", 2},
               {"occYaw", 90},
               {"occEffect", "halo"},
               {"health", 30},
               {"defense", 0.1},
               {"damage", 2},
               {"attackX", 1.5},
               {"stealPercent", 0.2},
               {"itemId", 10258},
               {"moneItemId", 10358},
               {"stayAtHomeEffects", "15:0:2#6:0:0.1"}};
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

common::InventoryConfig oneKit() {
    common::InventoryConfig kits;
    kits.init(Field{
        Value(Object{
            {"1", Object{{"inventoryId", "1"}, {"id", 267}, {"meta", 0}, {"num", 1}, {"isEquip", 0}, {"isReget", 0}}}}),
        "Inventory.csv"});
    return kits;
}

OccupationConfig heroes(Object rows) {
    OccupationConfig config;
    config.init(Field{Value(std::move(rows)), "Occupation.csv"}, oneKit());
    return config;
}

Object unlockRow(Object changes = {}) {
    Object row{{"id", 8},
               {"singleCurrencyType", 1},
               {"singlePrice", 10},
               {"perpetualCurrencyType", 3},
               {"perpetualPrice", 50},
               {"radarIcon", "radar"},
               {"orientations1", "tag.a"},
               {"orientations2", "#"},
               {"orientations3", "tag.c"}};
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

TEST(HeroesTest, aHeroRowGivesItsClothesBonusesAndItemsAndNoValueNames) {
    const OccupationConfig config = heroes({{"8", heroRow()},
                                            {"9", heroRow({{"id", "9"},
                                                           {"name", "#"},
                                                           {"occEffect", "#"},
                                                           {"actors", "#"},
                                                           {"stayAtHomeEffects", "#"},
                                                           {"itemId", "#"},
                                                           {"moneItemId", 10359}})}});
    const OccupationRow& knight = config.getOccupation("8");
    EXPECT_EQ(knight.name, "knight.name");
    ASSERT_THAT(knight.actors, SizeIs(2));
    EXPECT_EQ(knight.actors[1].name, "pants");
    EXPECT_EQ(knight.actors[1].id, "9");
    ASSERT_THAT(knight.stayAtHomeEffects, SizeIs(2));
    EXPECT_EQ(knight.stayAtHomeEffects[0].effectId, 15);
    EXPECT_EQ(knight.stayAtHomeEffects[1].value, 0.1);
    EXPECT_EQ(knight.occPos, (Vector3{1, 64, 2}));
    ASSERT_NE(knight.inventory, nullptr);

    const OccupationRow& other = config.getOccupation("9");
    EXPECT_EQ(other.name, "");
    EXPECT_EQ(other.occEffect, "");
    EXPECT_THAT(other.actors, IsEmpty());
    EXPECT_THAT(other.stayAtHomeEffects, IsEmpty());

    EXPECT_EQ(config.getOccupationIdByCommonItemId(10258), "8");
    EXPECT_EQ(config.getOccupationIdByCommonItemId(10358), "");
    EXPECT_EQ(config.getOccupationIdByMoneyItemId(10359), "9");
    EXPECT_TRUE(config.isOccupationId(10358));
    EXPECT_FALSE(config.isOccupationId(0));
    EXPECT_THAT([&] { config.getOccupation("10"); },
                ThrowsMessage<DataError>(HasSubstr("Occupation config error, can't find occupationId:10")));
}

TEST(HeroesTest, malformedHeroCellsFailAtLoadWithTheirColumn) {
    for (const auto& [column, cell] : std::vector<std::pair<std::string, Value>>{
             {"actors", Value("tops")},
             {"actors", Value("tops=1=2")},
             {"stayAtHomeEffects", Value("15:0")},
             {"stayAtHomeEffects", Value("a:0:1")},
             {"health", Value("#")},
         }) {
        Object row = heroRow();
        row[column] = cell;
        EXPECT_THAT([&] { heroes({{"8", row}}); }, ThrowsMessage<DataError>(HasSubstr(column))) << column;
    }
}

TEST(HeroesTest, unlockRowsKeepTheirLabelsInOrderAndAreFoundByTheHeroText) {
    OccupationConfig config = heroes({{"8", heroRow()}, {"9", heroRow({{"id", "9"}})}});
    config.initUnlockOccupationInfo(
        Field{Value(Object{{"8", unlockRow()},
                           {"9", unlockRow({{"id", 9}, {"orientations1", "#"}, {"orientations3", "#"}})}}),
              "OccupationUnlock.csv"});
    const UnlockRow* knight = config.getUnlockOccupationInfoById("8");
    ASSERT_NE(knight, nullptr);
    EXPECT_THAT(knight->orientations, ElementsAre("tag.a", "tag.c"));
    EXPECT_EQ(knight->perpetualCurrencyType, 3);
    EXPECT_THAT(config.getUnlockOccupationInfoById("9")->orientations, IsEmpty());
    EXPECT_EQ(config.getUnlockOccupationInfoById("10"), nullptr);

    EXPECT_THAT(
        [&] {
            config.initUnlockOccupationInfo(
                Field{Value(Object{{"7", unlockRow({{"id", 7}})}}), "OccupationUnlock.csv"});
        },
        ThrowsMessage<DataError>(HasSubstr("names no hero")));
}

} // namespace
} // namespace gamelayer::g1025
