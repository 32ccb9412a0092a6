#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Game/g1016/server/Chests.h"
#include "Game/g1016/server/GameConfig.h"
#include "Game/g1016/server/GamePlayer.h"
#include "Game/g1016/server/Zone.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::host {
class AircraftApi;
}

namespace gamelayer::g1016 {

/// One battle royale on the server: the players wait until enough are there, board an aircraft that crosses the map,
/// jump off over the landing box, loot and fight while the zone shrinks. The last one alive wins; when the time runs
/// out first, nobody does. After a pause the server closes.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode.
    static void onLoad(Room& room);

    std::string_view phase() const;

    GameConfig config;
    Players<GamePlayer> players;
    /// Set at the start, and never cleared.
    bool hasStartGame = false;

    bool isGameOver() const { return curStatus == Status::GameOver; }
    int getLifePlayer() const { return players.count(&GamePlayer::isLife); }
    /// Everybody registered, dead or alive, by life time, then score, then gold, then user id, the highest first.
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;
    /// For a player who is not registered, one more than the number of those ranked.
    int getPlayerRank(const GamePlayer& player) const;

private:
    void registerListeners();

    // The match, in the order of play.
    void onTick(Ticks ticks);
    void ifGameStart();
    void gameStart();
    void onAirPlane();
    void ifGameOver();
    void prepareItems();
    void ifGameOverByPlayer();
    void doReward(std::optional<Rakssid> winner);
    void sendGameSettlement(std::optional<Rakssid> winner);
    void ifCloseServer();
    void cleanPlayer();
    void doReport();
    void updateMemberLeftAndKill() const;

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    bool onPlayerDied(GamePlayer* dead, GamePlayer* killer);
    void onPlayerQuit(GamePlayer& player);
    void onAircraftMove(const Vector3& pos);

    Room& room;
    host::AircraftApi& aircraft;
    Chests chests;
    Zone zone;
    Status curStatus = Status::Init;
    Ticks curTick = 0;
    Ticks gameWaitTick = 0;
    Ticks gameStartTick = 0;
    Ticks gameOverTick = 0;
    /// The next second with enough players begins the countdown.
    bool isFirstReady = true;
    /// The host has been told, 5 seconds ahead, that the match starts.
    bool prestarted = false;
    /// The running time has run out.
    bool isEndGame = false;
    /// The match has been decided and its rewards asked for.
    bool isReward = false;
    bool isPrepareItems = false;
    /// The aircraft has been over the landing box, and the clients' aircraft screens switched.
    bool isCanLanding = false;
    /// Everybody has been put off the aircraft.
    bool isAllLanding = false;
    GameTimeTask gameTimeTask{room, [this] { curStatus = Status::WaitingPlayer; },
                              [this](Ticks ticks) { onTick(ticks); }};
};

} // namespace gamelayer::g1016
