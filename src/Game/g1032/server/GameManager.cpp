/*
 * Holds the hall's figures and passes ticks and hits on to them. Mode figures sit in two
 * containers that share ownership: a map for finding the one that was hit, and a list that keeps
 * the order of making for ticks and for the search by game type.
 */
#include "Game/g1032/server/GameManager.h"

#include "Game/g1032/server/GameMatch.h"
#include "engine_server/player/PlayerManager.h"

namespace gamelayer::g1032 {

void GameManager::onTick(Ticks ticks) {
    for (const auto& npc : modeOrder) npc->onTick(ticks);
    // An idle player is logged out from inside his own tick: the registry's walk goes over a copy and skips whoever
    // has left meanwhile.
    match.room.playerManager().onTick(ticks);
}

// Both containers must get the figure: one missing from modeOrder would answer hits but get no
// ticks.
void GameManager::onAddModeNpc(std::shared_ptr<GameModeNpc> npc) {
    modenpcs[npc->entityId] = npc;
    modeOrder.push_back(std::move(npc));
}

void GameManager::onAddExGunNpc(std::shared_ptr<GameExGunNpc> npc) {
    const EntityId id = npc->entityId;
    exgunnpcs[id] = std::move(npc);
}

GameModeNpc* GameManager::getModeNpc(EntityId entityId) const {
    const auto found = modenpcs.find(entityId);
    return found == modenpcs.end() ? nullptr : found->second.get();
}

GameExGunNpc* GameManager::getExGunNpc(EntityId entityId) const {
    const auto found = exgunnpcs.find(entityId);
    return found == exgunnpcs.end() ? nullptr : found->second.get();
}

// Gives nullptr when no figure leads there, so callers must check.
GameModeNpc* GameManager::getModeNpcByGameType(std::string_view target) const {
    for (const auto& npc : modeOrder)
        if (npc->gameType == target) return npc.get();
    return nullptr;
}

void GameManager::onPlayerHit(GamePlayer& player, EntityId entityId) {
    if (GameModeNpc* npc = getModeNpc(entityId)) return npc->onPlayerHit(player);
    if (GameExGunNpc* npc = getExGunNpc(entityId)) npc->onPlayerHit(player);
}

} // namespace gamelayer::g1032
