#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/match/ArenaListener.h"
#include "Game/g1005/server/ClanWar.h"
#include "Game/g1005/server/GameConfig.h"
#include "Game/g1005/server/GamePlayer.h"
#include "Game/g1005/server/GameTeam.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::host {
class ChestInventory;
struct ExplosionAttributes;
} // namespace gamelayer::host

namespace gamelayer::g1005 {

/// The flag war: two teams take flags out of each other's chests and set them on their own platforms, in endless
/// rounds of a fixed length. The better team wins each round; then everybody and the map are reset for the next.
class GameMatch {
public:
    enum class Status { Init = 0, WaitingPlayer = 1, Running = 2, GameOver = 3, WaitingReset = 4 };

    GameMatch(Room& matchRoom, const Field& configFile);

    std::string_view phase() const;
    bool isGameStart() const { return curStatus == Status::Running; }

private:
    void registerListeners();

    // The round, in the order of play.
    void onTick(Ticks ticks);
    void ifGameStart();
    void startGame();
    void ifGameOver();
    void endGame();
    GameTeam& getWinTeam();
    void ifTelportEnd();
    void resetGame();
    void ifResetEnd();

    // The results.
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;
    void sendGameSettlement(const GameTeam& winner) const;

    // What happens to a player, and what he does.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    void onPlayerRespawn(GamePlayer& player);
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit) const;
    void onPlayerDie(GamePlayer& dead, GamePlayer* killer);
    bool onPlayerMove(const GamePlayer* player, const Vector3& to) const;
    void onPlayerQuit(GamePlayer& player) { player.onLogout(); }
    void onChestOpen(const Vector3i& position, host::ChestInventory& chest);
    bool onPlayerExchangeItem(Rakssid rakssid, const Vector3i& chestPos) const;
    bool onBlockBreak(const Vector3i& position) const;
    bool onBlockPlace(Rakssid rakssid, int itemId, int meta, const Vector3i& position);

    GameTeam& team(int id) { return id == 1 ? *red : *blue; }
    GameTeam& otherTeam(const GameTeam& own) { return &own == &*red ? *blue : *red; }
    const GameTeam& otherTeam(const GameTeam& own) const { return &own == &*red ? *blue : *red; }

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    GameTimeTask gameTimeTask;
    std::optional<GameTeam> red;
    std::optional<GameTeam> blue;
    /// The teams by id, as the players look them up.
    std::map<int, GameTeam*> teams;
    ClanWar clanWar;

    Status curStatus = Status::Init;
    Ticks curTick = 0;
    /// The wait for a round is counted from here.
    Ticks gameFirstTick = 0;
    Ticks gameStartTick = 0;
    Ticks gameOverTick = 0;
    Ticks gameTelportTick = 0;
    bool allowPvp = false;

    // The kill feed of the round. A streak belongs to a name.
    bool firstKill = false;
    std::string lastKiller;
    int lastKillerKills = 0;
};

} // namespace gamelayer::g1005
