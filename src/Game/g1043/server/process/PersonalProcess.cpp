/*
 * Gives a free-for-all its team ids, spawn points, live ranking and ending. Each player gets an id
 * from the shared counter the first time he is assigned. showGameInfo then re-sorts the shared
 * player registry by kills and sends each player his rank. doWin closes the round, stops pending
 * respawns and hands over to the settlement.
 */
#include "Game/g1043/server/process/PersonalProcess.h"

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/process/Processes.h"
#include "Game/g1043/server/settlement/Settlements.h"
#include "engine_server/season/SeasonManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::g1043 {
namespace {

/// Seconds from the result to the rewards.
constexpr int personalSettlementDelay = 3;

} // namespace

std::unique_ptr<BaseProcess> makePersonalProcess(GameMatch& match) {
    return std::make_unique<PersonalProcess>(match);
}

void PersonalProcess::doWin() {
    setStatus(Status.GameOver);
    GameOverTick = curTick;
    for (const auto& player : match.players.all()) {
        // A dead player may still have a respawn timer running; it is cancelled and its key
        // dropped so that it cannot fire after the result.
        if (!player->isLife && player->respawnTaskKey) {
            match.room.luaTimer().cancel(*player->respawnTaskKey);
            player->respawnTaskKey.reset();
        }
        player->taskController.packingProgressData(*player, TaskType::CompleteGame, match.gameType,
                                                   Value(player->cur_map_id));
    }
    PersonalSettlement::SendSettlementResult(match, personalSettlementDelay);
    match.room.host().match().sendStartGame(match.players.count());
}

void PersonalProcess::assignTeam(GamePlayer& player) {
    // Back on a new connection, he keeps his own id.
    if (player.getTeamId() != 0) {
        player.setTeamId(player.getTeamId());
    } else {
        // Index starts at 1, which leaves 0 to mean "no id yet" in the test above.
        player.setTeamId(Index++);
    }
    if (isRunning()) teleGamePos(player);
    match.packets.sendVortiqPersonGameData(player.rakssid, 0, 0, player.kills);
}

void PersonalProcess::onPlayerQuit(GamePlayer& player) {
    // Leaving costs honor only once the game has begun and while his reward mark is unset.
    if (isGameBegin() && !player.isReward) {
        match.room.seasonManager().addUserHonor(player.userId, match.config.quitSubHonor, player.level);
    }
    ifClose();
}

void PersonalProcess::showGameInfo(int seconds) {
    // The registry keeps this order: the settlement ranks from it too.
    match.room.playerManager().sortPlayers([](const BasePlayer& a, const BasePlayer& b) {
        const auto* first = dynamic_cast<const GamePlayer*>(&a);
        const auto* second = dynamic_cast<const GamePlayer*>(&b);
        if (!first || !second) return false;
        if (first->kills != second->kills) return first->kills > second->kills;
        // Equal kills fall back to the lower user id: with 5 kills each, id 7 ranks above id 12,
        // so tied players don't swap places between calls.
        return first->userId < second->userId;
    });
    int rank = 0;
    for (const auto& player : match.players.all()) {
        match.packets.sendVortiqPersonGameData(player->rakssid, seconds, ++rank, player->kills);
    }
}

void PersonalProcess::teleGamePos(GamePlayer& player) {
    // The map holds a general point: the load refuses one without.
    if (const auto point = match.config.respawns.randomRespawn(match)) {
        player.teleportPosWithYaw(point->position, point->yaw);
    }
    player.isLife = true;
}

} // namespace gamelayer::g1043
