/*
 * Runs the match by answering calls from the phases and from player and block events. The kills in
 * killNum drive both the end check and the choice of winner, while the field's teams tell who is
 * still in. A death in play or a departure first updates these, then asks the phases whether the
 * game is over. Broken snow goes to Snow, whose countdown advances with the game tick.
 */
#include "Game/g1012/server/GameMatch.h"

#include <algorithm>

#include <fmt/core.h>

#include "Game/common/phase/Countdown.h"
#include "Game/common/team/TeamWin.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/GameServer.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1012 {

using common::ArenaPhases;
using common::GameTeam;
using common::Hit;
using common::settleTeamWin;
using common::SnowballField;
using common::tipSeconds;

using namespace IMessages;

// Members are built in the order of their declaration, not of this list: the configuration comes
// first because the field and the snow are built from it.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile, room.log())),
      phases(room,
             {.times = config.snowball.times,
              .prepareMatch = [this] { prepareMatch(); },
              .startMatch = [this] { startMatch(); },
              .isDecided = [this] { return isDecided(); },
              .endMatch = [this] { endMatch(); },
              .cleanPlayer = [this] { cleanPlayer(); }},
             {.everySecond = [this](Ticks ticks) { onGameTick(ticks); }}) {
    for (const auto& [id, team] : config.snowball.teams.all()) snow.prepareSnow(team.area);
    room.gameServer().setInitPos(config.snowball.teams.getTeam(1).initPos);
    room.engineWorld().stopWorldTime();
    registerListeners();
}

void GameMatch::prepareMatch() {
    room.msgSender().sendMsg(msgReadyHint(config.snowball.times.prepareTime));
}

void GameMatch::startMatch() {
    settlement.startGame();
    if (teams.getLifeTeams() <= 1) return phases.endForTooFew();
    phases.startPlay(msgGameStart());
}

void GameMatch::onGameTick(Ticks ticks) {
    field.giveSnowball(ticks);
    showGameData();
    field.produceResource(ticks);
    snow.setSnowBlock();
}

void GameMatch::showGameData() {
    const std::string status = teams.statusText(
        [this](const GameTeam& team) { return fmt::format("{} | {}", team.getDisplayStatus(), getKillNum(team)); });
    room.msgSender().sendTopTipsToEach(players.all(), tipSeconds, [&](const GamePlayer& player) {
        return SnowballField::msgGameData(status, player.score);
    });
}

bool GameMatch::isDecided() const {
    int mostKills = 0;
    // A team without a kill may have no entry, so the maximum starts from zero. Teams beyond 1 and
    // 2 count here too, though getWinTeam() does not consider them.
    for (const auto& [id, kills] : killNum) mostKills = std::max(mostKills, kills);
    return teams.getLifeTeams() <= 1 || mostKills >= config.winCondition;
}

// Only teams 1 and 2 can win. A missing team or equal kills give null. Otherwise a swap puts the
// leader first, and a leader whose team is dead yields to the other: at 1 to 0 with team 1 gone,
// team 2 wins.
const GameTeam* GameMatch::getWinTeam() const {
    const GameTeam* ahead = teams.find(1);
    const GameTeam* behind = teams.find(2);
    if (!ahead || !behind || getKillNum(*ahead) == getKillNum(*behind)) return nullptr;
    if (getKillNum(*ahead) < getKillNum(*behind)) std::swap(ahead, behind);
    return ahead->isDeath() ? behind : ahead;
}

void GameMatch::endMatch() {
    const GameTeam* winner = getWinTeam();
    if (winner) {
        room.msgSender().sendMsg(msgWinnerInfo(winner->name));
    } else if (teams.getLifeTeams() > 1) {
        // With a single team left and no winner, as when a departure ends a tie, neither message
        // is sent.
        room.msgSender().sendMsg(msgNoWinner(TYPE_TEAM));
    }
    settleTeamWin<GamePlayer>(room, scoring, settlement, winner);
}

void GameMatch::cleanPlayer() {
    settlement.cleanPlayer(teams.lastTeam() ? msgGameOverWin : msgGameOver);
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return phases.admit<GamePlayer>(peer, field);
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

bool GameMatch::onBlockBreak(Rakssid rakssid, int blockId, const Vector3i& position) {
    constexpr int mostSnowballs = 3;
    if (phases.status() != ArenaPhases::GameTime) return false;
    if (blockId != BlockID::SNOW) return config.snowball.enableBreak;
    if (const auto player = players.byRakssid(rakssid))
        player->addItem(ItemID::SNOWBALL, random.between(1, mostSnowballs));
    snow.addSnowPos(position, random);
    return true;
}

// Filters a hit and rewrites its damage in place. Friendly hits are refused, as are hits with a
// source on a shielded player. Of the rest, falling out of the world and explosions keep their
// damage, a thrown item deals 4, and other types go through with 0.
bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) const {
    using namespace DamageType;
    constexpr double snowballDamage = 4;
    if (hit.isFriendly() || (hit.hasSource && hit.hurt && hit.hurt->isShielded())) return false;
    if (hit.damageType == outOfWorld) return true;
    if (hit.damageType != explosion && hit.damageType != explosionByPlayer)
        hit.damage = hit.damageType == thrown ? snowballDamage : 0;
    // Before he dies, so that he has nothing to drop.
    if (hit.hurt && hit.damage >= hit.hurt->getHealth()) hit.hurt->clearInv();
    return true;
}

void GameMatch::onPlayerDie(GamePlayer& player, GamePlayer* killer) {
    // Before play a death costs nothing, but he still needs his way back.
    if (!phases.hasStartGame()) return player.onDie();
    player.clearInv();
    player.onDie();
    // A death without a killer scores for nobody. The kill must be counted before ifGameOver(), or
    // the deciding one would not be seen there.
    if (killer) {
        ++killNum[killer->team().id];
        scoring.onKill(*killer);
    }
    phases.ifGameOver();
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    // He leaves the team first, so that the check below no longer counts him.
    player.leaveTeam();
    settlement.onQuit(player);
    phases.ifGameOver();
}

} // namespace gamelayer::g1012
