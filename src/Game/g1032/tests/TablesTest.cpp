/*
 * Feeds small handmade tables to the hall's config readers and checks the rows they keep, their
 * order, the lookups and the settings handed to the host. The builders make a complete row, and a
 * test overrides the cells it is about. Outcomes are read against the guns, so the guns have to be
 * read first. The last test works from the real map instead: it spoils one cell and expects the
 * start to fail with a message that names the place.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/g1032/server/config/HallTables.h"
#include "Game/g1032/tests/HallFixture.h"
#include "support/EditedMap.h"

namespace gamelayer::g1032 {
namespace {

using namespace testing;

/// Keeps what the readers hand to the host.
struct Guns : host::GunApi {
    // Filled in the order of the calls, which lets a test check that the paints' settings come
    // after the guns'.
    std::vector<host::GunPluginSetting> settings;
    void setGunSetting(const host::GunPluginSetting& setting) override { settings.push_back(setting); }
    void setBulletClipSetting(int, int) override {}
    void setAutoShootEnable(Rakssid, bool) override {}
};

/// A table of rows by their first cells, in this order; each row holds its first cell under `firstColumn`.
Field table(std::string_view file, std::string_view firstColumn, const std::vector<Object>& rows) {
    Object byKey;
    // Rows with the same first cell would fall into one, the later replacing the earlier, so the
    // ids within a table must differ.
    for (const Object& row : rows) byKey[std::string{row.at(firstColumn).as_string()}] = row;
    return Field{Value(std::move(byKey)), std::string{file}};
}

// The cells are texts, numbers included, because turning them into numbers is the readers' work. A
// "#" marks a cell without a value.
Object gunRow(std::string_view id, Object changes = {}) {
    Object row{{"id", id},
               {"itemId", "426"},
               {"name", "gun.rifle"},
               {"image", "gun_rifle"},
               {"desc", "#"},
               {"forgeType", "1"},
               {"type", "1"},
               {"attack", "5"},
               {"range", "40"},
               {"speed", "0.2"},
               {"bulletId", "441"},
               {"maxBullet", "30"},
               {"recoil", "0.5"},
               {"sniperDistance", "#"},
               {"bulletPerShoot", "1"},
               {"bulletOffset", "0.1"},
               {"mouseSensitivity", "#"},
               {"price", "3"},
               {"maxValue", "10"}};
    // Overwrites a column that the row has and adds one that it lacks.
    for (const auto& [key, value] : changes) row[key] = value;
    return row;
}

// Starts from a gun row because a paint has the same shooting cells. The id moves to
// `sprayPaintId` and the two forge columns go. `itemId` is the gun that carries the paint and
// `initialItemId` its base gun, as in 4261 and 426.
Object paintRow(std::string_view id, std::string_view itemId, std::string_view initialItemId) {
    Object row = gunRow(id);
    row.erase("id");
    row.erase("forgeType");
    row.erase("maxValue");
    row["sprayPaintId"] = id;
    row["itemId"] = itemId;
    row["initialItemId"] = initialItemId;
    return row;
}

// The actor is made from the id, "3" giving "actor.3", so that a lookup shows which row it found.
Object skinRow(std::string_view id, std::string_view type, std::string_view clothingId) {
    return Object{{"id", id},        {"name", "skin"},
                  {"image", "skin"}, {"desc", "#"},
                  {"price", "8"},    {"actor", std::string{"actor."} + std::string{id}},
                  {"type", type},    {"clothingId", clothingId}};
}

TEST(HallTables, GunRowsKeepFileOrderAreFoundByTheirIdTextAndHandTheirSettingsToTheHost) {
    Guns host;
    GunsConfig guns;
    // Id 7 stands before 2, which tells file order from sorted order. The first row holds the
    // unusable cells and the second good ones, so a fallback in one row must not touch the next.
    guns.init(
        table("Guns.csv", "id",
              {gunRow("7",
                      {{"itemId", "427"}, {"forgeType", "3"}, {"price", "#"}, {"maxValue", "ten"}, {"attack", "five"}}),
               gunRow("2", {{"forgeType", "2"}, {"attack", "6.5"}})}),
        host);

    ASSERT_THAT(guns.getGuns(), SizeIs(2));
    const GunRow& first = guns.getGuns()[0];
    EXPECT_EQ(first.gunId, "7");
    EXPECT_EQ(first.itemId, 427);
    EXPECT_EQ(first.forgeType, ForgeSlot::Recoil);
    EXPECT_EQ(first.price, 0) << "# is no price";
    EXPECT_EQ(first.maxValue, 0) << "a number cell that holds another text has no number either";
    EXPECT_EQ(first.desc, "") << "# is no text to show";
    // Compares addresses: the lookup points into the list itself and does not return a copy.
    EXPECT_EQ(guns.getGunById("2"), &guns.getGuns()[1]);
    EXPECT_EQ(guns.getGunById("02"), nullptr) << "ids are compared as texts";

    ASSERT_THAT(host.settings, SizeIs(2));
    const host::GunPluginSetting& second = host.settings[1];
    // The host is given the item id and not the row's id, so row "7" arrives as 427.
    EXPECT_EQ(host.settings[0].gunId, 427);
    // An attack of "five" leaves the damage unset, unlike the price and the cap, which become 0.
    EXPECT_FALSE(host.settings[0].damage);
    EXPECT_EQ(second.gunId, 426);
    EXPECT_EQ(second.gunType, 1);
    EXPECT_EQ(second.damage, 6.5);
    EXPECT_EQ(second.shootRange, 40);
    EXPECT_EQ(second.cdTime, 0.2);
    EXPECT_EQ(second.bulletId, 441);
    EXPECT_EQ(second.maxBulletNum, 30);
    EXPECT_EQ(second.bulletPerShoot, 1);
    EXPECT_EQ(second.bulletOffset, 0.1);
    EXPECT_EQ(second.recoil, 0.5);
    // "#" and a column that the table lacks leave the host's own.
    EXPECT_FALSE(second.sniperDistance);
    // The row has this column with "#", while it has no column for the knockback below; both end
    // up unset.
    EXPECT_FALSE(second.mouseSensitivity);
    EXPECT_FALSE(second.knockback);
}

TEST(HallTables, ForgeGroupsAreShownInTheOrderOfTheirIdsAsNumbers) {
    ForgeGroupConfig groups;
    // Compared as texts, the ids would come out as 10, 2, 4, which is also their order in the
    // file. Comparing them as numbers is what gives 2, 4, 10.
    groups.init(table("ForgeGroup.csv", "id",
                      {Object{{"id", "10"}, {"name", "ten"}}, Object{{"id", "2"}, {"name", "two"}},
                       Object{{"id", "4"}, {"name", "#"}}}));
    std::vector<std::string> order;
    for (const ForgeGroup& group : groups.groups()) order.push_back(group.id);
    EXPECT_THAT(order, ElementsAre("2", "4", "10"));
    // Index 1 is group "4" after the sorting, and its name "#" is read as empty.
    EXPECT_EQ(groups.groups()[1].name, "");
}

TEST(HallTables, OutcomesPaintsAndSkinsKeepFileOrderAndAreFoundAsThePanelAsks) {
    Guns host;
    GunsConfig guns;
    // Read first, because an outcome's `gunId` has to be the id of a row in this table, here "1".
    guns.init(table("Guns.csv", "id", {gunRow("1")}), host);
    ForgeProbabilityConfig outcomes;
    const auto outcome = [](std::string_view id, std::string_view weight) {
        return Object{{"id", id},    {"gunId", "1"},   {"moneyType", "3"},
                      {"type", "1"}, {"value", "0.5"}, {"weight", weight}};
    };
    // Id 9 before 3 shows that outcomes are not sorted, and a weight of "#" is read as 0.
    outcomes.init(table("ForgeProbability.csv", "id", {outcome("9", "50"), outcome("3", "#")}), guns);
    ASSERT_THAT(outcomes.getProbability(), SizeIs(2));
    EXPECT_EQ(outcomes.getProbability()[0].id, "9");
    EXPECT_EQ(outcomes.getProbability()[0].weight, 50);
    EXPECT_EQ(outcomes.getProbability()[0].value, 0.5);
    EXPECT_EQ(outcomes.getProbability()[1].weight, 0);

    SprayPaintConfig paints;
    // Rows "11" and "13" share the gun 4261, and three of the four rows have the base 426, so the
    // lookups below have several rows to choose from.
    paints.init(table("SprayPaint.csv", "sprayPaintId",
                      {paintRow("11", "4261", "426"), paintRow("12", "427", "427"), paintRow("10", "426", "426"),
                       paintRow("13", "4261", "426")}),
                host);
    EXPECT_EQ(paints.getSprayPaintById("12")->itemId, 427);
    // 4261 is the item id of a gun and not the id of a paint, so this lookup finds nothing.
    EXPECT_EQ(paints.getSprayPaintById("4261"), nullptr);
    EXPECT_EQ(paints.getSprayPaintByItemId(4261)->sprayPaintId, "11") << "the first of the rows of that gun";
    std::vector<std::string> sameBase;
    // The base gun's own paint "10" belongs to the result, in file order, while "12" with its base
    // 427 is left out.
    for (const SprayPaintRow* paint : paints.getSameGanByInitialItemId(426)) sameBase.push_back(paint->sprayPaintId);
    EXPECT_THAT(sameBase, ElementsAre("11", "10", "13"));
    // The paints' settings follow the guns'.
    ASSERT_THAT(host.settings, SizeIs(5));
    EXPECT_EQ(host.settings[1].gunId, 4261);
    EXPECT_EQ(host.settings[2].gunId, 427);

    SpecialClothingConfig skins;
    skins.init(
        table("SpecialClothing.csv", "id", {skinRow("3", "2", "3"), skinRow("1", "1", "1"), skinRow("2", "2", "2")}));
    // The type is asked for as text. Skin "1" is of type 1 and drops out, and "3" stays before "2"
    // as in the file.
    std::vector<std::string> police;
    for (const SpecialClothingRow* skin : skins.getSameClothingByType("2")) police.push_back(skin->id);
    EXPECT_THAT(police, ElementsAre("3", "2"));
    EXPECT_EQ(skins.getSpecialClothingById("1")->actor, "actor.1");
    EXPECT_EQ(skins.getActorByClothingId("3"), "actor.3");
    // An unknown clothing id gives no actor rather than an error.
    EXPECT_EQ(skins.getActorByClothingId("4"), std::nullopt);
}

// These cells have no fallback: a "#" for x stops the start, whereas a "#" for a gun's price is
// read as 0.
TEST(HallTables, AHallMapWhoseRowsCannotBeUsedIsRefusedAtInitWithFileRowAndColumn) {
    const struct {
        std::string_view file, from, to, error;
    } cases[] = {
        {"Guns.csv", "1\t426\tgun.rifle", "1\tgun\tgun.rifle", "Guns.csv:3: 1.itemId: expected a whole number"},
        {"Guns.csv", "gun.rifle.damage\t1\t", "gun.rifle.damage\t1.5\t",
         "Guns.csv:3: 1.forgeType: expected a whole number"},
        {"ForgeProbability.csv", "4\t2\t", "4\t9\t", "ForgeProbability.csv:6: 4.gunId: no row of Guns.csv"},
        {"ForgeGroup.csv", "5\tgroup.skins", "five\tgroup.skins", "ForgeGroup.csv:7: five.id: expected a number"},
        {"ExperienceGuns.csv", "Rifle\t1\t", "Rifle\t-1\t",
         "ExperienceGuns.csv:3: 1.itemNum: expected a whole number, 0 or more"},
        {"ModeNpc.csv", "mode.actor\t0\t", "mode.actor\t#\t", "ModeNpc.csv:3: 1.x: expected a number"},
        {"SpecialClothing.csv", "police_golden.actor\t2\t3", "police_golden.actor\t3\t3",
         "SpecialClothing.csv:5: 23.type: expected the team type 1 or 2"},
        {"TipNpc.csv", "tip.actor\t6\t64", "tip.actor\tsix\t64", "TipNpc.csv:3: 1.x: expected a number"},
    };
    for (const auto& bad : cases) {
        // A fresh map for each case, so that a single cell is spoiled at a time and the error can
        // be traced to it.
        const test::EditedMap map{"g1032"};
        map.replace(bad.from, bad.to, bad.file);
        halltest::Hall game{{.map = map.path()}};
        // The start has to fail and the expected reason has to be among the failures; others
        // beside it are allowed.
        EXPECT_FALSE(game.hasStarted()) << bad.error;
        EXPECT_THAT(game.takeFailures(), Contains(HasSubstr(bad.error))) << bad.error;
    }
}

} // namespace
} // namespace gamelayer::g1032
