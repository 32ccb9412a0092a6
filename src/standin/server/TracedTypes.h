/*
 * Turns the server's host types into the plain values that stand for them in a trace. The
 * templates constrained by a base class also serve the classes derived from it, whereas the full
 * specialisations match one exact type. Handles shrink to an id or a fixed word, and small structs
 * become an array or an object of chosen fields.
 */
#pragma once

// How the server's host types appear in the trace. A player's handles appear as his connection id.

#include <concepts>

#include "host/server/ClientPeer.h"
#include "host/server/ItemApi.h"
#include "host/server/MessageApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/RoomManagerApi.h"
#include "host/server/ServerApi.h"
#include "host/server/ShopApi.h"
#include "host/server/World.h"
#include "standin/Trace.h"

namespace gamelayer::standin {

template <std::derived_from<host::Entity> T>
struct Traced<T> {
    static Value of(const T& entity) {
        // The static type decides: a player passed as a plain Entity is shown by its hashCode, not
        // by its connection id.
        if constexpr (std::derived_from<T, host::PlayerEntity>) {
            return entity.getRaknetID().value();
        } else {
            return entity.hashCode().value();
        }
    }
};

template <std::derived_from<host::ClientPeer> T>
struct Traced<T> {
    static Value of(const T& peer) { return peer.getRakssid().value(); }
};

template <std::derived_from<host::Inventory> T>
struct Traced<T> {
    // A fixed word, so a trace does not tell two inventories apart by this value.
    static Value of(const T& /*inventory*/) { return "inventory"; }
};

template <std::derived_from<host::World> T>
struct Traced<T> {
    static Value of(const T& /*world*/) { return "world"; }
};

template <>
struct Traced<host::MessageId> {
    static Value of(const host::MessageId& message) { return message.number; }
};

template <>
struct Traced<host::Enchantment> {
    // Id first, then level: id 5 at level 2 reads as [5, 2].
    static Value of(const host::Enchantment& enchantment) { return Array{enchantment.id, enchantment.level}; }
};

template <>
struct Traced<host::ExplosionAttributes> {
    // An explosion that breaks blocks and hurts items reads as isBreakBlock true and nothing else;
    // one that spares items gains a second field.
    static Value of(const host::ExplosionAttributes& explosion) {
        Object traced{{"isBreakBlock", explosion.isBreakBlock}};
        // Shown only when a handler turns it off, so that the traces of modes that leave it alone read as before.
        if (!explosion.isHurtEntityItem) traced.emplace("isHurtEntityItem", false);
        return traced;
    }
};

template <>
struct Traced<host::CommodityInfo> {
    static Value of(const host::CommodityInfo& goods) {
        return Object{{"goodsId", goods.goodsId}, {"goodsNum", goods.goodsNum}};
    }
};

template <>
struct Traced<host::CommodityAttributes> {
    static Value of(const host::CommodityAttributes& attr) { return Object{{"isAddGoods", attr.isAddGoods}}; }
};

template <>
struct Traced<host::PurchaseMessage> {
    // Shown as the bare number inside, without the wrapper around it.
    static Value of(const host::PurchaseMessage& message) { return message.value.number; }
};

template <>
struct Traced<host::ServerConfig> {
    static Value of(const host::ServerConfig& config) {
        return Object{{"gameType", config.gameType}, {"maxPlayers", config.maxPlayers}, {"isChina", config.isChina}};
    }
};

template <>
struct Traced<host::UserAttr> {
    static Value of(const host::UserAttr& user) {
        // The enter type is written as its number, so renumbering its values would change the
        // traces.
        return Object{{"userId", user.userId.value()},
                      {"name", user.name},
                      {"team", user.team},
                      {"followEnterType", static_cast<int>(user.followEnterType)},
                      {"targetUserId", user.targetUserId.value()}};
    }
};

} // namespace gamelayer::standin
