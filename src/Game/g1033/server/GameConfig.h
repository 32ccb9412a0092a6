#pragma once

#include <string>

#include "Game/common/shop/ShopList.h"
#include "Game/g1033/server/config/ArsenalConfig.h"
#include "Game/g1033/server/config/CombatConfig.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1033 {

class GameMatch;

/// The match's "config.yml" and its eleven tables, read once at game init.
struct GameConfig {
    /// The world's spawn point, and where a player who comes before the play is put.
    Vector3 initPos;
    /// The maximum health of every player, as the map wrote it: a number or a text of one.
    Value initPlayerHealth = "20";
    int prepareTime = 10;
    int gameTime = 60;
    int gameOverTime = 10;
    /// Idle seconds of play after which a player is sent off, warned ten seconds before.
    int standByTime = 100;
    int startPlayers = 1;
    int teamMaxPlayers = 1;
    /// The models of team 1 and of the other team, for members who wear no skin; empty for none.
    std::string redTeamActor;
    std::string blueTeamActor;
    int winKill = 10;
    /// The last tick of the freeze at the start of play, counted from its start.
    int unableMoveTick = 1;
    /// Seconds after a death until the personal shop opens.
    int showShopTick = 1;
    /// The second of the game over at which the settlement starts; past `gameOverTime` there is none.
    int showRankTick = 1;
    /// Seconds that item entities lie in the world.
    int itemLifeTime = 1;

    common::ShopList shop;
    BulletConfig bullet;
    GunsConfig guns;
    KillRewardConfig killRewards;
    RespawnConfig respawns;
    ItemsConfig items;
    PropsConfig props;
    PropGroupConfig propGroups;
    ItemSettingConfig itemSettings;
    InitItemsConfig initItems;
    SpecialClothingConfig specialClothing;

    /// The health as a number.
    double maxHealth() const;
    /// Reads the keys and the tables in order; the rank figures, the teams and the merchants are made on the way.
    void init(GameMatch& match, const Field& config);
};

} // namespace gamelayer::g1033
