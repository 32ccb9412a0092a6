#pragma once

#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/phase/ArenaPhases.h"
#include "Game/common/snowball/HitCounter.h"
#include "Game/g1011/server/GameConfig.h"
#include "Game/g1011/server/GamePlayer.h"
#include "Game/g1011/server/TntSale.h"

namespace gamelayer::g1011 {

/// Team snowball battle: each team keeps to its part of the map and throws snowballs across at the others and at their
/// cover. Whoever dies is out, and the last team with a member alive wins.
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
    bool onPlayerMove(const GamePlayer* player, const Vector3& to) const { return player && player->mayGoTo(to); }
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit) const;
    void onPlayerDie(GamePlayer& player, GamePlayer* killer);
    void onDie(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    common::SnowballField field{room, config.snowball};
    const common::Teams& teams = field.teams();
    common::KillScoring scoring{room, {.KILL_SCORE = 2, .WIN_SCORE = 10}};
    common::Settlement settlement{room, {.camps = 2}};
    common::HitCounter obstacles{room.engineWorld(), config.obstacle};
    TntSale tntSale{room, config};
    common::ArenaPhases phases;

    int curDeaths = 0;
};

} // namespace gamelayer::g1011
