// Placeholder bodies of the hall's tables and figures, replaced by their own files.

#include "Game/g1032/server/GameMatch.h"

namespace gamelayer::g1032 {

void GunsConfig::init(const Field&, host::GunApi&) {}
const GunRow* GunsConfig::getGunById(std::string_view) const {
    return nullptr;
}
void ForgeProbabilityConfig::init(const Field&, const GunsConfig&) {}
void ForgeGroupConfig::init(const Field&) {}
void SprayPaintConfig::init(const Field&, host::GunApi&) {}
const SprayPaintRow* SprayPaintConfig::getSprayPaintById(std::string_view) const {
    return nullptr;
}
const SprayPaintRow* SprayPaintConfig::getSprayPaintByItemId(int) const {
    return nullptr;
}
std::vector<const SprayPaintRow*> SprayPaintConfig::getSameGanByInitialItemId(int) const {
    return {};
}
void SpecialClothingConfig::init(const Field&) {}
const SpecialClothingRow* SpecialClothingConfig::getSpecialClothingById(std::string_view) const {
    return nullptr;
}
std::vector<const SpecialClothingRow*> SpecialClothingConfig::getSameClothingByType(std::string_view) const {
    return {};
}
std::optional<std::string> SpecialClothingConfig::getActorByClothingId(std::string_view) const {
    return std::nullopt;
}

GameExGunNpc::GameExGunNpc(GameMatch& gameMatch, const Field&) : match(gameMatch) {}
void GameExGunNpc::onCreate() {}
void GameExGunNpc::onPlayerHit(GamePlayer&) {}
void GameExGunNpc::sendBuyToTarget(GamePlayer&) {}
void GameExGunNpc::onPlayerBuy(GamePlayer&) {}

GameModeNpc::GameModeNpc(GameMatch& gameMatch, const Field&)
    : players(gameMatch.room, common::PendingMoveOptions{}), match(gameMatch) {}
void GameModeNpc::onCreate() {}
void GameModeNpc::onTick(Ticks) {}
void GameModeNpc::onPlayerHit(GamePlayer&) {}
void GameModeNpc::onPlayerSelected(GamePlayer&) {}
void GameModeNpc::onPlayerSelectRole(GamePlayer&) {}
std::optional<std::string> GameModeNpc::getPlayerActor(const GamePlayer&, std::string_view) const {
    return std::nullopt;
}

GameGunsForgeNpc::GameGunsForgeNpc(GameMatch& gameMatch, const Field&) : match(gameMatch) {}
void GameGunsForgeNpc::onCreate() {}

void initExperienceGuns(GameMatch&, const Field&) {}
void initModeNpcs(GameMatch&, const Field&) {}
void initGunsForgeNpcs(GameMatch&, const Field&) {}
void initTipNpcs(GameMatch&, const Field&) {}

} // namespace gamelayer::g1032
