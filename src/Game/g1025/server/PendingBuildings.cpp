// Placeholders until the buildings, gates and portals land.
#include "Game/g1025/server/Buildings.h"
#include "Game/g1025/server/Portals.h"

namespace gamelayer::g1025 {

// Empty bodies that satisfy the declarations: callers link and run, and a call changes nothing.
void offerBuilding(GameDomain&, const BuildingRow&) {}
void offerGate(GameDomain&, const GateRow&) {}
// Stores the plot and row it is given and opens, closes or guards nothing by itself.
GameGate::GameGate(GameDomain& gateDomain, const GateRow& row) : domain(gateDomain), config(row) {}
void GameGate::toggleGate() {}
void GameGate::openGate() {}
void GameGate::closeGate() {}
void GameGate::onTick() {}
void GameGate::buildGuard() {}
// Callers have to handle null, the one result given here.
GamePlayer* GameGate::getPlayer() const {
    return nullptr;
}
void GameGuard::onPlayerHit(GamePlayer&) {}
void GameGuard::openDoor() {}
void GameGuard::onRemove() {}
// Adds no callbacks to the match.
void registerBlockListener(GameMatch&) {}
void offerPortal(GameDomain&, const PortalRow&) {}
void GameGetPortal::onTick(std::int64_t) {}
void GameGetPortal::onPlayerHit(GamePlayer&) {}
void GameExtraPortal::onTick(std::int64_t) {}
void GameExtraPortal::onPlayerHit(GamePlayer&) {}
void GameExtraPortal::onPlayerSelected(GamePlayer&) {}

} // namespace gamelayer::g1025
