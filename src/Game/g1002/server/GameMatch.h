#pragma once

#include "Game/common/chest/LootChests.h"
#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/survival/PaidRespawns.h"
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
    void startMatch();
    void endMatch();
    void cleanPlayer();

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerHurt(const Hit<GamePlayer>& /*hit*/) const { return phases.allowPvp(); }
    void onPlayerDie(GamePlayer& player, GamePlayer* killer);
    void onDie(Survivor& player);
    void onPlayerRespawn(GamePlayer& player) const { player.returnToIsland(); }
    void onPlayerQuit(GamePlayer& player);

    int getLifePlayer() const { return players.count(&GamePlayer::isLife); }
    int getRealLifePlayer() const { return players.count(&GamePlayer::realLife); }

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    Places<SpawnPoint> spawnPoints{config.initPos};
    LootChests chests{room, config.inventory, InventoryUtil::uncapped};
    KillScoring scoring{room};
    Settlement settlement{room};
    SurvivalPhases phases;
    PaidRespawns respawns;
};

} // namespace gamelayer::g1002
