// The host's player events and the client's requests in every play mode: joining, leaving, ready, rebirth, the hurt
// rules, the credit of a kill, moves, money, the item in hand, how names are seen, adverts and glides. The rest is
// the player's and the play mode's.

#include <cmath>
#include <limits>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/config/SiteConfig.h"
#include "Game/g1043/server/data/DbUtil.h"
#include "Game/g1043/server/events/GameEvents.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "engine_base/payload/DataBuilder.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/player/PlayerManager.h"
#include "host/EventBus.h"
#include "host/server/AircraftApi.h"
#include "host/server/ClientPeer.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/PlayerMotion.h"
#include "host/server/SoundApi.h"
#include "host/server/Wallet.h"

namespace gamelayer::g1043 {

using namespace host;

namespace {

/// A fall out of the world kills whatever shields the player.
constexpr double outOfWorldDamage = 10000;
/// Below the death line nothing survives.
constexpr double deathLineDamage = 99999;
constexpr std::string_view fallDamage = "fall";
constexpr std::string_view inWallDamage = "inWall";
constexpr std::string_view genericDamage = "generic";
constexpr std::string_view fireDamage = "onFire";
constexpr std::string_view poisonDamage = "magic";
constexpr std::string_view headshotDamage = "player.gun.headshot";
/// A hit with the item in hand that is no shot.
constexpr std::string_view handDamage = "player";
/// The host's move state of a player in this game.
constexpr int moveState = 2;
constexpr std::string_view wingPart = "custom_wing";
constexpr int wingActor = 105301;
/// The camera behind his eyes, after a glide.
constexpr int eyePerspective = 0;
constexpr int playAgainTipSeconds = 3600;
constexpr int finishedAdvert = 1;

/// Whether a change that may have raised his logout or his death left him in play.
bool inPlay(const GameMatch& match, const GamePlayer& player) {
    return match.players.byUserId(player.userId) && player.isLife && player.getHealth() > 0;
}

// Joining and leaving.

LoginAnswer onPlayerLogin(GameMatch& match, const ClientPeerPtr& peer) {
    // The framework shows the full room message 23, as to every refusal but a started game.
    if (match.players.count() >= match.config.maxPlayers) return {.code = GameOverCode::PlayerIsEnough};
    if (!match.Process->ifPlayerCanLogin()) return {.code = GameOverCode::GameStarted};
    return {.player = makePlayer<GamePlayer>(match, peer), .status = GameStatus::Running};
}

void onPlayerLogout(GameMatch& match, GamePlayer& player) {
    // A pick-up or swap that he left open would block the supply or gun for everybody.
    match.supplies.closeFor(player.userId);
    match.onPlayerQuit(player);
    match.enterRoom.onPlayerLogout(player);
    if (GameSite* site = match.config.sites.getSitesById(player.siteId)) {
        if (site->playernum == 0) {
            site->process().reset();
        } else {
            site->canNotRevenge();
        }
    }
}

/// Back on a new connection, whether he keeps his team and his arena without the play mode's hook. The team fight
/// and the free-for-all keep them in their own hook, which also puts him back into play, and the royale's hook sends
/// off whoever comes after its start.
bool keepsHisPlace(const GameMatch& match, const GamePlayer& player) {
    if (player.teamId == 0 && !player.siteId) return false;
    return match.config.isPvp() || (match.config.isChicken() && !match.Process->isGameBegin());
}

NightVision onPlayerReady(GameMatch& match, GamePlayer& player) {
    if (keepsHisPlace(match, player)) {
        // Only the host must learn his team for the new connection.
        player.setTeamId(player.teamId);
    } else {
        match.Process->assignTeam(player);
    }
    DbUtil::getPlayerData(player);
    if (!match.config.isChicken()) match.room.host().sounds().sendPlaySound(player.rakssid, Sound::Ready);
    match.Process->setName();
    match.room.host().players().sendSetMoveState(player.rakssid, moveState);
    return nightVision;
}

NightVision onPlayerRespawn(GameMatch& match, GamePlayer& player) {
    constexpr NightVision none = -1;
    BaseProcess& process = *match.Process;
    // After the royale's revive stage only a respawn that was already under way goes ahead.
    if (process.isGameOver(player) || (!process.canRespawn() && !player.respawnTaskKey)) {
        process.onRespawnRefused(player);
        return none;
    }
    process.onPlayerRespawn(player);
    return nightVision;
}

// Combat.

bool onPlayerHurt(GameMatch& match, PlayerEntity& hurt, PlayerEntity* hurting, std::string_view damageType,
                  double& damage) {
    const auto victim = match.players.byEntity(&hurt);
    if (!victim) return true;
    if (!match.Process->isRunning(victim->siteId)) return false;
    if (damageType == DamageType::outOfWorld) {
        damage = outOfWorldDamage;
        return true;
    }
    if (damageType == fallDamage || damageType == inWallDamage || damageType == genericDamage) return false;
    if (victim->isInvincible() || victim->isFlyInvincible) return false;
    // Armour takes neither burning nor poison.
    if (damageType == fireDamage || damageType == poisonDamage) {
        victim->damageType = std::string{damageType};
        return true;
    }
    const auto attacker = hurting ? match.players.byEntity(hurting) : nullptr;
    if (!attacker) return true;
    // Nor does a duel reach into another arena: its kills would count in the shooter's own duel.
    if (attacker->getTeamId() == victim->getTeamId() || attacker->siteId != victim->siteId) return false;
    damage = common::blastDamage(damageType, damage);
    if (damageType == headshotDamage) {
        attacker->isHeadshot = true;
        damage += attacker->addHeadShot;
    } else {
        if (damageType == handDamage) damage = match.config.props.getCurHandDamage(*attacker);
        attacker->isHeadshot = false;
    }
    damage += attacker->addDamage;
    attacker->onUsedItem(*victim, damage);
    damage = victim->subDefense(damage);
    return true;
}

std::shared_ptr<GamePlayer> playerOf(const GameMatch& match, const std::optional<UserId>& userId) {
    return userId ? match.players.byUserId(*userId) : nullptr;
}

/// Who killed him: the hitter, else the one whose skill, fire or poison was on him.
std::shared_ptr<GamePlayer> creditedKiller(const GameMatch& match, const GamePlayer& dier, PlayerEntity* hitter) {
    if (auto killer = hitter ? match.players.byEntity(hitter) : nullptr) return killer;
    if (auto killer = playerOf(match, dier.onSkillDamageUid)) return killer;
    if (dier.damageType == fireDamage) {
        if (auto killer = playerOf(match, dier.onFireDamageUid)) return killer;
    } else if (dier.damageType == poisonDamage) {
        if (auto killer = playerOf(match, dier.onPosionDamageUid)) return killer;
    }
    if (auto killer = playerOf(match, dier.onPosionDamageUid)) return killer;
    return playerOf(match, dier.onFireDamageUid);
}

bool onPlayerDied(GameMatch& match, PlayerEntity& dead, PlayerEntity* killerEntity) {
    const auto dier = match.players.byEntity(&dead);
    if (!dier) return true;
    const auto killer = creditedKiller(match, *dier, killerEntity);
    dier->damageType.clear();
    dier->onSkillDamageUid.reset();
    dier->onFireDamageUid.reset();
    dier->onPosionDamageUid.reset();
    // What was open for him would otherwise be blocked, and his confirmation would take a gun for nothing.
    match.supplies.closeFor(dier->userId);
    if (killer) {
        killer->onKill(*dier);
        // The kind of his skill damage counted for this kill alone, whether the death came inside the damage or after.
        killer->killType.clear();
        match.Process->onPlayerKill(*killer);
    }
    match.Process->onPlayerDie(killer.get(), *dier);
    return true;
}

// Moves.

bool onPlayerMove(GameMatch& match, PlayerEntity& mover, const Vector3& to) {
    const auto player = match.players.byEntity(&mover);
    if (!player) return false;
    BaseProcess& process = *match.Process;
    if (to.y <= match.config.deathLineY && process.isRunning(player->siteId)) player->subHealth(deathLineDamage);
    // His death may have come inside the change or may still come: either way he is dead now.
    if (!inPlay(match, *player)) return true;
    player->onMove(to);
    if (process.isRunning(player->siteId)) {
        match.supplies.onPlayerMove(*player, to);
        if (!inPlay(match, *player)) return true;
    }
    if (!player->isParachute && process.startFly()) {
        if (!player->changeWing) {
            player->changeClothes(wingPart, wingActor);
            player->changeWing = true;
        }
        match.config.airplane.ifOpenParachute(match, to.y, *player);
        if (!inPlay(match, *player)) return true;
    }
    if (process.hasPoisonArea()) {
        const GameArea* area = process.getPoisonArea();
        const bool inside = area && area->inArea(to);
        if (!inside && !player->isInPoison) {
            player->isInPoison = player->killByPoison = true;
            match.packets.sendVortiqShowPoisonMask(player->rakssid, true);
        } else if (inside && player->isInPoison) {
            player->isInPoison = player->killByPoison = false;
            match.packets.sendVortiqShowPoisonMask(player->rakssid, false);
        }
    }
    return true;
}

// What the others see of him.

void onPlayerReviewPlayer(GameMatch& match, Rakssid seenId, Rakssid viewerId) {
    const auto seen = match.players.byRakssid(seenId);
    const auto viewer = match.players.byRakssid(viewerId);
    if (!seen || !viewer) return;
    const bool same = seen->getTeamId() == viewer->getTeamId();
    if (const auto& entity = seen->getEntityPlayer()) entity->changeNamePerspective(viewer->rakssid, !same);
    seen->setShowName(match.Process->buildShowName(*seen, same), viewer->rakssid);
}

void onPlayerOpenGlide(GameMatch& match, UserId userId, bool isOpen) {
    const auto player = match.players.byUserId(userId);
    if (!player) return;
    if (!isOpen) {
        player->resetClothes();
        player->isFlyInvincible = false;
        match.room.host().require<AircraftApi>().changePlayerPerspece(player->rakssid, eyePerspective);
        return;
    }
    player->isFlyInvincible = true;
    player->onOpenParachute();
}

// The client's requests.

/// The chest of a pick: a whole number, 0 when the payload names none, or none when it is no number.
std::optional<int> pickedChest(const Payload& payload) {
    const auto index = DataBuilder{}.fromData(payload.text()).getNumberParam("index");
    if (!index || std::trunc(*index) != *index || std::abs(*index) > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(*index);
}

void onPlayerSelect1v1Box(GameMatch& match, GamePlayer& player, const Payload& payload) {
    if (match.Process->isSelect(player.siteId) == false) return;
    const auto chest = pickedChest(payload);
    if (!chest) return;
    player.chest = *chest;
    match.Process->updateChest(player.siteId);
}

void onPlayerPlayAgain(GameMatch& match, GamePlayer& player) {
    match.room.msgSender().sendTopTipsToTarget(player.rakssid, playAgainTipSeconds, Messages::msgWaitMatching());
    match.Process->onPlayerPlayAgain(player);
}

void onPlayer1v1Revenge(GameMatch& match, GamePlayer& player) {
    player.revenge = true;
    if (GameSite* site = match.config.sites.getSitesById(player.siteId)) site->process().ifRevenge();
}

/// Binds a request to its handler, for a sender who is a player.
template <class Handler>
void onRequest(GameMatch& match, GameEvents::Request& request, Handler handler) {
    request.registerCallBack([&match, handler](UserId userId, Payload& payload) {
        if (const auto player = match.players.byUserId(userId)) handler(*player, payload);
    });
}

void registerRequests(GameMatch& match) {
    match.events = std::make_shared<GameEvents>(match.room.log());
    GameEvents& events = *match.events;
    onRequest(match, events.PlayerSelect1v1BoxEvent,
              [&match](GamePlayer& player, const Payload& payload) { onPlayerSelect1v1Box(match, player, payload); });
    onRequest(match, events.PlayerBackVortiqHallEvent, [&match](GamePlayer& player, const Payload&) {
        match.enterRoom.addEnterRoomQueue(player, match.config.hallGameType);
    });
    onRequest(match, events.PlayerPlayAgainEvent,
              [&match](GamePlayer& player, const Payload&) { onPlayerPlayAgain(match, player); });
    onRequest(match, events.Player1v1RevengeEvent,
              [&match](GamePlayer& player, const Payload&) { onPlayer1v1Revenge(match, player); });
    onRequest(match, events.ReceiveChickenWeaponEvent,
              [&match](GamePlayer& player, const Payload&) { match.supplies.playerReceiveWeapon(player.userId); });
    events.registerEvents(match.room.commonDataEvents());
}

} // namespace

void initPlayerListener(GameMatch& match) {
    BaseListener& listener = match.room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>(
        [&match](const ClientPeerPtr& peer) { return onPlayerLogin(match, peer); });
    listener.registerCallBack<PlayerLogoutEvent>(
        [&match](BasePlayer& player) { onPlayerLogout(match, Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>(
        [&match](BasePlayer& player) { return onPlayerReady(match, Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerRespawnEvent>(
        [&match](BasePlayer& player) { return onPlayerRespawn(match, Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerAttackedEvent>(
        [&match](PlayerEntity& hurt, PlayerEntity* hurting, std::string_view damageType, double& damage) {
            return onPlayerHurt(match, hurt, hurting, damageType, damage);
        });
    listener.registerCallBack<PlayerDieEvent>(
        [&match](PlayerEntity& dead, bool, PlayerEntity* killer) { return onPlayerDied(match, dead, killer); });
    listener.registerCallBack<PlayerDieTipEvent>([](PlayerEntity&, PlayerEntity*) { return false; });
    listener.registerCallBack<PlayerMoveEvent>(
        [&match](PlayerEntity& mover, const Vector3& to) { return onPlayerMove(match, mover, to); });

    EventBus& events = match.room.events();
    events.registerCallBack<PlayerDropItemEvent>([](Rakssid, int, int) { return false; });
    events.registerCallBack<PlayerPickupItemEvent>([](Rakssid, int, int, EntityId) { return false; });
    events.registerCallBack<PlayerCurrencyChangeEvent>([&match](Rakssid rakssid, double) {
        if (const auto player = match.players.byRakssid(rakssid)) player->onMoneyChange();
    });
    events.registerCallBack<PlayerChangeItemInHandEvent>([&match](Rakssid rakssid, int itemId, int) {
        if (const auto player = match.players.byRakssid(rakssid)) player->onEquipItem(itemId);
    });
    events.registerCallBack<PlayerReviewPlayerEvent>(
        [&match](Rakssid seen, Rakssid viewer) { onPlayerReviewPlayer(match, seen, viewer); });
    events.registerCallBack<WatchAdvertFinishedEvent>([&match](Rakssid rakssid, int type, std::string_view, int code) {
        if (code != finishedAdvert || type != AdType::Game) return;
        if (const auto player = match.players.byRakssid(rakssid)) player->doDoubleReward();
    });
    events.registerCallBack<PlayerOpenGlideEvent>(
        [&match](UserId userId, bool isOpen) { onPlayerOpenGlide(match, userId, isOpen); });

    registerRequests(match);
}

} // namespace gamelayer::g1043
