/*
 * Runs a fight between two teams on top of the base process: assignTeam places a player,
 * onPlayerKill credits his team, and showGameInfo sends the score to everybody. doWin is the
 * turning point: on a tie it opens extra time, otherwise it fixes the winner, books the task
 * progress and hands the players to the settlement. ifExtraTimeEnd ticks the players during extra
 * time and comes back to doWin when the seconds are used up. Kills and headcounts live in the
 * match's team manager, which this class only refers to.
 */
#include "Game/g1043/server/process/TeamProcess.h"

#include <algorithm>

#include "Game/common/phase/Countdown.h"
#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/process/Processes.h"
#include "Game/g1043/server/settlement/Settlements.h"
#include "engine_base/TextFormat.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/season/SeasonManager.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::g1043 {
namespace {

/// Seconds from the result to the rewards.
constexpr int teamSettlementDelay = 3;

} // namespace

std::unique_ptr<BaseProcess> makeTeamProcess(GameMatch& match) {
    return std::make_unique<TeamProcess>(match);
}

// Teams is bound to the manager's own map, not copied, so what is changed through either is seen
// by both.
TeamProcess::TeamProcess(GameMatch& gameMatch) : BaseProcess(gameMatch), Teams(gameMatch.teamManager.Teams) {}

void TeamProcess::doWin() {
    TeamManager& teams = match.teamManager;
    if (teams.isTie()) {
        setStatus(Status.ExtraTime);
        // The extra-time clock starts here. If the teams are still level when it runs out, doWin
        // comes back to this branch and the clock starts afresh.
        ExtraTick = curTick;
    } else {
        setStatus(Status.GameOver);
        GameOverTick = curTick;
        winTeam = teams.getWinTeam();
        const auto players = match.players.all();
        for (const auto& player : players) {
            if (!player->isLife && player->respawnTaskKey) {
                // A dead player may still have a respawn waiting; it is cancelled so that it
                // cannot fire after the result.
                match.room.luaTimer().cancel(*player->respawnTaskKey);
                player->respawnTaskKey.reset();
            }
            TaskController& tasks = player->taskController;
            if (player->getTeamId() == winTeam) {
                tasks.packingProgressData(*player, TaskType::WinGame, match.gameType, Value(player->cur_map_id));
                // Kills count only up to the configured cap: with a cap of 10, 12 kills are booked
                // as 10.
                tasks.packingProgressData(*player, TaskType::WinAndKill, match.gameType,
                                          std::min(player->kills, match.config.maxWinAndKillCount));
                tasks.saveWinProgresses(*player);
            }
            tasks.packingProgressData(*player, TaskType::CompleteGame, match.gameType, Value(player->cur_map_id));
        }
        // The settlement gets the list taken above, so a player who leaves during the delay is
        // still in it.
        TeamSettlement::SendSettlementResult(match, players, winTeam, teamSettlementDelay);
    }
    match.room.host().match().sendStartGame(match.players.count());
}

void TeamProcess::ifExtraTimeEnd() {
    // Seconds left: with extraTime 60, started at tick 100, tick 130 leaves 30.
    const int seconds = match.config.extraTime - static_cast<int>(curTick - ExtraTick);
    showGameInfo(seconds);
    for (const auto& player : match.players.all()) {
        // An idle kick inside an earlier player's tick takes him out of the room.
        if (match.players.byUserId(player->userId) == player) player->onTick(curTick);
    }
    common::tickAloud(match.room, seconds);
    // The status is tested again because the player ticks above run first and may have moved the
    // match on.
    if (seconds <= 0 && curStatus == Status.ExtraTime) doWin();
}

void TeamProcess::assignTeam(GamePlayer& player) {
    if (player.getTeamId() != 0) {
        // Back on a new connection: he keeps his team, and the host learns it for this connection.
        player.setTeamId(player.getTeamId());
    } else {
        const int teamId = match.teamManager.randomTeam();
        player.setTeamId(teamId);
        // The team counts a player only on his first assignment; a returning one is not added
        // twice.
        if (GameTeam* team = match.teamManager.team(teamId)) team->addPlayer(player);
    }
    // A player who arrives in a running game goes straight to a respawn point and is marked alive.
    if (isRunning()) teleGamePos(player);
    showGameInfo(0);
}

void TeamProcess::onPlayerQuit(GamePlayer& player) {
    // Leaving costs honour only between the start of the game and the moment isReward is set.
    if (isGameBegin() && !player.isReward) {
        match.room.seasonManager().addUserHonor(player.userId, match.config.quitSubHonor, player.level);
    }
    if (player.getTeamId() != 0) {
        // The player is taken off the team first, so the packet that follows shows the reduced
        // headcount.
        if (GameTeam* team = match.teamManager.team(player.getTeamId())) team->subPlayer(player);
        showGameInfo(0);
    }
    ifClose();
}

void TeamProcess::showGameInfo(int seconds) {
    // at() throws for a missing key, so both teams must exist before the first score is sent.
    const GameTeam& blue = Teams.at(Blue);
    const GameTeam& red = Teams.at(Red);
    const Value& maxPlayers = match.config.teamMaxPlayers;
    for (const auto& player : match.players.all()) {
        // The red fields carry the other team, the blue ones his own.
        const bool isBlue = player->getTeamId() == Blue;
        // With Blue on 5 kills and Red on 3, a Blue player is sent 3 and then 5, a Red player 5
        // and then 3. A player without a team gets the same view as Red.
        const GameTeam& other = isBlue ? red : blue;
        const GameTeam& own = isBlue ? blue : red;
        match.packets.sendVortiqTeamGameData(player->rakssid, seconds, other.kills, other.getPlayerNum(), maxPlayers,
                                             own.kills, own.getPlayerNum(), maxPlayers, player->getTeamId());
    }
}

void TeamProcess::teleGamePos(GamePlayer& player) {
    if (const auto point = match.config.respawns.randomRespawn(match, player.getTeamId())) {
        player.teleportPosWithYaw(point->position, point->yaw);
    }
    // Without a point of his team he stays where he is, and plays on.
    player.isLife = true;
}

void TeamProcess::onPlayerKill(GamePlayer& killer) {
    if (killer.getTeamId() == 0) return;
    if (GameTeam* team = match.teamManager.team(killer.getTeamId())) team->addTeamKill();
}

std::string TeamProcess::buildShowName(const GamePlayer& player, bool same) const {
    const bool china = match.room.baseMain().isChina();
    // The colour tells friend from foe, not the real team: with `same` set even a Red player is
    // shown as blue, just as the score packet puts a player's own side in the blue fields.
    std::string name = same ? std::string{TextFormat::colorBlue} + player.name + (china ? "[蓝队]" : "[Blue]")
                            : std::string{TextFormat::colorRed} + player.name + (china ? "[红队]" : "[Red]");
    // The gold tag goes before the name's own colour code, so it tints only itself: gold, "[VIP]",
    // blue, "Ann[Blue]".
    if (player.isGameVip()) name = std::string{TextFormat::colorGold} + (china ? "[会员]" : "[VIP]") + name;
    std::vector<std::string> lines;
    match.room.playerIdentityCache().buildNameList(player.userId, lines, name);
    return StringUtil::join(lines, "\n");
}

} // namespace gamelayer::g1043
