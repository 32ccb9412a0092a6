#pragma once

#include "Game/common/chest/LootChests.h"
#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/g1001/server/VideoAdHelper.h"

namespace gamelayer::g1001 {

/// Chest survival: everybody fights alone with what the chests hold, and the last one alive wins. While more than two
/// are in play, a dead player may buy his way back or watch an advert for it. Those who last the game time meet in a
/// final fight.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& config);

    std::string_view phase() const { return curStatus.name; }

private:
    void registerListeners();

    // The match, in the order of play.
    void announceStart();
    void startMatch();
    void showScores();
    void ifGameOver();
    void endMatch();

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerHurt(const Hit<GamePlayer>& hit) const { return fight.allowHit(hit.hasSource, hit.damage); }
    void onPlayerDie(GamePlayer& player, GamePlayer* killer);
    void onDie(Survivor& player);
    void onPlayerRespawn(GamePlayer& player) const { fight.onPlayerRespawn(player); }
    void onPlayerQuit(GamePlayer& player);

    int getLifePlayer() const { return players.count(&GamePlayer::isLife); }
    int getRealLifePlayer() const { return players.count(&GamePlayer::realLife); }

    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    KillScoring scoring{room};
    Settlement settlement{room};
    Phase curStatus = Status::Init;
    bool hasStartGame = false;
    bool hasEndGame = false;

    Opening opening;
    Fight fight;
    GameOverTask gameOverTask;
    FightPlaces places;
    LootChests chests;
    PaidRespawns respawns;
    VideoAdHelper adverts;
};

} // namespace gamelayer::g1001
