/*
 * Connects host events to handlers that first update the player manager or the entity cache and
 * then call the plug-in's callback for the same event. Logout turns this order round, and a death
 * is not passed on. The handlers keep no state; each gets the game as its first argument.
 */
#include "engine_client/listener/WorldListener.h"

#include "engine_client/data/BasePlayer.h"
#include "engine_client/data/EngineWorld.h"
#include "engine_client/entity/EntityCache.h"
#include "engine_client/entity/IEntity.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/manager/PlayerManager.h"

namespace gamelayer::client::WorldListener {
namespace {

using namespace host::client;

void onLoadWorldEnd(ClientGame& game) {
    game.playerManager().createClientPlayer();
    game.baseListener().call<LuaLoadWorldEndEvent>();
}

void onSpawnEntity(ClientGame& game, const std::shared_ptr<Entity>& entity, int type, const Value& properties) {
    // Without a world or an entity nothing is cached, and the plug-in is not told either.
    if (!game.engineWorld().getWorld() || !entity) return;
    const auto wrapper = game.entityCache().createEntityCache({entity, type, properties});
    game.baseListener().call<SpawnEntityEvent>(*wrapper);
}

void onRemoveEntity(ClientGame& game, EntityId entityId) {
    game.entityCache().removeEntityCache(entityId);
    // The cached wrapper has been removed by now, so the callback gets just the id.
    game.baseListener().call<RemoveEntityEvent>(entityId);
}

void onOtherPlayerSpawn(ClientGame& game, const std::shared_ptr<PlayerEntity>& entity) {
    if (!entity) return;
    // A player who is already listed keeps his object and only gets the new entity, so what a
    // plug-in stores in the object survives a respawn.
    auto player = game.playerManager().getPlayerByPlayerMP(*entity);
    if (player) {
        player->onSpawn(entity);
    } else {
        player = game.playerManager().createOtherPlayer(entity);
    }
    game.baseListener().call<OtherPlayerSpawnEvent>(*player);
}

void onPlayerRebirth(ClientGame& game, const std::shared_ptr<LocalPlayer>& entity) {
    auto player = game.playerManager().getClientPlayer();
    if (player) {
        player->onSpawn(entity);
    } else {
        player = game.playerManager().createClientPlayer();
    }
    game.baseListener().call<PlayerRebirthEvent>(*player);
}

void onPlayerLogout(ClientGame& game, UserId userId) {
    const auto player = game.playerManager().getPlayerByUserId(userId);
    if (!player) return;
    // Runs while the player is still listed and still has his entity, so the callback can use
    // both. The cleanup below must stay after it.
    game.baseListener().call<PlayerLogoutEvent>(*player);
    player->onLogout();
    player->Player.reset();
    game.playerManager().subPlayer(userId);
}

void onPlayerDeath(ClientGame& game, UserId userId) {
    // Takes the entity away but leaves the player listed, so that a later spawn finds the same
    // object.
    if (const auto player = game.playerManager().getPlayerByUserId(userId)) player->onSpawn(nullptr);
}

template <class Event, class Handler>
void subscribe(ClientGame& game, Handler handler) {
    // Puts the game before the event's own arguments. `std::ref` makes the handler refer to the
    // game instead of copying it, so the game must outlive the subscription.
    game.listener().registerCallBack<Event>(std::bind_front(handler, std::ref(game)));
}

} // namespace

void init(ClientGame& game) {
    subscribe<LuaLoadWorldEndEvent>(game, onLoadWorldEnd);
    subscribe<SpawnEntityEvent>(game, onSpawnEntity);
    subscribe<RemoveEntityEvent>(game, onRemoveEntity);
    subscribe<OtherPlayerSpawnEvent>(game, onOtherPlayerSpawn);
    subscribe<PlayerRebirthEvent>(game, onPlayerRebirth);
    // A player gets his object only with his first entity.
    game.listener().registerCallBack<PlayerLoginEvent>([](UserId, int) {});
    subscribe<PlayerLogoutEvent>(game, onPlayerLogout);
    subscribe<LuaPlayerDeathEvent>(game, onPlayerDeath);
}

} // namespace gamelayer::client::WorldListener
