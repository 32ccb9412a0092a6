#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/kit/InventoryConfig.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::server {
class Room;
}

namespace gamelayer::g1025 {

/// A part of a hero's clothes.
struct HeroClothes {
    std::string name;
    std::string id;
};

/// A stay-at-home bonus of a hero: an effect id of the potion effects, an unused time and a value.
struct StayAtHomeEffect {
    int effectId = 0;
    double time = 0;
    double value = 0;
};

/// A hero of "Occupation.csv".
struct OccupationRow {
    std::string id;
    std::string actor;
    /// Empty when the cell has no value.
    std::string name;
    std::string displayName;
    /// Given at each pick and respawn; none when no kit is loaded.
    const common::Kit* inventory = nullptr;
    std::string hint;
    std::vector<HeroClothes> actors;
    Vector3 occPos;
    double occYaw = 0;
    std::string occEffect;
    double health = 20;
    double defense = 0;
    double damage = 0;
    double attackX = 1;
    double stealPercent = 0;
    /// Matched by packs, goods and privileges; 0 for none, which matches nothing.
    int itemId = 0;
    int moneyItemId = 0;
    std::vector<StayAtHomeEffect> stayAtHomeEffects;
};

/// The prices of unlocking a hero, from "OccupationUnlock.csv".
struct UnlockRow {
    int id = 0;
    int singleCurrencyType = 0;
    double singlePrice = 0;
    int perpetualCurrencyType = 0;
    double perpetualPrice = 0;
    std::string radarIcon;
    /// The labels that are not "#", in order.
    std::vector<std::string> orientations;
};

/// The unlock kinds of the merchants' goods.
namespace UnlockKind {
inline constexpr int OccupationUnlock = 0;
inline constexpr int ArmorUnlock = 1;
inline constexpr int PotionUnlock = 2;
inline constexpr int ArmsUnlock = 3;
inline constexpr int SkillBookUnlock = 4;
} // namespace UnlockKind

/// The heroes and their unlock prices.
class OccupationConfig {
public:
    void init(const Field& rows, const common::InventoryConfig& kits);
    void initUnlockOccupationInfo(const Field& rows);

    /// Fails for a hero that is not in the table.
    const OccupationRow& getOccupation(const std::string& id) const;
    const OccupationRow* findOccupation(const std::string& id) const;
    /// The hero whose item is that, or none.
    std::string getOccupationIdByCommonItemId(int itemId) const;
    std::string getOccupationIdByMoneyItemId(int itemId) const;
    bool isOccupationId(int itemId) const;
    const UnlockRow* getUnlockOccupationInfoById(const std::string& id) const;

    /// In table order.
    std::vector<OccupationRow> occupations;
    std::vector<UnlockRow> unlockOccupationInfo;
};

/// Goods of the merchants, from "Commodity.csv".
struct CommodityRow {
    /// The host's merchant type: the tab in which it stands.
    int type = 5;
    std::string desc;
    /// Empty for the item's own picture.
    std::string image;
    /// The item sold, matched against the heroes' items at a purchase.
    int id = 0;
    int meta = 0;
    int num = 0;
    int coinId = 0;
    double price = 0;
    /// The commodity list that it joins.
    int groupId = 0;
    int notify = 0;
};

/// The goods of the merchants, from "Commodity.csv", registered with the host.
class CommodityConfig {
public:
    void initCommoditys(server::Room& room, const Field& rows);
    /// The host's merchant type of an unlock kind: 5 for a kind that is none.
    static int getItemType(int unlockKind);
    /// The unlock kind of a merchant type, 5 for one that no row showed.
    int getItemTypeByType(int merchantType) const;

    /// By row key.
    std::map<int, CommodityRow> commoditys;

private:
    static bool knownKind(int unlockKind);

    /// Merchant type as text → unlock kind, for the kinds that rows showed.
    std::map<std::string, int> cTypes;
};

} // namespace gamelayer::g1025
