// Placeholder bodies of the match's arsenal, replaced by their own files.

#include "Game/g1033/server/GameMatch.h"

namespace gamelayer::g1033 {

void GunsConfig::init(const Field&, host::GunApi&) {}
const GunRow* GunsConfig::getGunById(std::string_view) const {
    return nullptr;
}
const GunRow* GunsConfig::getGunByItemId(int) const {
    return nullptr;
}
std::vector<const GunRow*> GunsConfig::getSameGanByInitialItemId(int) const {
    return {};
}
void ItemsConfig::init(const Field&) {}
const ItemRow* ItemsConfig::getItem(std::string_view) const {
    return nullptr;
}
const ItemRow* ItemsConfig::getItemByItemId(int) const {
    return nullptr;
}
void PropsConfig::init(const Field&, const ItemsConfig&) {}
const PropRow* PropsConfig::getProp(std::string_view) const {
    return nullptr;
}
void PropGroupConfig::init(const Field&, const PropsConfig&) {}
void ItemSettingConfig::init(const Field&) {}
const ItemSettingRow* ItemSettingConfig::getItemSetting(int) const {
    return nullptr;
}
std::vector<const ItemSettingRow*> ItemSettingConfig::getItemSettingsByType(std::string_view) const {
    return {};
}
std::pair<bool, int> ItemSettingConfig::canAddItem(const GamePlayer&, int, int itemNum) const {
    return {true, itemNum};
}
int ItemSettingConfig::getItemNumById(const GamePlayer&, int) {
    return 0;
}
void InitItemsConfig::init(const Field&) {}
std::vector<const InitItemRow*> InitItemsConfig::getGameStartItems() const {
    return {};
}
std::vector<const InitItemRow*> InitItemsConfig::getGameEndItems() const {
    return {};
}
void SpecialClothingConfig::init(const Field&) {}
std::vector<const SkinRow*> SpecialClothingConfig::getSameTypeActor(int) const {
    return {};
}
void BulletConfig::init(const Field&) {}

GameGunMerchant::GameGunMerchant(GameMatch& gameMatch, const Field&) : match(gameMatch) {}
void GameGunMerchant::onCreate() {}
void GameGunMerchant::onPlayerInGame(GamePlayer&) const {}
void initMerchants(GameMatch&, const Field&) {}

void GamePlayer::updateCustomProps() {}
Array GamePlayer::getPropData(int) const {
    return {};
}
std::string GamePlayer::getGunImage(const PropRow&) const {
    return {};
}
std::string GamePlayer::getGunValues(const PropRow&) const {
    return {};
}
std::optional<bool> GamePlayer::buyProp(const PropRow&) {
    return false;
}
int GamePlayer::canBuySprayPaintGun(int itemId) const {
    return itemId;
}
int GamePlayer::getGunBullets(int) const {
    return 0;
}
void GamePlayer::buyBullet() {}

void GameMatch::registerArsenalListener() {}

} // namespace gamelayer::g1033
