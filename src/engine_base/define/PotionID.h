#pragma once

/// The host's potion effects.
namespace gamelayer::PotionID {

inline constexpr int MOVE_SPEED = 1;
inline constexpr int MOVE_SLOWDOWN = 2;
inline constexpr int DIG_SPEED = 3;
inline constexpr int DIG_SLOWDOWN = 4;
inline constexpr int DAMAGE_BOOST = 5;
inline constexpr int HEAL = 6;
inline constexpr int HARM = 7;
inline constexpr int JUMP = 8;
inline constexpr int CONFUSION = 9;
inline constexpr int REGENERATION = 10;
inline constexpr int RESISTANCE = 11;
inline constexpr int FIRE_REGISTANCE = 12;
inline constexpr int WATER_BREATHING = 13;
inline constexpr int INVISIBILITY = 14;
inline constexpr int BLINDNESS = 15;
inline constexpr int NIGHT_VISION = 16;
inline constexpr int HUNGER = 17;
inline constexpr int WEAKNESS = 18;
inline constexpr int POISON = 19;
inline constexpr int WITHER = 20;
inline constexpr int HEALTH_BOOST = 21;
inline constexpr int ABSORPTION = 22;
inline constexpr int SATURATION = 23;

} // namespace gamelayer::PotionID
