/*
 * Runs the fighting of a match: batches of monsters, the creature the players defend, and the
 * damage between them. The scene holds the living monsters by entity id, and a monster keeps a
 * tally of damage by user id. A player's hit fills that tally; the killing one pays out shares,
 * credits the kill and takes the monster off the map. Once the basement has no health left, the
 * match is lost.
 */
#include "Game/g1019/server/Scene.h"

#include <algorithm>
#include <cmath>

#include "Game/common/random/ClockSeed.h"
#include "Game/g1019/server/GameMatch.h"
#include "engine_base/Clock.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/DefencePanelApi.h"
#include "host/server/MonsterApi.h"

namespace gamelayer::g1019 {

namespace {

constexpr int batchPasses = 10;

/// Both ways, attacker's attackX × attack² / (attack + defender's defense); 0 where that is 0 / 0.
double damageOf(double attackX, double attack, double defense) {
    // With factor 1, an attack of 30 gives 900 / 40 = 22.5 against a defense of 10, and the full
    // 30 against none.
    const double divisor = attack + defense;
    if (divisor == 0) return 0;
    return attackX * attack * attack / divisor;
}

} // namespace

// The monster.

GameMonster::GameMonster(GameMatch& owner, Scene& home, const MonsterRow& row, int monsterLevel)
    : config(row), level(monsterLevel), match(owner), scene(home) {
    // Only kinds marked isUp grow with the level; experience, gold and attackX come from the row
    // unscaled.
    const double growth = row.isUp ? owner.config.growth(monsterLevel) : 1;
    hp = row.hp * growth;
    attack = row.attack * growth;
    defense = row.defense * growth;
    addHp = row.addHp * growth;
    fullHp = hp;
    exp = row.exp;
    gold = row.gold;
    attackX = row.attackX;
    createTime = owner.room.clock().now();
    const ScenePoint* point = nullptr;
    if (row.isBoss) {
        point = &home.getBossPos();
        owner.defencePanel().updateBossBloodStrip(hp, fullHp);
    } else {
        point = &home.getMonsterPos();
    }
    entityId = owner.room.engineWorld().addCreatureNpc(point->initPos, row.id, point->yaw, row.actor);
}

void GameMonster::onTick() {
    if ((match.room.clock().now() - createTime) % 10 == 0) hp = std::min(fullHp, hp + addHp);
}

// The caller must hold its own pointer to the monster: a killing hit drops the one in the scene's
// map, and the lines after that still read this object.
void GameMonster::onAttacked(GamePlayer& player) {
    // Capped at the health left, so a hit of 22.5 on 5 health counts as 5 in the shares.
    const double damage = std::min(damageOf(player.attackX, player.attack, defense), hp);
    if (!(damage > 0)) return;
    attackPlayers[player.userId].damage += damage;
    hp -= damage;
    if (hp <= 0) {
        // Marked before onDie, which pays the killer's bonus from this flag.
        attackPlayers[player.userId].isKiller = true;
        onDie();
        player.onKill();
        scene.onMonsterDie(entityId);
    }
    if (config.isBoss) match.defencePanel().updateBossBloodStrip(hp, fullHp);
    tryChangeTarget();
}

void GameMonster::tryChangeTarget() {
    const UnixTime now = match.room.clock().now();
    if (hp <= 0 || !config.isChangeTarget || static_cast<double>(now - changeTargetTime) < config.changeTargetCd)
        return;
    // On equal damage the lowest user id wins, as the first of equals is taken.
    const auto strongest = std::ranges::max_element(
        attackPlayers, [](const auto& a, const auto& b) { return a.second.damage < b.second.damage; });
    if (strongest == attackPlayers.end()) return;
    const auto player = match.players.byUserId(strongest->first);
    if (!player) return;
    const EntityId target = player->getEntityId();
    if (attackTargetId == target) return;
    // Set only on a real change, so staying on the same target does not restart the wait. It
    // starts at 0, which leaves the first change free.
    changeTargetTime = now;
    attackTargetId = target;
    match.monsterApi().changeCreatureAttackTarget(entityId, target);
}

void GameMonster::onAttack(GamePlayer& player) const {
    player.onAttacked(damageOf(attackX, attack, player.defense), config.effect);
}

double GameMonster::getTotalDamage() const {
    double total = 0;
    for (const auto& [userId, attacker] : attackPlayers) total += attacker.damage;
    return total;
}

// Attackers get experience and gold by their part of the damage, and the killer a fixed bonus of
// experience. For exp 100, gold 40, percentages 0.8 and 0.2, and 30 of 120 damage, that is 20
// experience, or 40 for the killer, and 10 gold. The share of a player who is no longer found is
// lost.
void GameMonster::onDie() {
    const double total = getTotalDamage();
    // A snapshot: a share can level a player up, and nothing here may change under the walk.
    const auto shares = attackPlayers;
    for (const auto& [userId, attacker] : shares) {
        const auto player = match.players.byUserId(userId);
        if (!player || total <= 0) continue;
        double experience = exp * match.config.basePercentage * attacker.damage / total;
        if (attacker.isKiller) experience += exp * match.config.killPercentage;
        player->addExp(experience);
        player->addMoney(gold * attacker.damage / total);
    }
    onRemove(true);
}

void GameMonster::onRemove(bool isDie) {
    attackPlayers.clear();
    if (isDie)
        match.monsterApi().killCreature(entityId);
    else
        match.room.engineWorld().removeEntity(entityId);
    if (config.isBoss) match.defencePanel().updateBossBloodStrip(0, 0);
}

// The basement.

GameBasement::GameBasement(GameMatch& owner, const ScenePoint& place) : match(owner) {
    takeRow();
    // The first form of a match has no earlier health to keep a share of, so it starts full whatever its level.
    hp = fullHp;
    // The bar is shown from the start of the match, before the creature stands.
    owner.defencePanel().updateBasementLife(hp, fullHp);
    entityId =
        owner.room.engineWorld().addCreatureNpc(place.initPos, config ? config->id : 0, place.yaw, "basement.actor");
    updateUiTime = owner.room.clock().now();
}

// Goes from match level to basement id to row. Without a row, level, health and defense keep their
// former values; hp is left to the callers.
void GameBasement::takeRow() {
    const GameLevelRow* levelRow = match.config.gameLevel.getLevel(match.level);
    config = levelRow ? match.config.basement.getBasementById(levelRow->basementId) : nullptr;
    if (!config) return;
    level = config->level;
    fullHp = config->hp;
    defense = config->defense;
}

void GameBasement::updateConfig() {
    // Taken before takeRow replaces fullHp. At 60 of 100, with a new maximum of 200 and a bonus of
    // 0.1, hp becomes 140.
    const double ratio = fullHp > 0 ? hp / fullHp : 1;
    takeRow();
    hp = level == 1 ? fullHp : std::min(fullHp * (ratio + match.config.BasementUpgradeHealthReply), fullHp);
    match.defencePanel().updateBasementLife(hp, fullHp);
}

void GameBasement::onAttacked(const GameMonster& thrower) {
    const double damage = std::max(0.0, damageOf(thrower.attackX, thrower.attack, defense));
    if (damage > 0) hp = std::max(0.0, hp - damage);
    if (hp <= 0) return onDie();
    const UnixTime now = match.room.clock().now();
    if (now - updateUiTime >= 2) {
        match.defencePanel().updateBasementLife(hp, fullHp);
        updateUiTime = now;
    }
}

// The reset makes the scene let go of this basement, so the caller must hold a pointer of its own.
void GameBasement::onDie() {
    if (isRemove) return;
    match.monsterApi().killCreature(entityId);
    // The reset removes it from the world and clears the bar; the bar is cleared once more here.
    match.doGameOver(false);
    // Set only after the reset, since onRemove returns early on it and would leave the creature in
    // the world.
    isRemove = true;
    match.defencePanel().updateBasementLife(0, 0);
}

void GameBasement::onRemove() {
    if (isRemove) return;
    match.room.engineWorld().removeEntity(entityId);
    match.defencePanel().updateBasementLife(0, 0);
}

// The scene.

std::shared_ptr<GameMonster> Scene::getMonsterByEntityId(EntityId entityId) const {
    const auto found = monsters.find(entityId);
    return found == monsters.end() ? nullptr : found->second;
}

std::shared_ptr<GameBasement> Scene::getBasementByEntityId(EntityId entityId) const {
    return basement && basement->entityId == entityId ? basement : nullptr;
}

void Scene::onMonsterAdd(const std::shared_ptr<GameMonster>& monster) {
    monsters[monster->entityId] = monster;
    ++monsterNum;
}

void Scene::onMonsterDie(EntityId entityId) {
    if (monsters.erase(entityId) == 0) return;
    ++kills;
    --monsterNum;
    // The last figure counts the levels to the next multiple of ten: 3 at level 7, and 10 at level
    // 10.
    match->defencePanel().updateMonsterInfo(match->level, static_cast<int>(match->levelMonsterNum) - kills,
                                            10 - match->level % 10);
}

void Scene::onTick() {
    for (const auto& [entityId, monster] : std::map{monsters}) monster->onTick();
}

void Scene::clearMonster() {
    // The map is emptied first, so the removal walks a list of its own. No shares are paid for
    // these monsters.
    const auto living = std::exchange(monsters, {});
    for (const auto& [entityId, monster] : living) monster->onRemove(false);
    kills = 0;
    monsterNum = 0;
}

void Scene::updateBasement() {
    if (!basement)
        basement = std::make_shared<GameBasement>(*match, file.basementPos);
    else
        basement->updateConfig();
}

const ScenePoint& Scene::getMonsterPos() const {
    return match->random.pick(file.monsterPos);
}

const ScenePoint& Scene::getBossPos() const {
    return match->random.pick(file.bossPos);
}

// His damage leaves each tally, so the remaining attackers split the whole reward among them.
void Scene::onPlayerQuit(UserId userId) {
    for (const auto& [entityId, monster] : monsters) monster->onRemoveAttacker(userId);
}

void Scene::reset() {
    clearMonster();
    if (const auto ending = std::exchange(basement, nullptr)) ending->onRemove();
}

void Scene::prepareMonster(std::vector<LevelMonster>& list, double batch, int monsterLv) {
    Random& random = match->random;
    random.reseed(common::reversedSecondSeed(match->room.clock().now()));
    for (int pass = 0; pass < batchPasses && batch > 0; ++pass) {
        int pending = 0;
        for (LevelMonster& group : list) {
            if (batch <= 0 || monsterNum >= match->config.maxMonsters) break;
            // Whole monsters only: 3.7 becomes 3, and a rest below 1 still counts as 1.
            batch = std::trunc(std::max(batch, 1.0));
            const int left = group.monsterNum->num - group.generated;
            const int count = std::min(random.between(1, static_cast<int>(batch)), left);
            if (count <= 0) continue;
            pending += left;
            for (int made = 0; made < count; ++made) {
                const MonsterRow* row = match->config.monster.getMonsterById(group.monsterNum->monsterId);
                // A missing row uses up neither the batch nor the group, so it is the cap on
                // passes that ends the loop then.
                if (!row) continue;
                --batch;
                // Kept in the caller's list, so the next batch goes on where this one stopped.
                ++group.generated;
                onMonsterAdd(std::make_shared<GameMonster>(*match, *this, *row, monsterLv));
            }
        }
        if (pending == 0) break;
    }
}

} // namespace gamelayer::g1019
