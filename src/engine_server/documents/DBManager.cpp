/*
 * Takes players' documents from login to the last save after logout. A read goes through the
 * loader to `deliver`, which may cache a fresh document before the consumer gets it; a save must
 * pass `maySave` before the saver takes it. Login reads the must-load documents, and their arrival
 * releases the player. Removal goes by timed steps: wait until he has left, wait until his saves
 * are done, then forget. Loader and saver share this object's cache and queue, so one sees what
 * the other stores.
 */
#include "engine_server/documents/DBManager.h"

#include <algorithm>

#include "engine_base/Errors.h"
#include "engine_base/Guard.h"
#include "engine_server/BaseMain.h"
#include "engine_server/GameEvents.h"
#include "engine_server/GameServer.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/pay/OrderManager.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"

namespace gamelayer::server {
namespace {

constexpr auto departureWait = 1s;
constexpr auto lastSaveWait = 6s;

/// The framework saves these itself.
bool needsSaveFunction(const SubKey& subKey) {
    return subKey.text() != commonActivitySubKey && subKey.text() != sumRechargeSubKey;
}

} // namespace

// `context` reads `services` and hands out references to the cache, the queue and the exit, so the
// header declares these members ahead of the loader and the saver.
DBManager::DBManager(const Services& roomServices)
    : services(roomServices),
      exit(services.match, services.timer, services.players),
      loader(context(), services.timer),
      saver(context(), services.clock, services.orders) {}

DocumentContext DBManager::context() {
    return {services.log, services.guard, services.players, services.events, services.web, cache, queue, exit};
}

void DBManager::setGameType(std::string_view gameType) {
    services.gameTypes.document = gameType;
}

const std::string& DBManager::getGameType() const {
    return services.gameTypes.document;
}

void DBManager::setPlayerDBSaveFunction(SaveFunction function, int interval) {
    if (!function) return;
    // `onTick` takes the tick count modulo the interval, so zero would be undefined there.
    if (interval <= 0) throw UsageError("the save interval must be at least one second");
    saveFunction = std::make_shared<const SaveFunction>(std::move(function));
    saveInterval = interval;
}

bool DBManager::isOnline(UserId user) const {
    return services.players.getPlayerByUserId(user) != nullptr;
}

// Reading.

void DBManager::getPlayerData(UserId user, const SubKey& subKey, Consumer consumer, Caller caller) {
    if (!saveFunction && needsSaveFunction(subKey)) throw UsageError("PlayerDBSaveFunction is nil!!!!!");
    const DocumentKey key{user, subKey};
    loader.read(key, [this, key, consumer = std::move(consumer), caller](Object& document, bool isCached) {
        deliver(key, document, isCached, consumer, caller);
    });
}

void DBManager::deliver(const DocumentKey& key, Object& document, bool isCached, const Consumer& consumer,
                        const Caller& caller) {
    const auto error = services.guard.attempt("LoadDataEnd", [&] {
        if (consumer) {
            // Cached before the consumer runs, because the consumer may change or empty the
            // document; the one in `getPlayerManyData` moves it away. For a user who has left
            // nothing is cached, as his removal may already be over.
            if (autoCache && !isCached && isOnline(key.userId)) cache.add(key, document);
            consumer(key.userId, key.subKey.text(), document);
        } else {
            services.events.GetDataFromDBEvent.invoke(key.userId, key.subKey.text(), document);
        }
    });
    if (!error) return;

    services.log.hostLog("[LoadDataEnd]" + *error, LogSink::failureLevel);
    services.log.print(describeCaller(caller));
    // Once a user is forgotten nothing would take the mark away, and it would spoil his next stay.
    if (isOnline(key.userId) || records.hasRecord(key.userId)) records.markFailed(key.userId);
    exit.sendOff(key.userId);
}

void DBManager::getPlayerManyData(UserId user, const std::vector<SubKey>& subKeys, ManyConsumer consumer,
                                  Caller caller) {
    Consumer collect;
    if (consumer) {
        // Counts distinct sub-keys, since equal ones end up in one place: for "a", "a", "b" it is
        // 2, and a count of 3 would not be reached.
        const std::size_t wanted = std::set(subKeys.begin(), subKeys.end()).size();
        // Each read gets a copy of `collect`, and the shared pointer makes them all fill one map.
        // If a read is given up, the map stays short and the consumer does not run.
        collect = [this, wanted, arrived = std::make_shared<Documents>(), consumer = std::move(consumer)](
                      UserId owner, const std::string& subKey, Object& document) {
            const bool isNew = arrived->try_emplace(subKey, std::move(document)).second;
            if (!isNew || arrived->size() < wanted) return;
            // The early ones may have been saved while the late ones were under way.
            Documents documents = *arrived;
            for (auto& [name, copy] : documents) {
                if (isLoadDataFinished(owner, name)) copy = cache.copyOf({owner, name});
            }
            consumer(owner, documents);
        };
    }
    for (const SubKey& subKey : subKeys) getPlayerData(user, subKey, collect, caller);
}

// Entering.

bool DBManager::onPlayerLogin(const BasePlayer& player) {
    const UserId user = player.userId;
    const std::vector<SubKey> mustLoad = records.getMustLoadSubKeys();
    if (!player.checkReady()) {
        // A new stay. Goods that the last one did not save are gone, and so is a document whose save was lost.
        services.orders.restoreUnsavedOrders(user);
        for (const SubKey& subKey : mustLoad) {
            if (autoCache && !isLoadDataFinished(user, subKey)) records.unmarkArrived({user, subKey});
        }
    }
    if (mustLoad.empty() || records.maySave(user)) return true;

    for (const SubKey& subKey : mustLoad) {
        getPlayerData(user, subKey, [this](UserId owner, const std::string& name, Object&) {
            onMustLoadArrived({owner, name});
        });
    }
    return false;
}

void DBManager::onMustLoadArrived(const DocumentKey& key) {
    const PlayerPtr player = services.players.getPlayerByUserId(key.userId);
    if (!player) return;
    records.markArrived(key);
    if (records.isLoaded(key.userId)) services.packets.sendPlayerDBReady(player->rakssid);
}

void DBManager::beforePlayerReady(BasePlayer& player) {
    // Saves first, so that an order whose goods this save takes along is no longer among the
    // unsaved ones when those are rolled back.
    callSavePlayerData(player);
    services.orders.restoreUnsavedOrders(player.userId);
}

void DBManager::onPlayerReady(const BasePlayer& player) {
    records.markReady(player.userId);
}

// Saving.

void DBManager::savePlayerData(UserId user, const SubKey& subKey, const Object& document, bool immediate) {
    // Asked before `maySave`, which would refuse just as well but leave the player in the room.
    if (records.hasFailed(user)) return exit.sendOff(user);
    if (maySave(user)) saver.save({user, subKey}, document, immediate);
}

bool DBManager::maySave(UserId user) const {
    const PlayerPtr player = services.players.getPlayerByUserId(user);
    // A user who has left has no player here and is judged by his records alone, so a save made
    // after his departure can still go out.
    if (player && (PlayerManager::isAIPlayer(*player) || !player->checkReady())) return false;
    return !records.hasFailed(user) && records.maySave(user);
}

void DBManager::callSavePlayerData(BasePlayer& player) {
    if (!player.checkReady()) return;
    runSaveFunction(player, true);
    services.extensions.callGuarded(services.guard, "onSavePlayer", &RoomExtension::onSavePlayer, player);
}

void DBManager::runSaveFunction(BasePlayer& player, bool immediate) {
    // The local copy keeps the function alive even if it sets another one while it runs.
    if (const auto function = saveFunction) {
        services.guard.run("PlayerDBSaveFunction", [&] { (*function)(player, immediate); });
    }
}

void DBManager::onTick(host::Ticks ticks) {
    if (saveFunction && ticks % saveInterval == 0) {
        for (const PlayerPtr& player : services.players.copyPlayers()) {
            if (!player->isKickOut && player->checkReady()) runSaveFunction(*player, false);
        }
    }
    // Comes after the save functions, so what they have just queued can leave in the same tick.
    // While the server closes, each tick flushes.
    if (saver.isFlushDue() || services.gameServer.isCloseServer()) saver.flush();
}

void DBManager::clearPlayerDBData(const BasePlayer& player) {
    // The empty documents must go to the saver before `forget`: a document that is no longer
    // cached cannot be saved.
    for (const SubKey& subKey : records.getMustLoadSubKeys()) savePlayerData(player.userId, subKey, {}, true);
    savePlayerData(player.userId, sumRechargeSubKey, {}, true);
    forget(player.userId, cache.keysOf(player.userId));
}

// Leaving.

void DBManager::removeCache(UserId user, const std::optional<std::set<SubKey>>& subKeys, bool immediate) {
    if (immediate) {
        removeOnceLeft({user, subKeys});
    } else {
        continueLater({user, subKeys}, &DBManager::removeOnceLeft, departureWait);
    }
}

void DBManager::removeOnceLeft(const Removal& removal) {
    if (isOnline(removal.first)) {
        continueLater(removal, &DBManager::removeOnceLeft, departureWait);
    } else {
        removeOnceSaved(removal);
    }
}

void DBManager::removeOnceSaved(const Removal& removal) {
    const auto& [user, subKeys] = removal;
    std::vector<DocumentKey> keys = cache.keysOf(user);
    if (subKeys) std::erase_if(keys, [&](const DocumentKey& key) { return !subKeys->contains(key.subKey); });

    // One pending document holds back the whole removal: of three keys with one in the queue, none
    // is dropped yet. The keys are gathered anew on each try, so documents cached meanwhile count
    // too.
    if (std::ranges::any_of(keys, [&](const DocumentKey& key) { return queue.isPending(key); })) {
        continueLater(removal, &DBManager::removeOnceSaved, lastSaveWait);
    } else if (!isOnline(user)) {
        forget(user, keys);
        records.dropFailedMark(user);
    }
}

/// Takes the place of an equal removal that still waits, so that a user who keeps coming back piles none up.
void DBManager::continueLater(const Removal& removal, void (DBManager::*step)(const Removal&), Millis delay) {
    TimerKey& timer = removals[removal];
    services.timer.cancel(timer);
    timer = services.timer.schedule(
        [this, removal, step] {
            // Erased before the step runs, since the step may schedule the same removal again;
            // erasing afterwards would lose the key of that new timer.
            removals.erase(removal);
            (this->*step)(removal);
        },
        delay);
}

void DBManager::removeCacheForce(UserId user) {
    forget(user, cache.keysOf(user));
    records.dropFailedMark(user);
}

/// Locks stay, for the replies to remove: without them a later save or read could overtake a save in flight.
void DBManager::forget(UserId user, const std::vector<DocumentKey>& keys) {
    for (const DocumentKey& key : keys) {
        cache.drop(key);
        saver.dropFailureCount(key);
    }
    // The dropped entries took their previous states along. This clears those of the documents
    // that stay when only some sub-keys were removed.
    cache.dropPreviousCopies(user);
    records.dropRecord(user);
}

} // namespace gamelayer::server
