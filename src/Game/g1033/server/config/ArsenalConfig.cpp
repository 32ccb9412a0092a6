/*
 * Reads the tables of what a player can carry, buy and wear, and answers lookups on them. The
 * order of loading matters: teams come before props, skins and merchants, which check their team
 * ids, and items come before props and props before groups, because each level copies the rows of
 * the one below. Lookups hand out pointers into a config's own list, null when a single row is not
 * found, and the next `init` of that config makes them invalid. `canAddItem` combines the limits
 * with what a player holds, and merchants place their figures in the world.
 */
#include "Game/g1033/server/config/ArsenalConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/g1033/server/GameMatch.h"
#include "Game/g1033/server/GameTeam.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/NpcEntity.h"

namespace gamelayer::g1033 {
namespace {

/// The host's figure that opens the personal shop.
constexpr int personalShopNpc = 6;

/// A flag cell: set when it reads as the number 1; "#" is unset.
bool flag(const Field& cell) {
    return cell.numberOr(0) == 1;
}

/// A count cell; "#" is the fallback.
int countOr(const Field& cell, int fallback) {
    // The fallback covers only a cell without a value; anything else must still read as a count.
    return cell.hasValue() ? cell.count() : fallback;
}

/// A text to show; "#" is none.
std::string shown(const Field& cell) {
    return cell.hasValue() ? cell.text() : std::string{};
}

// Keeps "not given" apart from 0: an "attack" of 0 sets the damage to 0, while "#" leaves the
// host's own figure.
std::optional<double> optionalNumber(const Field& cell) {
    if (!cell.hasValue()) return std::nullopt;
    return cell.number();
}

std::optional<int> optionalInteger(const Field& cell) {
    if (!cell.hasValue()) return std::nullopt;
    return cell.integer();
}

/// How the row's gun shoots; a cell without a value leaves the host's own.
host::GunPluginSetting newGunSetting(const Field& row, int itemId) {
    // The host knows a gun by its item id, not by the row's key, which stays in `GunRow::gunId`.
    // The sensitivity has no column and is left to the host for every gun.
    return {.gunId = itemId,
            .gunType = optionalInteger(row["type"]),
            .damage = optionalNumber(row["attack"]),
            .maxBulletNum = optionalInteger(row["maxBullet"]),
            .knockback = optionalNumber(row["knockback"]),
            .bulletId = optionalInteger(row["bulletId"]),
            .shootRange = optionalNumber(row["range"]),
            .cdTime = optionalNumber(row["speed"]),
            .sniperDistance = optionalNumber(row["sniperDistance"]),
            .bulletPerShoot = optionalInteger(row["bulletPerShoot"]),
            .bulletOffset = optionalNumber(row["bulletOffset"]),
            .recoil = optionalNumber(row["recoil"]),
            .mouseSensitivity = std::nullopt,
            .headshotDamage = optionalNumber(row["gunHeadShot"])};
}

/// A row that names a team of the match, by the team's id.
constexpr std::string_view namesNoTeam = "names no team of \"Team.csv\"";

// Gives 0 no special meaning, so a caller for whom 0 is valid must test for it first.
bool hasTeam(std::span<const int> teams, int teamId) {
    return std::ranges::find(teams, teamId) != teams.end();
}

// Ids are compared as texts, so "01" does not find "1". Of duplicate ids the first row wins.
template <class Row>
const Row* findById(const std::vector<Row>& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found != rows.end() ? &*found : nullptr;
}

} // namespace

// A plain copy of the ids in team order; it does not follow later changes to the teams.
std::vector<int> teamIds(const std::vector<std::unique_ptr<GameTeam>>& teams) {
    std::vector<int> ids;
    for (const auto& team : teams) ids.push_back(team->id);
    return ids;
}

// Guns.

void GunsConfig::init(const Field& rows, host::GunApi& api) {
    guns.clear();
    for (const Field& row : rows.entries()) {
        const int itemId = row["itemId"].integer();
        guns.push_back({.gunId = row.key(),
                        .itemId = itemId,
                        .initialItemId = row["initialItemId"].integer(),
                        .image = shown(row["image"]),
                        .setting = newGunSetting(row, itemId)});
    }
    // A second pass, so the host receives no setting until the whole table has been read. Two rows
    // of one item are both sent, the later one last.
    for (const GunRow& gun : guns) api.setGunSetting(gun.setting);
}

const GunRow* GunsConfig::getGunById(std::string_view gunId) const {
    const auto found = std::ranges::find(guns, gunId, &GunRow::gunId);
    return found != guns.end() ? &*found : nullptr;
}

// If several rows share an item id, the first in file order answers.
const GunRow* GunsConfig::getGunByItemId(int itemId) const {
    const auto found = std::ranges::find(guns, itemId, &GunRow::itemId);
    return found != guns.end() ? &*found : nullptr;
}

// The base gun is among the results when its own row names itself as the initial item. An unknown
// id gives an empty list.
std::vector<const GunRow*> GunsConfig::getSameGanByInitialItemId(int initialItemId) const {
    std::vector<const GunRow*> same;
    for (const GunRow& gun : guns)
        if (gun.initialItemId == initialItemId) same.push_back(&gun);
    return same;
}

// Items, props and their groups.

void ItemsConfig::init(const Field& rows) {
    items.clear();
    for (const Field& row : rows.entries()) {
        // Both flags are read first because they decide how strictly the cells below are read: a
        // gun's bullets and an armour's defence have no fallback, while in other rows "#" becomes
        // 0.
        const bool isGun = flag(row["isGun"]);
        const bool isArmor = flag(row["isArmor"]);
        items.push_back({.id = row.key(),
                         .itemId = row["itemId"].integer(),
                         .num = countOr(row["num"], 0),
                         .isGun = isGun,
                         // A gun comes with bullets; the cell says how many.
                         .bullets = isGun ? row["bullets"].count() : countOr(row["bullets"], 0),
                         .isArmor = isArmor,
                         .defense = isArmor ? row["defense"].number() : row["defense"].numberOr(0),
                         .isLast = flag(row["isLast"])});
    }
}

// Null for an unknown id; `PropsConfig::init` relies on that to leave such ids out.
const ItemRow* ItemsConfig::getItem(std::string_view id) const {
    return findById(items, id);
}

const ItemRow* ItemsConfig::getItemByItemId(int itemId) const {
    const auto found = std::ranges::find(items, itemId, &ItemRow::itemId);
    return found != items.end() ? &*found : nullptr;
}

void PropsConfig::init(const Field& rows, const ItemsConfig& items, std::span<const int> teams) {
    props.clear();
    for (const Field& row : rows.entries()) {
        PropRow prop{.id = row.key(),
                     .name = shown(row["name"]),
                     .image = shown(row["image"]),
                     .desc = shown(row["desc"]),
                     .price = row["price"].number(),
                     .teamId = row["teamId"].integerOr(0),
                     .items = {}};
        // A cell without a value has become 0, which means both teams and therefore needs no
        // matching team.
        if (prop.teamId != 0 && !hasTeam(teams, prop.teamId)) row["teamId"].fail(namesNoTeam);
        // "3#7#3" gives the items 3, 7 and 3: order and repeats are kept. The rows are copied, so
        // loading the items again does not change props already built.
        for (const std::string& itemId : StringUtil::split(row["itemIds"].textOr(""), "#"))
            if (const ItemRow* item = items.getItem(itemId)) prop.items.push_back(*item);
        props.push_back(std::move(prop));
    }
}

const PropRow* PropsConfig::getProp(std::string_view id) const {
    return findById(props, id);
}

void PropGroupConfig::init(const Field& rows, const PropsConfig& props) {
    // The number is kept beside each group for sorting, since ids as texts would put "10" before
    // "2".
    std::vector<std::pair<double, PropGroup>> numbered;
    for (const Field& row : rows.entries()) {
        PropGroup group{.id = row.key(), .name = shown(row["name"]), .props = {}};
        for (const std::string& propId : StringUtil::split(row["propIds"].textOr(""), "#"))
            if (const PropRow* prop = props.getProp(propId)) group.props.push_back(*prop);
        const std::optional<double> number = toNumber(group.id);
        // A group without a number has no place in the order, so its row is rejected.
        if (!number) row.fail(fmt::format("expected a number as key, found \"{}\"", group.id));
        numbered.emplace_back(*number, std::move(group));
    }
    // Groups whose ids read as the same number stay in file order.
    std::ranges::stable_sort(numbered, {}, &std::pair<double, PropGroup>::first);
    // The old groups are dropped only here, after every row has been read.
    sorted.clear();
    for (auto& [number, group] : numbered) sorted.push_back(std::move(group));
}

// The limits of what a player holds.

void ItemSettingConfig::init(const Field& rows) {
    settings.clear();
    for (const Field& row : rows.entries()) {
        ItemSettingRow setting{.id = row.key(),
                               .itemId = row["itemId"].integer(),
                               .type = row["type"].text(),
                               .maxNum = row["maxNum"].count()};
        // Keyed by the item: a later row of the same item takes the earlier one's place.
        const auto same = std::ranges::find(settings, setting.itemId, &ItemSettingRow::itemId);
        // The replacement keeps the earlier row's position, which matters because `canAddItem`
        // takes the first held item in this order. It also keeps one row per item id.
        if (same != settings.end())
            *same = std::move(setting);
        else
            settings.push_back(std::move(setting));
    }
}

// Callers read null differently: `canAddItem` sees no limit, while the listener for items spawned
// in the world refuses the item.
const ItemSettingRow* ItemSettingConfig::getItemSetting(int itemId) const {
    const auto found = std::ranges::find(settings, itemId, &ItemSettingRow::itemId);
    return found != settings.end() ? &*found : nullptr;
}

std::vector<const ItemSettingRow*> ItemSettingConfig::getItemSettingsByType(std::string_view type) const {
    std::vector<const ItemSettingRow*> same;
    for (const ItemSettingRow& setting : settings)
        if (setting.type == type) same.push_back(&setting);
    return same;
}

// Adds up all matching stacks in both lists: stacks of 20 and 15 count as 35.
int ItemSettingConfig::getItemNumById(const GamePlayer& player, int itemId) {
    int held = 0;
    for (const auto* list : {&player.inventory.item, &player.inventory.gun})
        for (const server::InventoryEntry& entry : *list)
            if (entry.id == itemId) held += entry.num;
    return held;
}

// With a maximum of 3 and 5 offered, a player who holds none of the group gets {true, 3}, one who
// holds 1 of this item gets {true, 2}, and one who holds 3, or another item of the same type, gets
// {false, 0}. An item without a setting is allowed in full.
std::pair<bool, int> ItemSettingConfig::canAddItem(const GamePlayer& player, int itemId, int itemNum) const {
    const ItemSettingRow* setting = getItemSetting(itemId);
    if (!setting) return {true, itemNum};
    // A living player is asked for his current count; for a dead one the kept inventory is counted
    // instead.
    const auto heldOf = [&player](int id) {
        return player.isLife ? player.getItemNumById(id) : getItemNumById(player, id);
    };
    // Of two held items of one group, the first in file order counts.
    const ItemSettingRow* heldRow = nullptr;
    int held = 0;
    for (const ItemSettingRow* row : getItemSettingsByType(setting->type)) {
        held = heldOf(row->itemId);
        if (held != 0) {
            heldRow = row;
            // Stopping here keeps `held` the count of `heldRow`; another round would overwrite it.
            break;
        }
    }
    if (!heldRow) return {true, std::min(setting->maxNum, itemNum)};
    // Comparing pointers is enough, because both point into `settings`, where an item has one row.
    if (heldRow != setting) return {false, 0};
    // Negative when he already holds more than the maximum: 5 held of 3 gives -2, refused like a
    // full stack.
    const int room = setting->maxNum - held;
    if (room <= 0) return {false, 0};
    return {true, std::min(room, itemNum)};
}

// Start and end items, and the team skins.

void InitItemsConfig::init(const Field& rows) {
    items.clear();
    for (const Field& row : rows.entries())
        items.push_back({.id = row.key(),
                         .itemId = row["itemId"].integer(),
                         .num = row["num"].count(),
                         .type = row["type"].text()});
}

// Types are compared as texts. A row whose type is neither "1" nor "2" is loaded but appears in
// neither list.
std::vector<const InitItemRow*> InitItemsConfig::getGameStartItems() const {
    std::vector<const InitItemRow*> start;
    for (const InitItemRow& item : items)
        if (item.type == GAME_START) start.push_back(&item);
    return start;
}

std::vector<const InitItemRow*> InitItemsConfig::getGameEndItems() const {
    std::vector<const InitItemRow*> end;
    for (const InitItemRow& item : items)
        if (item.type == GAME_END) end.push_back(&item);
    return end;
}

void SpecialClothingConfig::init(const Field& rows, std::span<const int> teams) {
    skins.clear();
    for (const Field& row : rows.entries()) {
        SkinRow skin{.clothingId = row["clothingId"].text(), .actor = shown(row["actor"]), .type = row["type"].text()};
        // The skin's type is a text, so each team id is turned into text for the comparison.
        // Unlike a prop, a skin has no value that stands for both teams.
        if (std::ranges::none_of(teams, [&skin](int teamId) { return toText(teamId) == skin.type; }))
            row["type"].fail(namesNoTeam);
        skins.push_back(std::move(skin));
    }
}

// Uses the same conversion as the check in `init`, so every loaded skin can be found by its team's
// id.
std::vector<const SkinRow*> SpecialClothingConfig::getSameTypeActor(int teamId) const {
    const std::string type = toText(teamId);
    std::vector<const SkinRow*> same;
    for (const SkinRow& skin : skins)
        if (skin.type == type) same.push_back(&skin);
    return same;
}

// The bullet pack.

void BulletConfig::init(const Field& section) {
    Price = section["price"].required().number();
    NotifyId = section["notifyId"].required().integer();
    // [[101, 30], [102, 5]] becomes the pairs (101, 30) and (102, 5), in that order. The size is
    // tested before the two cells are read.
    Items = section["items"].required().list([](const Field& pair) {
        if (pair.size() != 2) pair.fail("expected an item id and a count");
        return std::pair{pair[0].integer(), pair[1].count()};
    });
}

// The gun merchants.

GameGunMerchant::GameGunMerchant(GameMatch& gameMatch, const Field& row)
    : id(row.key()),
      teamId(row["teamId"].integer()),
      name(shown(row["name"])),
      actor(shown(row["actor"])),
      position{row["x"].number(), row["y"].number(), row["z"].number()},
      yaw(row["yaw"].number()),
      start{row["startX"].number(), row["startY"].number(), row["startZ"].number()},
      end{row["endX"].number(), row["endY"].number(), row["endZ"].number()},
      match(gameMatch) {
    // The match's teams must exist before any merchant is built, or every row would fail here.
    if (!hasTeam(teamIds(match.Teams), teamId)) row["teamId"].fail(namesNoTeam);
}

// The callback reads `name` through `this`, so the merchant must stay at its address while the
// figure can still call it.
void GameGunMerchant::onCreate() {
    entityId = match.room.engineWorld().addSessionNpc(
        position, yaw, personalShopNpc, actor,
        server::EngineWorld::figure([this](host::NpcEntity& npc) { npc.setNameLang(name); }));
}

void GameGunMerchant::onPlayerInGame(GamePlayer& player) const {
    // Players of the other team are left as they are: no area is set or cleared. The corners are
    // passed on as the row gives them, without ordering them.
    if (player.getTeamId() == teamId) player.setPersonalShopArea(start, end);
}

void initMerchants(GameMatch& match, const Field& rows) {
    for (const Field& row : rows.entries()) {
        auto merchant = std::make_shared<GameGunMerchant>(match, row);
        // Must come before the move below, which leaves `merchant` empty. The shared pointer keeps
        // the object at the address that `onCreate` captured.
        merchant->onCreate();
        match.manager.onAddGunMerchant(std::move(merchant));
    }
}

} // namespace gamelayer::g1033
