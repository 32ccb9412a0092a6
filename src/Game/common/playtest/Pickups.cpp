/*
 * Lets playtest actors collect dropped items and buy those on offer. Picking up first raises the
 * event and changes inventory and world only if it is allowed.
 */
#include "Game/common/playtest/Pickups.h"

#include "engine_base/define/EntityType.h"
#include "host/server/DroppedItems.h"
#include "host/server/PaidPickupApi.h"

namespace gamelayer::playtest::Pickups {

std::shared_ptr<standin::Thing> find(const Rig& rig, int itemId) {
    for (const auto& item : rig.host.world->things(EntityType::Item)) {
        if (item->stack.id == itemId) return item;
    }
    return nullptr;
}

bool pickUp(Rig& rig, const Actor& actor, const standin::Thing& item) {
    const host::ItemStackInfo stack = item.stack;
    // A refusal leaves the item lying in the world and the inventory as it was.
    if (!actor.isConnected() || !actor.raise<host::PlayerPickupItemEvent>(stack.id, stack.num, item.hashCode()))
        return false;
    actor.body().give(stack, false);
    rig.host.world->despawn(item.hashCode());
    rig.settle();
    return true;
}

void acceptOffer(const Actor& actor) {
    // The offer is taken off the screen before the event is raised, so it is used up even by an
    // actor who has disconnected.
    const auto offer = std::exchange(actor.screen().pickupOffer, {});
    if (offer && actor.isConnected()) actor.raise<host::PlayerBuyPickupItemEvent>(offer->itemId, offer->item);
}

} // namespace gamelayer::playtest::Pickups
