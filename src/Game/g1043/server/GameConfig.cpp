/*
 * Turns the map's settings and the CSV tables of its folder into one object. The game type is read
 * first, since the four mode tests answer from it and decide which further settings and tables
 * load. Settings common to the modes follow, then their common tables, and last a single branch
 * for the team fight, the free-for-all, the duels or the royale. Each table's init also receives
 * the match, whose own copy of the game type is set before the first table loads.
 */
#include "Game/g1043/server/GameConfig.h"

#include "Game/g1043/server/GameMatch.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::g1043 {

// Answers from the current gameType, so before init has run the default "g1043" makes this the one
// mode test that is true.
bool GameConfig::isTeam() const {
    return gameType == GameType::Team || gameType == GameType::Team3;
}

bool GameConfig::isPersonal() const {
    return gameType == GameType::Personal || gameType == GameType::Personal3;
}

bool GameConfig::isPvp() const {
    return gameType == GameType::Pvp || gameType == GameType::Pvp3;
}

// No game type appears in two of the four tests, so at most one of them holds for a room.
bool GameConfig::isChicken() const {
    return gameType == GameType::Chicken;
}

void GameConfig::init(GameMatch& match, const Field& config) {
    gameType = config["gameType"].textOr(gameType);
    match.gameType = gameType;
    // The branches at the end of init have no case for an unknown type: their last else loads the
    // royale.
    if (!isTeam() && !isPersonal() && !isPvp() && !isChicken())
        config["gameType"].fail("expected a game type of this game: g1043, g3043, g1044, g3044, g1045, g3045, g1053");
    // The fallback of each optional setting is the field's own current value, so the initial
    // values in the struct are the defaults: a map without startPlayers keeps 6.
    hallGameType = config["hallGameType"].textOr(hallGameType);
    maxSupplyNum = config["maxSupplyNum"].integerOr(maxSupplyNum);
    waitRespawnTime = config["waitRespawnTime"].secondsOr(waitRespawnTime);
    invincibleTime = config["invincibleTime"].secondsOr(invincibleTime);
    standByTime = config["standByTime"].secondsOr(standByTime);
    startPlayers = config["startPlayers"].integerOr(startPlayers);
    prepareTime = config["prepareTime"].secondsOr(prepareTime);
    gameTime = config["gameTime"].secondsOr(gameTime);
    gameOverTime = config["gameOverTime"].secondsOr(gameOverTime);
    extraTime = config["extraTime"].secondsOr(extraTime);
    maxPlayers = config["maxPlayers"].integerOr(maxPlayers);
    autoRespawnTime = config["autoRespawnTime"].secondsOr(autoRespawnTime);
    deathLineY = config["deathLineY"].numberOr(deathLineY);
    quitSubHonor = config["quitSubHonor"].numberOr(quitSubHonor);
    // Half of an odd play time has a fraction, which the seconds left never equal.
    finalTime = config["finalTime"].hasValue() ? config["finalTime"].seconds() : gameTime / 2;
    // A gameTime of 200 gives 100. For 201 the integer division would also give 100, so -1
    // replaces it; a finalTime written in the map is kept as it is.
    if (!config["finalTime"].hasValue() && gameTime % 2 != 0) finalTime = -1;
    // This and animateTime are read as plain integers, not through the seconds reader used for the
    // times around them.
    stayTime = config["stayTime"].integerOr(stayTime);
    animateTime = config["animateTime"].integerOr(animateTime);
    comboKillTime = config["comboKillTime"].secondsOr(comboKillTime);
    maxWinAndKillCount = config["maxWinAndKillCount"].integerOr(maxWinAndKillCount);
    maxGameAdTimes = config["maxGameAdTimes"].integerOr(maxGameAdTimes);
    initPos = config["initPos"].required().nonEmptyList(&Field::vector3).front();

    const server::FileUtil& files = match.room.fileUtil();
    guns.init(match, files.getConfigFromCsv("GunConfig.csv"));
    extraAwards.init(match, files.getConfigFromCsv("ExtraAwardConfig.csv"));
    awards.init(match, files.getConfigFromCsv("AwardConfig.csv"));
    honorRates.init(match, files.getConfigFromCsv("HonorExponentConfig.csv"));
    firstAwards.init(match, files.getConfigFromCsv("FirstAwardCheck.csv"));
    props.init(match, files.getConfigFromCsv("PropConfig.csv"));
    skills.init(match, files.getConfigFromCsv("Skill.csv"));
    exp.init(match, files.getConfigFromCsv("ExpConfig.csv"));
    supplies.initSupplySetting(match, files.getConfigFromCsv("SupplySetting.csv"));
    supplies.initSupply(match, files.getConfigFromCsv("SupplyConfig.csv"));
    properties.init(match, files.getConfigFromCsv("PropertyConfig.csv"));
    combos.init(match, files.getConfigFromCsv("ComboKill.csv"));
    blocks.initBlockSafeAreas(match, files.getConfigFromCsv("BlockSafeArea.csv"));
    blocks.initMapBlocks(match, files.getConfigFromCsv("MapBlock.csv"));

    if (isTeam()) {
        // Kept as the raw value and not converted to a number, so its written form survives.
        teamMaxPlayers = config["teamMaxPlayers"].exists() ? config["teamMaxPlayers"].value() : teamMaxPlayers;
        initTeamConfig(match);
    } else if (isPersonal()) {
        initPersonalConfig(match);
    } else if (isPvp()) {
        // Required in the duels, so the 0 in the struct is no usable default there, while
        // selectTime may be left out and stays 60.
        waitRevengeTime = config["waitRevengeTime"].required().seconds();
        selectTime = config["selectTime"].secondsOr(selectTime);
        initPvpConfig(match);
    } else {
        glideMoveAddition = config["glideMoveAddition"].numberOr(glideMoveAddition);
        glideDropResistance = config["glideDropResistance"].numberOr(glideDropResistance);
        healthValue = config["healthValue"].numberOr(healthValue);
        defenseValue = config["defenseValue"].numberOr(defenseValue);
        glideHeight = config["glideHeight"].numberOr(glideHeight);
        forceGlideHeight = config["forceGlideHeight"].numberOr(forceGlideHeight);
        changeWeaponTime = config["changeWeaponTime"].secondsOr(changeWeaponTime);
        weaponWarningRange = config["weaponWarningRange"].numberOr(weaponWarningRange);
        shootWarningRange = config["shootWarningRange"].numberOr(shootWarningRange);
        footWarningRange = config["footWarningRange"].numberOr(footWarningRange);
        canReviveTime = config["canReviveTime"].secondsOr(canReviveTime);
        mapId = config["mapId"].textOr(mapId);
        // Each entry of the list is read as seconds. The key has no default, so a royale map must
        // give it.
        randomWeaponTime = config["creatSupplyTime"].required().list(&Field::seconds);
        initChickenConfig(match);
        // The initial loadout comes from a section of the settings themselves, not from a CSV
        // table.
        initial.init(match, config["initialConfig"].required());
    }
}

void GameConfig::initTeamConfig(GameMatch& match) {
    const server::FileUtil& files = match.room.fileUtil();
    // The team fight, the free-for-all and the royale fill the same respawns table, each from a
    // file of its own.
    respawns.init(match, files.getConfigFromCsv("Respawn.csv"));
    teams.init(match, files.getConfigFromCsv("TeamConfig.csv"));
}

void GameConfig::initPersonalConfig(GameMatch& match) {
    respawns.init(match, match.room.fileUtil().getConfigFromCsv("PersonalRespawn.csv"));
}

// The duels load no respawn table, so respawns stays as constructed in their rooms; they get
// chests and sites instead.
void GameConfig::initPvpConfig(GameMatch& match) {
    const server::FileUtil& files = match.room.fileUtil();
    chests.init(match, files.getConfigFromCsv("ChestConfig.csv"));
    sites.init(match, files.getConfigFromCsv("Site.csv"));
}

void GameConfig::initChickenConfig(GameMatch& match) {
    const server::FileUtil& files = match.room.fileUtil();
    airplane.init(match, files.getConfigFromCsv("AirplaneConfig.csv"));
    areas.init(match, files.getConfigFromCsv("AreaConfig.csv"));
    safeAreas.init(match, files.getConfigFromCsv("SafeAreaConfig.csv"));
    weaponSupplies.initQuality(match, files.getConfigFromCsv("WeaponQualityConfig.csv"));
    weaponSupplies.initArea(match, files.getConfigFromCsv("WeaponAreaConfig.csv"));
    weaponSupplies.initPosition(match, files.getConfigFromCsv("MapAreaConfigResult.csv", 1));
    respawns.init(match, files.getConfigFromCsv("ChickenRespawn.csv"));
}

} // namespace gamelayer::g1043
