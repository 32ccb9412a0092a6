#pragma once

#include <vector>

#include "Game/common/shop/ShopList.h"
#include "Game/common/weapon/GunSettings.h"
#include "Game/g1014/server/Define.h"
#include "Game/g1014/server/RoleConfig.h"
#include "Game/g1014/server/WorldLoot.h"
#include "Game/g1014/server/WorldObjects.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/Room.h"

namespace gamelayer::g1014 {

/// Points of a player's score, which becomes his gold reward when he leaves.
struct ScoreConfig {
    /// Everybody, every minute of the world.
    double ticket;
    /// The officer, for a criminal of level 2 or higher whom he captures or kills.
    double captureCriminal;
    /// The criminal or prisoner who kills an officer.
    double killPolice;
    /// Whoever opens a chest that fills on that opening.
    double criminalIncident;

    static ScoreConfig read(const Field& score);
};

/// A rank NPC, which shows every player the boards.
struct RankNpc {
    Vector3 pos;
    double yaw;
    std::string name;
};

/// The map: `config.yml` and the files that it comes with.
struct GameConfig {
    /// Whole blocks: the host's spawn point, and where a player without a role is put.
    Vector3 initPos;
    /// Seconds between rank refreshes; it divides the world's ticks.
    int rankUpdateTime;
    /// How long the location tip stays, and how long after entering a location the status tip is held back.
    int gameTipShowTime;
    int respawnAdMaxTimes;
    int shopAdRefreshTime;
    common::ShopList shop;
    common::GunSettings weapon;
    ScoreConfig score;

    // The further files, in the order in which they are read: merchants are made as their file is read.
    CriminalConfig criminal;
    PoliceConfig police;
    ChestConfig chest;
    MerchantConfig merchant;
    ProduceConfig produce;
    BlockConfig block;
    LocationConfig location;
    VehicleConfig vehicle;
    DoorConfig door;
    DamageConfig damage;
    StrongboxConfig strongbox;
    std::vector<RankNpc> rankNpc;
    TransferGateConfig transferGate;

    static GameConfig read(Room& room, const Field& config);
};

} // namespace gamelayer::g1014
