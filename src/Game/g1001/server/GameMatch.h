#pragma once

#include "Game/common/chest/LootChests.h"
#include "Game/common/match/ArenaListener.h"
#include "Game/common/survival/FinalFightPhases.h"
#include "Game/common/survival/SoloSurvival.h"
#include "Game/g1001/server/GameConfig.h"
#include "Game/g1001/server/GamePlayer.h"
#include "Game/g1001/server/VideoAdHelper.h"

namespace gamelayer::g1001 {

/// Chest survival: everybody fights alone with what the chests hold, and the last one alive wins. While more than two
/// are in play, a dead player may buy his way back or watch an advert for it. Those who last the game time meet in a
/// final fight.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    std::string_view phase() const { return phases.status().name; }

private:
    void registerListeners();

    // The phases, in the order of play.
    void announceStart();
    void showScores();

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit) const;
    void onPlayerDie(GamePlayer& player, GamePlayer* killer) { survival.onPlayerDie(player, killer); }
    void onPlayerRespawn(GamePlayer& player) const { phases.onPlayerRespawn(player); }
    void onPlayerQuit(GamePlayer& player);

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    common::Places<Vector3> startPlaces{config.initPos};
    common::Places<Vector3> finalPlaces{config.ffPos};
    common::LootChests chests{room, config.inventory, InventoryUtil::uncapped};
    common::FinalFightPhases phases;
    common::SoloSurvival survival;
    VideoAdHelper adverts{room, survival.respawns(), config.respawnAdMaxTimes};
};

} // namespace gamelayer::g1001
