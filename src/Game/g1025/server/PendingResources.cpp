// Placeholders until the stocks land.
#include "Game/g1025/server/Resources.h"
#include "Game/g1025/server/config/ResourceConfig.h"

namespace gamelayer::g1025 {

void ResourceBuilding::init(const Field&) {}
// Returns a reference into buildGroups, which stays good just as long as that group stays in the
// container. An id without a group makes at() throw std::out_of_range instead of adding an empty
// group, so callers must pass ids that exist.
const std::vector<ResourceLevelRow>& ResourceBuilding::getBuildsByGroupId(int id) const {
    return buildGroups.at(id);
}
void PrivateResourceConfig::init(const Field&, const ResourceBuilding&) {}
// Null means that there is no row for the id; callers have to test for it, since
// makePrivateResource takes its row by reference.
const PrivateResourceRow* PrivateResourceConfig::getResourses(int) const {
    return nullptr;
}
void PublicResourceConfig::init(const Field&) {}
void PersonResourceConfig::init(const Field&) {}
// An empty optional says that there are no factors at all, which a caller can tell apart from
// factors of zero.
std::optional<PersonResourceConfig::Factors> PersonResourceConfig::getSpeedAndCeiling(int) const {
    return std::nullopt;
}
GamePrivateResource::GamePrivateResource(GameDomain& stockDomain, const std::shared_ptr<GamePlayer>& owner,
                                         const PrivateResourceRow& row)
    : domain(stockDomain), player(owner), resource(row) {}
void GamePrivateResource::onTick() {}
void GamePrivateResource::subResource(double) {}
// The stock is neither kept by the domain nor started here; the caller holds the owning pointer
// and decides how long it lives.
std::shared_ptr<GamePrivateResource> makePrivateResource(GameDomain& domain, const std::shared_ptr<GamePlayer>& owner,
                                                         const PrivateResourceRow& row) {
    return std::make_shared<GamePrivateResource>(domain, owner, row);
}
void offerPromoteResource(GameDomain&, const ResourceLevelRow&) {}
GamePublicResource::GamePublicResource(GameMatch& gameMatch, const PublicResourceRow& row)
    : resource(row), match(gameMatch) {}
void GamePublicResource::onTick(std::int64_t) {}
void GamePublicResource::promoteResource(double, double) {}
void GamePublicResource::reduceResource(double, double) {}
void GameGetPublicResource::onPlayerHit(GamePlayer&) {}
// The move handler takes false as outside, so a player's move during the game leads to
// onPlayerQuit and not to onPlayerEnter.
bool GameGetPublicResource::inArea(const Vector3&) const {
    return false;
}
void GameGetPublicResource::onPlayerEnter(GamePlayer&) {}
void GameGetPublicResource::onPlayerQuit(GamePlayer&) {}
void GameGetPublicResource::removeResource() {}

} // namespace gamelayer::g1025
