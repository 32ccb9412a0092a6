/*
 * Reads goods from the configuration into numbered commodity lists of the host, and places
 * merchant figures that each show one such list. A figure holds only the list number, so its goods
 * are those that addCommodities put under the same number. The constructor switches the players
 * registered at that moment; whoever comes later needs a syncPlayer of his own.
 */
#include "Game/common/merchant/GameMerchant.h"

#include "engine_base/util/NumberUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/Room.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

host::Commodity readCommodity(const Field& goods) {
    const std::vector<double> price = goods["price"].numbers(5);
    // All five numbers are read as doubles because the price may be a fraction. The other four
    // must be whole: an itemId of 10.5 fails at index 0 of the price. The call to fail must not
    // return, as no value follows it.
    const auto whole = [&](std::size_t index) {
        if (const auto number = toInteger(price[index])) return *number;
        goods["price"][index].fail("expected a whole number");
    };
    return {
        .itemId = whole(0),
        .itemMeta = whole(1),
        .itemNum = whole(2),
        .coinId = whole(3),
        .price = price[4],
        .desc = goods["desc"].text(),
        .notify = goods["notify"].integerOr(0),
        .image = goods["image"].textOr(""),
        .videoAd = goods["videoAd"].booleanOr(false),
    };
}

void addCommodities(Room& room, int listIndex, const Field& goodsByType) {
    const MerchantUtil merchantUtil{room.host().shop()};
    // The key of a group is its goods type, so both goods of {"2": [a, b]} are added under type 2.
    for (const Field& group : goodsByType.required().entries())
        for (const Field& entry : group.items())
            merchantUtil.addCommodity(listIndex, group.integerKey(), readCommodity(entry));
}

GameMerchant::GameMerchant(Room& merchantRoom, const Vector3& position, double yaw, std::string_view name, int roomId,
                           int index)
    : room(merchantRoom),
      listIndex(index),
      servedRoom(roomId),
      entityId(merchantRoom.engineWorld().addMerchantNpc(position, yaw, name)) {
    syncPlayers();
}

void GameMerchant::syncPlayers() const {
    for (const PlayerPtr& player : room.playerManager().copyPlayers()) syncPlayer(player->rakssid);
}

void GameMerchant::syncPlayer(Rakssid rakssid) const {
    MerchantUtil{room.host().shop()}.changeCommodityList(entityId, rakssid, listIndex);
}

} // namespace gamelayer::common
