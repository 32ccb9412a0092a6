#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The host is about to drop an item into the world; `behavior` says why. False drops nothing.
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

} // namespace gamelayer::host
