/*
 * Applies a picked-up supply to the player and tells his client. `onPlayerPickup` records the task
 * progress, reads the amount and hands over to the function of that kind. Those functions change
 * the player first, then count the pickup where a counter is kept, and send the tip last. Calling
 * one of them directly leaves the task progress out.
 */
#include "Game/g1043/server/util/SupplyUtil.h"

#include "Game/g1043/server/GameMatch.h"
#include "host/server/HostApi.h"
#include "host/server/MessageApi.h"

namespace gamelayer::g1043::SupplyUtil {
namespace {

/// The kinds of the host's supply tip.
namespace TipKind {
inline constexpr int Health = 1;
inline constexpr int Defence = 2;
inline constexpr int Ammunition = 3;
} // namespace TipKind

inline constexpr std::string_view bulletTip = "set:items.json image:bullet05";
inline constexpr std::string_view defenceTip = "set:items.json image:iron_chestplate";
inline constexpr std::string_view healthTip = "set:items.json image:potion_bottle_fill";
inline constexpr std::string_view keyTip = "set:vortiqgameresult.json image:key";
inline constexpr std::string_view blockTip = "set:game_props.json image:prop_13";

// Goes to this one player, addressed by his `rakssid`.
void sendSupplyTip(const GamePlayer& player, int kind, std::string_view image, double value) {
    player.match.room.host().messages().sendSupplyTip(player.rakssid, kind, image, value);
}

void notifyGetGoods(const GamePlayer& player, std::string_view image, double count) {
    player.match.room.host().messages().notifyGetGoods(player.rakssid, image, count);
}

} // namespace

// The kind is the remark of the task record, so pickups of different kinds add up separately. Each
// pickup counts 1 there, whatever its amount.
void onPlayerPickup(int type, const Value& value, GamePlayer& player) {
    player.taskController.packingProgressData(player, TaskType::PickSupply, player.match.gameType, Value(type));
    // A value that is not a number gives the amount 0; the pickup is still applied, counted and
    // shown. A gun takes the whole `value` instead, because it needs two numbers.
    const double amount = asNumber(value).value_or(0);
    switch (type) {
        case SupplyType::Bullet: return onPickupBullet(amount, player);
        case SupplyType::Defence: return onPickupDefence(amount, player);
        case SupplyType::Health: return onPickupHealth(amount, player);
        case SupplyType::Key: return onPickupKey(amount, player);
        case SupplyType::Gold: return onPickupGold(amount, player);
        case SupplyType::Block: return onPickupBlock(amount, player);
        case SupplyType::Gun: return onPickupGun(value, player);
        default: return;
    }
}

void onPickupBullet(double value, GamePlayer& player) {
    player.onPickUpBullet(value);
    // Counts pickups, not bullets: two pickups of 30 make 2. The death report reads these
    // counters.
    ++player.supplys.bullet;
    sendSupplyTip(player, TipKind::Ammunition, bulletTip, value);
}

void onPickupDefence(double value, GamePlayer& player) {
    player.addDefense(value);
    ++player.supplys.defense;
    sendSupplyTip(player, TipKind::Defence, defenceTip, value);
}

void onPickupHealth(double value, GamePlayer& player) {
    player.addHealth(value);
    ++player.supplys.health;
    sendSupplyTip(player, TipKind::Health, healthTip, value);
}

void onPickupKey(double value, GamePlayer& player) {
    player.addKey(value);
    // Keys are announced as received goods, not by a supply tip, and have no counter here.
    notifyGetGoods(player, keyTip, value);
}

// Only the currency changes here; no counter or tip goes with it.
void onPickupGold(double value, GamePlayer& player) {
    player.addCurrency(value);
}

void onPickupBlock(double value, GamePlayer& player) {
    player.onPickUpBlock(value);
    ++player.supplys.block;
    // Blocks share the ammunition kind of tip; the image tells them apart from bullets.
    sendSupplyTip(player, TipKind::Ammunition, blockTip, value);
}

void onPickupGun(const Value& gun, GamePlayer& player) {
    const auto gunId = asInteger(member(gun, "gun"));
    const auto bullets = asInteger(member(gun, "bullet"));
    // Both numbers are needed. If either is missing the player gets no gun, though
    // `onPlayerPickup` has already recorded the task progress.
    if (gunId && bullets) player.onPickupGun(*gunId, *bullets);
}

} // namespace gamelayer::g1043::SupplyUtil
