#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"
#include "host/server/GunApi.h"

namespace gamelayer::host {
class GunApi;
}

namespace gamelayer::g1033 {

class GameMatch;
class GamePlayer;
class GameTeam;

/// The ids of the match's teams, which a row of one team must name.
std::vector<int> teamIds(const std::vector<std::unique_ptr<GameTeam>>& teams);

// What a player of the match can carry and buy. Rows keep file order; ids are texts, compared as texts.

/// A gun or a paint variant of one, of "Guns.csv".
struct GunRow {
    std::string gunId;
    int itemId = 0;
    /// The base gun; rows of one base gun are the gun and its paint variants.
    int initialItemId = 0;
    /// Shown on the panel while this variant's paint is in use.
    std::string image;
    host::GunPluginSetting setting;
};

class GunsConfig {
public:
    /// Also hands every row's gun setting to the host.
    void init(const Field& rows, host::GunApi& guns);
    const std::vector<GunRow>& getGuns() const { return guns; }
    const GunRow* getGunById(std::string_view gunId) const;
    const GunRow* getGunByItemId(int itemId) const;
    std::vector<const GunRow*> getSameGanByInitialItemId(int initialItemId) const;

private:
    std::vector<GunRow> guns;
};

/// A purchasable item, of "Items.csv".
struct ItemRow {
    std::string id;
    int itemId = 0;
    int num = 0;
    bool isGun = false;
    /// That come with a gun.
    int bullets = 0;
    bool isArmor = false;
    /// The armour pool that an armour gives.
    double defense = 0;
    /// The host's reverse-order flag when it is added.
    bool isLast = false;
};

class ItemsConfig {
public:
    void init(const Field& rows);
    const ItemRow* getItem(std::string_view id) const;
    const ItemRow* getItemByItemId(int itemId) const;

private:
    std::vector<ItemRow> items;
};

/// A prop of the panel, of "Props.csv".
struct PropRow {
    std::string id;
    std::string name;
    std::string image;
    std::string desc;
    /// Match money.
    double price = 0;
    /// 0 offers it to both teams.
    int teamId = 0;
    /// Its item rows in order; ids that name no item are left out.
    std::vector<ItemRow> items;
};

class PropsConfig {
public:
    /// A prop of one team must name a team of the match.
    void init(const Field& rows, const ItemsConfig& items, std::span<const int> teams);
    const PropRow* getProp(std::string_view id) const;

private:
    std::vector<PropRow> props;
};

/// A group of the panel, of "PropGroup.csv".
struct PropGroup {
    std::string id;
    std::string name;
    /// In order; ids that name no prop are left out.
    std::vector<PropRow> props;
};

class PropGroupConfig {
public:
    /// Every id must read as a number.
    void init(const Field& rows, const PropsConfig& props);
    /// By the number of the id, ascending: the groups of the panel.
    const std::vector<PropGroup>& groups() const { return sorted; }

private:
    std::vector<PropGroup> sorted;
};

/// How much of an item a player may hold, of "ItemSetting.csv". A type is a group of which a player holds one item
/// id at a time, and the item's behaviour class (`ItemType`).
struct ItemSettingRow {
    std::string id;
    int itemId = 0;
    std::string type;
    int maxNum = 0;
};

class ItemSettingConfig {
public:
    void init(const Field& rows);
    const ItemSettingRow* getItemSetting(int itemId) const;
    /// In file order.
    std::vector<const ItemSettingRow*> getItemSettingsByType(std::string_view type) const;
    /// Whether he may be given so many of the item, and how many of them.
    std::pair<bool, int> canAddItem(const GamePlayer& player, int itemId, int itemNum) const;
    /// What a dead player carries over of the item: the count of his kept items and guns of that id.
    static int getItemNumById(const GamePlayer& player, int itemId);

private:
    std::vector<ItemSettingRow> settings;
};

/// A start or end item, of "InitItems.csv".
struct InitItemRow {
    std::string id;
    int itemId = 0;
    int num = 0;
    std::string type;
};

class InitItemsConfig {
public:
    static constexpr std::string_view GAME_START = "1";
    static constexpr std::string_view GAME_END = "2";

    void init(const Field& rows);
    std::vector<const InitItemRow*> getGameStartItems() const;
    std::vector<const InitItemRow*> getGameEndItems() const;

private:
    std::vector<InitItemRow> items;
};

/// A team skin, of "SpecialClothing.csv".
struct SkinRow {
    std::string clothingId;
    std::string actor;
    /// The team id that it belongs to, as text.
    std::string type;
};

class SpecialClothingConfig {
public:
    /// Each skin must belong to a team of the match.
    void init(const Field& rows, std::span<const int> teams);
    /// The skins of that team, in file order.
    std::vector<const SkinRow*> getSameTypeActor(int teamId) const;

private:
    std::vector<SkinRow> skins;
};

/// The bullet pack of `config.yml`: `{price, notifyId, items: [[itemId, count], ...]}`.
struct BulletConfig {
    double Price = 0;
    int NotifyId = 426;
    std::vector<std::pair<int, int>> Items;

    /// Every key is required.
    void init(const Field& section);
    const std::vector<std::pair<int, int>>& getItems() const { return Items; }
};

/// A team's gun merchant: a personal-shop figure, and the box in which the team's members shop.
class GameGunMerchant {
public:
    GameGunMerchant(GameMatch& match, const Field& row);

    std::string id;
    int teamId = 0;
    std::string name;
    std::string actor;
    Vector3 position;
    double yaw = 0;
    Vector3 start;
    Vector3 end;
    EntityId entityId{0};

    void onCreate();
    /// A member of its team gets its box as his shop area. Its team must be one of the match.
    void onPlayerInGame(GamePlayer& player) const;

private:
    GameMatch& match;
};

/// One merchant per row of "GunMerchant.csv", each registered with the manager.
void initMerchants(GameMatch& match, const Field& rows);

} // namespace gamelayer::g1033
