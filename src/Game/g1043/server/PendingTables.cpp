// Placeholder bodies, replaced by the real ones as they are written.

#include "Game/g1043/server/GameConfig.h"

namespace gamelayer::g1043 {

void GunConfig::init(GameMatch&, const Field&) {}
void ExtraAwardConfig::init(GameMatch&, const Field&) {}
void AwardConfig::init(GameMatch&, const Field&) {}
void HonorExponentConfig::init(GameMatch&, const Field&) {}
void FirstAwardCheck::init(GameMatch&, const Field&) {}
void PropConfig::init(GameMatch&, const Field&) {}
void SkillConfig::init(GameMatch&, const Field&) {}
void ExpConfig::init(GameMatch&, const Field&) {}
void SupplyConfig::initSupplySetting(GameMatch&, const Field&) {}
void SupplyConfig::initSupply(GameMatch&, const Field&) {}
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
void WeaponSupplyConfig::initQuality(GameMatch&, const Field&) {}
void WeaponSupplyConfig::initArea(GameMatch&, const Field&) {}
void WeaponSupplyConfig::initPosition(GameMatch&, const Field&) {}
void PlayerInitialConfig::init(GameMatch&, const Field&) {}

} // namespace gamelayer::g1043
