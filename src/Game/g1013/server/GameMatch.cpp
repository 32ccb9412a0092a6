/*
 * Runs the infection on the server. RoundMatch drives the phases and calls back into this class to
 * draw a scene, give roles, play a second, pay rewards and reset. Between those calls, handlers
 * for hits, deaths, skills and purchases change the players' state. Lasting effects such as
 * poison, skills and the hunter's countdown are kept as flags with a start time, which the jobs of
 * each second look at and end. Deaths and departures lead to a count of both sides, which may
 * decide the round.
 */
#include "Game/g1013/server/GameMatch.h"

#include <cmath>

#include "engine_base/define/PotionID.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/GunApi.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"
#include "host/server/ShopApi.h"
#include "host/server/SkillApi.h"

namespace gamelayer::g1013 {

using common::Hit;
using common::RoundStatus;

using namespace IMessages;

namespace {

/// How long the tips of the hunter's coming stay.
constexpr int hunterTipSeconds = 3;
/// A soldier hears every zombie within so many blocks.
constexpr double nearbyDistance = 15;
/// A starting zombie so many rounds in a row has half the chance of another start as one.
constexpr int multiZombieLimit = 3;

} // namespace

// Members are built in the order the class declares them, not the order written here. The room
// comes before the players and scenes that are built from it, and roundMatch comes last, because
// its callbacks use this object and reach into the scenes. Keep that order when adding a member.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(matchRoom, configFile)),
      room(matchRoom),
      skillApi(matchRoom.host().require<host::SkillApi>()),
      scenes(GameConfig::readScenes(matchRoom, configFile)),
      roundMatch(room, {.times = config.times,
                        .gameTime = [this] { return getCurGameScene().gameTime; },
                        .camps = 2,
                        .timeOutWinner = ROLE_SOLDIER,
                        .isSameTeam = [](int role, int winner) { return role == winner; },
                        .winnerName = &Messages::getRoleName,
                        .countsTheDead = true,
                        .drawScene = [this] { drawScene(); },
                        .assignRole = [this] { return assignRole(); },
                        .everyRunningSecond = [this](Ticks tick, int) { everyRunningSecond(tick); },
                        .afterReward = [this](int winner) { afterReward(winner); },
                        .resetScene = [this] { resetScene(); },
                        .startSound = Sounds::roundStart}) {
    registerListeners();
    config.shop.prepareShop(room.engineWorld());
    config.weapon.prepareWeapon(room.host().require<host::GunApi>());
    roundMatch.initMatch();
    room.gameServer().setInitPos(config.initPos);
    room.engineWorld().stopWorldTime();
    // The chests stand where the scene drawn now has them, for every round to come.
    room.inventoryUtil().prepareChest(getCurGameScene().chestPos);
}

void GameMatch::onLoad(Room& room) {
    auto& rules = room.host().require<host::RulesApi>();
    rules.setMaxInventorySize(9);
    rules.setBreakBlockSoon(false);
    rules.setSneakShowName(true);
    rules.setNeedFoodStats(false);
}

std::string_view GameMatch::phase() const {
    return roundMatch.statusName();
}

// Draws a scene on first use, so the constructor can already ask for one. A later draw points to
// another scene, so a reference taken here should not be kept from one round to the next.
Scene& GameMatch::getCurGameScene() {
    if (!curGameScene) drawScene();
    return *curGameScene;
}

void GameMatch::drawScene() {
    curGameScene = &scenes.randomScene(room.random());
}

// Gives 0, 1 or 2: five soldiers and no zombie make 1.
int GameMatch::getLifeTeams() const {
    return (roundMatch.getPlayerNumForRole(ROLE_SOLDIER) > 0 ? 1 : 0) +
           (roundMatch.getPlayerNumForRole(ROLE_ZOMBIE) > 0 ? 1 : 0);
}

// Gives every role of the round, or returns false before changing any player if there are too few.
// With 8 pending and 2 zombies wanted it goes on; with 2 pending and 2 wanted, 3 > 2 stops it.
bool GameMatch::assignRole() {
    int pending = roundMatch.getPlayerNumForRole(ROLE_PENDING);
    int zombies = getCurGameScene().getZombieCount(pending);
    // At least one soldier must remain.
    if (zombies + 1 > pending) return false;
    // A draw r succeeds when r / 100 <= zombies / pending, which is exact in whole numbers. A draw of 1 always
    // succeeds, so that the passes end whatever the number of players.
    const auto isDrawn = [&] {
        // Both counts are captured by reference, so the odds follow the draw. With 8 pending and 2
        // zombies to give, r * 8 <= 200 lets 1 to 25 succeed; after the first zombie, 7 and 1
        // remain, and r * 7 <= 100 lets 1 to 14 succeed.
        const int r = room.random().between(1, 100);
        return r == 1 || r * pending <= 100 * zombies;
    };
    // One pass is seldom enough, as a failed draw leaves a player pending for the next. The check
    // for candidates ends the loop when only players outside the scene are left; they take no
    // role, so pending would never reach 0.
    while (pending > 0) {
        const auto candidates = players.where([](const GamePlayer& p) { return p.role == ROLE_PENDING && p.isInGame; });
        if (candidates.empty()) break;
        // Each pending player draws, even one who is not in the scene and so takes no role.
        for (const auto& player : players.where([](const GamePlayer& p) { return p.role == ROLE_PENDING; })) {
            // The list was taken when the pass began, so the count is checked again for each
            // player.
            if (player->role != ROLE_PENDING || pending == 0) continue;
            // Nobody becomes a soldier until the last zombie is given. From then on the remaining
            // players need no draw, including those who failed one earlier.
            if (zombies > 0) {
                if (!isDrawn()) continue;
                // Second hurdle after a successful draw: 51 to 100 turns it down, but the player
                // stays pending and may be drawn again in a later pass.
                if (player->multiZombie >= multiZombieLimit && room.random().between(1, 100) > 50) continue;
                if (player->becomeRole(ROLE_ZOMBIE)) --zombies, --pending;
            } else if (player->becomeRole(ROLE_SOLDIER)) {
                --pending;
            }
        }
    }
    // Moving and telling wait until the draw is over, so that the sides sent out are the final
    // ones.
    for (const auto& player : players.all()) player->teleRolePos();
    roundMatch.sendAllPlayerTeamInfo();
    return true;
}

void GameMatch::everyRunningSecond(Ticks roundTick) {
    getCurGameScene().producers().addPropToWorld(room, roundTick);
    // A death in a job may decide the round; the jobs after it then have nothing to do. The living still score their
    // second, as they do when the death comes after the job.
    for (const auto job :
         {&GameMatch::zombieStandRecover, &GameMatch::calculateDistance, &GameMatch::convertToHunter,
          &GameMatch::poisonAttackBySkill, &GameMatch::zombieSkillDefense, &GameMatch::zombieSkillSprint}) {
        if (!roundMatch.isGameStart()) break;
        (this->*job)();
    }
    // The round's own counter sets the pace, at 10, 20, 30 and so on, while roundTick is only
    // handed on.
    if (roundMatch.curTick() % 10 != 0) return;
    for (const auto& player : players.where(&GamePlayer::isLife)) player->onLifeTick(roundTick);
}

void GameMatch::afterReward(int winner) {
    // The role held now decides, not the one given at the start: an infected soldier wins with the
    // zombies.
    for (const auto& player : players.all()) player->onGameEnd(player->role == winner);
    int rank = 0;
    for (const auto& player : roundMatch.sortPlayerRank()) {
        // Counts everyone in the ranking, though only those with isLife are reported. If the
        // second of three is out, ranks 1 and 3 are sent.
        ++rank;
        if (player->isLife) room.reportManager().reportUserData(player->userId, player->kills, rank, 1);
    }
}

bool GameMatch::ifGameOverByPlayer() {
    // Once the round is decided, a later death changes nothing.
    if (!roundMatch.isGameStart()) return false;
    // Soldiers are counted first, so if both sides are empty the win goes to the zombies.
    if (roundMatch.getPlayerNumForRole(ROLE_SOLDIER) == 0) {
        roundMatch.win(ROLE_ZOMBIE);
        return true;
    }
    if (roundMatch.getPlayerNumForRole(ROLE_ZOMBIE) == 0) {
        roundMatch.win(ROLE_SOLDIER);
        return true;
    }
    return false;
}

// Tells everyone in the scene that this player is now a zombie. The team is fixed, so call it only
// for an infection.
void GameMatch::sendPlayerChangeTeam(const GamePlayer& dier) const {
    for (const auto& viewer : players.where(&GamePlayer::isInGame))
        room.host().match().changePlayerTeam(viewer->rakssid, dier.userId, ROLE_ZOMBIE);
}

void GameMatch::resetScene() {
    // A countdown cut off by the end of a round must not live on. With its old start time, the
    // next round's last soldier could become the hunter without any wait.
    isConvertToHunter = false;
    getCurGameScene().reset();
}

void GameMatch::zombieStandRecover() {
    const UnixTime now = room.clock().now();
    for (const auto& zombie : players.where([](const GamePlayer& p) { return p.role == ROLE_ZOMBIE; })) {
        if (!zombie->getEntityPlayer()) continue;
        const Vector3i pos = zombie->getBottomPos();
        // Positions are compared in whole numbers, so a small shift within the same position still
        // counts as standing. Any other change restarts the wait.
        if (zombie->lastPos != pos) {
            zombie->standTime = now;
            zombie->lastPos = pos;
            continue;
        }
        const auto* recovery = getCurGameScene().getZbStandRecConfig(zombie->zombieId);
        // Restarting the clock after each heal spaces them evenly: with a standTime of 5, a zombie
        // still since 100 is healed at 105, 110 and 115. A kind without a recovery entry gets
        // nothing.
        if (recovery && now - zombie->standTime >= recovery->standTime) {
            zombie->addHealth(recovery->hp);
            zombie->standTime = now;
        }
    }
}

void GameMatch::calculateDistance() {
    // Runs on every fifth tick only. A soldier is sent one sound for each zombie in reach, so
    // three zombies nearby mean three sounds.
    if (roundMatch.curTick() % 5 != 0) return;
    const auto ofRole = [this](int role) {
        return players.where([role](const GamePlayer& p) { return p.role == role; });
    };
    const auto zombies = ofRole(ROLE_ZOMBIE);
    for (const auto& soldier : ofRole(ROLE_SOLDIER)) {
        for (const auto& zombie : zombies) {
            if (VectorUtil::distance(soldier->getPosition(), zombie->getPosition()) <= nearbyDistance)
                room.host().sounds().sendPlaySound(soldier->rakssid, Sounds::zombieNearby);
        }
    }
}

std::shared_ptr<GamePlayer> GameMatch::getLastSoldier() const {
    // The count and the list come from different places, so the list is checked as well before its
    // front is taken.
    if (roundMatch.getPlayerNumForRole(ROLE_SOLDIER) != 1) return nullptr;
    const auto soldiers = players.where([](const GamePlayer& p) { return p.role == ROLE_SOLDIER; });
    return soldiers.empty() ? nullptr : soldiers.front();
}

// Called every second, it works in two steps: the first call that finds a single soldier notes the
// time and warns both sides, and a later one makes him the hunter.
void GameMatch::convertToHunter() {
    const auto soldier = getLastSoldier();
    if (!soldier) return;
    const UnixTime now = room.clock().now();
    const auto tipZombies = [this](const Message& message) {
        for (const auto& zombie : players.where([](const GamePlayer& p) { return p.role == ROLE_ZOMBIE; }))
            room.msgSender().sendCenterTipsToTarget(zombie->rakssid, hunterTipSeconds, message);
    };
    // The flag keeps the warning to one per countdown, and isHunter keeps a new countdown from
    // starting for someone already changed.
    if (!isConvertToHunter && !soldier->isHunter) {
        convertToHunterTimeStart = now;
        isConvertToHunter = true;
        room.msgSender().sendCenterTipsToTarget(soldier->rakssid, hunterTipSeconds,
                                                Messages::convertHunterMsgToSoliderStart());
        tipZombies(Messages::convertHunterMsgToZombieStart());
    }
    // With a transformTime of 10 and a start at 200, the change comes at the first call at 210 or
    // later. With 0 it comes in the same call as the warning.
    if (isConvertToHunter && now - convertToHunterTimeStart >= config.hunter.transformTime) {
        soldier->convertToHunter();
        room.msgSender().sendCenterTipsToTarget(soldier->rakssid, hunterTipSeconds,
                                                Messages::convertHunterMsgToSoliderEnd());
        tipZombies(Messages::convertHunterMsgToZombieEnd());
        isConvertToHunter = false;
    }
}

// Only marks the soldiers who stand in the cloud at this moment; poisonAttackBySkill does the
// damage later. Walking out does not end the poison, and walking in afterwards does not start it.
// A second cloud overwrites the first one's values and starts the time anew.
void GameMatch::poisonRangeAttack(UserId zombie, const Vector3& pos, double range, int duration, double damage,
                                  int poisonOnTime) {
    const UnixTime now = room.clock().now();
    const auto inCloud = [&](const Vector3& at) {
        // A box, not a ball: with a range of 3, a soldier 3 away on x and 3 on z is caught, though
        // he is more than 4 away in a straight line.
        return std::abs(at.x - pos.x) <= range && std::abs(at.y - pos.y) <= range && std::abs(at.z - pos.z) <= range;
    };
    for (const auto& soldier : players.where([](const GamePlayer& p) { return p.role == ROLE_SOLDIER; })) {
        if (!inCloud(soldier->getPosition())) continue;
        soldier->isPoisonAttack = true;
        // Counting from now puts the first strike one full interval later rather than at once.
        soldier->poisonAttackStartTime = soldier->poisonLastAttackTime = now;
        soldier->poisonAttackOnTime = poisonOnTime;
        soldier->poisonDuration = duration;
        soldier->poisonDamage = damage;
        // Kept so that the kill can be credited to the caster if the poison proves deadly.
        soldier->poisonZombieUserId = zombie;
    }
}

void GameMatch::poisonAttackBySkill() {
    for (const auto& player : players.where(&GamePlayer::isPoisonAttack)) {
        const UnixTime now = room.clock().now();
        // A strike may raise his death, and his infection, before it returns.
        if (!roundMatch.isGameStart() || !player->isPoisonAttack) continue;
        // Released at 100 with an interval of 2 and a duration of 6, the poison strikes at 102,
        // 104 and 106. It ends at 107, since the test below needs more than the duration to have
        // passed; the strike at the very end still counts.
        if (now - player->poisonLastAttackTime >= player->poisonAttackOnTime) {
            player->onPoison(1);
            player->poisonLastAttackTime = now;
            player->subHealth(player->poisonDamage);
            // A strike that killed him leaves the poison on, so that his death, when it comes, infects him.
            if (player->getEntityPlayer() && player->getHealth() <= 0) continue;
        }
        if (player->isPoisonAttack && now - player->poisonAttackStartTime > player->poisonDuration) {
            player->isPoisonAttack = false;
            player->poisonAttackOnTime = player->poisonDuration = 0;
            player->poisonDamage = 0;
        }
    }
}

void GameMatch::zombieSkillDefense() {
    const UnixTime now = room.clock().now();
    for (const auto& player : players.where(&GamePlayer::isDefenseSkill)) {
        // Ends as soon as the full duration has passed: started at 100 with 5, it is over at 105.
        if (now - player->defenseStartTime < player->skillDurationTime) continue;
        player->isDefenseSkill = false;
        // onPlayerHurt multiplies damage by this value, so 1 means full damage again.
        player->defenseCoefficient = 1;
        skillApi.setPlayerKnockBackCoefficient(player->rakssid, 1);
    }
}

void GameMatch::zombieSkillSprint() {
    const UnixTime now = room.clock().now();
    for (const auto& player : players.where(&GamePlayer::isSprintSkill)) {
        if (now - player->sprintStartTime < player->skillDurationTime) continue;
        player->isSprintSkill = false;
        skillApi.setPlayerKnockBackCoefficient(player->rakssid, 1);
        // Only the speed entries are put back. The running effect is taken off first, then given
        // anew at the entry's own lv with the scene's gameTime.
        for (const Buff& buff : player->sprintLastBuff) {
            if (buff.id != PotionID::MOVE_SPEED) continue;
            player->removeEffect(buff.id);
            player->addEffect(buff.id, getCurGameScene().gameTime, buff.lv);
        }
    }
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return roundMatch.admit<GamePlayer>(peer, *this);
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, Sounds::welcome);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
    // Someone who becomes ready while the scene is in use is taken there straight away.
    if (roundMatch.isSceneInUse()) player.teleportScene();
}

// Judges a hit and rewrites its damage in place, so the caller sees the new value. Hits without a
// source, explosions and hits by players are treated in turn, each with its own rule.
bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) {
    if (!roundMatch.isGameStart()) return false;
    GamePlayer* const hurt = hit.hurt;
    if (!hurt) return true;
    // Scaled first, so that the tests for a deadly hit below work with the reduced damage: 10 at a
    // coefficient of 0.5 counts as 5.
    hit.damage *= hurt->defenseCoefficient;
    if (!hit.hasSource) {
        // Without a source, only magic and falling out of the world do harm; every other kind is
        // set to 0.
        if (hit.damageType != "magic" && hit.damageType != DamageType::outOfWorld) hit.damage = 0;
        if (hurt->getHealth() - hit.damage <= 0) {
            // A deadly hit of this kind infects nobody here: onDie is called at once, and then the
            // sides are counted.
            hurt->onDie();
            ifGameOverByPlayer();
        }
        return true;
    }
    if (hit.damageType == DamageType::explosionByPlayer || hit.damageType == DamageType::explosion) {
        // Soldiers are spared altogether. For a zombie with 20 health, a blast of 30 is cut to 19
        // and leaves him 1.
        if (hurt->role == ROLE_SOLDIER) return false;
        // An explosion never kills a zombie.
        if (hurt->getHealth() - hit.damage <= 0) hit.damage = hurt->getHealth() - 1;
        return true;
    }
    GamePlayer* const attacker = hit.attacker;
    // Past this line the attacker is a known player of another role.
    if (!attacker || attacker->role == hurt->role) return false;
    if (attacker->role == ROLE_ZOMBIE) {
        if (const ZombieKind* kind = getCurGameScene().getZombieByZombieId(attacker->zombieId)) {
            // A zombie's blow takes its damage from his kind, in place of whatever the hit brought
            // along. A soldier's hit keeps the scaled damage.
            hit.damage = kind->damage;
            hurt->onPoison(kind->poisonTime);
        }
    }
    return true;
}

// Returns true for a real death and false for an infection, in which the player carries on as a
// zombie. A soldier is infected if a zombie killed him, or if he died without a killer while
// poisoned.
bool GameMatch::onPlayerDied(GamePlayer& dead, GamePlayer* killer) {
    // Outside a round in play a death means nothing to the round: no reward or kill for a round not played, and no
    // loss of a win that was already decided.
    if (!roundMatch.isGameStart()) return true;
    bool isDeath = true;
    if (!killer) {
        if (dead.role == ROLE_SOLDIER && dead.isPoisonAttack) {
            sendPlayerChangeTeam(dead);
            // With no killer passed in, the credit goes to whoever cast the poison. He is looked
            // up by id because he may have left by now; then nobody scores.
            if (const auto caster = players.byUserId(dead.poisonZombieUserId)) killScoring.onKill(*caster);
            infect(dead);
            isDeath = false;
        }
    } else if (dead.role == ROLE_SOLDIER && killer->role == ROLE_ZOMBIE) {
        sendPlayerChangeTeam(dead);
        infect(dead);
        isDeath = false;
    }
    // A soldier or zombie who really dies leaves the round, so that his side can lose. A player without a side stays
    // out of the ranking.
    if (isDeath && (dead.role == ROLE_SOLDIER || dead.role == ROLE_ZOMBIE)) dead.onDie();
    // Rewards a kill by either side, infections included. A poison death has no killer and was
    // credited above, so it is not counted twice.
    if (killer) killScoring.onKill(*killer);
    // Has to follow the changes of role: infecting the last soldier leaves that side empty and
    // gives the zombies the win.
    ifGameOverByPlayer();
    return isDeath;
}

void GameMatch::infect(GamePlayer& dead) {
    dead.role = ROLE_ZOMBIE;
    // The poison job picks players by this flag and not by role, so leaving it set would go on
    // hurting the new zombie.
    dead.isPoisonAttack = false;
    dead.onDieByPlayer();
    dead.convertToZombie();
    room.msgSender().sendMsgToTarget(dead.rakssid, Messages::convertToZombie());
}

void GameMatch::onPlayerSkillType(Rakssid rakssid, int skillType, bool skillStatus) {
    const auto player = players.byRakssid(rakssid);
    if (!player || player->role != ROLE_ZOMBIE) return;
    const ZombieKind* kind = getCurGameScene().getZombieByZombieId(player->zombieId);
    // A player can only use the skill of his own kind; a request with any other number is dropped
    // without an answer.
    if (!kind || kind->skillType != skillType) return;
    // Stored before the skill starts, because the jobs that end defence and sprint measure against
    // it.
    player->skillDurationTime = kind->skillDurationTime;
    switch (skillType) {
        case SKILL_TYPE_DEFENSE: player->skillDefense(skillStatus); break;
        case SKILL_TYPE_SPRINT:
            player->skillSprint(skillStatus, kind->skillSpeed, kind->skillDurationTime, kind->buff);
            break;
        case SKILL_TYPE_RELEASE_TOXIC: {
            // Either status releases a cloud.
            const auto& [red, green, blue] = kind->skillPoisonColor;
            player->playSkillEffect("mobSpell", kind->skillDurationTime, kind->skillPoisonRange,
                                    Rgba{red, green, blue, 0});
            player->skillReleaseToxic(kind->skillPoisonRange, kind->skillPoisonDurationTime, kind->skillPoisonDamage,
                                      kind->skillPoisonOnTime);
            break;
        }
        default: break;
    }
    skillApi.setPlayerKnockBackCoefficient(player->rakssid, kind->knockBackCoefficient);
}

void GameMatch::onPlayerQuit(GamePlayer&) {
    // A departure can empty a side just as a death can.
    if (roundMatch.isGameStart()) ifGameOverByPlayer();
}

// Returns whether the purchase may go ahead, and puts the reason for a refusal into msg. A buyer
// who is not found is refused without a reason.
bool GameMatch::onPlayerBuyGoods(Rakssid buyer, host::PurchaseMessage& msg) const {
    if (!roundMatch.isGameStart()) {
        msg.value = msgDontBuyGoodsByNoStart;
        return false;
    }
    const auto player = players.byRakssid(buyer);
    if (!player) return false;
    // Someone outside the scene gets the same answer as before the start, since for him no round
    // is being played.
    if (!player->isInGame) {
        msg.value = msgDontBuyGoodsByNoStart;
        return false;
    }
    if (player->role == ROLE_ZOMBIE) {
        msg.value = Messages::dontBuyGoodsByZombie;
        return false;
    }
    return true;
}

} // namespace gamelayer::g1013
