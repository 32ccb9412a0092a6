/*
 * Carries flags from their places to the stations and runs the life of a play field around them. A
 * flag's figure appears on a tick, a hit turns it into a carried flag, and entering an empty
 * station of the carrier's team hands it in, which may end the match. The flag's carrier and the
 * player's flag pointer describe the same fact from two sides, so both are released together. A
 * scene is built once; prepareMerchants adds what belongs to one match, onTick drives it, and
 * reset must run before the next.
 */
#include "Game/g1022/server/Scene.h"

#include "Game/common/phase/Countdown.h"
#include "Game/common/team/TeamColors.h"
#include "Game/g1022/server/GameMatch.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/NpcEntity.h"

namespace gamelayer::g1022 {

namespace {

/// How long the hint of an enemy base stays.
constexpr int baseHintSeconds = 5;

UnixTime now(const GameMatch& match) {
    return match.room.clock().now();
}

} // namespace

// A team.

std::string GameTeam::color() const {
    return std::string{common::teamColor(id())};
}

std::string GameTeam::getDisplayName() const {
    return color() + " [" + record.name + "]";
}

// Called at every move inside the base; enemys decides from the player and the time whether the
// hint is due.
void GameTeam::onEnemyEnter(GameMatch& match, const GamePlayer& player) {
    if (enemys.onEnter(player.userId, now(match)))
        match.room.msgSender().sendBottomTipsToTarget(player.rakssid, baseHintSeconds, Messages::msgEnemyAreaHint());
}

// Count and score rise together, and the score line goes out after both so that it shows the new
// state.
void GameTeam::addFlag(GameMatch& match) {
    ++flags;
    score += FLAG_SCORE;
    match.sendScoreLine();
}

// curPlayers is left as it is.
void GameTeam::reset() {
    score = 0;
    flags = 0;
    enemys.clear();
}

// A flag.

void GameFlag::onTick(GameMatch& match, int tick) {
    // One figure at most: a flag that stands or is carried is not placed again.
    if (carrier || entityId) return;
    // The spawn seconds are multiples of record.time, not a wait from the release. With 30, a flag
    // freed at tick 61 is back at 90, one freed at 89 also at 90. Tick 0 is left out because its
    // remainder is 0 too. record.time must not be 0.
    if (tick == 0 || tick % record.time != 0) return;
    entityId = match.room.engineWorld().addActorNpc(
        record.initPos, record.yaw, record.actor,
        EngineWorld::figure([](host::NpcEntity& figure) { figure.setSkillName(idle); }));
}

// Members of the flag's own team cannot take it, and nobody can carry two. The figure leaves the
// world before its id is forgotten, since the id is the only handle on it.
void GameFlag::onPlayerHit(GameMatch& match, GamePlayer& player) {
    if (player.getTeamId() == record.teamId || !entityId || carrier || player.flag) return;
    match.room.engineWorld().removeEntity(*entityId);
    entityId.reset();
    carrier = player.userId;
    player.onGetFlag(*this);
    const std::string taker = player.getDisplayName();
    // The flag's team is warned and everyone else but the taker gets the teammates' hint; the
    // message to the whole room follows.
    for (const auto& other : match.players.all()) {
        if (other->getTeamId() == record.teamId)
            match.room.msgSender().sendCenterTipsToTarget(other->rakssid, common::tipSeconds,
                                                          Messages::msgGetFlagEnemyHint(taker));
        else if (other->userId != player.userId)
            match.room.msgSender().sendCenterTipsToTarget(other->rakssid, common::tipSeconds,
                                                          Messages::msgGetFlagTeammateHint(taker));
    }
    match.room.msgSender().sendMsg(Messages::msgGetFlag(taker));
}

// Each side is checked for itself, so the scene can call this on all its flags and only the one
// that he carries changes. entityId is empty while it is carried, which lets onTick place it
// again.
void GameFlag::release(GamePlayer& player) {
    if (carrier == player.userId) carrier.reset();
    if (player.flag == this) player.flag = nullptr;
}

// Frees the flag's side only; a player's pointer to it is not touched here.
void GameFlag::clearRecord(GameMatch& match) {
    carrier.reset();
    if (entityId) match.room.engineWorld().removeEntity(*entityId);
    entityId.reset();
}

// A flag station.

void GameFlagStation::onPlayerEnter(GameMatch& match, GamePlayer& player) {
    // Empty-handed members are told that a flag is missing only while the station is empty. A
    // carrier fills an empty station, or is told that this one is full and keeps his flag.
    if (!player.flag) {
        if (!hasFlag && no_flag_records.onEnter(player.userId, now(match)))
            match.room.msgSender().sendBottomTipsToTarget(player.rakssid, common::tipSeconds,
                                                          Messages::msgNoFlagInStationHint());
        return;
    }
    if (!hasFlag) return handIn(match, player);
    if (has_flag_records.onEnter(player.userId, now(match)))
        match.room.msgSender().sendCenterTipsToTarget(player.rakssid, common::tipSeconds,
                                                      Messages::msgHandFlagHasHint());
}

// hasFlag and entityId are set before the check for the match's end, which must stay last: it may
// reset this station, and a figure placed after that would outlast the match.
void GameFlagStation::handIn(GameMatch& match, GamePlayer& player) {
    const std::string carrier = player.getDisplayName();
    player.onHandedInFlag();
    hasFlag = true;
    entityId = match.room.engineWorld().addActorNpc(record.flagPos, record.flagYaw, record.actor,
                                                    EngineWorld::figure([this](host::NpcEntity& figure) {
                                                        figure.setSkillName(idle);
                                                        figure.setHaloEffectName(record.haloEffect);
                                                    }));
    // Id 0 stands for no buff. Otherwise the whole team of the station gets it, not just the
    // carrier.
    if (record.buff.id != 0) {
        for (const auto& member :
             match.players.where([this](const GamePlayer& each) { return each.getTeamId() == record.teamId; }))
            member->addEffect(record.buff.id, record.buff.time, record.buff.lv);
    }
    match.room.msgSender().sendMsg(Messages::msgHandedInFlag(carrier));
    match.ifGameOverByFlag();
}

void GameFlagStation::onEnemyEnter(GameMatch& match, const GamePlayer& player) {
    if (enemys.onEnter(player.userId, now(match)))
        match.room.msgSender().sendBottomTipsToTarget(player.rakssid, common::tipSeconds,
                                                      Messages::msgInEnemyFlagStationHint());
}

// Forgetting the hints as well lets them show afresh in the next match.
void GameFlagStation::clearRecord(GameMatch& match) {
    hasFlag = false;
    if (entityId) match.room.engineWorld().removeEntity(*entityId);
    entityId.reset();
    no_flag_records.clear();
    has_flag_records.clear();
    enemys.clear();
}

// The scene.

Scene::Scene(const SceneRecord& sceneRecord) : record(sceneRecord) {
    // Each element copies its own record. Players hold pointers into flags, so that vector must
    // not be resized during play. Merchants are missing here because they need a match.
    for (const auto& gate : record.transferGates) transferGates.emplace_back(gate);
    for (const auto& pool : record.bloodPools) bloodPools.emplace_back(pool);
    for (const auto& spawner : record.props) props.emplace_back(spawner);
    for (const auto& station : record.flagStations) flagStations.emplace_back(station);
    for (const auto& flag : record.flags) flags.emplace_back(flag);
}

void Scene::prepareMerchants(GameMatch& match) {
    // This drops the list but leaves the figures in the world; removing them is the work of reset,
    // which therefore has to come between two matches.
    merchants.clear();
    for (const auto& [teamId, merchant] : record.merchants) merchants.emplace_back(match, merchant);
}

// Gates and pools get no tick, as they work with the times at which players came in.
void Scene::onTick(GameMatch& match, int tick) {
    for (GameMerchant& merchant : merchants) merchant.onTick(match, tick);
    for (GameTransferGate& gate : transferGates) gate.onTick(match);
    for (GameBloodPool& pool : bloodPools) pool.onTick(match);
    for (const GameProps& spawner : props) spawner.onTick(match, tick);
    for (GameFlag& flag : flags) flag.onTick(match, tick);
}

void Scene::onPlayerQuit(GamePlayer& player) {
    for (GameFlag& flag : flags) flag.release(player);
}

void Scene::onPlayerDie(GamePlayer& player) {
    for (GameFlag& flag : flags) flag.release(player);
}

// A flag that is absent or carried has no entityId and so matches no figure.
GameFlag* Scene::getFlagByEntityId(EntityId entityId) {
    for (GameFlag& flag : flags)
        if (flag.entityId == entityId) return &flag;
    return nullptr;
}

void Scene::reset(GameMatch& match) {
    // The figures go first, since the list holds their ids. The spawners in props keep no state of
    // a match and need no reset.
    for (const GameMerchant& merchant : merchants) match.room.engineWorld().removeEntity(merchant.entityId);
    merchants.clear();
    for (GameTransferGate& gate : transferGates) gate.clearRecord();
    for (GameBloodPool& pool : bloodPools) pool.clearRecord();
    for (GameFlagStation& station : flagStations) station.clearRecord(match);
    for (GameFlag& flag : flags) flag.clearRecord(match);
}

} // namespace gamelayer::g1022
