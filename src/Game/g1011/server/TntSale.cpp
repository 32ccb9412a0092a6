/*
 * Turns the pickup of TNT into a purchase, one host event after the other. The touch is refused
 * and answered with an offer, the player's consent asks for the payment, and a successful payment
 * hands over the goods and removes the item from the world. The offer also sets a lock on the
 * player, which the regular update lifts.
 */
#include "Game/g1011/server/TntSale.h"

#include "engine_base/define/BlockID.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1011 {

using namespace host;

TntSale::TntSale(Room& matchRoom, const GameConfig& gameConfig)
    : room(matchRoom), config(gameConfig), pickups(room.host().require<PaidPickupApi>()) {
    room.events().registerCallBack<PlayerPickupItemEvent>(
        [this](Rakssid rakssid, int itemId, int, EntityId item) { return onPlayerPickupItem(rakssid, itemId, item); });
    room.events().registerCallBack<PlayerBuyPickupItemEvent>(std::bind_front(&TntSale::onPlayerBuyPickupItem, this));
    room.events().registerCallBack<PlayerBuyPickupItemResultEvent>(
        [this](Rakssid rakssid, bool buySuccess, int itemId, int meta, int num, double, EntityId item) {
            if (buySuccess) deliver(rakssid, {itemId, meta, num}, item);
        });
}

bool TntSale::onPlayerPickupItem(Rakssid rakssid, int itemId, EntityId item) const {
    const auto player = players.byRakssid(rakssid);
    // The lock stops pickups of other items too, and it keeps a second touch from sending a second
    // offer.
    if (!player || player->pickupLockedAt) return false;
    if (itemId != BlockID::TNT) return true;
    pickups.sendPickUpItemOrder(rakssid, item, itemId, config.TNTPrice.tessivarPrice, config.TNTPrice.coinId);
    player->pickupLockedAt = room.clock().now();
    // The TNT stays in the world until it is paid for, so the normal pickup must not go ahead.
    return false;
}

void TntSale::onPlayerBuyPickupItem(Rakssid rakssid, int itemId, EntityId item) const {
    if (players.byRakssid(rakssid) && itemId == BlockID::TNT)
        pickups.pickupItemPay(rakssid, itemId, 0, 1, config.TNTPrice.tessivarPrice, item, config.TNTPrice.coinId);
}

void TntSale::deliver(Rakssid rakssid, const ItemStackInfo& bought, EntityId item) const {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    // The goods come first and do not depend on the item, which may have vanished since the offer.
    player->addItem(bought.id, bought.num, bought.meta);
    if (const auto entity = room.engineWorld().getEntity(item)) entity->setDead();
}

void TntSale::updatePlayerPickUpStatus() const {
    for (const auto& player : players.all()) {
        auto& lockedAt = player->pickupLockedAt;
        // With a duration of 5 the lock holds at 4 seconds and is gone at 5.
        if (lockedAt && room.clock().now() - *lockedAt >= config.pickupDuration) lockedAt.reset();
    }
}

} // namespace gamelayer::g1011
