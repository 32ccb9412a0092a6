#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// A player is about to throw the item. False keeps it in his hand.
struct PlayerUseThrowableItemEvent : HostEvent<bool(int itemId)> {
    static constexpr std::string_view name = "PlayerUseThrowableItemEvent";
    static constexpr bool unanswered = true;
};

/// What was thrown or shot has hit a block. `position` holds the whole coordinates of the block that was hit: modes
/// count the hits on a block by it, so every hit on one block must carry the same.
struct EntityHitEvent : HostEvent<void(int itemId, const Vector3& position, EntityId thrower)> {
    static constexpr std::string_view name = "EntityHitEvent";
};

} // namespace gamelayer::host
