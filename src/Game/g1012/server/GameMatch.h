#pragma once

#include <map>

#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/phase/ArenaPhases.h"
#include "Game/g1012/server/GameConfig.h"
#include "Game/g1012/server/GamePlayer.h"
#include "Game/g1012/server/Snow.h"

namespace gamelayer::g1012 {

/// Snowball deathmatch: two teams dig snowballs out of the snow and throw them at each other. The dead come back, and
/// the team with more kills wins.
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
    void showGameData();
    bool isDecided() const;
    const common::GameTeam* getWinTeam() const;
    void endMatch();
    void cleanPlayer();

    // What happens to a player, and what he does.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onBlockBreak(Rakssid rakssid, int blockId, const Vector3i& position);
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit) const;
    void onPlayerDie(GamePlayer& player, GamePlayer* killer);
    void onPlayerRespawn(GamePlayer& player) { player.onRespawn(random); }
    void onPlayerQuit(GamePlayer& player);

    int getKillNum(const common::GameTeam& team) const { return killNum.contains(team.id) ? killNum.at(team.id) : 0; }

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    common::SnowballField field{room, config.snowball};
    const common::Teams& teams = field.teams();
    common::KillScoring scoring{room, {.KILL_SCORE = 2, .WIN_SCORE = 10, .killIntegral = 0, .winIntegral = 0}};
    common::Settlement settlement{room, {.camps = 2, .hasAdSwitch = false}};
    /// The mode's own, since a respawn reseeds it from the clock.
    Random random = room.random().fork();
    Snow snow{room.engineWorld(), config};
    common::ArenaPhases phases;

    /// By team id.
    std::map<int, int> killNum;
};

} // namespace gamelayer::g1012
