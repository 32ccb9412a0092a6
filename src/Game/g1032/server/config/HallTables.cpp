/*
 * Reads the hall's tables into typed rows and answers lookups on them. Each init replaces the rows
 * it held, and those for guns and paints then pass every row's setting to the host's gun API.
 * GunsConfig has to be filled before ForgeProbabilityConfig, which checks its gun ids against it.
 * Lookups walk the rows in table order and the first match wins; the pointers they return lead
 * into the stored rows and go stale at the next init.
 */
#include "Game/g1032/server/config/HallTables.h"

#include <algorithm>
#include <type_traits>

#include <fmt/core.h>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::g1032 {

namespace cells {

std::string text(const Field& row, std::string_view column) {
    return row[column].required().text();
}

// An empty cell gives an empty text here, so this suits columns that may be left blank; text()
// hands the cell over without that check.
std::string name(const Field& row, std::string_view column) {
    const Field cell = row[column].required();
    return cell.hasValue() ? cell.text() : "";
}

double number(const Field& row, std::string_view column) {
    return row[column].required().number();
}

int integer(const Field& row, std::string_view column) {
    return row[column].required().integer();
}

int count(const Field& row, std::string_view column) {
    return row[column].required().count();
}

std::optional<double> optionalNumber(const Field& row, std::string_view column) {
    return row[column].required().optionalNumber();
}

// The first test only asks whether there is a number at all. A number that is not whole still goes
// on to integer() and is not taken for an empty cell.
std::optional<int> optionalInteger(const Field& row, std::string_view column) {
    const Field cell = row[column].required();
    if (!cell.optionalNumber()) return std::nullopt;
    return cell.integer();
}

// The fallback stands in for a cell without a number. The column itself is still asked for with
// required().
double numberOr(const Field& row, std::string_view column, double fallback) {
    return optionalNumber(row, column).value_or(fallback);
}

int integerOr(const Field& row, std::string_view column, int fallback) {
    return optionalInteger(row, column).value_or(fallback);
}

Vector3 position(const Field& row, std::string_view x, std::string_view y, std::string_view z) {
    return {number(row, x), number(row, y), number(row, z)};
}

// Only exactly 1 is true: an empty cell, 0 and 2 all give false.
bool flag(const Field& row, std::string_view column) {
    return numberOr(row, column, 0) == 1;
}

} // namespace cells

namespace {

/// A field of a gun setting from its cell; a cell without a number leaves it unset, so that the host keeps its own.
template <class Plain>
void fill(std::optional<Plain>& field, const Field& row, std::string_view column) {
    // The field's own type picks the reader, so a whole-number field goes through the integer
    // check and any other keeps its fraction.
    if constexpr (std::is_integral_v<Plain>)
        field = cells::optionalInteger(row, column);
    else
        field = cells::optionalNumber(row, column);
}

/// The setting of a gun from the columns that Guns and SprayPaint share.
host::GunPluginSetting readSetting(const Field& row, int itemId) {
    host::GunPluginSetting setting;
    setting.gunId = itemId;
    // Several columns have other names than the fields they fill: attack goes to damage, range to
    // shootRange and speed to cdTime.
    fill(setting.gunType, row, "type");
    fill(setting.maxBulletNum, row, "maxBullet");
    fill(setting.damage, row, "attack");
    fill(setting.bulletId, row, "bulletId");
    fill(setting.shootRange, row, "range");
    fill(setting.cdTime, row, "speed");
    fill(setting.sniperDistance, row, "sniperDistance");
    fill(setting.bulletPerShoot, row, "bulletPerShoot");
    fill(setting.bulletOffset, row, "bulletOffset");
    fill(setting.recoil, row, "recoil");
    fill(setting.mouseSensitivity, row, "mouseSensitivity");
    return setting;
}

} // namespace

void GunsConfig::init(const Field& rows, host::GunApi& gunApi) {
    guns.clear();
    for (const Field& row : rows.entries()) {
        const int itemId = cells::integer(row, "itemId");
        // The gun's id is the key of the row, not a column; the item id is what the host's setting
        // goes by.
        guns.push_back(GunRow{
            .gunId = row.key(),
            .itemId = itemId,
            .name = cells::name(row, "name"),
            .image = cells::name(row, "image"),
            .desc = cells::name(row, "desc"),
            .forgeType = cells::integerOr(row, "forgeType", 0),
            .price = cells::numberOr(row, "price", 0),
            .maxValue = cells::numberOr(row, "maxValue", 0),
            .setting = readSetting(row, itemId),
        });
    }
    // A second pass, so that no setting reaches the host before the whole table has been read.
    for (const GunRow& gun : guns) gunApi.setGunSetting(gun.setting);
}

// Gives null for an unknown id, which buyCustomProp relies on to go on to the paints and then the
// skins.
const GunRow* GunsConfig::getGunById(std::string_view gunId) const {
    const auto found = std::ranges::find(guns, gunId, &GunRow::gunId);
    return found == guns.end() ? nullptr : &*found;
}

void ForgeProbabilityConfig::init(const Field& rows, const GunsConfig& guns) {
    outcomes.clear();
    for (const Field& row : rows.entries()) {
        const Field gun = row["gunId"].required();
        ForgeOutcome outcome{
            .id = row.key(),
            .gunId = gun.text(),
            .moneyType = cells::integerOr(row, "moneyType", 0),
            .type = cells::integerOr(row, "type", 0),
            .value = cells::numberOr(row, "value", 0),
            .weight = cells::numberOr(row, "weight", 0),
        };
        // With guns still empty every row would end up here, hence the order of the two inits. The
        // failure is raised on the gunId cell, so that it concerns that cell and not the whole
        // row.
        if (!guns.getGunById(outcome.gunId))
            gun.fail(fmt::format("no row of Guns.csv has the id \"{}\"", outcome.gunId));
        outcomes.push_back(std::move(outcome));
    }
}

// Ids are sorted as numbers but kept as text: "2" comes before "10", which a sort by text would
// turn round.
void ForgeGroupConfig::init(const Field& rows) {
    std::vector<std::pair<double, ForgeGroup>> numbered;
    for (const Field& row : rows.entries()) {
        const Field id = row["id"].required();
        const auto number = toNumber(id.text());
        if (!number) id.fail(fmt::format("expected a number as the group's id, found \"{}\"", id.text()));
        numbered.emplace_back(*number, ForgeGroup{.id = id.text(), .name = cells::name(row, "name")});
    }
    // Stable, so groups whose ids have the same numeric value keep their table order.
    std::ranges::stable_sort(numbered, {}, &std::pair<double, ForgeGroup>::first);
    sorted.clear();
    for (auto& [number, group] : numbered) sorted.push_back(std::move(group));
}

void SprayPaintConfig::init(const Field& rows, host::GunApi& gunApi) {
    paints.clear();
    for (const Field& row : rows.entries()) {
        const int itemId = cells::integer(row, "itemId");
        // Unlike a gun, a paint takes its id from a column. Its itemId is the painted variant, and
        // initialItemId is what groups the paints of one base gun.
        paints.push_back(SprayPaintRow{
            .sprayPaintId = cells::text(row, "sprayPaintId"),
            .itemId = itemId,
            .initialItemId = cells::integer(row, "initialItemId"),
            .name = cells::name(row, "name"),
            .image = cells::name(row, "image"),
            .desc = cells::name(row, "desc"),
            .price = cells::numberOr(row, "price", 0),
            .setting = readSetting(row, itemId),
        });
    }
    for (const SprayPaintRow& paint : paints) gunApi.setGunSetting(paint.setting);
}

const SprayPaintRow* SprayPaintConfig::getSprayPaintById(std::string_view id) const {
    const auto found = std::ranges::find(paints, id, &SprayPaintRow::sprayPaintId);
    return found == paints.end() ? nullptr : &*found;
}

// Try-out figures come this way, as they know only the item they hand out. Null means that no
// paint row has this item.
const SprayPaintRow* SprayPaintConfig::getSprayPaintByItemId(int itemId) const {
    const auto found = std::ranges::find(paints, itemId, &SprayPaintRow::itemId);
    return found == paints.end() ? nullptr : &*found;
}

// Matches on the base gun's item, not on the paint's own. The list is in table order and empty
// when the gun has no paints.
std::vector<const SprayPaintRow*> SprayPaintConfig::getSameGanByInitialItemId(int initialItemId) const {
    std::vector<const SprayPaintRow*> same;
    for (const SprayPaintRow& paint : paints)
        if (paint.initialItemId == initialItemId) same.push_back(&paint);
    return same;
}

void SpecialClothingConfig::init(const Field& rows) {
    skins.clear();
    for (const Field& row : rows.entries()) {
        const Field type = row["type"].required();
        SpecialClothingRow skin{
            .id = cells::text(row, "id"),
            .name = cells::name(row, "name"),
            .image = cells::name(row, "image"),
            .desc = cells::name(row, "desc"),
            .price = cells::numberOr(row, "price", 0),
            .actor = cells::text(row, "actor"),
            .type = type.text(),
            .clothingId = cells::text(row, "clothingId"),
        };
        // Compared as text, so "01" fails as well. GameModeNpc::getPlayerActor looks for exactly
        // "1" and "2" in the worn skins, and another spelling would not match there.
        if (skin.type != "1" && skin.type != "2")
            type.fail(fmt::format("expected the team type 1 or 2, found \"{}\"", skin.type));
        skins.push_back(std::move(skin));
    }
}

const SpecialClothingRow* SpecialClothingConfig::getSpecialClothingById(std::string_view id) const {
    const auto found = std::ranges::find(skins, id, &SpecialClothingRow::id);
    return found == skins.end() ? nullptr : &*found;
}

std::vector<const SpecialClothingRow*> SpecialClothingConfig::getSameClothingByType(std::string_view type) const {
    std::vector<const SpecialClothingRow*> same;
    for (const SpecialClothingRow& skin : skins)
        if (skin.type == type) same.push_back(&skin);
    return same;
}

// Hands out a copy of the actor name, which stays valid after a later init, unlike the row
// pointers above. None means that no skin has this clothing id.
std::optional<std::string> SpecialClothingConfig::getActorByClothingId(std::string_view clothingId) const {
    const auto found = std::ranges::find(skins, clothingId, &SpecialClothingRow::clothingId);
    if (found == skins.end()) return std::nullopt;
    return found->actor;
}

} // namespace gamelayer::g1032
