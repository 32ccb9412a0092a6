/*
 * Fills the match's settings from its configuration and then from the CSV tables. The single init
 * pass also sets up parts that the match itself owns, such as its rank NPCs and teams. Later
 * tables are built from earlier ones, so the order of the reads matters.
 */
#include "Game/g1033/server/GameConfig.h"

#include "Game/g1033/server/GameMatch.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1033 {
namespace {

/// A number of `config.yml`, or a text of one.
int wholeOr(const Field& config, std::string_view key, int fallback) {
    return config[key].integerOr(fallback);
}

} // namespace

double GameConfig::maxHealth() const {
    // The health is kept as it was configured, a number or a text of one: both 40 and "40" give
    // 40. Anything else would give 20.
    return asNumber(initPlayerHealth).value_or(20);
}

void GameConfig::init(GameMatch& match, const Field& config) {
    const std::vector<double> place = config["initPos"].required().numbers(3);
    initPos = {place[0], place[1], place[2]};
    if (const Field health = config["initPlayerHealth"]; health.hasValue()) {
        // Rejected at load, since maxHealth would otherwise quietly turn an unreadable text into
        // 20.
        if (!asNumber(health.value())) health.fail("expected a number or a text of one");
        initPlayerHealth = health.value();
    }
    // Here and below, a member's present value is passed as its own fallback, so its default
    // stands when the key is absent.
    prepareTime = config["prepareTime"].secondsOr(prepareTime);
    gameTime = config["gameTime"].secondsOr(gameTime);
    gameOverTime = config["gameOverTime"].secondsOr(gameOverTime);

    match.rankNpcs.init(config["rankNpc"]);
    shop = common::ShopList::read(config["shop"].required());
    bullet.init(config["bullet"].required());

    standByTime = config["standByTime"].secondsOr(standByTime);
    startPlayers = wholeOr(config, "startPlayers", startPlayers);
    teamMaxPlayers = wholeOr(config, "teamMaxPlayers", teamMaxPlayers);
    redTeamActor = config["redTeamActor"].textOr("");
    blueTeamActor = config["blueTeamActor"].textOr("");
    winKill = wholeOr(config, "winKill", winKill);
    unableMoveTick = wholeOr(config, "unableMoveTick", unableMoveTick);
    showShopTick = wholeOr(config, "showShopTick", showShopTick);
    showRankTick = wholeOr(config, "showRankTick", showRankTick);
    itemLifeTime = wholeOr(config, "itemLifeTime", itemLifeTime);

    const server::FileUtil& files = match.room.fileUtil();
    guns.init(files.getConfigFromCsv("Guns.csv"), match.room.host().require<host::GunApi>());
    // Must come before the respawns, props and special clothing, which are handed the teams or
    // their ids.
    initTeams(match, files.getConfigFromCsv("Team.csv"), match.Teams);
    initMerchants(match, files.getConfigFromCsv("GunMerchant.csv"));
    killRewards.init(files.getConfigFromCsv("KillReward.csv"));
    respawns.init(files.getConfigFromCsv("Respawn.csv"), match.Teams);
    items.init(files.getConfigFromCsv("Items.csv"));
    // Props are built from the items, and the groups below from the props, so these three keep
    // their order.
    props.init(files.getConfigFromCsv("Props.csv"), items, teamIds(match.Teams));
    propGroups.init(files.getConfigFromCsv("PropGroup.csv"), props);
    itemSettings.init(files.getConfigFromCsv("ItemSetting.csv"));
    initItems.init(files.getConfigFromCsv("InitItems.csv"));
    specialClothing.init(files.getConfigFromCsv("SpecialClothing.csv"), teamIds(match.Teams));
}

} // namespace gamelayer::g1033
