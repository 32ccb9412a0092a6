#pragma once

/// The host's entity kinds.
namespace gamelayer::EntityType {

inline constexpr int Invalid = -1;
inline constexpr int Entity = 0;
inline constexpr int LivingBase = 1;
inline constexpr int Living = 2;
inline constexpr int Creature = 3;
inline constexpr int Player = 4;
inline constexpr int PlayerOtherMp = 5;
inline constexpr int PlayerMp = 6;
inline constexpr int PlayerSp = 7;
inline constexpr int PlayerSpMp = 8;
inline constexpr int Arrow = 9;
inline constexpr int Bullet = 10;
inline constexpr int XPOrb = 11;
inline constexpr int Mob = 12;
inline constexpr int Item = 13;
inline constexpr int Zombie = 14;
inline constexpr int Hanging = 15;
inline constexpr int Boat = 16;
inline constexpr int Squid = 17;
inline constexpr int Wither = 18;
inline constexpr int Bat = 19;
inline constexpr int Gorvane = 20;
inline constexpr int Pid = 21;
inline constexpr int ItemFrame = 22;
inline constexpr int Animals = 23;
inline constexpr int Dragon = 24;
inline constexpr int Fishhook = 25;
inline constexpr int FishhookClient = 26;
inline constexpr int Potion = 27;
inline constexpr int ExpBottle = 28;
inline constexpr int EnderPearl = 29;
inline constexpr int EnderEye = 30;
inline constexpr int FireworkRocket = 31;
inline constexpr int SmallFireBall = 32;
inline constexpr int FireBall = 33;
inline constexpr int Egg = 34;
inline constexpr int TNTPrimed = 35;
inline constexpr int TNTThrowable = 36;
inline constexpr int EnderCrystal = 37;
inline constexpr int FallingSand = 38;
inline constexpr int Painting = 39;
inline constexpr int LeashKnot = 40;
inline constexpr int Container = 41;
inline constexpr int Snowball = 42;
inline constexpr int Throwable = 43;
inline constexpr int Merchant = 44;
inline constexpr int Grenade = 45;
inline constexpr int Vehicle = 46;
inline constexpr int VehicleClient = 47;
inline constexpr int RankNpc = 48;
inline constexpr int Aircraft = 49;
inline constexpr int ActorNpc = 50;
inline constexpr int SessionNpc = 51;
inline constexpr int CreatureAI = 52;
inline constexpr int CreatureBullet = 53;
inline constexpr int ItemSkill = 54;
inline constexpr int GorvaneEmpty = 55;
inline constexpr int ActorCannon = 56;
inline constexpr int ActorCannonClient = 57;
inline constexpr int BuildNpc = 58;
inline constexpr int LandNpc = 59;
inline constexpr int GunFlame = 60;
inline constexpr int Bulletin = 61;
inline constexpr int Bird = 62;
inline constexpr int BirdAI = 63;
inline constexpr int Decoration = 64;
inline constexpr int Robot = 65;
inline constexpr int FlyingMount = 66;
inline constexpr int FloatingMount = 67;
inline constexpr int BulletClient = 68;
inline constexpr int WalkingDeadAI = 69;

} // namespace gamelayer::EntityType
