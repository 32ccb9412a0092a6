#pragma once

#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/phase/ArenaPhases.h"
#include "Game/g1007/server/GameConfig.h"
#include "Game/g1007/server/GamePlayer.h"

namespace gamelayer::g1007 {

/// Arrow floor: an arrow takes away the block that it hits, and everybody shoots at the floor under the others. Whoever
/// falls is out, and the last one alive wins.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    std::string_view phase() const { return phases.status().name; }

private:
    void registerListeners();

    // The phases, in the order of play.
    void prepareMatch();
    void startMatch();
    void onGameTick(Ticks ticks);
    void endMatch();
    void cleanPlayer();

    // What happens to a player, and what he does.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    void onEntityHit(int itemId, const Vector3& position);
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit) const;
    void onPlayerDie(GamePlayer& player, GamePlayer* killer);
    void onPlayerQuit(GamePlayer& player);

    int getLifePlayer() const { return players.count(&GamePlayer::isLife); }

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    common::Places<Vector3> waitingPlaces{config.initPos};
    common::Places<Vector3> arenaPlaces{config.teleportPos};
    common::KillScoring scoring{room};
    common::Settlement settlement{room};
    common::ArenaPhases phases;

    bool isPrepareGame = false;
    /// How many began to play.
    int totalPlayers = 0;
    int curDeaths = 0;
};

} // namespace gamelayer::g1007
