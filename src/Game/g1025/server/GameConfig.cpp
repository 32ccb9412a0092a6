/*
 * Fills the settings of a match in one pass. The plain values come first and take a fallback where
 * one is given, then the required sections, then the CSV tables, each after the tables that are
 * passed into it. On the way the coin mappings go to the host's shop, the skill tables are read
 * with the host's skill interface, and the callback puts up the explain figures as soon as what
 * they need is loaded. The two lookups at the end search the lists filled here, so they find
 * nothing before init has run.
 */
#include "Game/g1025/server/GameConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_server/Room.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/HostApi.h"
#include "host/server/ItemSkillApi.h"

namespace gamelayer::g1025 {
namespace {

// The three numbers are read in the order x, y, z. There is no fallback, so a map has to give each
// position that is read through here.
Vector3i blockPosition(const Field& cell) {
    const std::vector<double> xyz = cell.required().numbers(3);
    return VectorUtil::newVector3i(xyz[0], xyz[1], xyz[2]);
}

/// A divisor of the rules, which must be above 0.
int positiveSeconds(const Field& config, std::string_view key, int fallback) {
    // The cell is kept apart from its number so that a failure is raised on the setting itself.
    // The check comes after the fallback: 0 and -5 fail, 1 passes.
    const Field cell = config[key];
    const int seconds = cell.secondsOr(fallback);
    if (seconds <= 0) cell.fail("expected a number of seconds above 0");
    return seconds;
}

} // namespace

void GameConfig::init(server::Room& room, const Field& config, const std::function<void()>& onExplains) {
    waitingTime = positiveSeconds(config, "waitingTime", 30);
    prepareTime = config["prepareTime"].secondsOr(10);
    selectRoleTime = config["selectRoleTime"].secondsOr(20);
    gameTime = config["gameTime"].secondsOr(1200);
    gameOverTime = config["gameOverTime"].secondsOr(20);
    money = config["money"].numberOr(11);
    startPlayers = config["startPlayers"].integerOr(1);
    // The key in the file is longer than the name of the member, so a search for one does not find
    // the other.
    dropMoneyPercent = config["dropMoneyPercentbyDie"].numberOr(0.5);
    rewardMoneyPercent = config["rewardMoneyPercent"].numberOr(0.3);
    occSelectMaxNum = config["occSelectMaxNum"].integerOr(2);
    CollisionDistance = config["CollisionDistance"].numberOr(2);
    initPos = blockPosition(config["initPos"]);
    gamePos = blockPosition(config["gamePos"]);
    selectRolePos = blockPosition(config["selectRolePos"]);
    videoAdMoney = config["videoAdMoney"].numberOr(2500);
    videoAdMoneyCd = config["videoAdMoneyCd"].numberOr(120);
    videoAdMoneyTimes = config["videoAdMoneyTimes"].integerOr(999);
    videoAdBuilding = config["videoAdBuilding"].numberOr(4000);
    videoAdBuildingCd = config["videoAdBuildingCd"].numberOr(120);
    videoAdBuildingTimes = config["videoAdBuildingTimes"].integerOr(999);
    videoAdTntTimes = config["videoAdTntTimes"].integerOr(999);
    videoAdLadderTimes = config["videoAdLadderTimes"].integerOr(999);
    baseOccIds = config["baseOccIds"].required().list(&Field::integer);
    // The player limit comes from the room, not from the settings file.
    maxPlayers = room.playerManager().getMaxPlayer();

    coinMapping = config["coinMapping"].required().list(&CoinMapping::read);
    server::WalletUtils::addCoinMappings(room.host().shop(), coinMapping);
    ranks = config["ranks"];
    respawn = common::RespawnWaits::read(config["respawn"].required());
    shop = common::ShopList::read(config["shop"].required());
    merchants = readMerchants(config["merchants"].required());

    const server::FileUtil& files = room.fileUtil();
    basics.init(files.getConfigFromCsv("BasicPoint.csv"));
    inventory.init(files.getConfigFromCsv("Inventory.csv"));
    occupations.init(files.getConfigFromCsv("Occupation.csv"), inventory);
    // The heroes can be checked only now that their table is loaded. The list is fetched again as
    // a field so that the failure lands on the wrong entry: with ids 1 and 7 and no hero 7, it is
    // raised at index 1.
    const Field freeHeroes = config["baseOccIds"];
    for (std::size_t index = 0; index < baseOccIds.size(); ++index) {
        if (!occupations.findOccupation(std::to_string(baseOccIds[index])))
            freeHeroes[index].fail("names no hero of \"Occupation.csv\"");
    }
    gates.init(files.getConfigFromCsv("Gate.csv"));
    // Read before the boxes, whose rows may point at an upgraded row.
    upgradeEquipBoxes.init(files.getConfigFromCsv("UpgradeEquipBox.csv"));
    equipBoxes.init(files.getConfigFromCsv("EquipBox.csv"), upgradeEquipBoxes);
    buildings.init(files.getConfigFromCsv("Building.csv"));
    resourceLevels.init(files.getConfigFromCsv("ResourceBuilding.csv"));
    privateResources.init(files.getConfigFromCsv("PrivateResource.csv"), resourceLevels);
    portals.init(files.getConfigFromCsv("PortalBuilding.csv"));
    extraPortals.init(files.getConfigFromCsv("ExtraPortal.csv"));
    // Comes after all six tables it is given, since a plot's row points into them.
    domains.init(files.getConfigFromCsv("Domain.csv"),
                 {occupations, gates, buildings, equipBoxes, privateResources, portals});
    publicResources.init(files.getConfigFromCsv("PublicResource.csv"));
    auto& skillHost = room.host().require<host::ItemSkillApi>();
    skillEffects.init(files.getConfigFromCsv("SkillEffect.csv"), skillHost);
    skills.init(files.getConfigFromCsv("Skill.csv"), skillHost);
    explains = readExplains(files.getConfigFromCsv("GameExplain.csv"));
    // The figures of heroes look up their plots and boxes for the demos, so this must stay behind
    // the plots and the explain rows. The tables below are still empty while it runs.
    onExplains();
    commodities.initCommoditys(room, files.getConfigFromCsv("Commodity.csv"));
    personResources.init(files.getConfigFromCsv("PersonResource.csv"));
    // Second step for the heroes: their rows have been in use since the first one, but the unlock
    // data is there only from here on.
    occupations.initUnlockOccupationInfo(files.getConfigFromCsv("OccupationUnlock.csv"));

    // Plots take the basic points 1, 2, 3 and so on: a gap would stop the placing half-way.
    for (int id = 1; id <= basics.basicNum(); ++id) {
        // With a basicNum of 3 the ids 1, 2 and 3 are looked up, so a table that holds 1, 2 and 4
        // fails at 3.
        if (!basics.get(id)) files.getConfigFromCsv("BasicPoint.csv").fail(fmt::format("no can basic by{}", id));
    }
}

bool GameConfig::isCoinbyItemId(int itemId) const {
    return std::ranges::any_of(coinMapping, [&](const CoinMapping& entry) { return entry.itemId == itemId; });
}

bool GameConfig::isBaseOccupation(int occupationId) const {
    return std::ranges::count(baseOccIds, occupationId) > 0;
}

} // namespace gamelayer::g1025
