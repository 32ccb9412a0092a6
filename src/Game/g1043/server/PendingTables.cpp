// Placeholder bodies, replaced by the real ones as they are written.

#include "Game/g1043/server/GameConfig.h"
#include "Game/g1043/server/property/BaseProperty.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1043 {

void ChestConfig::init(GameMatch&, const Field&) {}
void SiteConfig::init(GameMatch&, const Field&) {}

} // namespace gamelayer::g1043

// Lookups.

namespace gamelayer::g1043 {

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

} // namespace gamelayer::g1043
