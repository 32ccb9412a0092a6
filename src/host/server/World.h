#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/server/ShopApi.h"
#include "host/server/WorldBlocks.h"
#include "host/server/WorldEntities.h"

namespace gamelayer::host {

/// What the world's own shop sells.
struct Goods {
    int uniqueId = 0;
    int itemId = 0;
    int itemMeta = 0;
    int itemNum = 0;
    int coinId = 0;
    /// The price in each of the platform's two apps.
    double tessivarPrice = 0;
    double gorvanePrice = 0;
    /// How many times one player may buy them.
    int limit = 0;
    /// The text that the shop shows under them.
    std::string desc;
};

/// The server's world, handed over with `GameInitEvent`.
class World : public virtual WorldBlocks, public virtual WorldEntities {
public:
    /// In ticks, of which a day has 24000.
    virtual std::int64_t getWorldTime() const = 0;
    virtual void setWorldTime(std::int64_t ticks) = 0;
    virtual void setTimeStopped(bool isStopped) = 0;
    /// Lets the clock run fast from `ticks` to `endTime`.
    virtual void setQuickWorldTime(std::int64_t ticks, double speed, std::int64_t endTime) = 0;

    /// Adds a tab to the shop.
    virtual void addGoodsGroupToShop(int type, std::string_view icon, std::string_view name) = 0;
    /// Adds goods to that tab.
    virtual void addGoodsToShop(int type, const Goods& goods) = 0;
};

/// A player buys goods of that tab from the world's shop; `isAddItem` says whether the host will give him the item, and
/// a handler may set it false to give it himself. False refuses it; the host then shows him `msg.value`.
struct PlayerBuyGoodsEvent : HostEvent<bool(Rakssid, int type, int itemId, PurchaseMessage& msg, bool& isAddItem)> {
    static constexpr std::string_view name = "PlayerBuyGoodsEvent";
    static constexpr bool unanswered = true;
};

/// Goods bought from the world's shop are to be handed over: so many of that item and meta. False: the layer has
/// given them itself, and the host gives nothing.
struct PlayerBuyGoodsAddItemEvent : HostEvent<bool(Rakssid, int itemId, int itemMeta, int itemNum)> {
    static constexpr std::string_view name = "PlayerBuyGoodsAddItemEvent";
    static constexpr bool unanswered = true;
};

} // namespace gamelayer::host
