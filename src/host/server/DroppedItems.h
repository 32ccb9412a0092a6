#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The host is about to drop an item into the world; `behavior` says why. False drops nothing. Items that the layer
/// puts into the world with `spawnItemInWorld` do not raise it.
struct EntityItemSpawnEvent : HostEvent<bool(int itemId, int itemMeta, std::string_view behavior)> {
    static constexpr std::string_view name = "EntityItemSpawnEvent";
    static constexpr bool unanswered = true;
    static constexpr std::string_view brokenBlock = "break.block";
};

/// A player touches a dropped item. False leaves it lying.
struct PlayerPickupItemEvent : HostEvent<bool(Rakssid, int itemId, int itemNum, EntityId item)> {
    static constexpr std::string_view name = "PlayerPickupItemEvent";
    static constexpr bool unanswered = true;
};

/// A player has picked an item up: it is in his inventory now.
struct PlayerPickupItemEndEvent : HostEvent<void(Rakssid, int itemId, int itemNum)> {
    static constexpr std::string_view name = "PlayerPickupItemEndEvent";
};

/// An entity dies of that kind of damage. False: it drops nothing.
struct EntityDeathDropItemEvent : HostEvent<bool(EntityId, std::string_view damageType)> {
    static constexpr std::string_view name = "EntityDeathDropItemEvent";
    static constexpr bool unanswered = true;
};

} // namespace gamelayer::host
