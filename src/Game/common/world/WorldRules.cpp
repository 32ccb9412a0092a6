/*
 * Answers host events with fixed handlers, so a mode turns a rule on with one call and keeps no
 * state for it. Returning false refuses the action.
 */
#include "Game/common/world/WorldRules.h"

#include "host/EventBus.h"
#include "host/server/ItemApi.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::common {

void refuseGlassBottles(host::EventBus& events) {
    events.registerCallBack<host::PotionConvertGlassBottleEvent>([](EntityId, int) { return false; });
}

void keepWorldBlocks(host::EventBus& events) {
    events.registerCallBack<host::BlockBreakEvent>([](Rakssid, int, const Vector3i&) { return false; });
    events.registerCallBack<host::PlayerPlaceBlockEvent>([](Rakssid, int, int, const Vector3i&) { return false; });
    // The blocks are spared through the attributes, which come by reference: the cleared flag
    // reaches the host.
    events.registerCallBack<host::BlockTNTExplodeEvent>([](EntityId, const Vector3&, host::ExplosionAttributes& attr) {
        attr.isBreakBlock = false;
        return false;
    });
}

} // namespace gamelayer::common
