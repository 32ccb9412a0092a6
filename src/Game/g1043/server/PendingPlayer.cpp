// Placeholder bodies, replaced by the real ones as they are written.

#include "Game/g1043/server/GamePlayer.h"

namespace gamelayer::g1043 {

// Loadout, weapon properties and armour.
void GamePlayer::initEquipItems() {}
// Attaches nothing, so allProperties stays as it was when the game document is applied.
void GamePlayer::initEquipItemsAttr() {}
void GamePlayer::onGetProperties(int, std::string_view) {}
void GamePlayer::onRemoveProperties(int, std::string_view) {}
void GamePlayer::onEquipItem(int) {}
void GamePlayer::onUnloadItem(int) {}
void GamePlayer::onUsedItem(GamePlayer&, double&) {}
// Leaves both armour values untouched, so getResetItem refills to whatever maximum the pool
// already has.
void GamePlayer::initDefense() {}
void GamePlayer::addMaxDefense(double, bool) {}
void GamePlayer::subMaxDefense(double, bool) {}
void GamePlayer::addDefense(double) {}
// Hands the damage back unreduced and spends no armour: 30 in gives 30 out.
double GamePlayer::subDefense(double damage) {
    return damage;
}
void GamePlayer::updateDefense() const {}
void GamePlayer::onPickUpBullet(double) {}
void GamePlayer::onPickUpBlock(double) {}
void GamePlayer::onPickupGun(int, int) {}
void GamePlayer::onPickUpWeapon(int) {}
void GamePlayer::setInitial() {}
void GamePlayer::resetEquip() {}
void GamePlayer::setWeaponInfo() {}
// Replaces id and distance together and compares nothing, so the caller decides whether the new
// gun is nearer. An empty id is stored too, with the distance given.
void GamePlayer::resetClosestWeapon(std::optional<EntityId> id, double distance) {
    closestWeapon = {id, distance};
}

// Kills, deaths and the revive screen.
void GamePlayer::onKill(GamePlayer&) {}
void GamePlayer::onDie(bool, bool) {
    isLife = false;
}
void GamePlayer::sendReviveData(const GamePlayer&) {}
void GamePlayer::respawnRightNow() {}

} // namespace gamelayer::g1043
