/*
 * Reads two tables of equip boxes through one row reader and links them. The upgraded rows have to
 * be loaded first, because loading the normal rows looks up each row's upgraded twin by id and
 * fails when there is none. Normal rows are owned one by one on the heap and listed again by group
 * as plain pointers. Loading either table anew destroys its old rows, so pointers and references
 * taken from it before then must not be kept; after a reload of the upgraded table the normal one
 * has to be loaded again too.
 */
#include "Game/g1025/server/config/EquipBoxConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "Game/g1025/server/config/Cells.h"
#include "engine_base/Errors.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1025 {
namespace {

/// Map makers know this text from the box tables' own tools.
std::string missingText(const std::string& id) {
    return "EquipBox config error, can't find groupId:" + id;
}

/// A number piece of a cell, or a failure that names the cell.
double numberPiece(const Field& cell, const std::string& piece) {
    // The dereference at the end relies on fail not returning.
    const auto number = toNumber(piece);
    if (!number) cell.fail(fmt::format("\"{}\" is no number", piece));
    return *number;
}

int wholePiece(const Field& cell, const std::string& piece) {
    const auto whole = truncateTo<int>(numberPiece(cell, piece));
    if (!whole) cell.fail(fmt::format("\"{}\" is no whole number", piece));
    return *whole;
}

/// "actor=sex#actor=sex", in the order of the cell.
std::vector<ClothesPiece> readClothes(const Field& row) {
    // "suit_a=1#suit_b=2" gives two entries, with sex 1 and 2. A piece such as "suit_a=1=2" splits
    // into three parts and fails the row.
    const Field cell = row["clothesEffect"].required();
    std::vector<ClothesPiece> clothes;
    for (const std::string& piece : StringUtil::split(cell.text(), "#")) {
        const std::vector<std::string> parts = StringUtil::split(piece, "=");
        if (parts.size() != 2) cell.fail(fmt::format("\"{}\" is no actor=sex", piece));
        clothes.push_back({parts[0], wholePiece(cell, parts[1])});
    }
    return clothes;
}

/// "id#time#value", and a world position in pieces four to six.
BoxEffect readEffect(const Field& row, int type) {
    const Field cell = row["effect"].required();
    const std::vector<std::string> pieces = StringUtil::split(cell.text(), "#");
    // Without pieces a box has the default effect of id 0. A potion goes on to the next check and
    // fails there, so no potion loads without an effect.
    if (pieces.empty() && type != EquipType::Potion) return {};
    if (pieces.size() < 3) cell.fail("expected an effect id, a time and a value joined by \"#\"");
    BoxEffect effect{
        .id = wholePiece(cell, pieces[0]), .time = numberPiece(cell, pieces[1]), .value = numberPiece(cell, pieces[2])};
    // Three or four pieces leave the position unset, five fail, and six or more set it from the
    // fourth to the sixth. "4#2#1#10#64#-5" has id 4, time 2, value 1 and the position 10, 64, -5.
    if (pieces.size() > 4) {
        if (pieces.size() < 6) cell.fail("expected a position of three numbers after the value");
        effect.position =
            Vector3{numberPiece(cell, pieces[3]), numberPiece(cell, pieces[4]), numberPiece(cell, pieces[5])};
    }
    // The regeneration heals once in each period of that many seconds.
    if (type == EquipType::Potion && effect.id == 4 && !(effect.time > 0))
        cell.fail("expected a regeneration period above 0");
    // The negated comparison above would turn away a time that is not a number as well. Other
    // effects may have a time of 0 or less.
    return effect;
}

/// "id:level#id:level"; an empty cell is a plain weapon.
std::vector<std::pair<int, int>> readEnchantments(const Field& row) {
    // The order of the cell is kept, which matters because the first pair decides whether the
    // weapon counts as plain.
    const Field cell = row["enchantments"].required();
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& piece : StringUtil::split(cell.text(), "#")) {
        const std::vector<std::string> parts = StringUtil::split(piece, ":");
        if (parts.size() != 2) cell.fail(fmt::format("\"{}\" is no enchantment:level", piece));
        pairs.emplace_back(wholePiece(cell, parts[0]), wholePiece(cell, parts[1]));
    }
    return pairs;
}

// Serves both tables, so groupId and upgradeConfig keep their defaults here and are filled in for
// normal rows by EquipBoxConfig::init.
EquipBoxRow readRow(const Field& row) {
    // A kind outside the four loads: such a box is built for its value and hands out nothing.
    const int type = row["type"].integer();
    EquipBoxRow box{
        .id = row.key(),
        .type = type,
        .builderActor = textCell(row, "builderActor"),
        .name = textCell(row, "name"),
        .actor = textCell(row, "actor"),
        .equipEffect = textCell(row, "equipEffect"),
        .position = vectorCells(row, "x", "y", "z"),
        .yaw = row["yaw"].number(),
        .price = row["price"].number(),
        .value = row["value"].number(),
        .buildingIds = idsCell(row, "buildingIds"),
        .floor = row["floor"].integer(),
        .isShare = flagCell(row, "isShare"),
        .clothes = readClothes(row),
        .clothesHp = row["clothesHp"].number(),
        .clothesActor = textCell(row, "clothesActor"),
        .effect = readEffect(row, type),
        .armsId = row["armsId"].integer(),
        .damage = row["damage"].number(),
        .num = row["num"].integer(),
        .enchantments = readEnchantments(row),
    };
    const Field bulletCell = row["bullet"].required();
    const std::vector<std::string> bullet = StringUtil::split(bulletCell.text(), "#");
    // "5#30" sets item 5 and count 30. Without pieces both stay 0.
    if (!bullet.empty()) {
        if (bullet.size() != 2) bulletCell.fail("expected an item id and a count joined by \"#\"");
        box.bulletId = wholePiece(bulletCell, bullet[0]);
        box.bulletCount = wholePiece(bulletCell, bullet[1]);
    }
    return box;
}

} // namespace

void UpgradeEquipBoxConfig::init(const Field& rows) {
    equipboxs.clear();
    // Should a key come twice, the later row replaces the earlier one.
    for (const Field& row : rows.entries()) equipboxs.insert_or_assign(row.key(), readRow(row));
}

// Map entries don't move when others are added, so the pointer holds until the next init.
const EquipBoxRow* UpgradeEquipBoxConfig::find(const std::string& id) const {
    const auto found = equipboxs.find(id);
    return found == equipboxs.end() ? nullptr : &found->second;
}

const EquipBoxRow& UpgradeEquipBoxConfig::getConfigById(const std::string& id) const {
    if (const EquipBoxRow* row = find(id)) return *row;
    throw DataError("UpgradeEquipBox.csv: " + missingText(id));
}

void EquipBoxConfig::init(const Field& rows, const UpgradeEquipBoxConfig& upgrades) {
    equipBox.clear();
    equipboxGroups.clear();
    for (const Field& row : rows.entries()) {
        auto box = std::make_unique<EquipBoxRow>(readRow(row));
        box->groupId = textCell(row, "groupId");
        // The id is the row key, so both tables have to use the same key text for a box and its
        // upgrade.
        box->upgradeConfig = upgrades.find(box->id);
        if (!box->upgradeConfig) row.fail(missingText(box->id));
        // The pointer is taken before the move below empties box. The row itself stays where it is
        // on the heap, even when the vector grows. A group comes into being with its first row, so
        // no stored group is empty.
        equipboxGroups[box->groupId].push_back(box.get());
        equipBox.push_back(std::move(box));
    }
}

const std::vector<const EquipBoxRow*>& EquipBoxConfig::getEquipBoxsByGroupId(const std::string& groupId) const {
    const auto found = equipboxGroups.find(groupId);
    if (found == equipboxGroups.end()) throw DataError("EquipBox.csv: " + missingText(groupId));
    return found->second;
}

// Searches in table order. As text is compared, "07" does not find the row "7".
const EquipBoxRow* EquipBoxConfig::getEquipBoxInfoById(const std::string& id) const {
    const auto found = std::ranges::find_if(equipBox, [&](const auto& row) { return row->id == id; });
    return found == equipBox.end() ? nullptr : found->get();
}

} // namespace gamelayer::g1025
