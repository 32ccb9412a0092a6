#pragma once

#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "host/HostEvent.h"
#include "host/server/MessageApi.h"

namespace gamelayer::host {

/// What a merchant sells.
struct Commodity {
    int itemId = 0;
    int itemMeta = 0;
    int itemNum = 0;
    int coinId = 0;
    double price = 0;
    /// The text that the list shows under it.
    std::string desc;
    /// Whether, and how, the client calls attention to it; 0 for not at all.
    int notify = 0;
    /// A picture in place of the item's own; empty for the item's.
    std::string image;
    /// The text of the dialog that asks the buyer to confirm; empty for none.
    std::string tipDesc;
    /// Whether it is also offered for a watched video advert. The layer grants that reward itself.
    bool videoAd = false;
};

/// What a player asks to buy from a merchant.
struct CommodityInfo {
    int goodsId = 0;
    int goodsNum = 0;
};

/// What the host does with a purchase that goes ahead.
struct CommodityAttributes {
    /// False: the host gives him no item, for the layer gives what he bought itself.
    bool isAddGoods = true;
};

/// Why a purchase was refused: the host shows the buyer that message.
struct PurchaseMessage {
    MessageId value;
};

/// The host's merchants.
class ShopApi {
public:
    virtual ~ShopApi() = default;
    /// Adds goods, under that goods type, to the commodity list of that number.
    virtual void addCommodity(int listIndex, int goodsType, const Commodity& goods) = 0;
    /// The merchant offers that list to that player.
    virtual void changeCommodityList(EntityId merchant, Rakssid player, int listIndex) = 0;
    /// Goods priced in that currency are paid with that inventory item.
    virtual void addCoinMapping(int coinId, int itemId) = 0;
    /// Opens that merchant's goods for the player, as if he had talked to it. An id that names no merchant is
    /// ignored.
    virtual void shopOpenShopByEntityId(Rakssid player, EntityId merchant) = 0;
};

/// A player buys from a merchant, of that goods type. False refuses it; the host then shows him `msg.value`.
struct PlayerBuyCommodityEvent : HostEvent<bool(Rakssid, int type, const CommodityInfo& goodsInfo,
                                                CommodityAttributes& attr, PurchaseMessage& msg)> {
    static constexpr std::string_view name = "PlayerBuyCommodityEvent";
    static constexpr bool unanswered = true;
};

/// A player unlocks that commodity, with that meta, at a merchant; the layer keeps what he has unlocked.
struct PlayerUnlockCommodityEvent : HostEvent<void(Rakssid, int commodity, int meta)> {
    static constexpr std::string_view name = "PlayerUnlockCommodityEvent";
};

} // namespace gamelayer::host
