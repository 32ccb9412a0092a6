/*
 * Runs the bases, towers and ruins of a match, from the blow that hits one to the payment that
 * restores one. Hits come in through GameManager, which finds the structure by entity id and lets
 * it settle damage and reward at once. Slower changes wait for onTick: a fallen tower is swapped
 * for ruins, and paid ruins for a new tower. The registry is keyed by the id a creature had when
 * made, so a structure can still be found and erased after its entityId is zeroed. prepareGame has
 * to fill the registry first, and onGameEnd empties it.
 */
#include "Game/g1029/server/Structures.h"

#include <cmath>

#include "Game/g1029/server/GameMatch.h"
#include "Game/g1029/server/Mines.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/DialogApi.h"
#include "host/server/HostApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/TeamPanelApi.h"

namespace gamelayer::g1029 {
namespace {

/// Seconds from a tower's fall to its ruins, and from a paid rebuild to the new tower.
constexpr UnixTime turnSeconds = 3;
/// What a whole base is worth in score.
constexpr double basementScore = 20;
constexpr int rebuildTipSeconds = 3;

/// Carries its team, and the name of ruins, before anybody sees it.
EntityId makeCreature(GameMatch& match, const Vector3& position, int kind, double yaw, std::string_view actor,
                      int teamId, std::optional<std::string> nameKey = {}) {
    return match.room.engineWorld().addCreatureNpc(position, kind, yaw, actor,
                                                   [teamId, nameKey = std::move(nameKey)](host::Entity& entity) {
                                                       auto* const npc = dynamic_cast<host::NpcEntity*>(&entity);
                                                       // An entity that is no NpcEntity stays in the world
                                                       // without team or name.
                                                       if (!npc) return;
                                                       npc->setTeamId(teamId);
                                                       if (nameKey) npc->setNameLang(*nameKey);
                                                   });
}

// Zeroes the caller's id before the call goes out, so a second death or a later clear finds 0 and
// does nothing.
void killCreature(GameMatch& match, EntityId& entityId) {
    if (entityId == EntityId{}) return;
    match.room.host().require<host::MonsterApi>().killCreature(std::exchange(entityId, EntityId{}));
}

// The same zeroing first, but the entity leaves through the world and not through the monster API.
void removeCreature(GameMatch& match, EntityId& entityId) {
    if (entityId == EntityId{}) return;
    match.room.engineWorld().removeEntity(std::exchange(entityId, EntityId{}));
}

/// A player's blow on a structure: rounded down, never below 0.
double blowOn(const GameMatch& match, const GamePlayer& player, double defenseX, std::string_view type) {
    // Attack 4 against a defence of 0.1 with a type factor of 1 gives 3.6, so 3. The lower bound
    // keeps a defence above 1 from healing the structure.
    return std::max(0.0, std::floor(player.attack * (1 - defenseX) * match.config.getAttackX(player.type, type)));
}

/// A structure's shot at a player, not rounded.
double shotAt(const GameMatch& match, double attack, std::string_view type, const GamePlayer& player) {
    return attack * (1 - player.defenseX) * match.config.getAttackX(type, player.type);
}

/// Walks a snapshot of a registry, skipping what left it on the way.
template <class Map, class Action>
void eachRegistered(const Map& registry, Action action) {
    // The actions erase from the registry being walked, which would break a loop over the map
    // itself. The copied pointers also keep a structure alive until its own method has returned.
    std::vector<typename Map::mapped_type> snapshot;
    for (const auto& [key, structure] : registry) snapshot.push_back(structure);
    for (const auto& structure : snapshot) {
        const auto found = registry.find(structure->key);
        // The pointer is compared too, so another structure now filed under the same key is not
        // taken for the old one.
        if (found != registry.end() && found->second == structure) action(*structure);
    }
}

} // namespace

// Teams.

void GameTeam::onPlayerQuit() {
    // Counted down first, because the base asks isDeath() to learn whether the last member has
    // just left.
    --curPlayers;
    if (const auto base = basement) base->onPlayerQuit();
}

// A team without a base counts as dead, which holds for all teams until prepareGame hands out the
// bases.
bool GameTeam::isDeath() const {
    return curPlayers <= 0 || !basement || basement->isDead();
}

// Bases.

GameBasement::GameBasement(GameMatch& towerMatch, const BasementRow& basementRow, GameTeam& owner)
    : row(basementRow),
      team(owner),
      key(makeCreature(towerMatch, row.position, row.id, row.yaw, row.actor, owner.id())),
      entityId(key),
      hp(row.hp),
      maxhp(row.hp),
      match(towerMatch) {}

// Returns false only for a blow from its own side; an enemy's blow on a fallen base gives true but
// pays nothing.
bool GameBasement::onPlayerHit(GamePlayer& player) {
    if (player.getTeamId() == team.id()) return false;
    if (hp <= 0) return true;
    isNeedSync = true;
    const double damage = blowOn(match, player, row.defenseX, row.type);
    // Gold is rounded down and score up: a blow of 3 on 150 hit points worth 100 gold pays 2 gold,
    // and 0.4 of the 20 points becomes 1. The share is taken from the whole blow, even when fewer
    // hit points are left.
    player.addMoney(std::floor(damage / maxhp * row.money));
    hp -= damage;
    player.addPlayerScore(std::ceil(damage / maxhp * basementScore));
    if (hp <= 0) {
        // Sent before onDeath, which kills the members and may end the match.
        match.showMsgBasementCollapsed(team.id());
        onDeath();
    } else {
        match.showMsgBasementUnderAttack(team.id());
    }
    return true;
}

void GameBasement::onAttack(GamePlayer& player) const {
    player.onAttacked(shotAt(match, row.attack, row.type, player));
}

void GameBasement::onTick() {
    // The flag stays set until the clock reaches a multiple of wallClockStep, so several blows in
    // between lead to one update from this base.
    if (match.now() % wallClockStep != 0 || !isNeedSync) return;
    isNeedSync = false;
    match.manager.updateBasementLife();
}

// Leaves isDeath alone: a base still standing at the game over is taken out of the world, yet its
// team does not become dead by it.
void GameBasement::onClear() {
    removeCreature(match, entityId);
    match.manager.onRemoveBasements(key);
}

// May run again for the same base when a member quits after the fall; its creature, towers and
// ruins are then gone already.
void GameBasement::onDeath() {
    isDeath = true;
    // The deaths may come inside these calls: each sees the base down already.
    for (const auto& member : match.players.where([&](const GamePlayer& one) { return one.getTeamId() == team.id(); }))
        member->subHealth(lethalBlow);
    match.manager.clearTowers(team.id());
    // Clearing the ruins also gives back the order of a rebuild under way.
    match.manager.clearRuins(team.id());
    killCreature(match, entityId);
    // The last blow can leave a negative value, and a fall caused by quitting leaves a positive
    // one; the health bars get 0 in both cases.
    hp = 0;
    match.ifGameOverByTeam();
}

// Acts when the last member has left or the base was down before. No blow set the sync flag on
// this path, so it is set here.
void GameBasement::onPlayerQuit() {
    if (!team.isDeath()) return;
    onDeath();
    isNeedSync = true;
}

// Towers.

GameTower::GameTower(GameMatch& towerMatch, const TowerRow& towerRow)
    : row(towerRow),
      key(makeCreature(towerMatch, row.position, row.id, row.yaw, row.actor, row.teamId)),
      entityId(key),
      fullHp(row.hp),
      hp(row.hp),
      match(towerMatch) {}

bool GameTower::onPlayerHit(GamePlayer& player) {
    if (player.getTeamId() == row.teamId) return false;
    if (hp <= 0) return true;
    const double damage = blowOn(match, player, row.defenseX, row.type);
    // A blow of 3 on a tower of 40 worth 20 comes to 1.5 and pays 1. Towers give no score here and
    // have no place in the health bars.
    player.addMoney(std::floor(damage / fullHp * row.money));
    hp -= damage;
    if (hp <= 0) {
        onDeath();
        match.showMsgTowerCollapsed(row.teamId);
    }
    return true;
}

void GameTower::onAttack(GamePlayer& player) const {
    player.onAttacked(shotAt(match, row.attack, row.type, player));
    // A row whose buff id or time is 0 deals damage alone.
    if (row.buff.id != 0 && row.buff.time != 0) player.addEffect(row.buff.id, row.buff.time, row.buff.lv);
}

// Only the creature goes now. The tower stays registered with its time of death, so that onTick
// can still reach it and put up the ruins.
void GameTower::onDeath() {
    isDeath = true;
    deathTime = match.now();
    killCreature(match, entityId);
}

void GameTower::onTick() {
    // A tower that fell at 100 is replaced on the first tick at 103 or later.
    if (!isDeath || match.now() - deathTime < turnSeconds) return;
    isDeath = false;
    match.manager.onAddRuins(std::make_shared<GameRuins>(match, row));
    // Comes last because it drops the registry's pointer to this tower; the walk's snapshot holds
    // the object until the method ends.
    match.manager.onRemoveTower(key);
}

// Also ends the wait of a fallen tower: once unregistered it is not ticked again and leaves no
// ruins.
void GameTower::onClear() {
    removeCreature(match, entityId);
    match.manager.onRemoveTower(key);
}

// Ruins.

GameRuins::GameRuins(GameMatch& towerMatch, const TowerRow& towerRow)
    : row(towerRow),
      key(makeCreature(towerMatch, row.position, row.ruinsId, row.yaw, row.ruinsActor, row.teamId, row.ruinsName)),
      entityId(key),
      match(towerMatch) {}

// Built from key because entityId turns 0 when a rebuild starts, while the text has to stay the
// same for a payment that arrives later.
std::string GameRuins::extra() const {
    return std::string{rebuildTag} + "=" + key.text();
}

// canBuild means that a rebuild has already begun, so it bars a second one. The id check rules out
// ruins whose creature has been killed or removed.
bool GameRuins::canReBuild(const GamePlayer& player) const {
    return !canBuild && entityId != EntityId{} && player.getTeamId() == row.teamId;
}

// Ruins take no damage, so the answer is always false; a hit of attack type 0 by their own side
// opens the pay dialog.
bool GameRuins::onPlayerHit(GamePlayer& player, int attackType) const {
    if (attackType == 0 && canReBuild(player))
        match.room.host().require<host::DialogApi>().showConsumeCoinTip(player.rakssid, row.tipHint, premiumCoin,
                                                                        row.price, extra());
    return false;
}

void GameRuins::onPlayerConfirm(GamePlayer& player) const {
    // Asked again because the ruins may have been cleared, or a rebuild begun, while the dialog
    // was open.
    if (!canReBuild(player)) return;
    match.manager.payers[player.rakssid] = player.userId;
    // Reserved only: the order is consumed when the tower stands, and goes back otherwise.
    player.consumeDiamonds(row.ruinsId, row.price, extra(), false);
}

// Of two members' payments the first to arrive sets canBuild, and the second fails the check and
// goes back. The payer comes separately because player may be null by then.
void GameRuins::ReBuild(GamePlayer* player, UserId payer, std::string_view orderId) {
    if (!player || !canReBuild(*player)) {
        match.room.engineUtil().disposePlatformOrder(payer, orderId, false);
        return;
    }
    canBuild = true;
    buildTime = match.now();
    // Kept until the tower stands or the ruins are cleared, since either outcome has to settle it.
    order = Order{payer, std::string{orderId}};
    killCreature(match, entityId);
    match.room.msgSender().sendCenterTipsToTarget(player->rakssid, rebuildTipSeconds, Messages::msgTowerRebuildTip());
}

void GameRuins::onTick() {
    if (!canBuild || match.now() - buildTime < turnSeconds) return;
    canBuild = false;
    match.manager.onAddTower(std::make_shared<GameTower>(match, row));
    // The exchange empties the order before it is settled, so it cannot be settled twice; true
    // consumes it and false, as in onClear, returns it.
    if (const auto paid = std::exchange(order, std::nullopt))
        match.room.engineUtil().disposePlatformOrder(paid->payer, paid->orderId, true);
    match.manager.onRemoveRuins(key);
}

void GameRuins::onClear() {
    removeCreature(match, entityId);
    canBuild = false;
    if (const auto paid = std::exchange(order, std::nullopt))
        match.room.engineUtil().disposePlatformOrder(paid->payer, paid->orderId, false);
    match.manager.onRemoveRuins(key);
}

// The registry.

void GameManager::prepareGame() {
    EngineWorld& world = match.room.engineWorld();
    for (const OccupationNpcRow& row : match.config.occupationNpcs) {
        occupationNpcs.push_back(world.addSessionNpc(
            row.position, row.yaw, classNpcKind, row.actor,
            EngineWorld::figure([name = row.name](host::NpcEntity& npc) { npc.setNameLang(name); })));
    }
    for (const auto& [rowKey, row] : match.config.basements) {
        GameTeam* team = match.getTeam(row.teamId);
        // The map was checked at game init.
        if (!team) throw UsageError("the base of team " + toText(row.teamId) + " has no team");
        auto basement = std::make_shared<GameBasement>(match, row, *team);
        // From here on the team can count as alive; the team and the registry share the same base.
        team->basement = basement;
        onAddBasements(std::move(basement));
    }
    for (const TowerRow& row : match.config.towers) onAddTower(std::make_shared<GameTower>(match, row));
    // Waits until all bases are registered, so the first bars show every side.
    updateBasementLife();
    for (const MineRow& row : match.config.mines) mines.push_back(std::make_shared<GameMineResource>(match, row));
}

// Ruins left by a tower in this pass are ticked in the same pass, while a tower rebuilt from ruins
// waits for the next.
void GameManager::onTick() {
    eachRegistered(towers, [](GameTower& tower) { tower.onTick(); });
    eachRegistered(ruins, [](GameRuins& ruin) { ruin.onTick(); });
    eachRegistered(basements, [](GameBasement& basement) { basement.onTick(); });
}

// Null for an unknown id. Callers hold the returned pointer, so the structure outlives a call in
// which it unregisters itself.
std::shared_ptr<GameTower> GameManager::getTower(EntityId key) const {
    const auto found = towers.find(key);
    return found == towers.end() ? nullptr : found->second;
}

std::shared_ptr<GameRuins> GameManager::getRuins(EntityId key) const {
    const auto found = ruins.find(key);
    return found == ruins.end() ? nullptr : found->second;
}

std::shared_ptr<GameBasement> GameManager::getBasements(EntityId key) const {
    const auto found = basements.find(key);
    return found == basements.end() ? nullptr : found->second;
}

// None tells the caller that the creature is no structure, which differs from false, a structure's
// refusal of the hit.
std::optional<bool> GameManager::onPlayerHit(GamePlayer& player, EntityId entityId, int attackType) {
    if (const auto tower = getTower(entityId)) return tower->onPlayerHit(player);
    if (const auto ruin = getRuins(entityId)) return ruin->onPlayerHit(player, attackType);
    if (const auto basement = getBasements(entityId)) return basement->onPlayerHit(player);
    return std::nullopt;
}

// Ruins are not looked up, as they have no attack.
void GameManager::onCreatureAttack(GamePlayer& player, EntityId entityId) {
    if (const auto tower = getTower(entityId)) return tower->onAttack(player);
    if (const auto basement = getBasements(entityId)) basement->onAttack(player);
}

void GameManager::onBreakBlock(GamePlayer& player, const Vector3i& blockPos, int blockId) const {
    // The braces copy the vector, so the loop does not depend on the member staying unchanged;
    // each mine is offered the block.
    for (const auto& mine : std::vector{mines}) mine->breakBlock(player, blockPos, blockId);
}

// Fallen bases stay registered until the game ends, so they remain in the list with a value of 0.
void GameManager::updateBasementLife() const {
    Array list;
    for (const auto& [key, basement] : basements)
        list.push_back(Object{{"teamId", basement->team.id()}, {"value", basement->hp}, {"maxValue", basement->maxhp}});
    match.room.host().require<host::TeamPanelApi>().updateTeamResources(toJson(list));
}

void GameManager::onGameEnd() {
    clearTowers();
    clearRuins();
    clearBasements();
}

// Without a team id all towers go. Each onClear erases its own entry, hence the walk over a
// snapshot.
void GameManager::clearTowers(std::optional<int> teamId) {
    eachRegistered(towers, [&](GameTower& tower) {
        if (!teamId || tower.row.teamId == *teamId) tower.onClear();
    });
}

void GameManager::clearRuins(std::optional<int> teamId) {
    eachRegistered(ruins, [&](GameRuins& ruin) {
        if (!teamId || ruin.row.teamId == *teamId) ruin.onClear();
    });
}

void GameManager::clearBasements() {
    eachRegistered(basements, [](GameBasement& basement) { basement.onClear(); });
}

} // namespace gamelayer::g1029
