// Placeholder bodies of the match's arsenal, replaced by their own files.

#include "Game/g1033/server/GameMatch.h"

namespace gamelayer::g1033 {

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
