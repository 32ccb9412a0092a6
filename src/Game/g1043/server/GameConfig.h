#pragma once

#include <string>
#include <vector>

#include "Game/g1043/server/config/AirplaneConfig.h"
#include "Game/g1043/server/config/AreaConfig.h"
#include "Game/g1043/server/config/AwardConfig.h"
#include "Game/g1043/server/config/BlockConfig.h"
#include "Game/g1043/server/config/ChestConfig.h"
#include "Game/g1043/server/config/ComboKillConfig.h"
#include "Game/g1043/server/config/ExpConfig.h"
#include "Game/g1043/server/config/GunConfig.h"
#include "Game/g1043/server/config/PlayerInitialConfig.h"
#include "Game/g1043/server/config/PropConfig.h"
#include "Game/g1043/server/config/PropertyConfig.h"
#include "Game/g1043/server/config/RespawnConfig.h"
#include "Game/g1043/server/config/SafeAreaConfig.h"
#include "Game/g1043/server/config/SiteConfig.h"
#include "Game/g1043/server/config/SkillConfig.h"
#include "Game/g1043/server/config/SupplyConfig.h"
#include "Game/g1043/server/config/TeamConfig.h"
#include "Game/g1043/server/config/WeaponSupplyConfig.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// The room's settings from the map's "config.yml", and the tables of the map folder: those of every room, and those
/// of the play mode that the game type picks. Read once, as the first step of game init.
struct GameConfig {
    // Every room.
    std::string gameType = "g1043";
    std::string hallGameType = "g1042";
    int maxSupplyNum = 5;
    int waitRespawnTime = 5;
    int invincibleTime = 10;
    int standByTime = 30;
    int startPlayers = 6;
    int prepareTime = 20;
    int gameTime = 200;
    int gameOverTime = 20;
    int extraTime = 10;
    int maxPlayers = 12;
    int autoRespawnTime = 10;
    double deathLineY = -256;
    double quitSubHonor = -10;
    /// Seconds of play left at which the room stops taking players; half of `gameTime` unless the map says.
    int finalTime = 100;
    int stayTime = 1000;
    int animateTime = 500;
    int comboKillTime = 30;
    int maxWinAndKillCount = 20;
    int maxGameAdTimes = 0;
    /// The host's spawn point and the waiting position: the first point of the list.
    Vector3 initPos;

    // Team fight. Shown in the tool bar as the map wrote it.
    Value teamMaxPlayers = 4;

    // Duels.
    int waitRevengeTime = 0;
    int selectTime = 60;

    // Royale.
    double glideMoveAddition = 0.5;
    double glideDropResistance = 0.4;
    double healthValue = 100;
    double defenseValue = 100;
    double glideHeight = 10;
    double forceGlideHeight = 50;
    int changeWeaponTime = 5;
    double weaponWarningRange = 10;
    double shootWarningRange = 10;
    double footWarningRange = 10;
    int canReviveTime = 200;
    std::string mapId = "m1053_1";
    /// `creatSupplyTime`: the seconds before each further weapon wave.
    std::vector<int> randomWeaponTime;
    /// Health lost each second outside a poison zone whose row gives none.
    double initBleedValue = 0;

    // The tables, in the order of loading.
    GunConfig guns;
    ExtraAwardConfig extraAwards;
    AwardConfig awards;
    HonorExponentConfig honorRates;
    FirstAwardCheck firstAwards;
    PropConfig props;
    SkillConfig skills;
    ExpConfig exp;
    SupplyConfig supplies;
    PropertyConfig properties;
    ComboKillConfig combos;
    BlockConfig blocks;
    RespawnConfig respawns;
    TeamConfig teams;
    ChestConfig chests;
    SiteConfig sites;
    AirplaneConfig airplane;
    AreaConfig areas;
    SafeAreaConfig safeAreas;
    WeaponSupplyConfig weaponSupplies;
    PlayerInitialConfig initial;

    bool isTeam() const;
    bool isPersonal() const;
    bool isPvp() const;
    bool isChicken() const;

    void init(GameMatch& match, const Field& config);

private:
    void initTeamConfig(GameMatch& match);
    void initPersonalConfig(GameMatch& match);
    void initPvpConfig(GameMatch& match);
    void initChickenConfig(GameMatch& match);
};

} // namespace gamelayer::g1043
