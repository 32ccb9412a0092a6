/*
 * Places a merchant for each configured store and gives it a block of commodity lists, one for
 * each side. The constructor fills the blocks one after another, and syncPlayer later finds a
 * player's list as the store's base plus his side. Both must therefore number the lists alike.
 */
#include "Game/common/merchant/RoleMerchants.h"

#include <fmt/core.h>

#include "Game/common/merchant/GameMerchant.h"
#include "engine_base/value/Field.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

RoleMerchants::RoleMerchants(Room& merchantRoom, const Field& stores, int begin, int listsPerStore)
    : room(merchantRoom), nextBegin(begin) {
    for (const Field& store : stores.required().items()) {
        const std::vector<double> place = store["initPos"].numbers(4);
        const Vector3 position{place[0], place[1], place[2]};
        const EntityId id = room.engineWorld().addMerchantNpc(position, place[3], store["name"].text());
        merchants.push_back({nextBegin, id});
        initGoods(nextBegin, store["goods"].required(), listsPerStore);
        // With begin 10 and 3 lists per store, the first store fills lists 11 to 13 and the second
        // has base 13 and fills 14 to 16.
        nextBegin += listsPerStore;
    }
}

void RoleMerchants::initGoods(int base, const Field& goods, int listsPerStore) {
    const MerchantUtil merchantUtil{room.host().shop()};
    for (const Field& side : goods.entries()) {
        const int list = side.integerKey();
        // A side outside the range would land in another store's block: with base 10 and 3 lists,
        // side 4 would be list 14, which is side 1 of the next store.
        if (list < 1 || list > listsPerStore) side.fail(fmt::format("expected a side from 1 to {}", listsPerStore));
        for (const Field& group : side.entries()) {
            for (const Field& entry : group.items()) {
                const host::Commodity commodity = readCommodity(entry);
                if (commodity.videoAd) videoAdItems.insert(commodity.itemId);
                merchantUtil.addCommodity(base + list, group.integerKey(), commodity);
            }
        }
    }
}

void RoleMerchants::syncPlayer(Rakssid player, int side) const {
    const MerchantUtil merchantUtil{room.host().shop()};
    // The side is added as it comes, so the caller must keep it from 1 to listsPerStore.
    for (const Store& merchant : merchants)
        merchantUtil.changeCommodityList(merchant.id, player, merchant.begin + side);
}

} // namespace gamelayer::common
