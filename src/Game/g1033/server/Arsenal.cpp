// A player's prop panel and what he buys: props from his team's panel, and the bullet pack.

#include "Game/g1033/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "host/EventBus.h"
#include "host/server/HostApi.h"
#include "host/server/MessageApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"

namespace gamelayer::g1033 {
namespace {

/// The tip of a bullet pack that he cannot pay.
constexpr int lackOfMoneySeconds = 3;

bool paintInUse(const common::HallRecord& hall, int itemId) {
    const auto paint = hall.gunSprayPaints.find(toText(itemId));
    return paint != hall.gunSprayPaints.end() && paint->second == common::HallRecord::paintInUse;
}

} // namespace

// The panel.

void GamePlayer::updateCustomProps() {
    const host::PlayerEntityPtr& entity = getEntityPlayer();
    if (!entity) return;
    entity->changeCustomProps(toJson(getPropData(hall.teamId)));
}

Array GamePlayer::getPropData(int teamId) const {
    Array groups;
    for (const PropGroup& group : match.config.propGroups.groups()) {
        Array props;
        for (const PropRow& prop : group.props) {
            if (prop.teamId != 0 && prop.teamId != teamId) continue;
            props.push_back(Object{{"id", prop.id},
                                   {"name", prop.name},
                                   {"image", getGunImage(prop)},
                                   {"desc", prop.desc},
                                   {"values", getGunValues(prop)},
                                   {"price", prop.price}});
        }
        groups.push_back(Object{{"id", group.id}, {"name", group.name}, {"props", std::move(props)}});
    }
    return groups;
}

std::string GamePlayer::getGunImage(const PropRow& prop) const {
    // The last gun of the prop decides.
    std::vector<const GunRow*> variants;
    for (const ItemRow& item : prop.items)
        if (item.isGun) variants = match.config.guns.getSameGanByInitialItemId(item.itemId);
    for (const GunRow* variant : variants)
        if (paintInUse(hall, variant->itemId)) return variant->image;
    return prop.image;
}

std::string GamePlayer::getGunValues(const PropRow& prop) const {
    const auto gun = std::ranges::find_if(prop.items, &ItemRow::isGun);
    if (gun == prop.items.end()) return {};
    const auto forged = hall.guns.find(toText(gun->itemId));
    if (forged == hall.guns.end()) return "0#0#0";
    const auto& [damage, bullets, recoil] = forged->second;
    // The recoil reduction is a fraction, shown in per cent.
    return toText(damage) + "#" + toText(bullets) + "#" + toText(recoil * 100);
}

// Props.

int GamePlayer::canBuySprayPaintGun(int itemId) const {
    for (const GunRow* variant : match.config.guns.getSameGanByInitialItemId(itemId))
        if (paintInUse(hall, variant->itemId)) return variant->itemId;
    return itemId;
}

int GamePlayer::getGunBullets(int itemId) const {
    for (const auto& [key, forged] : hall.guns)
        if (toNumber(key) == itemId) return truncateTo<int>(forged[1]).value_or(0);
    return 0;
}

std::optional<bool> GamePlayer::buyProp(const PropRow& prop) {
    if (prop.price > money) return false;
    if (prop.teamId != 0 && prop.teamId != hall.teamId) return false;
    const ItemSettingConfig& limits = match.config.itemSettings;
    for (const ItemRow& item : prop.items)
        if (!limits.canAddItem(*this, item.itemId, item.num).first) return false;

    // He pays when any row gave him something: a prop that gave nothing at all stays free.
    bool gave = false;
    bool notified = false;
    const auto notify = [this, &notified](int itemId, int count) {
        if (notified) return;
        notified = true;
        match.room.host().messages().notifyGetItem(rakssid, itemId, 0, count);
    };
    for (const ItemRow& item : prop.items) {
        if (item.isArmor) {
            if (!equipArmor(item.defense)) continue;
            gave = true;
            notify(item.itemId, 1);
            continue;
        }
        const auto [allowed, count] = limits.canAddItem(*this, item.itemId, item.num);
        if (!allowed || count <= 0) continue;
        gave = true;
        if (item.isGun) {
            // The limit is the base gun's; he gets the variant that he has painted.
            const int gunId = canBuySprayPaintGun(item.itemId);
            // A stored bonus may be any number: the sum must still be a count the host takes.
            const int bullets =
                truncateTo<int>(static_cast<double>(getGunBullets(item.itemId)) + item.bullets).value_or(item.bullets);
            if (isLife)
                addGunItem(gunId, count, 0, bullets, item.isLast);
            else
                inventory.gun.push_back({.id = gunId, .meta = 0, .num = 1, .bullets = bullets});
            notify(gunId, 1);
        } else {
            if (isLife)
                addItem(item.itemId, count, 0, item.isLast);
            else
                inventory.item.push_back({.id = item.itemId, .meta = 0, .num = count});
            notify(item.itemId, item.num);
        }
    }
    if (gave) subMoney(prop.price);
    return std::nullopt;
}

// Bullets.

void GamePlayer::buyBullet() {
    const BulletConfig& pack = match.config.bullet;
    if (money < pack.Price) {
        match.room.msgSender().sendBottomTipsToTarget(rakssid, lackOfMoneySeconds, Messages::msgLackOfMoney());
        return;
    }
    // A dead player's inventory is refilled at his rebirth: what he buys meanwhile waits with what he carries over.
    for (const auto& [itemId, count] : pack.getItems()) {
        if (isLife)
            addItem(itemId, count, 0, true);
        else
            inventory.item.push_back({.id = itemId, .meta = 0, .num = count});
    }
    subMoney(pack.Price);
    match.room.host().messages().notifyGetItem(rakssid, pack.NotifyId, 0, 1);
}

void GameMatch::registerArsenalListener() {
    room.events().registerCallBack<host::PlayerBuyCustomPropEvent>(
        [this](Rakssid rakssid, std::string_view propId, host::PurchaseMessage& msg) {
            if (!ifGameRunning()) return;
            const auto player = players.byRakssid(rakssid);
            if (!player) return;
            const PropRow* prop = config.props.getProp(propId);
            if (!prop) return;
            if (player->buyProp(*prop) == false) msg.value = Messages::msgPurchaseFailedTip;
        });
    // Served in every state of the match, alive or dead.
    room.events().registerCallBack<host::PlayerBuyBulletEvent>([this](Rakssid rakssid) {
        if (const auto player = players.byRakssid(rakssid)) player->buyBullet();
    });
}

} // namespace gamelayer::g1033
