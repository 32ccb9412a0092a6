#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine_base/Ids.h"
#include "engine_server/activity/ActivityDocument.h"

namespace gamelayer::server {

class BasePlayer;
class DBManager;
class PlayerManager;

/// A player together with his document, for the length of one call.
struct Participant {
    BasePlayer& player;
    ActivityDocument& document;
};

/// The activity documents of the players, each from its load to the logout. While a document is here it is newer than
/// any stored copy, and so nothing ever replaces it.
class PlayerDataCache {
public:
    using OnLoaded = std::function<void(const Participant&)>;

    PlayerDataCache(const PlayerManager& playerManager, DBManager& dbManager, OnLoaded loaded);

    /// Hands the ready player's document to `OnLoaded`: inside the call if it is here already. A kicked player gets
    /// none.
    void load(BasePlayer& player);
    /// Loads for every ready player who has no document.
    void loadMissing();
    void save(UserId user);
    void saveAll();
    /// Saves the document and forgets it.
    void unload(UserId user);

    /// Null if it is not here. Hold the result while calling a mode, which may log the player out.
    std::shared_ptr<ActivityDocument> find(UserId user) const;
    /// For a walk that calls nothing out.
    const std::map<UserId, std::shared_ptr<ActivityDocument>>& all() const { return documents; }

private:
    void onArrived(UserId user, const Object& stored);

    const PlayerManager& players;
    DBManager& store;
    OnLoaded onLoaded;
    std::map<UserId, std::shared_ptr<ActivityDocument>> documents;
    std::set<UserId> awaited;
};

} // namespace gamelayer::server
