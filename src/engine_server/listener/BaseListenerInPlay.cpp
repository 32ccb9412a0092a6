// The events that arrive while players are in the room.

#include "engine_base/timer/LuaTimer.h"
#include "engine_server/Room.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "engine_server/world/EntityCache.h"
#include "host/EngineApi.h"
#include "host/server/HostApi.h"

namespace gamelayer::server {

using namespace host;

// A connection without a registered player is passed over. The identity cache hears of the spawn
// before the mode's callback runs, and also when the mode has none.
void BaseListener::onPlayerFirstSpawn(const ClientPeerPtr& peer) {
    const PlayerPtr player = room.playerManager().getPlayerByRakssid(peer->getRakssid());
    if (!player) return;
    room.playerIdentityCache().onPlayerSpawn(*player);
    if (const auto callback = callbackOf<PlayerFirstSpawnEvent>()) (*callback)(*player);
}

void BaseListener::onPlayerRespawn(const ClientPeerPtr& peer) {
    const PlayerPtr player = room.playerManager().getPlayerByRakssid(peer->getRakssid());
    if (!player) return;
    room.playerIdentityCache().onPlayerSpawn(*player);
    const auto callback = callbackOf<PlayerRespawnEvent>();
    // Leaving here skips the rebinding as well as the night vision; the identity cache has been
    // told either way.
    if (!callback) return;
    // The rebinding comes before the callback, so the mode and the night vision meet the player in
    // his new state. A result of 0 or less adds no effect.
    player->respawn(peer);
    if (const NightVision seconds = (*callback)(*player); seconds > 0) player->addNightVisionPotionEffect(seconds);
}

void BaseListener::onPlayerAfterRespawn(const ClientPeerPtr& peer) {
    const PlayerPtr player = room.playerManager().getPlayerByRakssid(peer->getRakssid());
    if (const auto callback = callbackOf<PlayerAfterRespawnEvent>(); callback && player) (*callback)(*player);
}

// A hit by a watcher is answered with false before the mode is asked. The damage is passed on by
// reference, so the callback can change the amount as well as give the verdict.
bool BaseListener::onPlayerHurt(PlayerEntity& hurt, PlayerEntity* attacker, std::string_view type, double& damage) {
    if (attacker && room.playerManager().isWatcher(*attacker)) return false;
    const auto callback = callbackOf<PlayerAttackedEvent>();
    return !callback || (*callback)(hurt, attacker, type, damage);
}

// A watcher's death is answered with true and kept from the mode; a mode without a callback gives
// the same answer.
bool BaseListener::onPlayerDied(PlayerEntity& dead, bool isKilledByPlayer, PlayerEntity* killer) {
    if (room.playerManager().isWatcher(dead)) return true;
    const auto callback = callbackOf<PlayerDieEvent>();
    return !callback || (*callback)(dead, isKilledByPlayer, killer);
}

// Here a watcher gets false, the opposite of onPlayerDied, while a missing callback still means
// true.
bool BaseListener::onPlayerDiedTip(PlayerEntity& dead, PlayerEntity* killer) {
    if (room.playerManager().isWatcher(dead)) return false;
    const auto callback = callbackOf<PlayerDieTipEvent>();
    return !callback || (*callback)(dead, killer);
}

bool BaseListener::onPlayerMove(PlayerEntity& entity, const Vector3& to) {
    if (room.playerManager().isWatcher(entity)) return true;
    const auto callback = callbackOf<PlayerMoveEvent>();
    return !callback || (*callback)(entity, to);
}

void BaseListener::onGetDataFromDB(UserId userId, const std::string& subKey, Object& document) {
    const auto callback = callbackOf<GetDataFromDBEvent>();
    const PlayerPtr player = room.playerManager().getPlayerByUserId(userId);
    if (!callback || !player) return;
    // Caching comes before the callback, which gets the document as a mutable reference. A missing
    // callback or player has already ended the call, so nothing is cached then.
    if (room.dbManager().isAutoCache()) room.dbManager().addCache(userId, subKey, document);
    (*callback)(*player, subKey, document);
}

void BaseListener::onClientCommonData(UserId userId, std::string_view key, std::string_view data) {
    room.commonDataEvents().dispatchEvent(userId, key, data);
}

// The wrapper is made even when the mode has no callback, so the cache knows the entity until
// onRemoveEntity drops it. Before the world is set, spawns are ignored.
void BaseListener::onSpawnEntity(const EntityPtr& entity, int entityType) {
    if (!room.engineWorld().getWorld()) return;
    const auto wrapper = room.entityCache().createEntityCache(entity, entityType);
    if (const auto callback = callbackOf<SpawnEntityEvent>()) (*callback)(*wrapper);
}

void BaseListener::onRemoveEntity(EntityId entityId) {
    room.entityCache().removeEntityCache(entityId);
}

void BaseListener::onSavePlayerDBData(UserId userId) {
    const PlayerPtr player = room.playerManager().getPlayerByUserId(userId);
    if (!player) return;
    // Set before the save is requested, so that the save already finds the flag raised.
    player->isKickOut = true;
    room.dbManager().callSavePlayerData(*player);
}

void BaseListener::onPlayerDynamicAttr(const UserAttr& attributes) {
    if (!room.host().engine().getQeldPlatform().isWindow() && room.host().server().getEnableRoom()) {
        // The ids are copied because the attributes are a reference that may be gone when the
        // timer fires. The registry is searched at that later moment: a user who logged in after
        // 60 seconds and is still there at 90 stays, whether player or watcher.
        const auto freePlaceIfAbsent = [this, userId = attributes.userId, requestId = attributes.requestId] {
            const PlayerManager& players = room.playerManager();
            if (players.getPlayerByUserId(userId) || players.getWatcherByUserId(userId)) return;
            room.host().roomManager().sendUserOut(userId, requestId);
        };
        room.luaTimer().schedule(freePlaceIfAbsent, 90s);
    }
    // This check stands after the timer, so a watcher's place is freed too if he never arrives;
    // the mode's callback is spared him.
    if (attributes.followEnterType == FollowEnterType::Watch) return;
    if (const auto callback = callbackOf<PlayerDynamicAttrEvent>()) (*callback)(attributes);
}

void BaseListener::onGameStatusChange(RoomGameStatus status) {
    room.playerManager().onGameStatusChange(status);
}

} // namespace gamelayer::server
