// Placeholder bodies, replaced by the real ones as they are written.

#include "Game/g1043/server/GameConfig.h"
#include "Game/g1043/server/property/BaseProperty.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1043 {

void GunConfig::init(GameMatch&, const Field&) {}
void PropConfig::init(GameMatch&, const Field&) {}
void SkillConfig::init(GameMatch&, const Field&) {}
void SupplyConfig::initSupplySetting(GameMatch&, const Field&) {}
void SupplyConfig::initSupply(GameMatch&, const Field&) {}
void PropertyConfig::init(GameMatch&, const Field&) {}
void BlockConfig::initBlockSafeAreas(GameMatch&, const Field&) {}
void BlockConfig::initMapBlocks(GameMatch&, const Field&) {}
void ChestConfig::init(GameMatch&, const Field&) {}
void SiteConfig::init(GameMatch&, const Field&) {}
void AirplaneConfig::init(GameMatch&, const Field&) {}
void AreaConfig::init(GameMatch&, const Field&) {}
void SafeAreaConfig::init(GameMatch&, const Field&) {}
void WeaponSupplyConfig::initQuality(GameMatch&, const Field&) {}
void WeaponSupplyConfig::initArea(GameMatch&, const Field&) {}
void WeaponSupplyConfig::initPosition(GameMatch&, const Field&) {}
void PlayerInitialConfig::init(GameMatch&, const Field&) {}

} // namespace gamelayer::g1043

// Lookups.

namespace gamelayer::g1043 {

const GunRow* GunConfig::getGunByItemId(int) const {
    return nullptr;
}
const GunRow* GunConfig::getRandomGun(GameMatch&, int) const {
    return nullptr;
}
const PropRow* PropConfig::getPropByItemId(int) const {
    return nullptr;
}
double PropConfig::getCurHandDamage(const GamePlayer&) const {
    return 2;
}
std::shared_ptr<GamePlayer> GameSite::getPlayer(int) const {
    return nullptr;
}
void GameSite::canNotRevenge() {}
BaseProcess& GameSite::process() const {
    throw UsageError("no arena yet");
}
GameSite* SiteConfig::getSitesById(std::optional<int>) const {
    return nullptr;
}
std::optional<int> SiteConfig::addPlayerToFreeSites(GamePlayer&) {
    return {};
}
double ChestConfig::getChestMoneyById(int) const {
    return 0;
}
bool GameArea::inArea(const Vector3&) const {
    return true;
}
Vector3 GameArea::getCenter() const {
    return startPos;
}
void AirplaneConfig::ifOpenParachute(GameMatch&, double, GamePlayer&) const {}
void WeaponSupplyConfig::randomSupply(GameMatch&, int) {}
int WeaponSupplyConfig::getRandomTimes() const {
    return 1;
}
std::shared_ptr<const BaseProperty> PropertyConfig::getPropertyById(std::string_view) const {
    return nullptr;
}
std::vector<std::shared_ptr<const BaseProperty>> PropertyConfig::getPropertyByIds(std::string_view) const {
    return {};
}
const SkillRow* SkillConfig::getSkill(int) const {
    return nullptr;
}

} // namespace gamelayer::g1043
