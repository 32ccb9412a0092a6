#pragma once

#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/phase/ArenaPhases.h"
#include "Game/g1010/server/GameConfig.h"
#include "Game/g1010/server/GamePlayer.h"

namespace gamelayer::g1010 {

/// Vanishing floor: the floor goes behind whoever walks and under whoever stands, and one player also lays TNT. They
/// drop from layer to layer and at last out of the world, and are ranked by how long they lasted.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    std::string_view phase() const { return phases.status().name; }

private:
    void registerListeners();

    // The phases, in the order of play.
    void prepareMatch();
    void startMatch();
    void assignationRole();
    void onGameTick(Ticks ticks);
    void showGameData(Ticks ticks);
    void endMatch();

    // What happens to a player, and what he does.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerMove(GamePlayer* player, const Vector3& to);
    void removeFloorUnderIdlers();
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit) const;
    void onPlayerDie(GamePlayer& player, const GamePlayer* killer);
    void onPlayerQuit(const GamePlayer& player);

    int getLifePlayer() const { return players.count(&GamePlayer::isLife); }

    Room& room;
    const GameConfig config;
    host::TntApi& tnt;
    Players<GamePlayer> players{room.playerManager()};
    common::KillScoring scoring{room, {.winIntegral = 0}};
    common::Settlement settlement;
    common::ArenaPhases phases;
};

} // namespace gamelayer::g1010
