/*
 * Keeps one player's side of the round: his counters, his place and his items. The events of the
 * match arrive as onKill, onDie, onPlaceFlag and onLogout, which update him and, except for flags,
 * pass the event on to his team.
 */
#include "Game/g1005/server/GamePlayer.h"

#include <algorithm>

#include "engine_server/ScoreID.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1005 {
namespace {

constexpr int respawnSeconds = 3;
constexpr int fullFood = 20;

std::string teamName(const GameTeam* team) {
    return team ? team->getDisplayName() : std::string{};
}

} // namespace

void GamePlayer::init() {
    initStaticAttr();
    if (const auto found = teams.find(dynamicAttr.team); found != teams.end()) {
        ownTeam = found->second;
        ownTeam->addPlayer();
    } else {
        room.host().match().sendGameover(rakssid, IMessages::msgGameOver, GameOverCode::NoThisTeam);
    }
    // Must follow the team lookup, since without a team neither the teleport nor the items would
    // be set.
    reset();
}

void GamePlayer::reset() {
    kills = dies = flags = 0;
    score = 0;
    teleInitPos();
    resetInv();
    setFoodLevel(fullFood);
    scorePoints[ScoreID::KILL] = 0;
    scorePoints[ScoreID::DIE] = 0;
}

void GamePlayer::teleInitPos() {
    if (ownTeam) teleportPos(ownTeam->config.bornLoc);
}

void GamePlayer::resetInv() {
    if (!ownTeam) return;
    // Emptied first, so that the start items don't pile up with each respawn.
    clearInv();
    for (const ItemCount& item : config.initItems) addItem(item.id, item.num, 0);
}

std::string GamePlayer::getDisplayName() const {
    return teamName(ownTeam) + TextFormat::colorWrite + name;
}

std::string GamePlayer::buildShowName() const {
    return buildShowNameFor(name + teamName(ownTeam));
}

void GamePlayer::onKill() {
    ++kills;
    score += Score::kill;
    if (ownTeam) ownTeam->onPlayerKill();
    ++scorePoints[ScoreID::KILL];
}

void GamePlayer::onDie() {
    room.respawnHelper().sendRespawnCountdown(*this, respawnSeconds);
    ++dies;
    // The score stops at 0: 2 points become 0, not -1. The team applies its own floor, so its
    // score needn't equal the sum of its players' scores.
    score = std::max(score + Score::die, 0.0);
    if (ownTeam) ownTeam->onPlayerDeath();
    ++scorePoints[ScoreID::DIE];
}

// The team has already scored this flag in GameTeam::onPlayerPlaceFlag; adding it here again would
// count it twice.
void GamePlayer::onPlaceFlag() {
    ++flags;
    score += Score::flag;
}

void GamePlayer::onLogout() {
    // A second call would take another player off the team's head count.
    if (isLogout) return;
    isLogout = true;
    if (ownTeam) ownTeam->subPlayer();
}

} // namespace gamelayer::g1005
