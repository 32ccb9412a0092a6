#pragma once

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// The store of player documents, behind both game-data addresses. It takes a save whole or not at all.
/// To have it refuse one, use `fail("POST /api/v2/game/data", WebFault::code(GameDataService::refused))`.
class GameDataService {
public:
    struct Key {
        /// The game type.
        std::string table;
        UserId userId;
        std::string subKey;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    using Observer = std::function<void(const Key&, const Object& stored)>;

    static constexpr int refused = 3;
    static constexpr int noDocument = 11;

    explicit GameDataService(WebPlatform& platform);

    /// Null if nothing is stored.
    Value stored(const Key& key) const;
    const std::map<Key, Object>& documents() const { return store; }
    void preset(const Key& key, Object document) { store[key] = std::move(document); }
    /// After each save, tells the observer the new state of every document in it.
    void onStored(Observer storeObserver) { observer = std::move(storeObserver); }

private:
    WebReply read(const WebRequest& request) const;
    WebReply save(const WebRequest& request);

    std::map<Key, Object> store;
    Observer observer;
};

} // namespace gamelayer::standin
