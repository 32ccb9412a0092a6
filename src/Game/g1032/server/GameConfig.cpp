/*
 * Fills the hall's settings in one pass, from the given config field and from CSV tables found
 * through the room's file utility. Some tables only fill members of this struct, while others are
 * read by helpers that also take the match. The board figures go to the match's own rankNpcs, so
 * that member has to exist before this runs.
 */
#include "Game/g1032/server/GameConfig.h"

#include "Game/g1032/server/GameMatch.h"
#include "engine_server/util/FileUtil.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1032 {

void GameConfig::init(GameMatch& match, const Field& config) {
    initPos = config["initPos"].required().vector3();
    standByTime = config["standByTime"].secondsOr(100);
    match.rankNpcs.init(config["rankNpc"]);

    const server::FileUtil& files = match.room.fileUtil();
    auto& gunApi = match.room.host().require<host::GunApi>();
    guns.init(files.getConfigFromCsv("Guns.csv"), gunApi);
    initExperienceGuns(match, files.getConfigFromCsv("ExperienceGuns.csv"));
    initModeNpcs(match, files.getConfigFromCsv("ModeNpc.csv"));
    initGunsForgeNpcs(match, files.getConfigFromCsv("GunsForgeNpc.csv"));
    // Takes the guns as already read, so this line has to stay after guns.init.
    forgeProbability.init(files.getConfigFromCsv("ForgeProbability.csv"), guns);
    initTipNpcs(match, files.getConfigFromCsv("TipNpc.csv"));
    forgeGroups.init(files.getConfigFromCsv("ForgeGroup.csv"));
    sprayPaints.init(files.getConfigFromCsv("SprayPaint.csv"), gunApi);
    specialClothing.init(files.getConfigFromCsv("SpecialClothing.csv"));

    shop = common::ShopList::read(config["shop"].required());
}

} // namespace gamelayer::g1032
