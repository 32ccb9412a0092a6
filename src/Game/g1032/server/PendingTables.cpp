// Placeholder bodies of the hall's figures, replaced by their own files.

#include "Game/g1032/server/GameMatch.h"

namespace gamelayer::g1032 {

// Reads no column and does not call onCreate, so entityId stays 0 and the other fields keep their
// declared defaults.
GameExGunNpc::GameExGunNpc(GameMatch& gameMatch, const Field&) : match(gameMatch) {}
void GameExGunNpc::onCreate() {}
void GameExGunNpc::onPlayerHit(GamePlayer&) {}
void GameExGunNpc::sendBuyToTarget(GamePlayer&) {}
void GameExGunNpc::onPlayerBuy(GamePlayer&) {}

// The pending moves get default options here, and the room from the parameter, since match is
// bound after players.
GameModeNpc::GameModeNpc(GameMatch& gameMatch, const Field&)
    : players(gameMatch.room, common::PendingMoveOptions{}), match(gameMatch) {}
void GameModeNpc::onCreate() {}
void GameModeNpc::onTick(Ticks) {}
void GameModeNpc::onPlayerHit(GamePlayer&) {}
void GameModeNpc::onPlayerSelected(GamePlayer&) {}
void GameModeNpc::onPlayerSelectRole(GamePlayer&) {}
// None makes a caller leave the model out.
std::optional<std::string> GameModeNpc::getPlayerActor(const GamePlayer&, std::string_view) const {
    return std::nullopt;
}

GameGunsForgeNpc::GameGunsForgeNpc(GameMatch& gameMatch, const Field&) : match(gameMatch) {}
void GameGunsForgeNpc::onCreate() {}

// No reader touches its rows or the manager, so tables of any content pass and no figure is
// registered.
void initExperienceGuns(GameMatch&, const Field&) {}
void initModeNpcs(GameMatch&, const Field&) {}
void initGunsForgeNpcs(GameMatch&, const Field&) {}
void initTipNpcs(GameMatch&, const Field&) {}

} // namespace gamelayer::g1032
