/*
 * Carries one player through a round: gathered in the scene, given a role, changed into a zombie's
 * body or the hunter's outfit, rewarded, and put back at the lobby point. The role, isLife and
 * isInGame decide what each step may do, so teleportScene() has to come before becomeRole(), which
 * refuses a player who is not in the game. Kinds, kits and start points come from the match's
 * current scene, while zombieId remembers which kind he was given. reset() undoes what the round
 * put on him but leaves multiZombie alone, since that count spans rounds.
 */
#include "Game/g1013/server/GamePlayer.h"

#include "Game/g1013/server/GameMatch.h"
#include "engine_base/TextFormat.h"
#include "engine_base/define/PotionID.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/SkillApi.h"

namespace gamelayer::g1013 {

void GamePlayer::init() {
    initStaticAttr(0);
    const UnixTime now = room.clock().now();
    defenseStartTime = sprintStartTime = poisonAttackStartTime = poisonLastAttackTime = now;
    reset(true);
}

Scene& GamePlayer::getScene() const {
    return match.getCurGameScene();
}

bool GamePlayer::becomeRole(int newRole) {
    if (!isInGame) return false;
    setRoleAttribute(newRole);
    room.msgSender().sendMsgToTarget(rakssid, Messages::becomeRole(Messages::getRoleName(newRole)));
    room.msgSender().sendMsgToTarget(
        rakssid, newRole == ROLE_SOLDIER ? Messages::soldierSelected() : Messages::zombieSelected());
    return true;
}

void GamePlayer::setRoleAttribute(int newRole) {
    role = newRole;
    if (newRole == ROLE_SOLDIER) {
        setSoldierAttribute(getScene().soldierConfig);
        // One start as a soldier breaks the row: after three zombie rounds the count goes from 3
        // to 0.
        multiZombie = 0;
        return;
    }
    // A draw that gives no kind leaves him a zombie in his own body.
    if (const ZombieKind* kind = getScene().getBornRandomZombie(room.random())) {
        setZombieAttribute(*kind);
        ++multiZombie;
    }
}

void GamePlayer::setSoldierAttribute(const SoldierConfig& soldier) {
    changeMaxHealth(soldier.hp);
    for (const SoldierConfig::KitEntry& entry : soldier.inventory) {
        if (entry.fm && (*entry.fm)[0] != 0)
            addEnchantmentItem(entry.id, entry.num, 0, (*entry.fm)[0], (*entry.fm)[1]);
        else
            addItem(entry.id, entry.num, 0);
    }
}

void GamePlayer::setZombieAttribute(const ZombieKind& kind) {
    // The kind is kept even when he has no body, so that skillDefense() can still look it up; all
    // the rest needs the body.
    zombieId = kind.id;
    if (!getEntityPlayer()) return;
    clearInv();
    changeMaxHealth(kind.hp);
    setShowName(" ");
    room.engineWorld().changePlayerActor(*this, kind.model);
    room.host().sounds().sendPlaySound(rakssid, Sounds::becameZombie);
    match.skills().changeSkillType(rakssid, kind.skillType, kind.skillDurationTime, kind.skillCDTime);
    // The effects last for the scene's whole gameTime, so they can outlive a round that ends
    // early, and reset() has to take them off by id.
    for (const Buff& buff : kind.buff) addEffect(buff.id, getScene().gameTime, buff.lv);
}

void GamePlayer::setHunterAttribute() {
    if (!getEntityPlayer()) return;
    const HunterConfig& hunter = match.config.hunter;
    clearInv();
    changeMaxHealth(hunter.hp);
    // The name gets its hunter line only because convertToHunter() sets isHunter first.
    setShowName(buildShowName());
    for (const HunterConfig::Clothes& clothes : hunter.actor) changeClothes(clothes.first, clothes.second);
    for (const HunterConfig::Item& item : hunter.inventory) addItem(item.id, item.num, 0);
}

void GamePlayer::convertToZombie() {
    // The role must already be a zombie's; only the body follows here, and multiZombie stays as it
    // is because it counts starts.
    if (!match.round().isGameStart() || role != ROLE_ZOMBIE) return;
    if (const ZombieKind* kind = getScene().getConvertRandomZombie(room.random())) setZombieAttribute(*kind);
    removeEffect(PotionID::POISON);
}

void GamePlayer::convertToHunter() {
    if (!match.round().isGameStart() || role != ROLE_SOLDIER) return;
    isHunter = true;
    setHunterAttribute();
}

void GamePlayer::onPoison(int seconds) {
    addPoisonPotionEffect(seconds);
}

// Switching on takes the coefficient from his kind, and an unknown kind leaves everything as it
// was. Switching off goes back to 1 for damage and knock-back alike: with a coefficient of 0.5, a
// hit of 4 costs 2 while the defence is on and 4 afterwards.
void GamePlayer::skillDefense(bool isOn) {
    if (isOn) {
        const ZombieKind* kind = getScene().getZombieByZombieId(zombieId);
        if (!kind) return;
        defenseCoefficient = kind->defenseCoefficient;
        isDefenseSkill = true;
        defenseStartTime = room.clock().now();
        return;
    }
    defenseCoefficient = 1;
    isDefenseSkill = false;
    match.skills().setPlayerKnockBackCoefficient(rakssid, 1);
}

// Switching on gives the speed effect for the duration and keeps the buffs in sprintLastBuff.
// Switching off gives the speed found among the passed buffs for the scene's gameTime.
void GamePlayer::skillSprint(bool isOn, int speed, int duration, const std::vector<Buff>& buffs) {
    if (isOn) {
        addEffect(PotionID::MOVE_SPEED, duration, speed);
        isSprintSkill = true;
        sprintStartTime = room.clock().now();
        sprintLastBuff = buffs;
        return;
    }
    // Without a speed of its own the kind's sprint lasts until the match ends it.
    for (const Buff& buff : buffs) {
        if (buff.id != PotionID::MOVE_SPEED) continue;
        addEffect(buff.id, getScene().gameTime, buff.lv);
        isSprintSkill = false;
    }
    match.skills().setPlayerKnockBackCoefficient(rakssid, 1);
}

void GamePlayer::skillReleaseToxic(double range, int duration, double damage, int interval) {
    match.poisonRangeAttack(userId, getPosition(), range, duration, damage, interval);
}

void GamePlayer::teleportScene() {
    isInGame = true;
    teleportPos(getScene().scenePos);
}

void GamePlayer::teleRolePos() {
    if (!isLife) return;
    // Whoever was left without a role plays as a soldier. If the scene has no points for his role,
    // he stays where he stands.
    if (role == ROLE_PENDING) becomeRole(ROLE_SOLDIER);
    std::optional<Vector3> pos;
    if (role == ROLE_ZOMBIE) pos = getScene().getZombiePos(room.random());
    if (role == ROLE_SOLDIER) pos = getScene().getSoldierPos(room.random());
    if (pos) teleportPos(*pos);
    isInGame = true;
}

void GamePlayer::teleInitPos() {
    teleportPos(match.config.initPos);
    setShowName(buildShowName());
    isInGame = false;
}

void GamePlayer::onDieByPlayer() {
    score += ScoreConfig::DIE_SCORE;
    scorePoints[ScoreID::DIE] += 1;
}

void GamePlayer::onLifeTick(Ticks roundTick) {
    if (!isLife || !isInGame || roundTick == 0) return;
    scorePoints[ScoreID::LIVE] += 1;
    score += ScoreConfig::LIFE_SCORE;
}

void GamePlayer::onWin() {
    match.scoring().onWin(*this);
}

void GamePlayer::onDie() {
    // A second death in the same round stops here, so neither the broadcast nor the reward is
    // repeated.
    if (!isLife) return;
    isLife = false;
    isInGame = false;
    // The state changes before the teams are counted below, and ROLE_DEAD keeps onGameEnd() from
    // rewarding him again.
    role = ROLE_DEAD;
    room.host().match().broadCastPlayerLifeStatus(userId, false);
    // With one side left the round ends at once, and its result shows him.
    match.round().reward(*this, false, defaultRank, match.getLifeTeams() == 1);
}

void GamePlayer::onGameEnd(bool isWin) {
    // The dead had their reward in onDie(), and a pending player had no part in the round.
    if (role == ROLE_DEAD || role == ROLE_PENDING) return;
    match.round().reward(*this, isWin, match.round().getPlayerRank(*this), true);
}

std::string GamePlayer::getHunterName() const {
    return std::string{TextFormat::colorBlue} + "[" + match.config.hunter.name + "]";
}

std::string GamePlayer::buildShowName() const {
    std::vector<std::string> lines;
    if (staticAttr.role != StaticAttr::noClan) lines.push_back(getClanName());
    if (isHunter) lines.push_back(getHunterName());
    room.playerIdentityCache().buildNameList(userId, lines, name, TextFormat::colorBlue);
    return StringUtil::join(lines, "\n");
}

void GamePlayer::reset(bool report) {
    // What depends on the old state comes first: the clothes need isHunter and the buffs need the
    // role, and both are cleared further down.
    if (isHunter) resetClothes();
    room.engineWorld().restorePlayerActor(*this);
    if (role == ROLE_ZOMBIE && getEntityPlayer()) {
        if (const ZombieKind* kind = getScene().getZombieByZombieId(zombieId)) {
            for (const Buff& buff : kind->buff) removeEffect(buff.id);
        }
    }
    role = ROLE_PENDING;
    isLife = true;
    score = 0;
    kills = 0;
    multiKill = 0;
    lastKillTime = 0;
    isInGame = false;
    isHunter = false;
    teleInitPos();
    clearInv();
    setFoodLevel(20);
    changeMaxHealth(20);
    for (const char* point : {ScoreID::KILL, ScoreID::DIE, ScoreID::SERIAL_KILL, ScoreID::LIVE}) scorePoints[point] = 0;
    setShowName(buildShowName());
    defenseCoefficient = 1;
    match.skills().setPlayerKnockBackCoefficient(rakssid, 1);
    // A skill or a cloud of the round before ends with it.
    isDefenseSkill = isSprintSkill = isPoisonAttack = false;
    if (report) room.reportManager().reportUserEnter(userId);
}

} // namespace gamelayer::g1013
