#pragma once

/// The host's item numbers of potions and medicines.
namespace gamelayer::PotionItemID {

inline constexpr int POTION_MEDICINE_PACK = 483;
inline constexpr int POTION_MEDICINE_POTION = 484;
inline constexpr int POTION_INVISIBILITY = 512;
inline constexpr int POTION_LONG_INVISIBILITY = 513;
inline constexpr int POTION_JUMP = 514;
inline constexpr int POTION_LONG_JUMP = 515;
inline constexpr int POTION_STRONG_JUMP = 516;
inline constexpr int POTION_HEAL = 517;
inline constexpr int POTION_STRONG_HEAL = 518;
inline constexpr int POTION_MOVE_SPEED = 519;
inline constexpr int POTION_LONG_MOVE_SPEED = 520;
inline constexpr int POTION_STRONG_MOVE_SPEED = 521;
inline constexpr int POTION_POISON = 522;
inline constexpr int POTION_LONG_POISON = 523;
inline constexpr int POTION_STRONG_POISON = 524;
inline constexpr int POTION_NIGHT_VISION = 525;
inline constexpr int POTION_LONG_NIGHT_VISION = 526;
inline constexpr int POTION_SPLASH_HEAL = 527;
inline constexpr int POTION_SPLASH_STRONG_HEAL = 528;
inline constexpr int POTION_SPLASH_POISON = 529;
inline constexpr int POTION_SPLASH_LONG_POISON = 530;
inline constexpr int POTION_SPLASH_STRONG_POISON = 531;

} // namespace gamelayer::PotionItemID
