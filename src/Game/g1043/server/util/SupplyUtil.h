#pragma once

#include "engine_base/value/Value.h"

namespace gamelayer::g1043 {

class GamePlayer;

/// The supply kinds; settings use 1 to 6, and lying guns give kind 7.
namespace SupplyType {
inline constexpr int Bullet = 1;
inline constexpr int Defence = 2;
inline constexpr int Health = 3;
inline constexpr int Key = 4;
inline constexpr int Gold = 5;
inline constexpr int Block = 6;
inline constexpr int Gun = 7;
} // namespace SupplyType

/// Applies a taken supply to the player who took it.
namespace SupplyUtil {

/// `value` is the amount, or for a gun {gun, bullet}. A kind outside them records the task progress only.
void onPlayerPickup(int type, const Value& value, GamePlayer& player);

void onPickupBullet(double value, GamePlayer& player);
void onPickupDefence(double value, GamePlayer& player);
void onPickupHealth(double value, GamePlayer& player);
void onPickupKey(double value, GamePlayer& player);
void onPickupGold(double value, GamePlayer& player);
void onPickupBlock(double value, GamePlayer& player);
void onPickupGun(const Value& gun, GamePlayer& player);

} // namespace SupplyUtil

} // namespace gamelayer::g1043
