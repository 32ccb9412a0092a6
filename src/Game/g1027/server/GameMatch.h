#pragma once

#include <map>
#include <string_view>

#include "Game/common/match/KillScoring.h"
#include "Game/common/phase/WaitingCountdown.h"
#include "Game/g1027/server/GameConfig.h"
#include "Game/g1027/server/GamePlayer.h"
#include "Game/g1027/server/GameTeam.h"
#include "Game/g1027/server/IslandChests.h"
#include "Game/g1027/server/IslandTerrain.h"
#include "Game/g1027/server/Respawns.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::g1027 {

/// One island battle on the server. Teams wait in cages on their islands; when the cages open they fight across
/// bridges and falling walls, and a dead player may come back early in the match. The last team with players in play
/// wins; a match that runs out of time has no winner. Then the server closes.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode and the document that a player needs before he enters.
    static void onLoad(Room& room);

    std::string_view phase() const;

    const GameConfig config;
    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    bool hasStartGame = false;
    bool hasEndGame = false;

    /// The team of that row, made on its first member.
    GameTeam& joinTeam(const TeamRow& row);
    const common::KillScoring& killScoring() const { return scoring; }

    // The end.
    void ifGameOverByPlayer();
    int getLifeTeams() const;
    bool isGameOver() const { return curStatus == Status::GameOver; }
    void sendRealRankData(const GamePlayer& player) const;

    // Respawns.
    void onPlayerDie(GamePlayer& player);
    /// The respawn deadline is dropped without effect.
    void removeSchedule(const GamePlayer& player) { respawns.removeSchedule(player.userId); }

private:
    void registerListeners();
    void registerRespawnListeners();
    void registerTerrainListeners();
    void initMatch();

    // The tick.
    void onTick(Ticks ticks);
    void ifGameStart();
    void gameStart();
    void ifStartAssignTeam();
    void ifGameOver();
    void ifCloseServer();
    /// Seconds of running match; 0 before it runs.
    int runningSeconds() const;

    // The end.
    /// Either end: the rewards and, when the platform answers, the settlement.
    void endMatch(int winnerId);
    void doReward(int winnerId);
    void sendGameSettlement(int winnerId);
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;

    // Players.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);
    bool onPlayerHurt(const host::PlayerEntity& hurt, const host::PlayerEntity* attacker, std::string_view damageType,
                      double& damage) const;
    void onPlayerDied(const host::PlayerEntity& dead, const host::PlayerEntity* killer);
    void onPlayerRespawn(GamePlayer& player);
    void onPlayerBuyEnchantmentProp(Rakssid rakssid, std::string_view id);

    // Respawn offers.
    int getRealLifeTeams() const;
    void finalDeath(GamePlayer& player);
    void tryShowPellgrinRespawnVideoAd(const GamePlayer& player);
    void showBuyRespawn(GamePlayer& player);
    bool showBuyRespawnOffer(const GamePlayer& player);
    void expireSchedules();
    void onClickWatchRespawnAd(UserId userId);
    void onWatchAdvertFinished(Rakssid rakssid, int advertType, int code);
    void doRespawnVideoAdReward(GamePlayer& player);
    void onBuyRespawnResult(Rakssid rakssid, int code);

    std::map<int, GameTeam> teams;
    common::KillScoring scoring;
    IslandChests chests;
    IslandTerrain terrain;
    RespawnManager respawns;
    /// The wait for players, with its countdown.
    common::WaitingCountdown waiting;

    Status curStatus = Status::Init;
    Ticks curTick = 0;
    Ticks gameAssignTeamTick = 0;
    Ticks gameStartTick = 0;
    Ticks gameOverTick = 0;
    GameTimeTask gameTimeTask{room, [this] { curStatus = Status::WaitingPlayer; },
                              [this](Ticks ticks) { onTick(ticks); }};
};

} // namespace gamelayer::g1027
