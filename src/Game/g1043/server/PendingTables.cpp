// Placeholder bodies, replaced by the real ones as they are written.

#include "Game/g1043/server/GameConfig.h"
#include "Game/g1043/server/property/BaseProperty.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1043 {

void GunConfig::init(GameMatch&, const Field&) {}
void ExtraAwardConfig::init(GameMatch&, const Field&) {}
void AwardConfig::init(GameMatch&, const Field&) {}
void HonorExponentConfig::init(GameMatch&, const Field&) {}
void FirstAwardCheck::init(GameMatch&, const Field&) {}
void PropConfig::init(GameMatch&, const Field&) {}
void SkillConfig::init(GameMatch&, const Field&) {}
void ExpConfig::init(GameMatch&, const Field&) {}
void PropertyConfig::init(GameMatch&, const Field&) {}
void ComboKillConfig::init(GameMatch&, const Field&) {}
void BlockConfig::initBlockSafeAreas(GameMatch&, const Field&) {}
void BlockConfig::initMapBlocks(GameMatch&, const Field&) {}
void RespawnConfig::init(GameMatch&, const Field&) {}
void TeamConfig::init(GameMatch&, const Field&) {}
void ChestConfig::init(GameMatch&, const Field&) {}
void SiteConfig::init(GameMatch&, const Field&) {}
void AirplaneConfig::init(GameMatch&, const Field&) {}
void AreaConfig::init(GameMatch&, const Field&) {}
void SafeAreaConfig::init(GameMatch&, const Field&) {}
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
std::vector<const GunRow*> GunConfig::getGunsByType(int) const {
    return {};
}
const PropRow* PropConfig::getPropByItemId(int) const {
    return nullptr;
}
double PropConfig::getCurHandDamage(const GamePlayer&) const {
    return 2;
}
const ComboRow* ComboKillConfig::getInfoById(int) const {
    return nullptr;
}
const AwardRow& AwardConfig::getWinByRank(int) const {
    static const AwardRow none;
    return none;
}
const AwardRow& AwardConfig::getLoseByRank(int) const {
    static const AwardRow none;
    return none;
}
double ExtraAwardConfig::getFirstAward(std::string_view) const {
    return 1;
}
double ExtraAwardConfig::getRandomMapAward(std::string_view) const {
    return 1;
}
double ExtraAwardConfig::getVipAward(std::string_view) const {
    return 1;
}
double HonorExponentConfig::getRateById(int) const {
    return 1;
}
bool FirstAwardCheck::isFirstAward(std::string_view) const {
    return false;
}
void RespawnConfig::initRandomSeed(GameMatch&, std::optional<int>) {}
std::optional<SpawnPoint> RespawnConfig::randomRespawn(GameMatch&, std::optional<int>) const {
    return {};
}
std::vector<SpawnPoint> RespawnConfig::getRespawnByArea(double) const {
    return {};
}
std::optional<SpawnPoint> RespawnConfig::ChickenRandomRespawn(GameMatch&, double) const {
    return {};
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
