#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_base/timer/LuaTimer.h"
#include "engine_server/documents/DataErrorExit.h"
#include "engine_server/documents/DocumentCache.h"
#include "engine_server/documents/DocumentLoader.h"
#include "engine_server/documents/DocumentSaver.h"
#include "engine_server/documents/LoadRecords.h"
#include "host/server/TimerApi.h"

namespace gamelayer::server {

class BasePlayer;
class GameServer;
class PacketSender;
class RoomExtensions;
struct GameTypes;

/// The players' stored documents. A mode sets a save function, names the documents that a player needs before he may
/// enter, reads them when he is ready, and hands their whole state to `savePlayerData` from its save function.
///
/// A stored document is always a state that the player really had, and his last one once the service answers again.
/// A player whose documents cannot be loaded or saved is sent off.
class DBManager {
public:
    /// Calls `savePlayerData` for each of the player's documents, passing `immediate` on.
    using SaveFunction = std::function<void(BasePlayer&, bool immediate)>;
    /// The document is the consumer's own copy. Where nothing is stored it holds only `__first`, which is true.
    using Consumer = std::function<void(UserId, const std::string& subKey, Object& document)>;
    using Documents = std::map<SubKey, Object>;
    using ManyConsumer = std::function<void(UserId, Documents&)>;
    using Caller = std::source_location;

    struct Services {
        const Clock& clock;
        const LogUtil& log;
        Guard& guard;
        LuaTimer& timer;
        host::MatchApi& match;
        GameTypes& gameTypes;
        const GameServer& gameServer;
        const GameEvents& events;
        const RoomExtensions& extensions;
        const PlayerManager& players;
        PacketSender& packets;
        WebService& web;
        OrderManager& orders;
    };

    static constexpr int defaultSaveInterval = 90;

    explicit DBManager(const Services& roomServices);
    DBManager(const DBManager&) = delete;
    DBManager& operator=(const DBManager&) = delete;

    /// Names the table of documents. It is the mode's own unless the mode sets another after `BaseMain::setGameType`.
    void setGameType(std::string_view gameType);
    const std::string& getGameType() const;
    /// The function runs for every ready player each `interval` seconds, and whenever his state must reach the
    /// platform now. A mode sets it before it reads a document. An empty one is ignored.
    void setPlayerDBSaveFunction(SaveFunction function, int interval = defaultSaveInterval);
    /// A player is held outside the world until these documents are cached.
    template <std::convertible_to<SubKey>... SubKeys>
    void addMustLoadSubKey(const SubKeys&... subKeys) {
        (records.addMustLoadSubKey(subKeys), ...);
    }

    /// Hands the document to the consumer, or without one raises `GetDataFromDBEvent`: inside the call if it is
    /// cached, and never for a computer-driven player. A failure of the consumer sends the player off and bars his
    /// saves and purchases.
    void getPlayerData(UserId user, const SubKey& subKey, Consumer consumer = {}, Caller caller = Caller::current());
    /// The same for several. The consumer runs once, when all have arrived.
    void getPlayerManyData(UserId user, const std::vector<SubKey>& subKeys, ManyConsumer consumer = {},
                           Caller caller = Caller::current());
    /// Whether the document is cached. Only then can it be saved.
    bool isLoadDataFinished(UserId user, const SubKey& subKey) const { return cache.find({user, subKey}) != nullptr; }
    bool isPlayerLoadFailed(UserId user) const { return records.hasFailed(user); }

    /// Sends what has changed since the last load or save, at once or with a later batch. Nothing is saved before
    /// the player has been ready, nor of a document that holds a number which is not finite.
    void savePlayerData(UserId user, const SubKey& subKey, const Object& document, bool immediate = false);
    /// Whether a save of the document would be taken now.
    bool canSave(UserId user, const SubKey& subKey) const { return maySave(user) && isLoadDataFinished(user, subKey); }
    /// Has the mode and the extensions save a ready player at once.
    void callSavePlayerData(BasePlayer& player);
    /// Sends the queued saves.
    void saveAllDataCache() { saver.flush(); }
    /// Whether a save of the user is queued or in flight.
    bool hasDataSaving(UserId user) const { return queue.isPending(user); }
    /// Empties his must-load documents and his recharge document, and saves nothing more of this stay.
    void clearPlayerDBData(const BasePlayer& player);

    bool isAutoCache() const { return autoCache; }
    /// From now on whoever reads a document calls `addCache` and `removeCache` for it.
    void disableAutoCache() { autoCache = false; }
    void addCache(UserId user, const SubKey& subKey, const Object& document) { cache.add({user, subKey}, document); }
    /// Forgets the user's documents, all or the given ones, once he has left and their saves are done. That takes at
    /// least a second unless it is `immediate`. If he is back by the time the saves are done, they stay.
    void removeCache(UserId user, const std::optional<std::set<SubKey>>& subKeys = {}, bool immediate = false);
    /// Forgets them all now. Saves that are under way go on.
    void removeCacheForce(UserId user);

    // For the framework.

    /// False if the host must hold him until the player-data-ready signal, which may come inside this call.
    bool onPlayerLogin(const BasePlayer& player);
    /// The ready callback of a second login puts him back to his last save. This saves what he has gained since,
    /// and rolls back the orders of what cannot be saved.
    void beforePlayerReady(BasePlayer& player);
    /// From now on his documents may be saved.
    void onPlayerReady(const BasePlayer& player);
    void onTick(host::Ticks ticks);

private:
    /// The user and the sub-keys of a `removeCache` that waits.
    using Removal = std::pair<UserId, std::optional<std::set<SubKey>>>;

    bool isOnline(UserId user) const;
    bool maySave(UserId user) const;
    void deliver(const DocumentKey& key, Object& document, bool isCached, const Consumer& consumer,
                 const Caller& caller);
    void onMustLoadArrived(const DocumentKey& key);
    void runSaveFunction(BasePlayer& player, bool immediate);
    void removeOnceLeft(const Removal& removal);
    void removeOnceSaved(const Removal& removal);
    void continueLater(const Removal& removal, void (DBManager::*step)(const Removal&), Millis delay);
    void forget(UserId user, const std::vector<DocumentKey>& keys);
    DocumentContext context();

    Services services;
    DocumentCache cache;
    LoadRecords records;
    SaveQueue queue;
    DataErrorExit exit;
    DocumentLoader loader;
    DocumentSaver saver;
    std::shared_ptr<const SaveFunction> saveFunction;
    int saveInterval = defaultSaveInterval;
    bool autoCache = true;
    std::map<Removal, TimerKey> removals;
};

} // namespace gamelayer::server
