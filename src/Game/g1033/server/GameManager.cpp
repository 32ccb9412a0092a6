#include "Game/g1033/server/GameManager.h"

#include "Game/g1033/server/GameMatch.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/HostApi.h"
#include "host/server/TeamPanelApi.h"

namespace gamelayer::g1033 {

void GameManager::onTick(Ticks) {
    // An idle player is logged out from inside his own tick: the registry's walk goes over a copy and skips whoever
    // has left meanwhile.
    match.room.playerManager().onTick(match.curTick);
}

void GameManager::onAddGunMerchant(std::shared_ptr<GameGunMerchant> merchant) {
    const EntityId id = merchant->entityId;
    gunMerchants[id] = std::move(merchant);
}

void GameManager::onPlayerInGame(GamePlayer& player) const {
    for (const auto& [id, merchant] : gunMerchants) merchant->onPlayerInGame(player);
}

void GameManager::preparePlayers() {
    for (const auto& player : match.players.all()) player->onPrepare();
}

void GameManager::updateTeamKills() const {
    Array bars;
    for (const auto& team : match.Teams)
        bars.push_back(Object{{"teamId", team->id}, {"value", team->kills}, {"maxValue", match.config.winKill}});
    match.room.host().require<host::TeamPanelApi>().updateTeamResources(toJson(bars));
}

} // namespace gamelayer::g1033
