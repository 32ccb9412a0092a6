#pragma once

#include <map>
#include <memory>

#include "engine_base/define/EntityDefine.h"
#include "engine_base/timer/LuaTimer.h"

namespace gamelayer::host::client {
class EntityIdMap;
}

namespace gamelayer::client {

class ClientGame;
class IEntity;
struct EntitySpawn;

/// One object for each entity that the host has spawned since the game became ready.
class EntityCache {
public:
    using EntityPtr = std::shared_ptr<IEntity>;

    explicit EntityCache(ClientGame& clientGame);

    /// Chooses the class for entities of that kind, for the rest of this game. Its constructor is `IEntity`'s.
    template <class Class>
    void registerEntityType(int type) {
        classes.registerEntityType(type, &make<Class>);
    }

    void init();
    void destroy();
    void onTick(Millis frameTime);

    /// Replaces an object of the same id, which gets no `onRemove`.
    EntityPtr createEntityCache(const EntitySpawn& spawn);
    void removeEntityCache(EntityId entityId);

    /// Empty for an id that is not known.
    EntityPtr getEntity(EntityId entityId) const;
    EntityPtr getEntityByServerId(EntityId serverId) const { return getEntity(getClientId(serverId)); }
    /// 0 for an id that is not known, and for all until the game is ready.
    EntityId getClientId(EntityId serverId) const;
    EntityId getServerId(EntityId clientId) const;

private:
    using EntityClass = EntityPtr (*)(ClientGame&, const EntitySpawn&);

    template <class Class>
    static EntityPtr make(ClientGame& owner, const EntitySpawn& spawn) {
        return std::make_shared<Class>(owner, spawn);
    }

    ClientGame& game;
    EntityDefine<EntityClass> classes;
    const host::client::EntityIdMap* ids = nullptr;
    std::map<EntityId, EntityPtr> entities;
};

} // namespace gamelayer::client
