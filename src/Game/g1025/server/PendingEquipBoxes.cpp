// Placeholders until the equip boxes and their effects land.
#include "Game/g1025/server/EquipBoxes.h"
#include "Game/g1025/server/PotionEffects.h"

namespace gamelayer::g1025 {

// Stores what it is given and does nothing else: making a box puts up no figure and enters it in
// no list. The match comes by reference and the domain as a plain pointer, so the box does not
// keep either of them alive by itself.
GameEquipBox::GameEquipBox(GameMatch& gameMatch, GameDomain* boxDomain, const EquipBoxRow& row)
    : domain(boxDomain), config(row), match(gameMatch) {}
void GameEquipBox::getEquip(GamePlayer&) {}
void GameEquipBox::buildEquipBox(const Vector3&, double) {}
void GameEquipBox::onRemove() {}
// The caller gets the owning pointer. The box is not handed to the domain or the match here, so it
// is gone as soon as the caller drops the pointer.
std::shared_ptr<GameEquipBox> offerEquipBox(GameMatch& match, GameDomain* domain, const EquipBoxRow& row) {
    return std::make_shared<GameEquipBox>(match, domain, row);
}
void buildRemainingEquipBox(GameDomain&, const EquipBoxRow&) {}
void GameGetEquip::onPlayerHit(GamePlayer&) {}
void GameGetEquip::onRemove() {}
void GamePotionEffect::addPotionEffect(GamePlayer&, const EquipBoxRow&) const {}
void GamePotionEffect::hintPotionEffect(GamePlayer&, int) const {}
void GamePotionEffect::onRemovePotionEffect(GamePlayer&) const {}
void GamePotionEffect::updatePotionEffect(GamePlayer&) const {}
void GamePotionEffect::onKillReward(GamePlayer&, GamePlayer&) const {}
void GamePotionEffect::onAttack(GamePlayer&, double) const {}
void GamePotionEffect::restoreSpeed(GamePlayer&) const {}

} // namespace gamelayer::g1025
