/*
 * Makes player objects through a function pointer for each of the two classes and keeps them in
 * one list, which the lookups search from the front. The local player is also held by a pointer of
 * his own, which is why he outlasts his removal from the list.
 */
#include "engine_client/manager/PlayerManager.h"

#include <algorithm>

#include "engine_client/Game.h"
#include "engine_client/data/BasePlayer.h"
#include "engine_client/entity/EntityCache.h"

namespace gamelayer::client {

using host::client::PlayerEntity;
using PlayerPtr = PlayerManager::PlayerPtr;

PlayerManager::PlayerManager(ClientGame& clientGame)
    : game(clientGame), clientPlayerClass(&make<BasePlayer>), otherPlayerClass(&make<BasePlayer>) {}

// Leaves `init` to the callers. `createClientPlayer` stores the player first, so his `init` can
// already reach him through `getClientPlayer`; another player is listed only after his `init`.
PlayerPtr PlayerManager::construct(PlayerClass playerClass, std::shared_ptr<PlayerEntity> entity) {
    PlayerPtr player = playerClass(game);
    player->onSpawn(std::move(entity));
    player->setProperty(nullptr);
    return player;
}

PlayerPtr PlayerManager::createClientPlayer() {
    if (clientPlayer) {
        clientPlayer->onSpawn(game.facade().getPlayer());
    } else {
        clientPlayer = construct(clientPlayerClass, game.facade().getPlayer());
        clientPlayer->init();
    }
    // A logout takes the local player off the list but keeps his object. This lists him again when
    // he returns, and never twice.
    if (std::ranges::find(players, clientPlayer) == players.end()) players.push_back(clientPlayer);
    return clientPlayer;
}

PlayerPtr PlayerManager::createOtherPlayer(std::shared_ptr<PlayerEntity> entity) {
    PlayerPtr player = construct(otherPlayerClass, std::move(entity));
    player->init();
    players.push_back(player);
    return player;
}

void PlayerManager::subPlayer(UserId userId) {
    if (const PlayerPtr player = getPlayerByUserId(userId)) {
        // Runs while the player is still in the list, so a lookup from within still finds him.
        player->onRemove();
        std::erase(players, player);
    }
}

void PlayerManager::destroy() {
    // They die after the list is empty, because a plug-in's class may look into it as it dies.
    const auto formerPlayers = std::exchange(players, {});
    clientPlayer.reset();
    // Drops the plug-in's choice of classes, so players made later are plain `BasePlayer` objects
    // unless classes are registered again.
    clientPlayerClass = otherPlayerClass = &make<BasePlayer>;
}

PlayerPtr PlayerManager::getPlayerByUserId(UserId userId) const {
    const auto found = std::ranges::find(players, userId, &BasePlayer::userId);
    return found != players.end() ? *found : nullptr;
}

PlayerPtr PlayerManager::getPlayerByPlayerMP(const PlayerEntity& entity) const {
    return getPlayerByUserId(entity.getPlatformUserId());
}

// Players without an entity share id 0, so a caller must rule that id out first.
PlayerPtr PlayerManager::getPlayerByEntityId(EntityId entityId) const {
    const auto found = std::ranges::find(players, entityId, &BasePlayer::entityId);
    return found != players.end() ? *found : nullptr;
}

PlayerPtr PlayerManager::getPlayerByServerId(EntityId serverId) const {
    // An unknown id maps to 0, which is also the id of every player without an entity.
    const EntityId clientId = game.entityCache().getClientId(serverId);
    return clientId != EntityId{} ? getPlayerByEntityId(clientId) : nullptr;
}

PlayerPtr PlayerManager::getClientPlayer() {
    if (clientPlayer) clientPlayer->Player = game.facade().getPlayer();
    return clientPlayer;
}

} // namespace gamelayer::client
