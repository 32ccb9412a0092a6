// How the snowball battle plugs into a room, and its combat rules.

#include "engine_server/ScriptMain.h"

#include "Game/g1030/server/GameMatch.h"
#include "Game/g1030/server/Magic.h"
#include "engine_base/LogUtil.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/define/PotionID.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/MonsterApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/Projectiles.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1030 {

using namespace host;

namespace {

// Cuts each coordinate toward zero instead of rounding down, so -0.5 gives block 0 and not -1.
Vector3i blockOf(const Vector3& at) {
    return {static_cast<int>(NumberUtil::getIntPart(at.x)), static_cast<int>(NumberUtil::getIntPart(at.y)),
            static_cast<int>(NumberUtil::getIntPart(at.z))};
}

} // namespace

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1030", "Snowball battle of two teams: wear down the other side's snowman and flags, with TNT at the end");
}

// Binds the room's events to this match. The listener's events hand over a player or his body,
// while those of the event bus name him by `rakssid` or entity id, so their handlers look him up
// first and must cope with finding nobody. The lambdas capture `this`, so the match has to outlive
// these registrations.
void GameMatch::registerListeners() {
    room.baseMain().setGameType(define::gameType);
    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerLogout(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return alwaysNightVision;
    });
    listener.registerCallBack<PlayerRespawnEvent>([this](BasePlayer& player) {
        onPlayerRespawn(Players<GamePlayer>::of(player));
        return alwaysNightVision;
    });
    listener.registerCallBack<PlayerAttackedEvent>(
        [this](PlayerEntity& hurt, PlayerEntity* from, std::string_view damageType, double& damage) {
            return onPlayerHurt(hurt, from, damageType, damage);
        });
    // Once the battle is closed a death changes nothing here: no kill, no used respawn, no second
    // closing. The answer is true either way.
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool byPlayer, PlayerEntity* killer) {
        if (curStage != Stage::MATCH_STAGE_CLOSE) onPlayerDied(dead, byPlayer, killer);
        return true;
    });
    listener.registerCallBack<PlayerMoveEvent>(
        [this](PlayerEntity& body, const Vector3& to) { return onPlayerMove(body, to); });

    EventBus& events = room.events();
    events.registerCallBack<BlockBreakEvent>([this](Rakssid, int, Vector3i) { return config.enableBreak; });
    events.registerCallBack<PlayerPlaceBlockEvent>([](Rakssid, int, int, Vector3i) { return true; });
    events.registerCallBack<EntityHitEvent>(
        [this](int itemId, const Vector3& position, EntityId thrower) { onEntityHit(itemId, position, thrower); });
    // Answers false only for the item that a broken block would leave behind; other item spawns
    // get true.
    events.registerCallBack<EntityItemSpawnEvent>(
        [](int, int, std::string_view behavior) { return behavior != EntityItemSpawnEvent::brokenBlock; });
    // Throwing is answered with true from the ready stage through the final one, and with false
    // while waiting or after the close.
    events.registerCallBack<PlayerUseThrowableItemEvent>(
        [this](int) { return inStages(Stage::MATCH_STAGE_READY, Stage::MATCH_STAGE_FINAL); });
    events.registerCallBack<PlayerPickupItemEvent>(
        [this](Rakssid rakssid, int itemId, int, EntityId item) { return onPlayerPickupItem(rakssid, itemId, item); });
    events.registerCallBack<PlayerBuyUpgradePropEvent>(
        [this](Rakssid rakssid, int uniqueId, PurchaseMessage&) { onPlayerBuyUpgradeProp(rakssid, uniqueId); });
    events.registerCallBack<PlayerUpdateRealTimeRankEvent>([this](Rakssid rakssid) {
        if (const auto fighter = players.byRakssid(rakssid)) sendRealRankData(*fighter);
    });
    events.registerCallBack<PotionConvertGlassBottleEvent>([](EntityId, int) { return false; });
    events.registerCallBack<PlayerAttackCreatureEvent>([this](Rakssid rakssid, EntityId creature, int attackType) {
        return onPlayerAttackCreature(rakssid, creature, attackType);
    });
    events.registerCallBack<PlayerUseCommonItemEvent>(
        [this](Rakssid rakssid, int itemId) { onPlayerUseCommonItem(rakssid, itemId); });
    // TNT never hurts anybody, and it breaks no blocks when it goes off inside the area of the
    // igniter's own team. The point of the explosion decides, not the single blocks around it. An
    // igniter who is no registered fighter has no team, so his TNT does break blocks.
    events.registerCallBack<BlockTNTExplodeEvent>(
        [this](EntityId igniter, const Vector3& position, ExplosionAttributes& attr) {
            const auto fighter = players.byEntityId(igniter);
            const TeamConfig* team = fighter ? fighter->team() : nullptr;
            attr.isCanHurt = false;
            attr.isBreakBlock = !(team && team->area.inArea(position));
            return false;
        });
}

// Admits a player only while the match waits. The team check has to come before the rest, because
// the teleport below dereferences `team()`, which is null for a team that the map lacks.
LoginAnswer GameMatch::onPlayerLogin(const ClientPeerPtr& peer) {
    if (curStage != Stage::MATCH_STAGE_WAIT) return {.code = GameOverCode::GameStarted};
    auto fighter = std::make_shared<GamePlayer>(room, peer, *this);
    if (!fighter->team()) {
        room.log().hostLog(fmt::format("AllocTeamError:team:{}", fighter->dynamicAttr.team));
        return {.code = GameOverCode::NoThisTeam};
    }
    fighter->init();
    fighter->setCurrency(0);
    fighter->on_login();
    room.host().players().resetPos(fighter->rakssid, fighter->team()->waitPos);
    // The battle gives no status at login.
    return {.player = std::move(fighter), .status = std::nullopt};
}

void GameMatch::onPlayerLogout(GamePlayer& player) {
    player.on_logout();
}

// Clears the death mark, then `retire()` puts him at his stored place and holds him there until
// the wheel's next tick, so that he starts from a known position.
void GameMatch::onPlayerReady(GamePlayer& player) {
    player.is_death = false;
    player.retire();
    rankNpc.getPlayerRankData(player);
    room.msgSender().sendMsgToTarget(player.rakssid, IMessages::msgWelcomePlayer(message::gamename()));
}

// The new place must be set before `retire()`, which teleports to whatever `rpos` holds. It is the
// team's `initPos` in every stage, so someone who dies while waiting comes back there and not at
// `waitPos`.
void GameMatch::onPlayerRespawn(GamePlayer& player) {
    player.is_death = false;
    if (const TeamConfig* team = player.team()) player.set_retire_pos(team->initPos);
    player.retire();
    // `std::exchange` empties the stored map before anything is handed out, so a further respawn
    // without a new death gives nothing. Entries of 0 are normal, since the death handler also
    // notes offered items that he did not have.
    for (const auto& [item, count] : std::exchange(player.respawnObstacle, {})) {
        if (count > 0) player.addItem(item, count, 0);
    }
}

// A target of exactly zero is let through without asking the fighter. Otherwise `on_move` decides,
// and a body that belongs to no registered fighter is refused.
bool GameMatch::onPlayerMove(PlayerEntity& body, const Vector3& to) {
    if (to == VectorUtil::ZERO) return true;
    const auto fighter = players.byEntity(&body);
    return fighter && fighter->on_move(to);
}

// Decides whether a hit counts and rewrites its damage. The order of the checks matters: the
// closed stage comes first, so that even a fall out of the world costs nothing then, and that fall
// comes before the fighter checks because it has no attacker. What remains must come from a
// fighter of the other team, which also rules out damage without an attacker.
bool GameMatch::onPlayerHurt(PlayerEntity& hurt, PlayerEntity* from, std::string_view damageType, double& damage) {
    if (curStage == Stage::MATCH_STAGE_CLOSE) {
        damage = 0;
        return true;
    }
    if (damageType == DamageType::outOfWorld) return true;
    const auto victim = players.byEntity(&hurt);
    const auto attacker = from ? players.byEntity(from) : nullptr;
    if (!victim || !attacker) return false;
    if (victim->dynamicAttr.team == attacker->dynamicAttr.team) return false;
    // The thrower's level replaces the incoming damage: at level 1 with a row of 2 a victim goes
    // from 20 to 18. Each such hit also pays the thrower. Other kinds of hit between opponents are
    // accepted with damage 0.
    if (damageType == DamageType::thrown) {
        const SnowBall* row = config.snowBall.getSnowballByLevel(attacker->snowball_lv);
        damage = row ? row->damageToP : 0;
        attacker->earn(config.attackRewradMoney);
    } else {
        damage = 0;
    }
    return true;
}

// Settles a death in three steps: pay the killer, store and clear what the victim carries, then
// see whether a team is out. The last step needs the first two done, as it can close the match at
// once.
void GameMatch::onPlayerDied(PlayerEntity& dead, bool byPlayer, PlayerEntity* killer) {
    const auto victim = players.byEntity(&dead);
    const auto winner = killer ? players.byEntity(killer) : nullptr;
    // The reward needs a killer who is a registered fighter and a death marked as caused by a
    // player, so falls and the like pay nobody.
    if (victim && winner && byPlayer) {
        winner->earn(config.killRewradMoney);
        ++winner->kills;
        winner->appIntegral += 1;
    }
    if (victim) {
        victim->is_death = true;
        // Each kept item once, however many offers sell it.
        std::map<int, int> kept;
        for (const ObstacleOffer& offer : config.ObstacleCom) kept[offer.itemId] = victim->getItemNumById(offer.itemId);
        // Floor items are kept even when no offer sells them. If one does, this writes the same
        // count under the same key again, so nothing doubles.
        if (const int floors = victim->getItemNumById(define::FLOOR_ITEM); floors > 0)
            kept[define::FLOOR_ITEM] = floors;
        victim->respawnObstacle = std::move(kept);
        // Must follow the counting above, which reads the inventory. Whatever was not noted there,
        // such as snowballs, is lost for good. `on_death()` then uses up the respawn before the
        // teams are checked, so a last death ends the battle immediately.
        victim->clearInv();
        victim->on_death();
    }
    // Before the ready stage an empty team would lose a battle that has not begun.
    if (!inStages(Stage::MATCH_STAGE_READY, Stage::MATCH_STAGE_FINAL)) return;
    // Both teams are checked at each death, not just the victim's. A team whose players have all
    // left therefore loses when somebody on the other side dies. Should both be out, team 1 is
    // found first and is the one passed on as beaten.
    for (const int team : {1, 2}) {
        if (is_team_all_death(team)) {
            step_close_stage(1, team);
            return;
        }
    }
}

// Wears down the block that a snowball struck. The first hit takes the damage from the hit points
// that the configuration gives this kind of block, later hits from what is left in `hitHP`. Blocks
// without configured hit points are not affected by a first hit.
void GameMatch::onEntityHit(int itemId, const Vector3& position, EntityId thrower) {
    if (curStage == Stage::MATCH_STAGE_NONE || itemId != ItemID::SNOWBALL) return;
    const auto fighter = players.byEntityId(thrower);
    if (!fighter) return;
    const SnowBall* row = config.snowBall.getSnowballByLevel(fighter->snowball_lv);
    if (!row) return;
    const Vector3i block = blockOf(position);
    EngineWorld& world = room.engineWorld();
    const int blockId = world.getBlockId(block);
    const std::string key = VectorUtil::hashVector3(position);
    // Stores what is left, or at 0 and below removes the block together with its entry, so that a
    // later block there starts fresh. With 5 hit points and damage 2 the values run 3, 1, -1, and
    // the third hit clears it.
    const auto wear = [&](double left) {
        if (left <= 0) {
            world.setBlockToAir(block);
            hitHP.erase(key);
        } else {
            hitHP[key] = left;
        }
    };
    if (const auto entry = hitHP.find(key); entry != hitHP.end()) {
        // A block put where a worn one was takes over what it had left.
        if (blockId != BlockID::AIR) wear(entry->second - row->damageToF);
        return;
    }
    if (const auto obstacle = config.obstacle.find(blockId); obstacle != config.obstacle.end())
        wear(obstacle->second - row->damageToF);
}

// The answer is false in every case, so no item is ever picked up normally. A potion instead works
// on the spot and is then removed from the world; a dead fighter leaves it lying for others.
bool GameMatch::onPlayerPickupItem(Rakssid rakssid, int itemId, EntityId item) {
    const auto fighter = players.byRakssid(rakssid);
    if (!fighter) return false;
    if (itemId == ItemID::POTION && !fighter->is_death && !fighter->isDead()) {
        // The pick-up is refused, so nothing of it reaches his inventory.
        fighter->addEffect(PotionID::HEAL, 2, 1);
        room.engineWorld().removeEntity(item);
    }
    return false;
}

void GameMatch::onPlayerBuyUpgradeProp(Rakssid rakssid, int uniqueId) {
    const auto fighter = players.byRakssid(rakssid);
    if (!fighter || fighter->is_death) return;
    // Ids up to `LAST_LEVEL_ID` mean snowball levels, higher ones mean offers of items. With the
    // test's map a level 1 fighter sends 1 to reach level 2, and 101 to buy snow blocks.
    if (uniqueId > define::LAST_LEVEL_ID) {
        fighter->buyObstacle(uniqueId);
        return;
    }
    // Only the level that he holds is sold: the request names the row whose price he pays.
    if (uniqueId != fighter->snowball_lv) return;
    const SnowBall* row = config.snowBall.getSnowballByLevel(uniqueId);
    // The panel is sent anew only after a successful upgrade, because its level entry has changed
    // then.
    if (row && fighter->upgradeBall(*row)) fighter->sentUpgradeBallData();
}

// Turns a hit on a snowman or flag into damage by the attacker's level. False goes back for the
// attacker's own side, for a creature that is neither, and for an `attackType` of 0. With
// `damageToSF` 4 a snowman of 40 hit points takes ten hits. If the level has no row, the hit still
// counts but with damage 0.
bool GameMatch::onPlayerAttackCreature(Rakssid rakssid, EntityId creature, int attackType) {
    if (attackType == 0 || curStage == Stage::MATCH_STAGE_CLOSE) return false;
    const auto attacker = players.byRakssid(rakssid);
    if (!attacker) return false;
    const SnowBall* row = config.snowBall.getSnowballByLevel(attacker->snowball_lv);
    const double damage = row ? row->damageToSF : 0;
    // Held here, so that it lives while its hit removes it from the registry.
    if (const auto snowman = getSnowMan(creature)) {
        if (snowman->teamId == attacker->dynamicAttr.team) return false;
        snowman->attackedByPlayer(rakssid, damage);
        return true;
    }
    if (const auto flag = getFlag(creature)) {
        if (flag->teamId == attacker->dynamicAttr.team) return false;
        flag->attackedByPlayer(rakssid, damage);
        return true;
    }
    return false;
}

void GameMatch::onPlayerUseCommonItem(Rakssid rakssid, int itemId) {
    if (itemId != define::FLOOR_ITEM) return;
    const auto fighter = players.byRakssid(rakssid);
    if (!fighter) return;
    const Vector3 at = fighter->getPosition();
    // One below his feet: standing at y 65 he gets a floor in layer 64. Negative coordinates round
    // down here, unlike in `blockOf`.
    const Vector3i below = VectorUtil::toBlockVector3(at.x, at.y - 1, at.z);
    buildFloor(room.engineWorld(), fighter->getYaw(), below, config.floorId, config.floorSize);
}

} // namespace gamelayer::g1030
