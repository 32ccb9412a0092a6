// The pools, gates, item spawners and merchants of a scene.

#include "Game/common/phase/Countdown.h"
#include "Game/common/table/LastReached.h"
#include "Game/g1022/server/GameMatch.h"
#include "Game/g1022/server/Scene.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1022 {

namespace {

/// How long the tips of pools and gates stay.
constexpr int facilitySeconds = 2;

/// The keys of the records, so that a walk survives what its calls change.
std::vector<UserId> usersOf(const std::map<UserId, UnixTime>& records) {
    std::vector<UserId> users;
    for (const auto& [user, since] : records) users.push_back(user);
    return users;
}

} // namespace

// A healing pool.

void GameBloodPool::onPlayerEnter(GameMatch& match, const GamePlayer& player) {
    // The first entry's time stays: a repeated call for a player already inside neither restarts
    // his healing rhythm nor sends the tip again.
    if (!records.try_emplace(player.userId, match.room.clock().now()).second) return;
    match.room.msgSender().sendBottomTipsToTarget(player.rakssid, facilitySeconds, Messages::enterBloodPool());
}

void GameBloodPool::onTick(GameMatch& match) {
    const UnixTime now = match.room.clock().now();
    // The copied keys may be out of date by the time their turn comes, so each user is looked up
    // again before his time is read.
    for (const UserId user : usersOf(records)) {
        const auto found = records.find(user);
        if (found == records.end()) continue;
        const UnixTime since = now - found->second;
        // Healing falls on whole multiples of cdTime after the entry, not in the second of the
        // entry itself. With cdTime 3, a player who came in at 100 is healed at 103 and 106.
        if (since == 0 || since % record.cdTime != 0) continue;
        if (const auto player = match.players.byUserId(user)) player->addHealth(record.hp);
    }
}

// Ends the healing by dropping the record; a player without one gets no tip.
void GameBloodPool::onPlayerQuit(GameMatch& match, const GamePlayer& player) {
    if (records.erase(player.userId) == 0) return;
    match.room.msgSender().sendBottomTipsToTarget(player.rakssid, facilitySeconds, Messages::quitBloodPool());
}

// A transfer gate.

void GameTransferGate::onPlayerEnter(GameMatch& match, const GamePlayer& player) {
    if (!records.try_emplace(player.userId, match.room.clock().now()).second) return;
    match.room.msgSender().sendBottomTipsToTarget(player.rakssid, facilitySeconds, Messages::enterTransferGate());
}

// An enemy gets a tip but no entry in `records`, so onTick neither counts down for him nor carries
// him off.
void GameTransferGate::onEnemyEnter(GameMatch& match, const GamePlayer& player) {
    if (enemys.onEnter(player.userId, match.room.clock().now()))
        match.room.msgSender().sendBottomTipsToTarget(player.rakssid, common::tipSeconds,
                                                      Messages::msgTransferGateHint());
}

// Counts down for each recorded player and moves him once his time is up. With time 5 and an entry
// at 100, the tip shows 4 at 101 and 1 at 104, and he is moved at 105.
void GameTransferGate::onTick(GameMatch& match) {
    const UnixTime now = match.room.clock().now();
    for (const UserId user : usersOf(records)) {
        const auto found = records.find(user);
        if (found == records.end()) continue;
        const UnixTime since = now - found->second;
        const auto player = match.players.byUserId(user);
        if (since >= record.time) {
            // Erased before the move, so that an onPlayerQuit following from it finds no record
            // and sends no tip about leaving. A user who is no longer in the match loses his
            // record here too.
            records.erase(found);
            if (player) player->teleportPos(record.destination);
        } else if (player) {
            match.room.msgSender().sendBottomTipsToTarget(
                player->rakssid, facilitySeconds, Messages::transferGateHint(static_cast<double>(record.time - since)));
        }
    }
}

void GameTransferGate::onPlayerQuit(GameMatch& match, const GamePlayer& player) {
    if (records.erase(player.userId) == 0) return;
    match.room.msgSender().sendBottomTipsToTarget(player.rakssid, facilitySeconds, Messages::quitTransferGate());
}

// Forgets both sides, so whoever enters next counts as new, with a full wait ahead of him.
void GameTransferGate::clearRecord() {
    records.clear();
    enemys.clear();
}

// An item spawner.

const PropsSpeed* GameProps::getSpeed(int time) const {
    return common::lastReached(record.speeds, time, &PropsSpeed::time);
}

// The rhythm is counted from tick 0, not from the moment a speed takes over: one that starts at 12
// with cd 5 first drops at 15. A num of 0 pauses the spawner.
void GameProps::onTick(GameMatch& match, int tick) const {
    const PropsSpeed* speed = getSpeed(tick);
    if (!speed || tick % speed->cd != 0 || speed->num <= 0) return;
    match.room.engineWorld().addEntityItem(record.id, speed->num, 0, record.life, record.pos);
}

// A merchant.

GameMerchant::GameMerchant(GameMatch& match, const MerchantRecord& merchantRecord)
    : record(merchantRecord),
      entityId(match.room.engineWorld().addMerchantNpc(record.initPos, record.yaw, record.name)) {}

// A level without goods of its own falls back to those of level 1; null means that there is
// nothing to offer.
const MerchantGoods* GameMerchant::getCurGoods() const {
    if (const auto found = record.goods.find(level); found != record.goods.end()) return &found->second;
    if (const auto first = record.goods.find(1); first != record.goods.end()) return &first->second;
    return nullptr;
}

void GameMerchant::onTick(GameMatch& match, int tick) {
    // Unlike money, a level takes over only in the second after its time.
    int reached = 1;
    // With levels 1 and 2 at 0 and 60 seconds, tick 60 still gives level 1 and tick 61 gives level
    // 2.
    for (const auto& [lv, goods] : record.goods)
        if (goods.time < tick) reached = lv;
    // The list is sent only when the level changes, not every second.
    if (reached == level) return;
    level = reached;
    syncPlayers(match);
}

// Only the merchant's own team gets the new list. Without goods nothing is sent, and the players
// keep what they were shown before.
void GameMerchant::syncPlayers(GameMatch& match) const {
    const MerchantGoods* goods = getCurGoods();
    if (!goods) return;
    const MerchantUtil merchants{match.room.host().shop()};
    for (const auto& member :
         match.players.where([this](const GamePlayer& each) { return each.getTeamId() == record.teamId; }))
        merchants.changeCommodityList(entityId, member->rakssid, goods->groupId);
}

} // namespace gamelayer::g1022
