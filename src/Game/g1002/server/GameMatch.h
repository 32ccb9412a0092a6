#pragma once

#include "Game/common/chest/LootChests.h"
#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/survival/PaidRespawns.h"
#include "Game/g1002/server/GamePlayer.h"

namespace gamelayer::g1002 {

/// Sky islands: everybody starts in a cage of his own, loots when it opens, and may break anything but a chest once
/// combat begins. While more than two stand, a dead player may buy his way back. The last one in the match wins.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& config);

    std::string_view phase() const { return curStatus.name; }

private:
    void registerListeners();

    // The match, in the order of play.
    void announceStart();
    void openCages();
    void startMatch();
    void ifGameOver();
    void endMatch();
    void cleanPlayer();

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerHurt(const Hit<GamePlayer>& /*hit*/) const { return allowPvp; }
    void onPlayerDie(GamePlayer& player, GamePlayer* killer);
    void onDie(Survivor& player);
    void onPlayerRespawn(GamePlayer& player) const { player.returnToIsland(); }
    void onPlayerQuit(GamePlayer& player);

    int getLifePlayer() const { return players.count(&GamePlayer::isLife); }

    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    KillScoring scoring{room};
    Settlement settlement{room};
    Phase curStatus = Status::Init;
    /// From when the cages open.
    bool hasStartGame = false;
    bool hasEndGame = false;
    /// Blocks can be broken from then on, too.
    bool allowPvp = false;

    Opening opening;
    PhaseTask gameTimeTask;
    GameOverTask gameOverTask;
    Places<SpawnPoint> spawnPoints;
    LootChests chests;
    PaidRespawns respawns;
};

} // namespace gamelayer::g1002
