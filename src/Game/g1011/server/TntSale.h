#pragma once

#include "Game/g1011/server/GameConfig.h"
#include "Game/g1011/server/GamePlayer.h"
#include "host/server/PaidPickupApi.h"

namespace gamelayer::g1011 {

/// TNT that lies in the world is not picked up but bought. It listens for the host's events, so it must live as long as
/// the room.
class TntSale {
public:
    /// The configuration must outlive it.
    TntSale(Room& matchRoom, const GameConfig& gameConfig);
    TntSale(const TntSale&) = delete;
    TntSale& operator=(const TntSale&) = delete;

    /// For every second of play. Only this ends the lock that an offer puts on a player's pickups; his answer does not.
    void updatePlayerPickUpStatus() const;

private:
    bool onPlayerPickupItem(Rakssid rakssid, int itemId, EntityId item) const;
    void onPlayerBuyPickupItem(Rakssid rakssid, int itemId, EntityId item) const;
    void deliver(Rakssid rakssid, const host::ItemStackInfo& bought, EntityId item) const;

    Room& room;
    const GameConfig& config;
    host::PaidPickupApi& pickups;
    Players<GamePlayer> players{room.playerManager()};
};

} // namespace gamelayer::g1011
