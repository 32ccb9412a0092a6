#pragma once

#include "Game/common/chest/LootChests.h"
#include "Game/common/match/ArenaListener.h"
#include "Game/common/survival/SoloSurvival.h"
#include "Game/common/survival/SurvivalPhases.h"
#include "Game/g1002/server/GameConfig.h"
#include "Game/g1002/server/GamePlayer.h"

namespace gamelayer::g1002 {

/// Sky islands: everybody starts in a cage of his own, loots when it opens, and may break anything but a chest once
/// combat begins. While more than two stand, a dead player may buy his way back. The last one in the match wins.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    std::string_view phase() const { return phases.status().name; }

private:
    void registerListeners();

    // The phases, in the order of play.
    void announceStart();
    void openCages();
    void cleanPlayer();

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerHurt(const common::Hit<GamePlayer>& /*hit*/) const { return phases.allowPvp(); }
    void onPlayerDie(GamePlayer& player, GamePlayer* killer) { survival.onPlayerDie(player, killer); }
    void onPlayerRespawn(GamePlayer& player) const { player.returnToIsland(); }
    void onPlayerQuit(GamePlayer& player);

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    common::Places<SpawnPoint> spawnPoints{config.initPos};
    common::LootChests chests{room, config.inventory, InventoryUtil::uncapped};
    common::SurvivalPhases phases;
    common::SoloSurvival survival;
};

} // namespace gamelayer::g1002
