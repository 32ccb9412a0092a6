// The host's player events in the gun match: joining, ready, leaving, rebirths, moves, the hurt rules, kill credit,
// money, pickups, how names are seen, and the way back to the hall.

#include "Game/common/armour/ArmourPool.h"
#include "Game/common/gunhall/HallRecord.h"
#include "Game/g1033/server/GameMatch.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/EventBus.h"
#include "host/server/ClientPeer.h"
#include "host/server/DroppedItems.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/Wallet.h"

namespace gamelayer::g1033 {

using namespace host;

namespace {

/// A fall out of the world kills whatever shields the player.
constexpr double outOfWorldDamage = 10000;
constexpr std::string_view headshotDamage = "player.gun.headshot";
/// A name that a player of the other team sees.
constexpr std::string_view enemyName = " ";

/// The hurt rules, the first that decides ending the test.
bool onPlayerHurt(GameMatch& match, PlayerEntity& hurt, PlayerEntity* attacker, std::string_view damageType,
                  double& damage) {
    // Outside the play nothing hurts, not even the void.
    if (!match.ifGameRunning()) return false;
    if (damageType == DamageType::outOfWorld) {
        damage = outOfWorldDamage;
        return true;
    }
    // Falls, fire and every other hit without an attacker do no harm.
    if (!attacker) return false;
    const auto victim = match.players.byEntity(&hurt);
    const auto hitter = match.players.byEntity(attacker);
    if (!victim || !hitter || victim->isInvincible()) return false;
    // Teammates, oneself, and two players who have no team.
    if (victim->getTeamId() == hitter->getTeamId()) return false;
    damage = common::blastDamage(damageType, damage);
    hitter->headshot = damageType == headshotDamage ? 1 : 0;
    damage = victim->subDefense(damage);
    return true;
}

/// Who is credited with a kill, and what the kill and the death do.
void onPlayerDied(GameMatch& match, PlayerEntity& dead, PlayerEntity* killerEntity) {
    const auto dier = match.players.byEntity(&dead);
    if (!dier) return;
    const auto killer = killerEntity ? match.players.byEntity(killerEntity) : nullptr;
    // A death without a killer still pays the dead player, at the count as it stands.
    if (!killer) return dier->onDie(false);
    ++match.curKills;
    // The kill is credited while the dead player's streak is still the one that he died with; it may end the play.
    killer->onKill(*dier);
    dier->onDie(match.ifGameEnd());
    killer->headshot = 0;
}

} // namespace

void GameMatch::registerPlayerListener() {
    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) -> LoginAnswer {
        if (ifGameEnd()) return {.code = GameOverCode::GameOver};
        return {.player = makePlayer<GamePlayer>(*this, peer), .status = GameStatus::Running};
    });
    listener.registerCallBack<PlayerLogoutEvent>([this](BasePlayer& base) {
        GamePlayer& player = Players<GamePlayer>::of(base);
        if (player.team) player.team->onPlayerQuit();
        onPlayerQuit(player);
    });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& base) {
        GamePlayer& player = Players<GamePlayer>::of(base);
        // The record comes back through the data callback, which applies it.
        room.dbManager().getPlayerData(player.userId, common::HallRecord::subKey);
        rankNpcs.getPlayerRankData(player);
        room.msgSender().sendMsgToTarget(player.rakssid, IMessages::msgWelcomePlayer(Messages::gamename()));
        if (ifGameRunning()) player.prepareInitPorps();
        return nightVision;
    });
    listener.registerCallBack<PlayerRespawnEvent>([](BasePlayer& base) {
        GamePlayer& player = Players<GamePlayer>::of(base);
        player.playerRespawn();
        player.sendNameToOtherPlayers();
        player.changeTeamActor(player.hall.teamId);
        return nightVision;
    });
    listener.registerCallBack<PlayerMoveEvent>([this](PlayerEntity& mover, const Vector3& to) {
        // A refused move still counts as activity.
        if (const auto player = players.byEntity(&mover)) player->onMove(to);
        return canMove;
    });
    listener.registerCallBack<PlayerAttackedEvent>(
        [this](PlayerEntity& hurt, PlayerEntity* attacker, std::string_view damageType, double& damage) {
            return onPlayerHurt(*this, hurt, attacker, damageType, damage);
        });
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool, PlayerEntity* killerEntity) {
        onPlayerDied(*this, dead, killerEntity);
        return true;
    });

    EventBus& events = room.events();
    events.registerCallBack<PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
    events.registerCallBack<PlayerPickupItemEvent>([this](Rakssid rakssid, int itemId, int itemNum, EntityId) {
        // The test's count is not applied: an allowed pickup takes the whole stack.
        const auto player = players.byRakssid(rakssid);
        return player && config.itemSettings.canAddItem(*player, itemId, itemNum).first;
    });
    events.registerCallBack<PlayerReviewPlayerEvent>([this](Rakssid seenId, Rakssid viewerId) {
        const auto seen = players.byRakssid(seenId);
        const auto viewer = players.byRakssid(viewerId);
        if (!seen || !viewer) return;
        seen->setShowName(seen->getTeamId() == viewer->getTeamId() ? seen->buildShowName() : std::string{enemyName},
                          viewer->rakssid);
    });
    events.registerCallBack<PlayerBackHallEvent>([this](Rakssid rakssid) {
        if (const auto player = players.byRakssid(rakssid)) backHall.addPlayer(*player);
    });
}

} // namespace gamelayer::g1033
