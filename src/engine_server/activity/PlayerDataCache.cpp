/*
 * Keeps one shared document per loaded player and writes it back to the store. A load is answered
 * at once from memory, or marks the user as awaited and asks the store, whose answer passes
 * through onArrived to onLoaded. An unload saves before it forgets and clears the mark, so an
 * answer that comes later is dropped.
 */
#include "engine_server/activity/PlayerDataCache.h"

#include "engine_server/documents/DBManager.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"

namespace gamelayer::server {

PlayerDataCache::PlayerDataCache(const PlayerManager& playerManager, DBManager& dbManager, OnLoaded loaded)
    : players(playerManager), store(dbManager), onLoaded(std::move(loaded)) {}

void PlayerDataCache::load(BasePlayer& player) {
    // After a kick his last save is done: a document loaded now could reach the store only by a later save.
    if (player.isKickOut) return;
    if (const auto document = find(player.userId)) return onLoaded({player, *document});
    // Only one request per user is under way: a second load before the answer stops here, and
    // onLoaded runs once for both.
    if (!awaited.insert(player.userId).second) return;
    store.getPlayerData(player.userId, commonActivitySubKey,
                        [this](UserId user, const std::string&, Object& stored) { onArrived(user, stored); });
}

void PlayerDataCache::loadMissing() {
    for (const PlayerPtr& player : players.copyPlayers()) {
        if (player->checkReady() && !documents.contains(player->userId)) load(*player);
    }
}

void PlayerDataCache::onArrived(UserId user, const Object& stored) {
    // The mark goes even if the checks below fail, so a later load can ask again. After an unload
    // and a new load, the first answer serves and the second finds no mark.
    const bool isAwaited = awaited.erase(user) > 0;
    const PlayerPtr player = players.getPlayerByUserId(user);
    if (!isAwaited || !player || !player->checkReady() || player->isKickOut) return;

    if (!store.isAutoCache()) store.addCache(user, commonActivitySubKey, stored);
    const auto document = std::make_shared<ActivityDocument>(stored);
    documents.emplace(user, document);
    onLoaded({*player, *document});
}

void PlayerDataCache::save(UserId user) {
    if (const auto document = find(user)) store.savePlayerData(user, commonActivitySubKey, document->toObject(), true);
}

void PlayerDataCache::saveAll() {
    for (const PlayerPtr& player : players.copyPlayers()) save(player->userId);
}

void PlayerDataCache::unload(UserId user) {
    save(user);
    documents.erase(user);
    awaited.erase(user);
}

std::shared_ptr<ActivityDocument> PlayerDataCache::find(UserId user) const {
    const auto found = documents.find(user);
    return found != documents.end() ? found->second : nullptr;
}

} // namespace gamelayer::server
