// The players' events: arrivals and departures, moves through the areas, hits, deaths, pick-ups and purchases.

#include <algorithm>

#include "Game/g1022/server/GameMatch.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/DialogApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::g1022 {

using namespace IMessages;

namespace {

/// No hit deals less.
constexpr double leastDamage = 0.5;

/// The answer of a class's confirm dialog names the class figure after this.
constexpr std::string_view occupationAnswer = "Occupation";

} // namespace

// The status is Running whatever the phase of the match. What needs the newcomer in the list of
// players waits for afterAdd.
LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = GameStatus::Running, .afterAdd = [this] {
                // The count reads 1 for a lone arrival only once he has been added. The flag is
                // raised here and not lowered again when the room empties.
                if (players.count() == 1 && !isFirstReady) isFirstReady = true;
            }};
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    // The document is loaded already, so it is applied before the welcome.
    room.dbManager().getPlayerData(player.userId, PLAYER_DATA);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

// The scene lets go of his flag before his own onQuit runs. The count comes last and must be
// without the leaver: were he still in it, the last departure would read 1 and the match would run
// on.
void GameMatch::onPlayerQuit(GamePlayer& player) {
    if (isGameRunning()) getCurGameScene().onPlayerQuit(player);
    player.onQuit();
    if (isGameRunning() && players.count() == 0) doGameOver();
}

void GameMatch::onPlayerRespawn(GamePlayer& player) {
    if (isGameRunning())
        player.respawnInGame();
    else
        player.teleInitPos();
}

// Areas are tested against the position moved to, at each move, so the enter and quit handlers are
// called again and again for the same player. They must bear repeated calls, and a quit for
// someone who never came in.
void GameMatch::onPlayerMove(const host::PlayerEntity& body, const Vector3& to) {
    if (!isGameRunning() || to == VectorUtil::ZERO) return;
    const auto player = players.byEntity(&body);
    if (!player) return;
    // A player without a team has id 0, so he counts as an enemy in the area of any team with
    // another id.
    for (auto& [id, team] : teams) {
        if (team.inArea(to) && player->getTeamId() != id) team.onEnemyEnter(*this, *player);
    }
    Scene& scene = getCurGameScene();
    for (GameTransferGate& gate : scene.transferGates) {
        if (!gate.inArea(to))
            gate.onPlayerQuit(*this, *player);
        else if (player->getTeamId() == gate.record.teamId)
            gate.onPlayerEnter(*this, *player);
        else
            gate.onEnemyEnter(*this, *player);
    }
    // Unlike the gates, a pool takes no notice of an enemy inside it.
    for (GameBloodPool& pool : scene.bloodPools) {
        if (!pool.inArea(to))
            pool.onPlayerQuit(*this, *player);
        else if (player->getTeamId() == pool.record.teamId)
            pool.onPlayerEnter(*this, *player);
    }
    for (GameFlagStation& station : scene.flagStations) {
        // A hand-in may end the match, and the match's end resets the stations.
        if (!isGameRunning()) return;
        // Stations have no leave handler, so being outside one needs no call.
        if (!station.inArea(to)) continue;
        if (player->getTeamId() == station.record.teamId)
            station.onPlayerEnter(*this, *player);
        else
            station.onEnemyEnter(*this, *player);
    }
}

// Gives false outside a running match and between players with the same team id, which includes
// two without a team. Harm without an attacker, or with a side that is no player of this match,
// gives true and keeps the host's damage. Otherwise the new figure is written into damage.
bool GameMatch::onPlayerHurt(const host::PlayerEntity& hurt, const host::PlayerEntity* attacker, double& damage) const {
    if (!isGameRunning()) return false;
    if (!attacker) return true;
    const auto victim = players.byEntity(&hurt);
    const auto striker = players.byEntity(attacker);
    if (!victim || !striker) return true;
    if (victim->getTeamId() == striker->getTeamId()) return false;
    double base = damage;
    const int held = striker->getHeldItemId();
    // A weapon in the table replaces the host's damage with its own; any other item keeps the
    // host's. The weapon's effect is given whatever the damage comes to, and id 0 stands for no
    // effect.
    if (const ArmsRow* arms = config.getArms(held)) {
        base = arms->damage;
        if (arms->effect.id != 0) victim->addEffect(arms->effect.id, arms->effect.time, arms->effect.lv);
    }
    // Flat defence is taken off before the share. With attackX 1, base 6, damage 2, addDefense 1
    // and defense 0.25 this is (6 + 2 - 1) * 0.75 = 5.25, or 2.625 with an arrow in hand. The
    // halving precedes the lower bound, so weak arrows too deal 0.5.
    double value = (striker->attackX * base + striker->damage - victim->addDefense) * (1 - victim->defense);
    if (held == ItemID::ARROW) value /= 2;
    damage = std::max(value, leastDamage);
    return true;
}

void GameMatch::onPlayerDie(const host::PlayerEntity& dead, const host::PlayerEntity* killer) {
    if (const auto player = players.byEntity(&dead)) {
        // The wait depends on how long the match has run. Its fraction is cut off, so 5.9 is sent
        // as 5, and a value that does not fit an int is sent as 0.
        const double wait = config.respawn.getRespawnCd(getGameRunningTime());
        room.respawnHelper().sendRespawnCountdown(*player, truncateTo<int>(wait).value_or(0));
        // A death can come while no scene is set, so the pointer is tested; the scene then frees a
        // flag that he carried.
        if (curGameScene) curGameScene->onPlayerDie(*player);
    }
    if (!killer) return;
    if (const auto striker = players.byEntity(killer)) striker->onKill();
}

void GameMatch::onHitActorNpc(Rakssid rakssid, EntityId npc) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    // Class figures are looked up first and need no scene. The dialog carries the figure's id in
    // its answer, such as "Occupation=57", which onCustomTipMsg takes apart to find the same
    // class.
    if (const auto occupation = occNpcs.find(npc); occupation != occNpcs.end()) {
        room.host().require<host::DialogApi>().sendCustomTip(rakssid, occupation->second->hint,
                                                             std::string{occupationAnswer} + "=" + npc.text());
        return;
    }
    if (!curGameScene) return;
    if (GameFlag* flag = curGameScene->getFlagByEntityId(npc)) flag->onPlayerHit(*this, *player);
}

void GameMatch::onCustomTipMsg(Rakssid rakssid, std::string_view extra, bool isRight) {
    const auto player = players.byRakssid(rakssid);
    // Only a confirmed dialog goes on; the class is not touched until then.
    if (!isRight || !player) return;
    const auto pieces = StringUtil::split(extra, "=");
    if (pieces.size() < 2 || pieces[0] != occupationAnswer) return;
    // The id comes back as text, so each step may fail: "Occupation=abc" is no number, and an id
    // that is not among the class figures selects nothing.
    const auto number = toNumber(pieces[1]);
    const auto entityId = number ? toInteger<std::int64_t>(*number) : std::nullopt;
    if (!entityId) return;
    const auto occupation = occNpcs.find(EntityId{*entityId});
    if (occupation != occNpcs.end()) onPlayerSelected(*player, *occupation->second);
}

void GameMatch::onPickupItem(Rakssid rakssid, int itemId, int count) {
    const auto player = players.byRakssid(rakssid);
    const PotionRow* row = config.getPotionEffect(itemId, getGameRunningTime());
    if (!player || !row || count <= 0) return;
    // Several potions picked up together make one longer effect: 3 of 10 seconds give 30. The
    // product is formed as a double so that it cannot overflow an int; if it does not fit one, no
    // effect is given.
    if (row->effectId != 0) {
        const auto seconds = truncateTo<int>(static_cast<double>(row->effectTime) * count);
        if (seconds) player->addEffect(row->effectId, *seconds, row->effectLv);
    }
    // The potion is used up at once, even if it gave no effect. Items without a row have returned
    // above and stay with the player.
    player->removeItem(itemId, count);
}

bool GameMatch::onItemSkillAttack(EntityId caster, int itemId, const Vector3& position) {
    // The host's use of the item stands whatever is cast: the answer is always the one of no handler.
    constexpr bool answer = host::ItemSkillAttackEvent::unanswered;
    const auto player = players.byEntityId(caster);
    if (!player) return answer;
    // The skill depends on the item and the caster's class together, so the same item can act
    // differently for another class.
    if (const common::SkillRecord* skill = config.skills.getSkill(itemId, player->occupationId))
        skills.cast(*skill, player, position);
    return answer;
}

void GameMatch::onBuyFashion(Rakssid rakssid, int propId) {
    const auto player = players.byRakssid(rakssid);
    const FashionRow* fashion = config.getFashion(toText(propId));
    if (!player || !fashion) return;
    // One request serves both for buying and for wearing: a fashion that he has is used, another
    // is bought. The client gets the new statuses in both cases, but nothing after a purchase that
    // failed.
    if (player->hasFashion(*fashion)) {
        player->useFashion(*fashion);
        player->sendFashionData();
    } else if (player->buyFashion(*fashion)) {
        player->sendFashionData();
    }
}

} // namespace gamelayer::g1022
