#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/common/kit/InventoryConfig.h"
#include "Game/common/respawn/RespawnWaits.h"
#include "Game/common/shop/ShopList.h"
#include "Game/common/skill/SkillConfig.h"
#include "Game/g1025/server/config/BasicConfig.h"
#include "Game/g1025/server/config/BuildingConfig.h"
#include "Game/g1025/server/config/DomainConfig.h"
#include "Game/g1025/server/config/EquipBoxConfig.h"
#include "Game/g1025/server/config/ExplainConfig.h"
#include "Game/g1025/server/config/OccupationConfig.h"
#include "Game/g1025/server/config/PortalConfig.h"
#include "Game/g1025/server/config/ResourceConfig.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/pay/WalletUtils.h"

namespace gamelayer::server {
class Room;
}

namespace gamelayer::g1025 {

using server::CoinMapping;

/// The whole map of a building race: "config.yml" and its nineteen tables. The tables point at each other's rows, so
/// it is read in place once and never copied.
struct GameConfig {
    GameConfig() = default;
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    int waitingTime = 30;
    int prepareTime = 10;
    int selectRoleTime = 20;
    int gameTime = 1200;
    int gameOverTime = 20;
    double money = 11;
    int startPlayers = 1;
    double dropMoneyPercent = 0.5;
    double rewardMoneyPercent = 0.3;
    int occSelectMaxNum = 2;
    double CollisionDistance = 2;
    Vector3i initPos;
    Vector3i gamePos;
    Vector3i selectRolePos;
    double videoAdMoney = 2500;
    double videoAdMoneyCd = 120;
    int videoAdMoneyTimes = 999;
    double videoAdBuilding = 4000;
    double videoAdBuildingCd = 120;
    int videoAdBuildingTimes = 999;
    int videoAdTntTimes = 999;
    int videoAdLadderTimes = 999;
    /// The heroes open to every player, in the order of the file.
    std::vector<int> baseOccIds;
    std::vector<CoinMapping> coinMapping;
    /// The leaderboard section, which may be left out.
    Field ranks;
    common::RespawnWaits respawn;
    common::ShopList shop;
    std::vector<MerchantEntry> merchants;
    /// The player limit of the room.
    int maxPlayers = 0;

    BasicConfig basics;
    common::InventoryConfig inventory;
    OccupationConfig occupations;
    GateConfig gates;
    UpgradeEquipBoxConfig upgradeEquipBoxes;
    EquipBoxConfig equipBoxes;
    BuildingConfig buildings;
    ResourceBuilding resourceLevels;
    PrivateResourceConfig privateResources;
    PortalConfig portals;
    ExtraPortalConfig extraPortals;
    DomainConfig domains;
    PublicResourceConfig publicResources;
    common::SkillEffectConfig skillEffects;
    common::SkillConfig skills{common::SkillConfig::Form::Heroes};
    /// The explain NPCs' rows; the NPCs are put up when the match is made.
    std::vector<ExplainRow> explains;
    CommodityConfig commodities;
    PersonResourceConfig personResources;

    /// Reads everything in the order in which the tables refer to each other, handing the host what it keeps.
    /// `onExplains` puts up the explain figures, right after their table is read.
    void init(server::Room& room, const Field& config, const std::function<void()>& onExplains);

    /// Whether the item stands for a coin, its id given as a number or a text.
    bool isCoinbyItemId(int itemId) const;
    bool isBaseOccupation(int occupationId) const;
};

} // namespace gamelayer::g1025
