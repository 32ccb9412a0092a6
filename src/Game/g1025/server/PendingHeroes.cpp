// Placeholders until the heroes, explain figures and merchants land.
#include "Game/g1025/server/Explain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Occupations.h"
#include "Game/g1025/server/config/DomainConfig.h"
#include "Game/g1025/server/config/ExplainConfig.h"
#include "Game/g1025/server/config/OccupationConfig.h"

namespace gamelayer::g1025 {

void OccupationConfig::init(const Field&, const common::InventoryConfig&) {}
void OccupationConfig::initUnlockOccupationInfo(const Field&) {}
const OccupationRow& OccupationConfig::getOccupation(const std::string&) const {
    return occupations.at(0);
}
const OccupationRow* OccupationConfig::findOccupation(const std::string&) const {
    return nullptr;
}
std::string OccupationConfig::getOccupationIdByCommonItemId(int) const {
    return {};
}
std::string OccupationConfig::getOccupationIdByMoneyItemId(int) const {
    return {};
}
bool OccupationConfig::isOccupationId(int) const {
    return false;
}
const UnlockRow* OccupationConfig::getUnlockOccupationInfoById(const std::string&) const {
    return nullptr;
}
void CommodityConfig::initCommoditys(server::Room&, const Field&) {}
int CommodityConfig::getItemType(int) {
    return 5;
}
int CommodityConfig::getItemTypeByType(int) const {
    return 5;
}
std::vector<ExplainRow> readExplains(const Field&) {
    return {};
}
std::vector<MerchantEntry> readMerchants(const Field&) {
    return {};
}
GameOccupation::GameOccupation(GameMatch& gameMatch, const DomainTemplate& domainTemplate, const OccupationRow& hero)
    : id(hero.id),
      config(hero),
      domainConfig(domainTemplate),
      selectedMaxNum(gameMatch.config.occSelectMaxNum),
      match(gameMatch) {}
void GameOccupation::onCreate() {}
void GameOccupation::onPlayerHit(GamePlayer&) {}
void GameOccupation::onPlayerSelected(GamePlayer&, bool) {}
bool GameOccupation::selectOccupation(GamePlayer&) {
    return false;
}
void GameOccupation::resetOcc(GamePlayer&) {}
void GameOccupation::onRemove() {}
void GameOccupation::sendOccupationUnlock(GamePlayer&) const {}
void GameExplainNpcs::init(const std::vector<ExplainRow>&) {}
void GameExplainNpcs::onRemovePerperaNpc() {}
void MerchantConfig::prepareMerchant() {}
void MerchantConfig::syncPlayer(const GamePlayer&) const {}

} // namespace gamelayer::g1025
