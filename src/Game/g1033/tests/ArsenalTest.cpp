#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1033/server/config/ArsenalConfig.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1033 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// Keeps what the readers hand to the host.
struct Guns : host::GunApi {
    std::vector<host::GunPluginSetting> settings;
    void setGunSetting(const host::GunPluginSetting& setting) override { settings.push_back(setting); }
    void setBulletClipSetting(int, int) override {}
};

/// A table of rows by their first cells, in this order; each row holds its first cell under "id".
Field table(std::string_view file, const std::vector<Object>& rows) {
    Object byKey;
    for (const Object& row : rows) byKey[std::string{row.at("id").as_string()}] = row;
    return Field{Value(std::move(byKey)), std::string{file}};
}

Object gunRow(std::string_view id, std::string_view itemId, std::string_view initialItemId) {
    return Object{{"id", id},
                  {"itemId", itemId},
                  {"initialItemId", initialItemId},
                  {"image", std::string{"gun_"} + std::string{itemId}},
                  {"type", "1"},
                  {"attack", "4.5"},
                  {"range", "60"},
                  {"speed", "0.2"},
                  {"bulletId", "441"},
                  {"maxBullet", "30"},
                  {"knockback", "0.5"},
                  {"recoil", "2"},
                  {"sniperDistance", "#"},
                  {"bulletPerShoot", "1"},
                  {"bulletOffset", "0.1"},
                  {"gunHeadShot", "8"}};
}

Object itemRow(std::string_view id, std::string_view itemId, std::string_view kind) {
    Object row{{"id", id},       {"itemId", itemId}, {"num", "1"},     {"isGun", "0"},
               {"bullets", "#"}, {"isArmor", "0"},   {"defense", "#"}, {"isLast", "0"}};
    if (kind == "gun") {
        row["isGun"] = "1";
        row["bullets"] = "30";
    }
    if (kind == "armour") {
        row["isArmor"] = "1";
        row["defense"] = "10";
    }
    return row;
}

Object propRow(std::string_view id, std::string_view teamId, std::string_view itemIds) {
    return Object{{"id", id},     {"name", "prop"},   {"image", "#"},      {"desc", "prop.desc"},
                  {"price", "4"}, {"teamId", teamId}, {"itemIds", itemIds}};
}

TEST(ArsenalTables, EveryGunRowHandsTheHostItsWholeSettingAndPaintVariantsShareTheirBaseGun) {
    Guns host;
    GunsConfig guns;
    guns.init(table("Guns.csv", {gunRow("1", "426", "426"), gunRow("2", "4261", "426"), gunRow("3", "427", "427")}),
              host);

    ASSERT_THAT(host.settings, SizeIs(3));
    const host::GunPluginSetting& rifle = host.settings[0];
    EXPECT_EQ(rifle.gunId, 426);
    EXPECT_EQ(rifle.gunType, 1);
    EXPECT_EQ(rifle.damage, 4.5);
    EXPECT_EQ(rifle.shootRange, 60);
    EXPECT_EQ(rifle.cdTime, 0.2);
    EXPECT_EQ(rifle.bulletId, 441);
    EXPECT_EQ(rifle.maxBulletNum, 30);
    EXPECT_EQ(rifle.knockback, 0.5);
    EXPECT_EQ(rifle.recoil, 2);
    EXPECT_EQ(rifle.bulletPerShoot, 1);
    EXPECT_EQ(rifle.bulletOffset, 0.1);
    EXPECT_EQ(rifle.headshotDamage, 8);
    EXPECT_EQ(rifle.sniperDistance, std::nullopt) << "# leaves the host's own";
    EXPECT_EQ(host.settings[1].gunId, 4261);

    std::vector<std::string> variants;
    for (const GunRow* gun : guns.getSameGanByInitialItemId(426)) variants.push_back(gun->gunId);
    EXPECT_THAT(variants, ElementsAre("1", "2"));
    EXPECT_THAT(guns.getSameGanByInitialItemId(4261), IsEmpty());
    EXPECT_EQ(guns.getGunByItemId(4261)->image, "gun_4261");
    EXPECT_EQ(guns.getGunById("3")->itemId, 427);
    EXPECT_EQ(guns.getGunById("03"), nullptr) << "ids are compared as texts";
}

TEST(ArsenalTables, PropsAndGroupsKeepTheirOrderLeaveOutIdsThatNameNoRowAndGroupsSortByTheirIdsAsNumbers) {
    ItemsConfig items;
    items.init(
        table("Items.csv", {itemRow("1", "426", "gun"), itemRow("2", "300", "armour"), itemRow("3", "332", "")}));
    PropsConfig props;
    props.init(table("Props.csv", {propRow("1", "0", "3#9#1"), propRow("2", "#", "2"), propRow("3", "2", "#")}), items);
    PropGroupConfig groups;
    groups.init(table("PropGroup.csv", {Object{{"id", "10"}, {"name", "ten"}, {"propIds", "1#7"}},
                                        Object{{"id", "2"}, {"name", "two"}, {"propIds", "3#2"}},
                                        Object{{"id", "4"}, {"name", "#"}, {"propIds", "#"}}}),
                props);

    const PropRow& both = *props.getProp("1");
    std::vector<int> given;
    for (const ItemRow& item : both.items) given.push_back(item.itemId);
    EXPECT_THAT(given, ElementsAre(332, 426)) << "item 9 names no row";
    EXPECT_EQ(both.items[1].bullets, 30);
    EXPECT_TRUE(both.items[1].isGun);
    EXPECT_EQ(both.image, "") << "# is no image";
    EXPECT_EQ(props.getProp("2")->teamId, 0) << "# offers it to both teams";
    EXPECT_EQ(props.getProp("2")->items[0].defense, 10);
    EXPECT_THAT(props.getProp("3")->items, IsEmpty());
    EXPECT_EQ(props.getProp("4"), nullptr);

    std::vector<std::string> order;
    std::vector<std::vector<std::string>> members;
    for (const PropGroup& group : groups.groups()) {
        order.push_back(group.id);
        members.emplace_back();
        for (const PropRow& prop : group.props) members.back().push_back(prop.id);
    }
    EXPECT_THAT(order, ElementsAre("2", "4", "10"));
    EXPECT_THAT(members, ElementsAre(ElementsAre("3", "2"), IsEmpty(), ElementsAre("1")));
}

TEST(ArsenalTables, LimitsStartAndEndItemsSkinsAndTheBulletPackAreReadAsWritten) {
    ItemSettingConfig limits;
    limits.init(table("ItemSetting.csv", {Object{{"id", "1"}, {"itemId", "426"}, {"type", "4"}, {"maxNum", "1"}},
                                          Object{{"id", "2"}, {"itemId", "332"}, {"type", "2"}, {"maxNum", "3"}},
                                          Object{{"id", "3"}, {"itemId", "427"}, {"type", "4"}, {"maxNum", "1"}},
                                          Object{{"id", "4"}, {"itemId", "332"}, {"type", "2"}, {"maxNum", "5"}}}));
    EXPECT_EQ(limits.getItemSetting(332)->maxNum, 5) << "a later row of an item takes the earlier one's place";
    EXPECT_EQ(limits.getItemSetting(441), nullptr);
    std::vector<int> guns;
    for (const ItemSettingRow* row : limits.getItemSettingsByType("4")) guns.push_back(row->itemId);
    EXPECT_THAT(guns, ElementsAre(426, 427));

    InitItemsConfig initItems;
    initItems.init(table("InitItems.csv", {Object{{"id", "1"}, {"itemId", "322"}, {"num", "1"}, {"type", "1"}},
                                           Object{{"id", "2"}, {"itemId", "297"}, {"num", "2"}, {"type", "2"}},
                                           Object{{"id", "3"}, {"itemId", "298"}, {"num", "1"}, {"type", "1"}}}));
    std::vector<int> start;
    for (const InitItemRow* row : initItems.getGameStartItems()) start.push_back(row->itemId);
    EXPECT_THAT(start, ElementsAre(322, 298));
    ASSERT_THAT(initItems.getGameEndItems(), SizeIs(1));
    EXPECT_EQ(initItems.getGameEndItems()[0]->num, 2);

    SpecialClothingConfig skins;
    skins.init(table("SpecialClothing.csv", {Object{{"id", "1"}, {"clothingId", "1"}, {"type", "1"}, {"actor", "red"}},
                                             Object{{"id", "2"}, {"clothingId", "3"}, {"type", "2"}, {"actor", "blue"}},
                                             Object{{"id", "3"}, {"clothingId", "4"}, {"type", "2"}, {"actor", "#"}}}));
    std::vector<std::string> blue;
    for (const SkinRow* skin : skins.getSameTypeActor(2)) blue.push_back(skin->clothingId + "=" + skin->actor);
    EXPECT_THAT(blue, ElementsAre("3=blue", "4="));

    BulletConfig pack;
    pack.init(Field{parseJson(R"({"price": 5, "notifyId": 441, "items": [[441, 30], [442, 10]]})"), "config.yml"});
    EXPECT_EQ(pack.Price, 5);
    EXPECT_EQ(pack.NotifyId, 441);
    EXPECT_THAT(pack.getItems(), ElementsAre(std::pair{441, 30}, std::pair{442, 10}));
}

TEST(ArsenalTables, RowsThatCannotBeUsedAreRefusedWithFileRowAndColumn) {
    Guns host;
    const auto guns = [&host](Object row) {
        GunsConfig config;
        config.init(table("Guns.csv", {std::move(row)}), host);
    };
    const auto items = [](Object row) {
        ItemsConfig config;
        config.init(table("Items.csv", {std::move(row)}));
    };
    const auto pack = [](std::string_view json) {
        BulletConfig config;
        config.init(Field{parseJson(json), "config.yml"});
    };
    Object typed = gunRow("1", "426", "426");
    typed["attack"] = "strong";
    EXPECT_THROW(guns(typed), DataError);
    Object bulletless = itemRow("1", "426", "gun");
    bulletless["bullets"] = "#";
    EXPECT_THROW(items(bulletless), DataError) << "a gun comes with a number of bullets";
    Object flagged = itemRow("1", "332", "");
    flagged["isLast"] = "yes";
    EXPECT_THROW(items(flagged), DataError);
    EXPECT_THROW(pack(R"({"price": 5, "items": []})"), DataError) << "every key of the pack is needed";
    EXPECT_THROW(pack(R"({"price": 5, "notifyId": 441, "items": [[441]]})"), DataError);
    EXPECT_THROW(pack(R"({"price": 5, "notifyId": 441, "items": [[441, -3]]})"), DataError);

    ItemsConfig none;
    PropsConfig props;
    Object unpriced = propRow("1", "0", "#");
    unpriced["price"] = "#";
    EXPECT_THROW(props.init(table("Props.csv", {unpriced}), none), DataError);
    PropGroupConfig groups;
    EXPECT_THROW(groups.init(table("PropGroup.csv", {Object{{"id", "guns"}, {"name", "g"}, {"propIds", "#"}}}), props),
                 DataError)
        << "groups are ordered by their ids as numbers";
}

} // namespace
} // namespace gamelayer::g1033
