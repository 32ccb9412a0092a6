/*
 * Loads the heroes, their unlock prices and the merchants' goods, and answers lookups on them.
 * Heroes have to be loaded before the unlock rows, which are checked against them, and the
 * starting kits before the heroes, which point at them. Goods are read in full and then handed to
 * the host's shop, with their unlock kind turned into a merchant type. The types met on the way
 * are remembered, so that a type can later be turned back into its kind.
 */
#include "Game/g1025/server/config/OccupationConfig.h"

#include <algorithm>

#include "Game/g1025/server/Define.h"
#include "Game/g1025/server/config/Cells.h"
#include "engine_base/Errors.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/Room.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1025 {
namespace {

/// A hero's item where the cell has none: it matches no goods.
constexpr int noItem = 0;

/// An item id of a hero; "#" is none.
int itemCell(const Field& row, std::string_view column) {
    // Without this test a cell that has no value would be read as an integer.
    const Field cell = row[column].required();
    return cell.hasValue() ? cell.integer() : noItem;
}

/// "part=actor#part=actor".
std::vector<HeroClothes> clothesCell(const Field& row, std::string_view column) {
    std::vector<HeroClothes> clothes;
    for (const std::string& piece : idsCell(row, column)) {
        const std::vector<std::string> pair = StringUtil::split(piece, "=");
        // "head=cap_1" gives the name "head" and the id "cap_1". A piece with no "=" or with more
        // than one fails the row.
        if (pair.size() != 2) row[column].fail("expected part=actor pieces joined by \"#\", found \"" + piece + "\"");
        clothes.push_back({.name = pair[0], .id = pair[1]});
    }
    return clothes;
}

/// "effect:time:value#effect:time:value".
std::vector<StayAtHomeEffect> stayAtHomeCell(const Field& row, std::string_view column) {
    std::vector<StayAtHomeEffect> effects;
    for (const std::string& piece : idsCell(row, column)) {
        const std::vector<std::string> fields = StringUtil::split(piece, ":");
        std::vector<double> numbers;
        for (const std::string& field : fields) {
            // Pieces that are no number are skipped here and show up as a short count below.
            if (const auto number = toNumber(field)) numbers.push_back(*number);
        }
        // The count is tested before the first number is used, as the list may be empty. Both
        // counts matter: "1:2:3:x" has three numbers but four fields and fails, while "1:2:x" has
        // three fields but two numbers. "3:0:1.5" gives effect 3, time 0 and value 1.5.
        const auto effectId = numbers.size() == 3 ? toInteger(numbers[0]) : std::nullopt;
        if (fields.size() != 3 || numbers.size() != 3 || !effectId)
            row[column].fail("expected effect:time:value pieces of numbers joined by \"#\", found \"" + piece + "\"");
        effects.push_back({.effectId = *effectId, .time = numbers[1], .value = numbers[2]});
    }
    return effects;
}

// The hero holds its kit by pointer, so the kits have to outlive the heroes.
OccupationRow readOccupation(const Field& row, const common::InventoryConfig& kits) {
    return {
        .id = row.key(),
        .actor = textCell(row, "actor"),
        .name = nameCell(row, "name"),
        .displayName = textCell(row, "displayName"),
        .inventory = kits.getInventory(textCell(row, "inventoryId")),
        .hint = textCell(row, "hint"),
        .actors = clothesCell(row, "actors"),
        .occPos = vectorCells(row, "occX", "occY", "occZ"),
        .occYaw = row["occYaw"].number(),
        .occEffect = nameCell(row, "occEffect"),
        .health = row["health"].number(),
        .defense = row["defense"].number(),
        .damage = row["damage"].number(),
        .attackX = row["attackX"].number(),
        .stealPercent = row["stealPercent"].number(),
        .itemId = itemCell(row, "itemId"),
        .moneyItemId = itemCell(row, "moneItemId"),
        .stayAtHomeEffects = stayAtHomeCell(row, "stayAtHomeEffects"),
    };
}

} // namespace

// Heroes are stored by value in a vector, so loading them again leaves earlier pointers and
// references to them dangling.
void OccupationConfig::init(const Field& rows, const common::InventoryConfig& kits) {
    occupations.clear();
    for (const Field& row : rows.entries()) occupations.push_back(readOccupation(row, kits));
}

void OccupationConfig::initUnlockOccupationInfo(const Field& rows) {
    for (const Field& row : rows.entries()) {
        UnlockRow unlock{
            .id = row["id"].integer(),
            .singleCurrencyType = row["singleCurrencyType"].integer(),
            .singlePrice = row["singlePrice"].number(),
            .perpetualCurrencyType = row["perpetualCurrencyType"].integer(),
            .perpetualPrice = row["perpetualPrice"].number(),
            .radarIcon = textCell(row, "radarIcon"),
            .orientations = {},
        };
        // Hero ids are text and unlock ids numbers, so the hero's id is turned into a number for
        // the comparison. With no heroes loaded, the first unlock row fails here.
        if (std::ranges::none_of(occupations,
                                 [&](const OccupationRow& hero) { return wholeNumber(hero.id) == unlock.id; }))
            row["id"].fail("names no hero of \"Occupation.csv\"");
        // Gaps close up: a label, "#" and another label give a list of two.
        for (const std::string_view column : {"orientations1", "orientations2", "orientations3"}) {
            if (row[column].required().hasValue()) unlock.orientations.push_back(row[column].text());
        }
        unlockOccupationInfo.push_back(std::move(unlock));
    }
}

const OccupationRow& OccupationConfig::getOccupation(const std::string& id) const {
    if (const OccupationRow* hero = findOccupation(id)) return *hero;
    throw DataError("Occupation config error, can't find occupationId:" + id);
}

// Ids are compared as text in table order. The pointer leads into the vector and holds as long as
// that is not changed.
const OccupationRow* OccupationConfig::findOccupation(const std::string& id) const {
    const auto found = std::ranges::find(occupations, id, &OccupationRow::id);
    return found == occupations.end() ? nullptr : &*found;
}

std::string OccupationConfig::getOccupationIdByCommonItemId(int itemId) const {
    // Heroes without an item store the same 0, so without this test item 0 would find the first of
    // them.
    if (itemId == noItem) return {};
    const auto found = std::ranges::find(occupations, itemId, &OccupationRow::itemId);
    return found == occupations.end() ? std::string{} : found->id;
}

// Works as the lookup by common item does, on the heroes' second item; an empty id means that no
// hero has it.
std::string OccupationConfig::getOccupationIdByMoneyItemId(int itemId) const {
    if (itemId == noItem) return {};
    const auto found = std::ranges::find(occupations, itemId, &OccupationRow::moneyItemId);
    return found == occupations.end() ? std::string{} : found->id;
}

bool OccupationConfig::isOccupationId(int itemId) const {
    // Item 0 would otherwise count as a hero's item as soon as one hero lacks either of its two.
    if (itemId == noItem) return false;
    return std::ranges::any_of(
        occupations, [&](const OccupationRow& hero) { return hero.itemId == itemId || hero.moneyItemId == itemId; });
}

const UnlockRow* OccupationConfig::getUnlockOccupationInfoById(const std::string& id) const {
    // Here the stored number is turned into text, the reverse of the check made on loading.
    const auto found =
        std::ranges::find_if(unlockOccupationInfo, [&](const UnlockRow& unlock) { return toText(unlock.id) == id; });
    return found == unlockOccupationInfo.end() ? nullptr : &*found;
}

// Works in two passes, so a bad row fails the load before any goods reach the shop. When two keys
// come to the same number, the later row stays and is the one registered. Registration runs by
// ascending key, not in table order.
void CommodityConfig::initCommoditys(server::Room& room, const Field& rows) {
    commoditys.clear();
    for (const Field& row : rows.entries()) {
        const auto number = toNumber(row.key());
        const auto key = number ? toInteger(*number) : std::nullopt;
        if (!key) row.fail("expected a whole number as the row's key");
        const int kind = row["type"].integer();
        const int merchantType = getItemType(kind);
        // Unknown kinds are left out because they share merchant type 5 with hero unlocks. Kind 9
        // would otherwise overwrite the entry "5" → 0, and heroes' goods would be taken for kind
        // 9. A potion row stores "15" → 2.
        if (knownKind(kind)) cTypes.insert_or_assign(toText(merchantType), kind);
        commoditys.insert_or_assign(*key, CommodityRow{
                                              .type = merchantType,
                                              .desc = textCell(row, "desc"),
                                              .image = nameCell(row, "image"),
                                              .id = row["id"].integer(),
                                              .meta = row["meta"].integer(),
                                              .num = row["num"].integer(),
                                              .coinId = row["coinId"].integer(),
                                              .price = row["price"].number(),
                                              .groupId = row["groupId"].integer(),
                                              .notify = row["notify"].integer(),
                                          });
    }
    const server::MerchantUtil merchantUtil{room.host().shop()};
    for (const auto& [key, record] : commoditys) {
        merchantUtil.addCommodity(record.groupId, record.type,
                                  {.itemId = record.id,
                                   .itemMeta = record.meta,
                                   .itemNum = record.num,
                                   .coinId = record.coinId,
                                   .price = record.price,
                                   .desc = record.desc,
                                   .notify = record.notify,
                                   .image = record.image});
    }
}

// A plain range test, which works because the kinds run from 0 to 4 without a gap. A new kind
// outside that range has to be added here as well as in getItemType.
bool CommodityConfig::knownKind(int unlockKind) {
    return unlockKind >= UnlockKind::OccupationUnlock && unlockKind <= UnlockKind::SkillBookUnlock;
}

// Hero unlocks have no case of their own and get 5 from the default, along with unknown kinds.
int CommodityConfig::getItemType(int unlockKind) {
    switch (unlockKind) {
        case UnlockKind::ArmorUnlock: return 1;
        case UnlockKind::PotionUnlock: return 15;
        case UnlockKind::ArmsUnlock: return 2;
        case UnlockKind::SkillBookUnlock: return 11;
        default: return 5;
    }
}

// Undoes getItemType for the kinds that were loaded: type 2 gives kind 3 once an arms row was
// read, and 5 before that. Type 5 gives 0 after a hero row.
int CommodityConfig::getItemTypeByType(int merchantType) const {
    const auto found = cTypes.find(toText(merchantType));
    return found == cTypes.end() ? 5 : found->second;
}

} // namespace gamelayer::g1025
