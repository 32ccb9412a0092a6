// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1001/server/GameMatch.h"
#include "host/EventBus.h"
#include "host/server/PlatformApi.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1001 {

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1001", "Chest survival: loot, fight alone, be the last one alive");
}

void GameMatch::registerListeners() {
    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    listener.registerCallBack<PlayerLogoutEvent>([this](BasePlayer& player) { onPlayerQuit(players.of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(players.of(player));
        return alwaysNightVision;
    });
    listener.registerCallBack<PlayerRespawnEvent>([this](BasePlayer& player) {
        onPlayerRespawn(players.of(player));
        return alwaysNightVision;
    });
    listener.registerCallBack<PlayerMoveEvent>([this](PlayerEntity&, const Vector3&) { return allowMove; });
    listener.registerCallBack<PlayerAttackedEvent>(
        [this](PlayerEntity&, PlayerEntity* attacker, std::string_view, double& damage) {
            return onPlayerHurt(attacker != nullptr, damage);
        });
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool isKilledByPlayer, PlayerEntity* killer) {
        if (const auto player = players.byEntity(&dead))
            onPlayerDie(*player, players.byEntity(isKilledByPlayer ? killer : nullptr).get());
        return true;
    });

    room.events().registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
    room.events().registerCallBack<WatchAdvertFinishedEvent>(
        [this](Rakssid rakssid, int advertType, std::string_view, int code) {
            if (const auto player = players.byRakssid(rakssid))
                adverts.onWatchAdvertFinished(*player, advertType, code);
        });
}

} // namespace gamelayer::g1001
