#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/kit/InventoryConfig.h"
#include "Game/common/looks/ClothesList.h"
#include "Game/common/respawn/RespawnWaits.h"
#include "Game/common/shop/ShopList.h"
#include "Game/common/skill/SkillConfig.h"
#include "Game/g1022/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/pay/WalletUtils.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::server {
class FileUtil;
}

namespace gamelayer::g1022 {

using common::Area;
using common::ClothesPart;

// The parts of a scene file.

struct TeamRecord {
    int id = 0;
    std::string name;
    /// The team's spawn.
    Vector3 initPos;
    /// The base.
    Area area;
};

/// The commodity group that a merchant offers from running second `time` on.
struct MerchantGoods {
    int lv = 0;
    int time = 0;
    int groupId = 0;
};

struct MerchantRecord {
    int teamId = 0;
    std::string name;
    Vector3 initPos;
    double yaw = 0;
    /// By level.
    std::map<int, MerchantGoods> goods;
};

/// Sends a member who waited `time` seconds inside to `destination`.
struct TransferGateRecord {
    int teamId = 0;
    int time = 0;
    Area area;
    Vector3 destination;
};

/// Heals a member inside by `hp` every `cdTime` seconds.
struct BloodPoolRecord {
    int teamId = 0;
    int cdTime = 0;
    double hp = 0;
    Area area;
};

/// From running second `time` on, `num` items every `cd` seconds.
struct PropsSpeed {
    int time = 0;
    int cd = 0;
    int num = 0;
};

/// An item spawner: item `id` with life `life`, dropped at `pos`.
struct PropsRecord {
    int id = 0;
    int life = 0;
    Vector3 pos;
    /// In file order.
    std::vector<PropsSpeed> speeds;
};

struct FlagStationRecord {
    int teamId = 0;
    std::string actor;
    Vector3 flagPos;
    double flagYaw = 0;
    Area area;
    std::string haloEffect;
    /// Given to the whole team at a hand-in.
    Effect buff;
};

struct FlagRecord {
    int teamId = 0;
    /// The spawn period, in running seconds.
    int time = 0;
    std::string actor;
    Vector3 initPos;
    double yaw = 0;
    /// What a carrier wears.
    ClothesPart flagPart;
    /// For a carrier whose class allows it.
    Effect buff;
};

/// One scene file.
struct SceneRecord {
    /// The language id of its name.
    int name = 0;
    /// By id.
    std::map<int, TeamRecord> teams;
    /// By team id.
    std::map<int, MerchantRecord> merchants;
    std::vector<TransferGateRecord> transferGates;
    std::vector<BloodPoolRecord> bloodPools;
    std::vector<PropsRecord> props;
    std::vector<FlagStationRecord> flagStations;
    std::vector<FlagRecord> flags;

    static SceneRecord read(const Field& scene);
};

// money.yml and the tables.

/// What one class earns at a money level: `item` every `interval` running seconds; an interval of 0 pays nothing.
struct MoneyOutput {
    int occupationId = 0;
    int interval = 0;
    int itemId = 0;
    int meta = 0;
    int num = 0;
};

struct MoneyLevel {
    int lv = 0;
    int time = 0;
    /// By class id.
    std::map<int, MoneyOutput> output;
};

/// A row of "Commodity.csv", sold by the merchants that offer its group.
struct CommodityRow {
    int groupId = 0;
    int type = 0;
    std::string desc;
    std::string image;
    int id = 0;
    int meta = 0;
    int num = 0;
    int coinId = 0;
    double price = 0;
};

/// A row of "FashionStore.csv". At most one fashion of a `type` is worn.
struct FashionRow {
    std::string id;
    int type = 0;
    std::string name;
    std::string image;
    std::string desc;
    double price = 0;
    ClothesPart actor;
    Effect effect;
};

/// A weapon of "Arms.csv": the base damage of a hit with it and the effect that the one hit gets.
struct ArmsRow {
    int itemId = 0;
    double damage = 0;
    Effect effect;
};

/// A row of "PotionEffect.csv": from running second `time` on, picking up the item gives the effect, `effectTime`
/// seconds per item.
struct PotionRow {
    int potionId = 0;
    int time = 0;
    int effectId = 0;
    int effectTime = 0;
    int effectLv = 0;
};

/// A row of "Occupation.csv": a class and the figure that offers it.
struct OccupationRow {
    int id = 0;
    std::string name;
    std::string actor;
    std::string displayName;
    Vector3 initPos;
    double yaw = 0;
    std::string inventoryId;
    std::string hint;
    std::vector<ClothesPart> actors;
    double health = 0;
    double defense = 0;
    double damage = 0;
    double attackX = 0;
    bool isGetFlagBuff = false;
};

/// The map: "config.yml", its scene files, "money.yml" and the tables.
struct GameConfig {
    Vector3i initPos;
    Vector3i selectRolePos;
    int waitingTime = 30;
    int prepareTime = 30;
    int selectRoleTime = 30;
    int gameTime = 1200;
    int gameOverTime = 30;
    int startPlayers = 1;

    /// In list order, at least one.
    std::vector<SceneRecord> scenes;
    std::vector<server::CoinMapping> coinMapping;
    common::RespawnWaits respawn;
    common::ShopList shop;
    /// By level, the first level first.
    std::map<int, MoneyLevel> moneys;
    /// In file order.
    std::vector<CommodityRow> commoditys;
    /// By class id.
    std::map<int, OccupationRow> occupations;
    /// The rows of each potion, in file order.
    std::map<int, std::vector<PotionRow>> potionEffects;
    std::map<int, ArmsRow> arms;
    /// In file order.
    std::vector<FashionRow> fashions;
    common::InventoryConfig kits;
    common::SkillEffectConfig skillEffects;
    common::SkillConfig skills{common::SkillConfig::Form::Classes};

    /// Reads the map. Nothing of it reaches the host yet: the match hands it over in the order of its start-up.
    static GameConfig read(const server::FileUtil& files, const Field& config);

    const FashionRow* getFashion(std::string_view id) const;
    const ArmsRow* getArms(int itemId) const;
    /// The last row of the potion whose time has come, else its first row; none for a potion without rows.
    const PotionRow* getPotionEffect(int potionId, int seconds) const;
    /// What the class earns at that running second, if it is a pay second.
    std::optional<MoneyOutput> getMoneyOutput(int seconds, int occupationId) const;
};

} // namespace gamelayer::g1022
