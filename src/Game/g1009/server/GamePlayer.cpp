/*
 * Keeps one player's state in the hidden roles: his role, his health in the round, his kit and his
 * score. teleportScene has to come before becomeRole, since it marks him as in the scene;
 * becomeRole then takes health and kit from the current scene. The match lowers the health, onDie
 * closes his part in the round, and reset takes him back to the lobby without a role.
 */
#include "Game/g1009/server/GamePlayer.h"

#include "Game/g1009/server/GameMatch.h"
#include "engine_server/ReportManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1009 {

// Clears the score and the murderer's bonus too, which reset leaves alone so that they last from
// round to round.
void GamePlayer::init() {
    initStaticAttr(0);
    kills = 0;
    hp = 0;
    onHandItemId = 0;
    murdererOddsAdd = 0;
    score = 0;
    isInGame = false;
    isLife = true;
    reset(true);
}

// Returns false and changes nothing for a player outside the scene. In mid-round, as for a new
// sheriff, it also restores the health in full.
bool GamePlayer::becomeRole(int newRole) {
    if (!isInGame) return false;
    role = newRole;
    config = &match.getCurGameScene().getRole(newRole);
    hp = maxHp = config->hp;
    giveProp();
    showGameData();
    match.getCurGameScene().getStore().syncPlayer(rakssid, newRole);
    room.msgSender().sendMsgToTarget(rakssid, Messages::becomeRole(Messages::getRoleName(newRole)));
    return true;
}

void GamePlayer::giveProp() {
    for (const RoleConfig::Prop& prop : config->prop) {
        // An id of 0 gives nothing, and an enchantment id of 0 gives the plain item.
        if (prop.id == 0) continue;
        if (prop.enchantmentId == 0)
            addItem(prop.id, prop.num, 0);
        else
            addEnchantmentItem(prop.id, prop.num, 0, prop.enchantmentId, prop.enchantmentLevel);
    }
}

double GamePlayer::getArmsHurt() const {
    return match.getCurGameScene().getArmsHurt(onHandItemId);
}

void GamePlayer::showGameData() {
    if (hp <= 0)
        changeHeart(0, 0);
    else
        changeHeart(hp, maxHp);
}

void GamePlayer::onLive(Ticks roundTick) {
    if (role != ROLE_CIVILIAN && role != ROLE_SHERIFF) return;
    // The score grows by 1 at ticks 10, 20, 30 and so on, so 60 ticks bring 6 points, while the
    // LIVE count below grows with each call.
    if (roundTick % 10 == 0 && isLife) score += ScoreConfig::SURVIVAL;
    scorePoints[ScoreID::LIVE] += 1;
}

void GamePlayer::onDie() {
    // A second call for the same death does nothing, so the reward is not given twice.
    if (!isLife) return;
    isLife = false;
    // Has to be set before getLifeTeams is asked below, or he would count among the living.
    role = ROLE_DEAD;
    hp = 0;
    clearInv();
    // With one player left who is a murderer or a civilian, the round's reward follows at once and includes him.
    match.round().reward(*this, false, defaultRank, match.getLifeTeams() == 1);
    showGameData();
    room.host().match().broadCastPlayerLifeStatus(userId, false);
}

void GamePlayer::teleportScene() {
    if (!isLife) return;
    teleportPos(match.getCurGameScene().getValidTeleportPos());
    // No name shows who is who during the round.
    setShowName(" ");
    isInGame = true;
}

void GamePlayer::teleInitPos() {
    teleportPos(match.config.initPos);
    setShowName(buildShowName());
    isInGame = false;
}

void GamePlayer::onWin() {
    room.reportManager().reportUserWin(userId);
    score += ScoreConfig::WIN;
    appIntegral += 10;
}

void GamePlayer::reset(bool report) {
    constexpr int lobbyHotbarSlot = 4;
    role = ROLE_PENDING;
    isLife = true;
    hp = 0;
    // Also marks him as out of the scene, so he can take no role until he is teleported again.
    teleInitPos();
    clearInv();
    changeMaxHealth(20);
    scorePoints[ScoreID::LIVE] = 0;
    scorePoints[ScoreID::KILL] = 0;
    changeCurrentItem(lobbyHotbarSlot);
    showGameData();
    if (report) room.reportManager().reportUserEnter(userId);
}

// A missing entry counts as 0 and is not created by the lookup.
int GamePlayer::reportedKills() const {
    const auto kill = scorePoints.find(ScoreID::KILL);
    return kill != scorePoints.end() ? static_cast<int>(kill->second) : 0;
}

} // namespace gamelayer::g1009
