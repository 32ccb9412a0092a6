#pragma once

#include "Game/common/chest/LootChests.h"
#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/match/Settlement.h"
#include "Game/common/survival/FinalFightPhases.h"
#include "Game/common/survival/PaidRespawns.h"
#include "Game/common/team/Teams.h"
#include "Game/g1003/server/GameConfig.h"
#include "Game/g1003/server/GamePlayer.h"

namespace gamelayer::g1003 {

/// Chest survival by the teams that the room assigned. A dead player may buy his way back while a teammate, or more
/// than two teams, stand. Every member of the last team in the match wins, even one who is out.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    std::string_view phase() const { return phases.status().name; }

private:
    void registerListeners();

    // The phases, in the order of play.
    void announceStart();
    void startMatch();
    void showTeams();
    void endMatch();
    void cleanPlayer();

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(const GamePlayer& player);
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit) const;
    void onPlayerDie(GamePlayer& player, GamePlayer* killer);
    void onDie(GamePlayer& player);
    void onPlayerRespawn(GamePlayer& player) const { phases.onPlayerRespawn(player); }
    void onPlayerQuit(GamePlayer& player);

    /// How many teams have a member in play.
    int getRealLifeTeams() const;

    Room& room;
    const GameConfig config;
    Players<GamePlayer> players{room.playerManager()};
    common::Teams teams;
    common::Places<Vector3> startPlaces{config.initPos};
    common::Places<Vector3> finalPlaces{config.ffPos};
    common::LootChests chests{room, config.inventory, InventoryUtil::fullStack};
    common::KillScoring scoring{room, {.killIntegral = 0, .winIntegral = 0}};
    common::Settlement settlement{room, {.camps = TeamConfig::teamCount, .hasAdSwitch = false}};
    common::FinalFightPhases phases;
    common::PaidRespawns respawns;
};

} // namespace gamelayer::g1003
