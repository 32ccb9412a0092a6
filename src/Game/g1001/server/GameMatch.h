#pragma once

#include "Game/common/chest/LootChests.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/phase/PhaseTask.h"
#include "Game/g1001/server/GameConfig.h"
#include "Game/g1001/server/VideoAdHelper.h"
#include "engine_server/listener/BaseListener.h"

namespace gamelayer::g1001 {

/// Chest survival: everybody fights alone with what the chests hold, and the last one alive wins. While more than two
/// are in play, a dead player may buy his way back or watch an advert for it. Those who last the game time meet in a
/// final fight.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    std::string_view phase() const { return curStatus.name; }

private:
    void registerListeners();

    // The phases, in the order of play.
    void endWaiting();
    void prepareMatch();
    void startMatch();
    void startFinalFight();
    void openFinalFight();
    void showScores();
    void ifGameOver();
    void endMatch();

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerHurt(bool hasAttacker, double& damage) const;
    void onPlayerDie(GamePlayer& player, GamePlayer* killer);
    void onDie(Survivor& player);
    void onPlayerRespawn(GamePlayer& player) const;
    void onPlayerQuit(GamePlayer& player);

    int getLifePlayer() const { return players.count(&GamePlayer::isLife); }
    int getRealLifePlayer() const { return players.count(&GamePlayer::realLife); }

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    Places<Vector3> startPlaces{config.initPos};
    Places<Vector3> finalFightPlaces{config.ffPos};
    KillScoring scoring{room};
    Settlement settlement{room};
    LootChests chests;
    PaidRespawns respawns;
    VideoAdHelper adverts{room, respawns, config.respawnAdMaxTimes};

    Phase curStatus = Status::init;
    bool allowMove = false;
    bool allowPvp = false;
    bool hasStartGame = false;
    bool hasEndGame = false;

    WaitingPlayerTask waitingPlayerTask;
    PhaseTask disableMoveTask;
    PhaseTask gamePrepareTask;
    PhaseTask gameTimeTask;
    PhaseTask finalFightStartTask;
    PhaseTask finalFightTimeTask;
    GameOverTask gameOverTask;
};

} // namespace gamelayer::g1001
