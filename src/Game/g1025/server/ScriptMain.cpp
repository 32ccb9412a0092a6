// How the building race plugs into a room: the framework's callbacks and the host's requests.

#include "engine_server/ScriptMain.h"

#include "Game/g1025/server/Buildings.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Listeners.h"
#include "engine_server/Room.h"
#include "engine_server/documents/DBManager.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1025 {

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(std::string{gameType},
                                        "Hero building race: pick a hero, build up his plot, collect, steal and "
                                        "fight for money, and be the first to finish");
}

void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<host::RulesApi>();
    rules.setNeedFoodStats(false);
    rules.setFoodHeal(false);
    rules.setShowGunEffectWithSingle(true);
    // A player enters only with his stored document.
    room.dbManager().addMustLoadSubKey(1);
}

void GameMatch::registerListeners() {
    registerPlayerListener();
    registerBlockListener(*this);
    registerCustomListener(*this);
    registerLogicListener();
    registerRankListener(*this);
    registerDBDataListener(*this);
}

} // namespace gamelayer::g1025
