// How the gun match plugs into a room: the host's switches, the framework's callbacks and the host's requests.

#include "engine_server/ScriptMain.h"

#include "Game/common/gunhall/HallRecord.h"
#include "Game/common/world/WorldRules.h"
#include "Game/g1033/server/GameMatch.h"
#include "engine_server/GameEvents.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1033 {

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(std::string{gameType},
                                        "Gun match: two teams fight with the guns forged and painted in the hall, "
                                        "buy props and bullets, and take their kills back to the hall");
}

void GameMatch::onLoad(Room& room) {
    // The rewards are the hall's; the reports and the experience stay the match's.
    room.rewardManager().setGameType(hallGameType);
    auto& rules = room.host().require<host::RulesApi>();
    rules.setAllowHeadshot(true);
    rules.setNeedFoodStats(false);
    rules.setFoodHeal(false);
    // A player is let in only with his record.
    room.dbManager().addMustLoadSubKey(common::HallRecord::subKey);
}

void GameMatch::registerListeners() {
    registerPlayerListener();
    common::keepWorldBlocks(room.events());
    registerDBDataListener();
    // Only items of the world type may lie in the world.
    room.events().registerCallBack<host::EntityItemSpawnEvent>([this](int itemId, int, std::string_view) {
        const ItemSettingRow* setting = config.itemSettings.getItemSetting(itemId);
        return setting && setting->type == ItemType::WorldItem;
    });
    rankNpcs.listen();
    registerArsenalListener();
}

void GameMatch::registerDBDataListener() {
    // Only the record is the mode's; the framework's own documents go to their own consumers.
    room.baseListener().registerCallBack<GetDataFromDBEvent>(
        [](BasePlayer& base, const std::string& subKey, Object& document) {
            if (subKey == std::to_string(common::HallRecord::subKey))
                Players<GamePlayer>::of(base).initDataFromDB(document);
        });
    room.dbManager().setPlayerDBSaveFunction([this](BasePlayer& base, bool immediate) {
        GamePlayer& player = Players<GamePlayer>::of(base);
        room.dbManager().savePlayerData(player.userId, common::HallRecord::subKey, player.hall.write(), immediate);
    });
}

} // namespace gamelayer::g1033
