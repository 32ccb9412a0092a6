#pragma once

#include <set>
#include <vector>

#include "Game/common/Server.h"
#include "engine_server/Room.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::common {

/// Merchants that show each player the goods of his side. Each store owns `listsPerStore` commodity lists that follow
/// its base: the goods of side 1 are in list base + 1, those of side 2 in base + 2, and so on.
class RoleMerchants {
public:
    /// Creates a merchant for each store `{initPos: [x, y, z, yaw], name, goods: {side: {goodsType: [goods]}}}`, each
    /// goods `{price: [itemId, itemMeta, itemNum, coinId, price], desc, image, notify, videoAd}`, and fills its lists.
    /// The first store's base is `begin`.
    RoleMerchants(Room& room, const Field& stores, int begin, int listsPerStore);

    /// The base after the last store, where the merchants of another place begin.
    int end() const { return nextBegin; }
    /// Every merchant here shows that player the goods of that side.
    void syncPlayer(Rakssid player, int side) const;
    /// Whether goods of that item are also offered for a watched video advert.
    bool isVideoAdItem(int itemId) const { return videoAdItems.contains(itemId); }

private:
    struct Store {
        int begin;
        EntityId id;
    };

    void initGoods(int base, const Field& goods, int listsPerStore);

    Room& room;
    std::vector<Store> merchants;
    int nextBegin;
    std::set<int> videoAdItems;
};

} // namespace gamelayer::common
