#pragma once

#include <string_view>

#include "Game/common/Server.h"
#include "host/server/ShopApi.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::server {
class Room;
}

namespace gamelayer::common {

/// Goods of a merchant: `{price: [itemId, itemMeta, itemNum, coinId, price], desc, image, notify, videoAd}`, the last
/// three optional.
host::Commodity readCommodity(const Field& goods);

/// Adds every goods of a map `{goodsType: [goods]}` to the host's commodity list of that number.
void addCommodities(Room& room, int listIndex, const Field& goodsByType);

/// A merchant figure that shows one commodity list to every player who is switched to it.
class GameMerchant {
public:
    /// Places the figure, and switches every registered player to its list.
    GameMerchant(Room& room, const Vector3& position, double yaw, std::string_view name, int roomId, int index);

    /// The commodity list that it shows.
    int index() const { return listIndex; }
    /// The place it serves, where a mode has several.
    int roomId() const { return servedRoom; }
    EntityId id() const { return entityId; }

    void syncPlayers() const;
    void syncPlayer(Rakssid rakssid) const;

private:
    Room& room;
    int listIndex;
    int servedRoom;
    EntityId entityId;
};

} // namespace gamelayer::common
