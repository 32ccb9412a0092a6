/*
 * Runs a game of police against criminals in one room: a task calls onTick for the periodic work,
 * such as score, wages, ranks and the vehicle reset, and host events drive the rest. When a player
 * is ready, both of his role records are read and summed up for the role screen; after his choice,
 * a further read of the chosen record gives him his side. Until then ROLE_PENDING keeps him out of
 * fights and out of the saved documents. From then on his role decides whom he may hurt, how a
 * death is credited and which record is written.
 */
#include "Game/g1014/server/GameMatch.h"

#include "Game/common/shop/CoinGoods.h"
#include "Game/common/world/WorldRules.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/payload/Processors.h"
#include "engine_base/util/DateUtil.h"
#include "engine_server/GameEvents.h"
#include "engine_server/GameServer.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/pay/WalletUtils.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/GunApi.h"
#include "host/server/HostApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/RoleChoiceApi.h"
#include "host/server/RulesApi.h"
#include "host/server/ShopApi.h"
#include "host/server/SortedSetApi.h"
#include "host/server/SoundApi.h"
#include "host/server/VehicleApi.h"
#include "host/server/Wallet.h"
#include "host/server/World.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1014 {

using namespace IMessages;

GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(matchRoom, configFile)),
      room(matchRoom),
      sortedSetApi(room.host().require<host::SortedSetApi>()),
      roleChoiceApi(room.host().require<host::RoleChoiceApi>()),
      chestListener(room, config.chest, [this](Rakssid opener, const Chest& chest) { onChestRefilled(opener, chest); }),
      // The world counts its ticks from 0.
      gameTimeTask(room, [this](Ticks ticks) { onTick(ticks - 1); }) {
    // The callbacks registered here capture this match, so it has to stay alive for as long as the
    // room can raise events.
    registerListeners();
    config.weapon.prepareWeapon(room.host().require<host::GunApi>());
    config.shop.prepareShop(room.engineWorld());
    config.chest.prepareChest();
    // Before the doors and strongboxes stand, after the chests.
    config.block.prepareAutoChangeBlock();
    config.vehicle.prepareVehicle();
    config.door.prepareDoor();
    config.strongbox.prepareStrongbox();
    WalletUtils::addCoinMappings(room.host().shop(), config.merchant.coinMapping());
    // The ids are kept in the order of the config's list.
    for (const RankNpc& npc : config.rankNpc)
        rankNpcIds.push_back(room.engineWorld().addRankNpc(npc.pos, npc.yaw, npc.name));
    // Ticks start only after the blocks, vehicles, doors and strongboxes are prepared, because
    // onTick works on the blocks and the vehicles.
    initMatch();
    room.engineWorld().stopWorldTime();
    sortedSetApi.startRedisDBService();
    room.gameServer().setInitPos(config.initPos);
}

void GameMatch::onLoad(Room& room) {
    room.host().require<host::RulesApi>().setAttackCoefficientX(0.03);
    // Both records have to be loaded up front, since getDBDataRequire counts on finding them
    // cached. The keys are the role numbers 1 and 2; a prisoner has no key of his own, as his
    // record is the criminal one.
    room.dbManager().addMustLoadSubKey(ROLE_POLICE, ROLE_CRIMINAL);
}

void GameMatch::registerListeners() {
    room.dbManager().setPlayerDBSaveFunction(
        [this](BasePlayer& player, bool immediate) { savePlayerData(Players<GamePlayer>::of(player), immediate); });

    BaseListener& listener = room.baseListener();
    listener.registerCallBack<host::PlayerLoginEvent>(
        [this](const host::ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    listener.registerCallBack<host::PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<host::PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return NightVision{0};
    });
    listener.registerCallBack<GetDataFromDBEvent>([this](BasePlayer& player, const std::string& subKey, Object& data) {
        onGetDataFromDB(Players<GamePlayer>::of(player), subKey, data);
    });
    listener.registerCallBack<host::PlayerRespawnEvent>([](BasePlayer& player) {
        Players<GamePlayer>::of(player).onRespawn();
        return NightVision{0};
    });
    // The damage is passed by reference, so onPlayerHurt can replace the amount as well as refuse
    // the hit by returning false.
    listener.registerCallBack<host::PlayerAttackedEvent>(
        [this](host::PlayerEntity& hurt, host::PlayerEntity* attacker, std::string_view, double& damage) {
            return onPlayerHurt(hurt, attacker, damage);
        });
    listener.registerCallBack<host::PlayerDieEvent>(
        [this](host::PlayerEntity& dead, bool, host::PlayerEntity* killer) { return onPlayerDied(dead, killer); });
    listener.registerCallBack<host::PlayerMoveEvent>([this](host::PlayerEntity& body, const Vector3& to) {
        // A move to the zero vector is let through without being looked at, so it neither enters
        // nor leaves a location and triggers no gate.
        if (to == VectorUtil::ZERO) return true;
        if (const auto player = players.byEntity(&body)) onPlayerMove(*player, to);
        return true;
    });

    host::EventBus& events = room.events();
    events.registerCallBack<host::PlayerBuyGoodsEvent>(
        [this](Rakssid buyer, int, int, host::PurchaseMessage&, bool) { return players.byRakssid(buyer) != nullptr; });
    events.registerCallBack<host::PlayerBuyCommodityEvent>(
        [this](Rakssid rakssid, int, const host::CommodityInfo& goods, host::CommodityAttributes& attr,
               host::PurchaseMessage&) {
            const auto buyer = players.byRakssid(rakssid);
            if (!buyer) return false;
            common::buyCoinGoods(*buyer, goods, attr);
            return true;
        });
    events.registerCallBack<host::PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
    events.registerCallBack<host::PlayerSelectRoleEvent>(
        [this](Rakssid rakssid, int chosen) { onPlayerSelectRole(rakssid, chosen); });
    events.registerCallBack<host::PlayerBuyVehicleSuccessEvent>([this](Rakssid rakssid, int vehicleId) {
        if (const auto player = players.byRakssid(rakssid)) player->saveVehicle(vehicleId);
    });
    events.registerCallBack<host::PlayerOpenDoorEvent>(
        [this](EntityId opener, const Vector3i& position) { onPlayerOpenDoor(opener, position); });
    events.registerCallBack<host::ZScoreFromRedisDBEvent>(
        [this](std::string_view key, std::string_view userId, double score, int rank) {
            onZScoreFromRedisDB(key, userId, score, rank);
        });
    events.registerCallBack<host::WatchAdvertFinishedEvent>(
        [this](Rakssid rakssid, int advertType, std::string_view params, int code) {
            onWatchAdvertFinished(rakssid, advertType, params, code);
        });
    room.gameEvents().CloseVideoAdTipEvent.registerCallBack(
        [this](UserId userId, Payload& payload) { onCloseVideoAdTip(userId, payload.text()); });
    common::refuseGlassBottles(events);
    listenToBlocks(room, config.block, [this](Rakssid breaker) {
        if (const auto player = players.byRakssid(breaker)) player->onBreakSand();
    });
}

void GameMatch::initMatch() {
    gameTimeTask.start();
}

// curTick is set before anything else because the score and vehicle jobs read it instead of taking
// a parameter. At tick 600 both are due, and the score comes first.
void GameMatch::onTick(Ticks ticks) {
    curTick = ticks;
    showGameTip();
    addPlayerScore();
    addPoliceWage();
    saveAllPlayerRankData();
    checkVehicle();
    ifUpdateRank();
    config.block.onTick();
    config.produce.addPropToWorld(ticks);
}

void GameMatch::showGameTip() {
    const UnixTime now = room.clock().now();
    for (const auto& player : players.all()) {
        // The status tip waits until the location tip has had its time. With gameTipShowTime 5 and
        // an entry at second 100, seconds 100 to 104 are skipped and the status returns at 105.
        if (now - player->enterLocationTime < config.gameTipShowTime) continue;
        player->showGameData();
    }
}

void GameMatch::addPlayerScore() {
    // Tick 0 is excluded by hand, since 0 % 60 is also 0 and would pay out at the very start. The
    // first points come at tick 60.
    if (curTick == 0 || curTick % 60 != 0) return;
    for (const auto& player : players.all()) player->addScore(config.score.ticket);
}

void GameMatch::addPoliceWage() {
    // Wages follow the clock and not curTick, so all officers are paid in the same tick, however
    // long each has been in the room. With a wageTime of 300, that is whenever the clock's seconds
    // divide by 300. A wageTime of 0 would make this a division by zero.
    if (room.clock().now() % config.police.wageTime != 0) return;
    for (const auto& player : players.where([](const GamePlayer& p) { return p.role == ROLE_POLICE; }))
        player->addWage();
}

void GameMatch::checkVehicle() {
    if (curTick == 0 || curTick % 600 != 0) return;
    config.vehicle.checkAndResetPosition();
}

// The role screen and the role choice.

void GameMatch::getDBDataRequire(GamePlayer& player) {
    // The records are cached by now, so each read answers inside the call: the marks are set before.
    player.policeSummary.trigger = true;
    room.dbManager().getPlayerData(player.userId, ROLE_POLICE);
    player.criminalSummary.trigger = true;
    // The police half is already built when this read is answered, so it is this second answer
    // that completes the pair and sends the role screen.
    room.dbManager().getPlayerData(player.userId, ROLE_CRIMINAL);
}

// Receives the answers to two kinds of read: those for the role screen, marked by the trigger of
// each summary, and the one for a choice, marked by selectRoleTrigger. The marks are needed
// because both kinds ask for the same keys.
void GameMatch::onGetDataFromDB(GamePlayer& player, const std::string& subKey, Object& document) {
    const RoleRecord record = RoleRecord::fromValue(document);
    const SubKey key{subKey};
    if (key == SubKey{ROLE_POLICE} && player.policeSummary.trigger)
        fillSummary(player, player.policeSummary, record, ROLE_POLICE);
    if (key == SubKey{ROLE_CRIMINAL} && player.criminalSummary.trigger)
        fillSummary(player, player.criminalSummary, record, ROLE_CRIMINAL);
    sendSummaryWhenBuilt(player);

    // A summary read never stands for the record of a choice.
    if (!player.selectRoleTrigger || key != SubKey{player.pendingRole}) return;
    player.selectRoleFromDBData(record, player.pendingRole);
    // The broadcast reads the role of every player, so it has to follow the step that applies the
    // chosen record.
    sendAllPlayerTeamInfo();
    // Without this, a later read of the same record would apply the choice again over what he has
    // gained since.
    player.selectRoleTrigger = false;
    room.host().sounds().sendPlaySound(player.rakssid, Sound::RoleApplied);
}

void GameMatch::fillSummary(GamePlayer&, RoleSummary& summary, const RoleRecord& record, int side) {
    // The two configs are different types, so one branch is cast to their common base; the other
    // then converts too, and the reference binds to the config itself without a copy.
    const SideConfig& file = side == ROLE_POLICE ? static_cast<const SideConfig&>(config.police) : config.criminal;
    const double standing = (side == ROLE_POLICE ? record.merit : record.threat).value_or(0);
    // A first-time record counts as level 1 with standing 0 and money 0, whatever else it holds.
    // Otherwise the tier follows from merit for police or threat for criminals, where a missing
    // value counts as 0.
    const Tier& tier = record.isFirst ? file.getDataByLevel(1) : file.getDataByValue(standing);
    Array actor;
    for (const ActorPiece& piece : file.actor)
        actor.push_back(Object{{"first", piece.first}, {"second", piece.second}});
    Object half{{"actor", std::move(actor)}, {"lv", tier.lv}, {"money", record.isFirst ? 0 : record.money.value_or(0)}};
    half[side == ROLE_POLICE ? "merit" : "threat"] = record.isFirst ? 0 : standing;
    half["name"] = tier.nameKey;
    summary.cache = std::move(half);
    // Later reads of this record leave the finished half alone until a new summary is asked for.
    summary.trigger = false;
}

void GameMatch::sendSummaryWhenBuilt(GamePlayer& player) {
    // This runs after each document that arrives, so it does nothing until both halves are there.
    if (!player.policeSummary.cache || !player.criminalSummary.cache) return;
    const int police = getPlayerNumForRole(ROLE_POLICE);
    const int criminals = getPlayerNumForRole(ROLE_CRIMINAL) + getPlayerNumForRole(ROLE_PRISONER);
    // Players who have not chosen yet are left out of the total.
    const int all = police + criminals;
    // Police may be chosen while they are less than half, criminals while they are less than four fifths.
    Object& policeHalf = *player.policeSummary.cache;
    Object& criminalHalf = *player.criminalSummary.cache;
    // With nobody on a side, 0 < 0 would close both roles, hence the test for 0. One officer and
    // four criminals give 2 < 5, so police is open, and 20 < 20 is false, so criminal is closed.
    // With two of each, 4 < 4 closes police and 10 < 16 opens criminal.
    policeHalf["canSelect"] = all == 0 || police * 2 < all;
    criminalHalf["canSelect"] = all == 0 || criminals * 5 < all * 4;
    roleChoiceApi.sendSelectRoleData(player.rakssid,
                                     toJson(Object{{"police", policeHalf}, {"criminal", criminalHalf}}));
    // Cleared last, because policeHalf and criminalHalf refer into these caches. The next screen
    // then needs two fresh halves.
    player.policeSummary = {};
    player.criminalSummary = {};
}

void GameMatch::onPlayerSelectRole(Rakssid rakssid, int chosen) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    // Any number but 1 and 2 is taken as criminal, and that includes ROLE_PRISONER, which has no
    // record of its own to read.
    if (chosen != ROLE_POLICE && chosen != ROLE_CRIMINAL) chosen = ROLE_CRIMINAL;
    player->selectRoleRequire(chosen);
}

void GameMatch::savePlayerData(GamePlayer& player, bool immediate) {
    // Someone still at the role screen has no record in play, so his stored documents stay as they
    // are.
    if (player.role == ROLE_PENDING) return;
    DBManager& documents = room.dbManager();
    const int subKey = player.role == ROLE_POLICE ? ROLE_POLICE : ROLE_CRIMINAL;
    documents.savePlayerData(player.userId, subKey, getPlayerSaveData(player).toValue(), immediate);
    // The item ids become the keys of the object and the recorded times its values.
    Object records;
    for (const auto& [item, time] : player.itemAdRecords) records[item] = time;
    documents.savePlayerData(player.userId, VIDEO_AD_DATA,
                             Object{{"dayKey", player.dayKey},
                                    {"respawnAdTimes", player.respawnAdTimes},
                                    {"itemAdRecords", std::move(records)}},
                             immediate);
}

RoleRecord GameMatch::getPlayerSaveData(const GamePlayer& player) const {
    const InventoryUtil& inventories = room.inventoryUtil();
    RoleRecord record{
        .inventory = inventories.getPlayerInventoryInfo(player),
        .enderInv = inventories.getPlayerEnderInventoryInfo(player),
        .money = player.money,
        .hp = player.getHealth(),
        .food = player.getFoodLevel(),
        .position = player.getPosition(),
        .vehicles = player.vehicles,
    };
    // Only the values of his own side are filled in, so a police record carries no threat and a
    // criminal one no merit. fillSummary reads a missing one as 0.
    if (player.role == ROLE_POLICE) {
        record.merit = player.merit;
        record.todayWage = player.todayWage;
        record.addWageDate = DateUtil::getDate(room.clock(), player.lastAddWage);
    } else {
        record.threat = player.threat;
    }
    return record;
}

// Sends the whole list each time and not just the change, so it can be called after any join,
// choice or leave. Players without a side are in it with team 0.
void GameMatch::sendAllPlayerTeamInfo() {
    Array roles;
    for (const auto& player : players.all())
        roles.push_back(Object{{"userId", player->userId.value()}, {"teamId", player->role}});
    room.host().match().sendPlayerTeamInfo(toJson(roles));
}

// Matches the exact role, so the criminal side as a whole takes two calls, one for criminals and
// one for prisoners.
int GameMatch::getPlayerNumForRole(int role) const {
    return players.count([role](const GamePlayer& player) { return player.role == role; });
}

void GameMatch::prepareStore(const GamePlayer& player) {
    config.merchant.prepareStore(player.rakssid, player.role);
}

bool GameMatch::isMerchantAdItem(int itemId) const {
    return config.merchant.isVideoAdItem(itemId);
}

// Player events.

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = host::GameStatus{1}};
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, Sound::Ready);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
    // Starts the role screen: the reads end in onGetDataFromDB, which sends the summary once both
    // records have been handled.
    getDBDataRequire(player);
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    // The rank steps need a side, so they are left out for somebody who goes before choosing one.
    if (player.role != ROLE_PENDING) {
        savePlayerRankScore(player);
        subRankData(player);
    }
    room.host().match().sendResetGame(players.count());
    // Paid whatever his role is, since addPlayerScore gives points to those without a side as
    // well.
    player.reward();
    sendAllPlayerTeamInfo();
    sendRankDataToPlayers();
}

bool GameMatch::onPlayerHurt(host::PlayerEntity& hurtEntity, host::PlayerEntity* attackerEntity, double& damage) {
    // Harm without an attacker, such as a fall, goes through with the host's amount, and so does a
    // hit in which either body belongs to no known player.
    if (!attackerEntity) return true;
    const auto hurt = players.byEntity(&hurtEntity), attacker = players.byEntity(attackerEntity);
    if (!hurt || !attacker) return true;
    if (hurt->role == attacker->role) return false;
    // The test above stops only equal roles; this one also keeps criminals and prisoners from
    // hurting each other.
    if (isCriminalSide(hurt->role) && isCriminalSide(attacker->role)) return false;
    if (hurt->role == ROLE_PENDING || attacker->role == ROLE_PENDING) return false;
    // Handcuffs are for criminals of level 2 or higher. An officer can still hurt a prisoner with
    // anything else.
    if (attacker->getHeldItemId() == ItemID::HAND_CUFFS && hurt->role == ROLE_PRISONER) return false;
    // The held item decides the damage if the table knows it; for an item without an entry the
    // host's amount stands.
    if (const auto itemDamage = config.damage.getDamage(attacker->getHeldItemId())) damage = *itemDamage;
    return true;
}

bool GameMatch::onPlayerDied(host::PlayerEntity& deadEntity, host::PlayerEntity* killerEntity) {
    const auto dead = players.byEntity(&deadEntity);
    if (!dead) return false;
    // A death told again before his respawn must not take a snapshot of his emptied inventory over his last one.
    if (!dead->isLife) return true;
    auto killer = players.byEntity(killerEntity);
    // A player who kills himself earns nobody a reward and is treated like one who died without a
    // killer.
    if (killer == dead) killer = nullptr;
    if (killer) {
        // The killer's own role is not tested here, because onPlayerHurt has already refused hits
        // within a side and hits by players without one. What he holds at the moment of death
        // tells a capture from a kill.
        if (isCriminalSide(dead->role)) {
            if (killer->getHeldItemId() == ItemID::HAND_CUFFS)
                killer->captureCriminal(*dead);
            else
                killer->killCriminal(*dead);
        } else if (dead->role == ROLE_POLICE) {
            killer->killPolice(*dead);
        }
    }
    // Comes after the credit, so that the killer's methods see the victim as he was before his
    // death was handled.
    dead->onDie();
    return true;
}

void GameMatch::onPlayerMove(GamePlayer& player, const Vector3& to) {
    // Taken before the gate is tried, so a teleport inside this call cannot change which branch
    // below is chosen.
    const Location* noted = player.location;
    // Through the distance rule of his moves.
    config.transferGate.sendThrough(to, player.oldMapTeleport,
                                    [&player](const Vector3& target) { player.teleportPos(target); });
    // A player is in one location at a time and each move makes one change at most. Going straight
    // from one area into another, the first move leaves the old one and the next move enters the
    // new one. Where areas overlap, the first in the list wins.
    if (!noted) {
        const auto& locations = config.location.locations();
        const auto entered = std::ranges::find_if(locations, [&](const Location& l) { return l.area.inArea(to); });
        if (entered == locations.end()) return;
        player.enterLocation(*entered);
        // Called on entering any location, not just a jail.
        player.onEnterJail();
    } else if (!noted->area.inArea(to)) {
        player.quitLocation();
    }
}

void GameMatch::onPlayerOpenDoor(EntityId opener, const Vector3i& position) {
    const auto player = players.byEntityId(opener);
    // Officers open doors without a message or a penalty.
    if (!player || player->role == ROLE_POLICE) return;
    const Door* door = config.door.getDoor(position);
    // A door with name 0 has no text to announce, and opening it adds no threat either.
    if (!door || door->name == 0) return;
    room.msgSender().sendMsg(Messages::openDoor(TextFormat::getTipType(door->name)));
    player->addThreat(door->threat);
}

// Called by chestListener when an opening fills the chest. Threat, merit and score are all applied
// here without asking for the opener's side, so any difference between the roles has to be made in
// the player's own methods.
void GameMatch::onChestRefilled(Rakssid opener, const Chest& chest) {
    const auto player = players.byRakssid(opener);
    if (!player) return;
    player->addThreat(chest.threat);
    player->subMerit(chest.merit);
    player->addScore(config.score.criminalIncident);
    player->openChest(chest.name);
    player->policeOpenChestMsg(chest.name);
}

} // namespace gamelayer::g1014
