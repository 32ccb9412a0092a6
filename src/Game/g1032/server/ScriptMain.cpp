// How the gun hall plugs into a room: the host's switches, the framework's callbacks and the host's requests.

#include "engine_server/ScriptMain.h"

#include "Game/common/gunhall/HallRecord.h"
#include "Game/common/world/WorldRules.h"
#include "Game/g1032/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/GameEvents.h"
#include "engine_server/documents/DBManager.h"
#include "host/EventBus.h"
#include "host/server/DialogApi.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1032 {

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(std::string{gameType},
                                        "Gun hall: try guns, forge your own, buy paints and skins, read the weekly "
                                        "boards and pick a camp for a gun match");
}

void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<host::RulesApi>();
    rules.setGunFireIsNeedBullet(false);
    rules.setNeedFoodStats(false);
    // A player enters the world only with his record.
    room.dbManager().addMustLoadSubKey(common::HallRecord::subKey);
}

void GameMatch::registerListeners() {
    registerPlayerListener();
    common::keepWorldBlocks(room.events());
    registerCustomListener();
    // No item ever lies in the hall's world, whatever drops it.
    room.events().registerCallBack<host::EntityItemSpawnEvent>([](int, int, std::string_view) { return false; });
    rankNpcs.listen();
    registerDBDataListener();
}

namespace {

/// The prompt's kind and the figure's entity id, from an answer's extra text "kind=id"; none without an id.
std::optional<std::pair<std::string, EntityId>> tipTarget(std::string_view extra) {
    const std::vector<std::string> parts = StringUtil::split(extra, "=");
    if (parts.size() < 2) return std::nullopt;
    const auto number = toNumber(parts[1]);
    const auto id = number ? toInteger<std::int64_t>(*number) : std::nullopt;
    if (!id) return std::nullopt;
    return std::pair{parts[0], EntityId{*id}};
}

} // namespace

void GameMatch::registerCustomListener() {
    // Only an explicit yes counts; the consume prompt takes nothing itself, the figure charges.
    room.events().registerCallBack<host::CustomTipMsgEvent>(
        [this](Rakssid rakssid, std::string_view extra, bool isRight) {
            const auto player = players.byRakssid(rakssid);
            const auto target = tipTarget(extra);
            if (!isRight || !player || !target) return;
            if (target->first == gameModeTip) {
                if (GameModeNpc* npc = manager.getModeNpc(target->second)) npc->onPlayerSelected(*player);
            } else if (target->first == buyExGunTip) {
                if (GameExGunNpc* npc = manager.getExGunNpc(target->second)) npc->onPlayerBuy(*player);
            }
        });
    room.events().registerCallBack<host::ConsumeTipMsgEvent>(
        [this](Rakssid rakssid, std::string_view extra, bool isRight) {
            const auto player = players.byRakssid(rakssid);
            const auto target = tipTarget(extra);
            if (!isRight || !player || !target || target->first != buyExGunTip) return;
            if (GameExGunNpc* npc = manager.getExGunNpc(target->second)) npc->onPlayerBuy(*player);
        });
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

} // namespace gamelayer::g1032
