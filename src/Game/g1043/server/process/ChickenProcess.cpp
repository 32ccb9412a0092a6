/*
 * Runs a last-man-standing match: a flight, then rounds of zones that wait, shrink and hurt those
 * caught outside, until at most one player is left. `players` holds those still in the match; it
 * is filled at the start, and `subPlayer` takes out the eliminated and those who quit, then tests
 * for the end. While `IsReviveStage` holds, a death leads to a respawn; later it leads to
 * `eliminate`, which settles the loser. `doWin` settles whoever remains. Many calls can remove
 * players or end the match midway, so loops walk a copy of `players` and test again.
 */
#include "Game/g1043/server/process/ChickenProcess.h"

#include <algorithm>
#include <string>

#include "Game/common/phase/Countdown.h"
#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/process/Processes.h"
#include "Game/g1043/server/settlement/Settlements.h"
#include "Game/g1043/server/util/ReportUtil.h"
#include "engine_base/TextFormat.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/RewardManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/player/RespawnHelper.h"
#include "engine_server/season/SeasonManager.h"
#include "host/server/AircraftApi.h"
#include "host/server/GunApi.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/PoisonCircleApi.h"

namespace gamelayer::g1043 {

using namespace ChickenStatus;

namespace {

constexpr Ticks royaleWaitingPeriod = 5;
/// The aircraft control shows from this second of the flight: from then on players may jump.
constexpr Ticks jumpAfter = 3;
/// Everybody still aboard is dropped so many seconds before the flight's end.
constexpr int dropBefore = 3;
/// At this second of the countdown the room counts as started.
constexpr int startAnnounced = 10;
constexpr int zoneTipSeconds = 2;
constexpr int reviveTipSeconds = 2;
/// The revive tip shows while fewer seconds than this are left.
constexpr int reviveTipFrom = 20;
// The clothing part that is changed for all registered players when the revive stage ends.
constexpr std::string_view glassesPart = "custom_glasses";
/// The glasses that everybody wears once the revive stage is over.
constexpr int glassesAfterRevive = 9999;
/// The bullets of a gun in a death box.
constexpr int dieBoxBullets = 1000;
// The distance from the place of death to each of the four points around it.
constexpr double dieBoxSpacing = 1.5;
// The key of the close-in weapon in `equip_guns`. It is the one weapon kept on entry and on
// respawn, and it is left out of death boxes.
constexpr std::string_view closeInType = "3";
constexpr int hideWeaponWarning = 3;
constexpr int hideWeaponInfo = 4;
/// The result a winner gets, so many seconds after the victory.
constexpr int winRank = 1;
constexpr int winSettlementDelay = 3;

} // namespace

// The process keeps a reference to the match, so the match has to outlive it.
std::unique_ptr<BaseProcess> makeChickenProcess(GameMatch& match) {
    return std::make_unique<ChickenProcess>(match);
}

// The tick.

void ChickenProcess::onTick(Ticks ticks) {
    // `WaitSafeArea` is tested after `Shrinking`, so a finished shrink starts its next wait in
    // this tick. If that wait is 0, the new zone is made at once, but its `WaitShrink` check has
    // already been passed and first runs in the next tick.
    curTick = ticks;
    // Each test reads the state afresh: a change to a later state is followed in the same tick.
    if (curStatus == Waitting) ifWaittingEnd();
    if (curStatus == Prepare) ifPrepareEnd();
    if (curStatus == Flying) ifFlyingEnd();
    if (curStatus == FlyingEnd) ifStartCreatSafeAreaEnd();
    if (curStatus == WaitShrink) ifWaitShrinkEnd();
    if (curStatus == Shrinking) ifShrinkingEnd();
    if (curStatus == WaitSafeArea) ifStartCreatSafeAreaEnd();
    if (curStatus == WaitGameOver) ifGameEnd();
    if (curStatus == GameOver) ifGameOverEnd();
    if (curStatus == WaitClose) ifWaitCloseEnd();
    if (IsReviveStage) ifReviveStageEnd();
    // The steps from here on run after the state checks, so they see the zone and the revive stage
    // as this tick has left them.
    if (isRunning()) setPlayerWeaponInfo();
    ifRandomWeapon();
    setPlayerPoison();
    playerOnTick();
}

void ChickenProcess::ifWaittingEnd() {
    showGameInfo(0);
    // Counts ready players, unlike the base, which asks the player manager whether enough players
    // are there.
    if (ifPlayerEnough()) return waittingEnd();
    if (curTick % royaleWaitingPeriod != 0) return;
    match.room.msgSender().sendMsg(IMessages::msgWaitPlayer());
    match.room.msgSender().sendMsg(IMessages::msgGamePlayerNum(readyCount(), match.config.startPlayers));
}

void ChickenProcess::ifPrepareEnd() {
    // Too few players send the room back to waiting; a countdown that ends in this very tick still starts.
    if (!ifPlayerEnough()) setStatus(Waitting);
    const int seconds = match.config.prepareTime - static_cast<int>(curTick - PrepareTick);
    common::announceStart(match.room, seconds);
    // Equality picks a single tick of the countdown. A prepareTime below 10 skips this signal, and
    // `doPrepareEnd` sends its own.
    if (seconds == startAnnounced) match.room.host().match().sendStartGame(readyCount());
    if (seconds == 1) clearAllPlayerInv();
    if (seconds > 0) return;
    // The count is taken before the start steps run, so the report gives the number at the end of
    // the countdown.
    const int ready = readyCount();
    doPrepareEnd();
    const auto registered = match.players.all();
    if (!registered.empty()) ReportUtil::reportGameStart(*registered.front(), curTick, ready);
}

void ChickenProcess::doPrepareEnd() {
    match.room.host().match().sendGameStatus(everyone, host::GameStatus::Running);
    match.room.host().match().sendStartGame(readyCount());
    // `players` has to be filled before the state becomes `Flying`: from then on `isRunning` is
    // true and a quitting player triggers the test for the end, which would take an empty list for
    // a finished match.
    prepareGame();
    setStatus(Flying);
    // This stamp serves two countdowns, the flight's and the revive stage's.
    WaitFlyingTick = curTick;
    // A value other than 0 is what switches `ifRandomWeapon` on.
    RandomWeaponTick = curTick;
    IsReviveStage = true;
    // Read after `prepareGame`, which has set up the airplane for this match.
    FlyingTime = match.config.airplane.getFlyingTime();
    match.room.rewardManager().startGame();
    match.room.msgSender().sendMsg(Messages::msgGameStartTip());
    // `prepareGame` has already sent this once, but before the state changed. Now the numbers come
    // from the life count and include the revive time.
    showGameInfo(0);
}

void ChickenProcess::prepareGame() {
    match.room.host().require<host::GunApi>().setAutoShootEnable(everyone, true);
    match.config.airplane.setAirplane(match);
    playerTotalNum = readyCount();
    players = getReadyPlayers();
    const GameConfig& config = match.config;
    for (const auto& player : std::vector{players}) {
        // The ids stay here after a player is out of `players`, so `onPlayerQuit` can tell who was
        // in at the start.
        startedPlayers.insert(player->userId);
        player->initEquipItems();
        match.packets.sendVortiqChickenWarningSetting(player->rakssid, true, config.shootWarningRange,
                                                      config.footWarningRange, config.weaponWarningRange);
    }
    // Hidden until `ifFlyingEnd` shows it again in the third second of the flight.
    match.room.host().require<host::AircraftApi>().sendChangeAircraftUI(everyone, false);
    showGameInfo(0);
}

// The flight and the zones.

void ChickenProcess::ifFlyingEnd() {
    const Ticks ticks = curTick - WaitFlyingTick;
    if (ticks == jumpAfter) match.room.host().require<host::AircraftApi>().sendChangeAircraftUI(everyone, true);
    // With a FlyingTime of 20 the flight ends 17 ticks after the start, as 20 - 17 = 3. A flight
    // of 3 or less ends in the tick in which it begins.
    if (FlyingTime - ticks <= dropBefore) doFlyingEnd();
}

void ChickenProcess::doFlyingEnd() {
    setStatus(FlyingEnd);
    WaitSafeAreaTick = curTick;
    match.room.host().require<host::AircraftApi>().tryAllPlayerOffAircraft();
    WaitCreatSafeAreaTime = match.config.safeAreas.getWaitCreatTime();
}

// Serves both the wait after the flight and the waits between zones; both stamp `WaitSafeAreaTick`
// and set `WaitCreatSafeAreaTime` first.
void ChickenProcess::ifStartCreatSafeAreaEnd() {
    const int seconds = WaitCreatSafeAreaTime - static_cast<int>(curTick - WaitSafeAreaTick);
    // The tip shows only when a safe area is known but no poison yet. In the first wait after the
    // flight there is no safe area, so nothing is announced.
    if (safe && !poison) match.room.msgSender().sendBottomTips(zoneTipSeconds, Messages::msgCreatSafe(seconds));
    if (seconds <= 0) doCreatSafeArea();
}

void ChickenProcess::doCreatSafeArea() {
    setStatus(WaitShrink);
    WaitShrinkTick = curTick;
    WaitShrinkTime = match.config.safeAreas.getWaitShrinkTime();
    const auto [nextSafe, nextPoison] = match.config.safeAreas.creatSafeArea();
    safe = nextSafe;
    poison = nextPoison;
    // Without a poison there is no circle to draw and the round merely waits. With one, the code
    // below relies on a safe area having come along with it.
    if (!poison) return;
    // Speed 0 shows the circle standing still; `doShrinking` sends the same range again with its
    // real speed.
    match.room.host().require<host::PoisonCircleApi>().setPoisonCircleRange(safe->startPos, safe->endPos,
                                                                            poison->startPos, poison->endPos, 0);
    showGameInfo(WaitShrinkTime);
}

void ChickenProcess::ifWaitShrinkEnd() {
    if (WaitShrinkTime - (curTick - WaitShrinkTick) <= 0) doShrinking();
}

void ChickenProcess::doShrinking() {
    setStatus(Shrinking);
    WaitShrinkEndTick = curTick;
    // Without a poison the time is 0, so `ifShrinkingEnd` ends this state in the same tick.
    ShrinkingTime = poison ? poison->shrinkTime : 0;
    if (!poison) return;
    // The speed has to be set before the range is sent, because the message reads it from
    // `moveSpeed`.
    poison->setMoveSpeed(SafeAreaConfig::getSpeed(*safe, *poison, poison->shrinkTime));
    match.room.host().require<host::PoisonCircleApi>().setPoisonCircleRange(
        safe->startPos, safe->endPos, poison->startPos, poison->endPos, poison->moveSpeed);
    match.room.msgSender().sendBottomTips(poison->shrinkTime, Messages::msgIsShringking());
}

void ChickenProcess::ifShrinkingEnd() {
    // The first step falls in the tick in which the shrink starts: a shrink of S seconds makes S + 1 steps.
    if (poison) poison->onAreaMove(safe->startPos, safe->endPos);
    if (ShrinkingTime - (curTick - WaitShrinkEndTick) <= 0) doShrinkingEnd();
}

void ChickenProcess::doShrinkingEnd() {
    // After the last zone no new one is made. `poison` stays set and goes on hurting players,
    // while `onTick` tests each second whether at most one is left.
    if (match.config.safeAreas.isLastPoison()) {
        setStatus(WaitGameOver);
        WaitGameOverTick = curTick;
        return;
    }
    setStatus(WaitSafeArea);
    WaitSafeAreaTick = curTick;
    WaitCreatSafeAreaTime = match.config.safeAreas.getWaitCreatTime();
    if (!poison) showGameInfo(WaitCreatSafeAreaTime);
}

// A hit can kill, and after the revive stage a death removes the player from `players`. Hence the
// loop runs over a copy and asks `isAlive` again for each entry.
void ChickenProcess::setPlayerPoison() {
    if (!poison) return;
    for (const auto& player : std::vector{players}) {
        // A hit may decide the match before it returns: nobody is hurt after the result.
        if (curStatus.number >= GameOver.number) return;
        if (!isAlive(*player) || !player->isLife || !player->isInPoison) continue;
        player->subHealth(poison->bleedValue);
    }
}

void ChickenProcess::ifReviveStageEnd() {
    // Counted from the start of the flight. With a canReviveTime of 120 the tip shows from tick
    // 101, with 19 seconds left, to tick 119, and the stage ends at tick 120.
    const int seconds = match.config.canReviveTime - static_cast<int>(curTick - WaitFlyingTick);
    if (seconds > 0 && seconds < reviveTipFrom)
        match.room.msgSender().sendTopTips(reviveTipSeconds, Messages::msgReviveTip(seconds));
    if (seconds > 0) return;
    IsReviveStage = false;
    for (const auto& player : match.players.all()) player->changeClothes(glassesPart, glassesAfterRevive);
}

void ChickenProcess::ifRandomWeapon() {
    if (RandomWeaponTick == 0) return;
    const std::vector<int>& intervals = match.config.randomWeaponTime;
    const int times = match.config.weaponSupplies.getRandomTimes();
    // `times` picks the interval at index `times - 1`, so it has to lie between 1 and the number
    // of intervals. With intervals of 60 and 90 and `times` at 2, the wait is 90 ticks and then
    // `randomSupply` is called with 3; at 3 nothing more is dropped.
    if (times < 1 || times >= static_cast<int>(intervals.size()) + 1) return;
    if (intervals[static_cast<std::size_t>(times - 1)] - (curTick - RandomWeaponTick) > 0) return;
    match.config.weaponSupplies.randomSupply(match, times + 1);
    RandomWeaponTick = curTick;
}

void ChickenProcess::playerOnTick() {
    for (const auto& player : std::vector{players}) {
        // An earlier player's tick in this loop may have put this one out of the match.
        if (isAlive(*player)) player->onTick(curTick);
    }
}

void ChickenProcess::setPlayerWeaponInfo() {
    for (const auto& player : std::vector{players}) {
        // `isAlive` tells whether he is still in the match, `isLife` whether he is up at the
        // moment. One who waits for his respawn passes the first test but not the second.
        if (isAlive(*player) && player->isLife) player->setWeaponInfo();
    }
}

// Deaths, respawns and the end.

void ChickenProcess::onPlayerDie(GamePlayer* killer, GamePlayer& dier) {
    // The flag is cleared before the tests below, so it cannot mark a later death as one by
    // poison.
    if (dier.killByPoison) {
        dier.killByPoison = false;
        match.room.msgSender().sendKillMsg(
            {.dead = dier.name, .color = std::string{TextFormat::colorAqua}, .poison = true});
    }
    // One who is already out, or who dies after the result, is neither settled again nor leaves a box.
    if (!isAlive(dier)) return;
    if (curStatus.number >= GameOver.number) return dier.onDie(true, killer != nullptr);
    if (IsReviveStage) {
        if (killer) {
            dier.onDie(false, true);
            dier.sendReviveData(*killer);
        } else {
            match.room.respawnHelper().sendRespawnCountdown(dier, match.config.autoRespawnTime);
            dier.onDie(false, false);
        }
        return setDieBox(dier);
    }
    dier.onDie(false, false);
    // The box is built from `equip_guns`, so it has to be laid before `eliminate` resets his
    // equipment.
    setDieBox(dier);
    eliminate(dier);
}

void ChickenProcess::eliminate(GamePlayer& player) {
    // Holds the player while `subPlayer` drops the list's pointer to him; the settlement needs
    // this pointer too.
    const auto self = std::static_pointer_cast<GamePlayer>(player.shared_from_this());
    // Removed first so that his rank follows from those left: with a life count of 9 afterwards,
    // he is ranked 10. If this removal decides the match, `doWin` settles the winner inside this
    // call, before the loser gets his result below.
    subPlayer(player.rakssid);
    player.resetEquip();
    player.setAllowFlying(true);
    match.room.host().require<host::AircraftApi>().sendSetFlying(player.rakssid);
    ChickenSettlement::SendSettlementResult(match, self, getLifePlayerCount() + 1, 0, false);
    const GameConfig& config = match.config;
    match.packets.sendVortiqHideChickenWarning(player.rakssid, hideWeaponInfo);
    match.packets.sendVortiqChickenWarningSetting(player.rakssid, false, config.shootWarningRange,
                                                  config.footWarningRange, config.weaponWarningRange);
    player.taskController.packingProgressData(player, TaskType::CompleteGame, match.gameType, Value(player.cur_map_id));
    ReportUtil::reportDie(player);
}

// Each gun takes the next of five points, and the supply takes the first one left over. With two
// guns they lie at the place of death and 1.5 to its +x side, and the supply 1.5 to its -x side.
// With all five points taken there is no supply.
void ChickenProcess::setDieBox(GamePlayer& player) {
    const std::vector<Vector3> points = getDieBoxPos(player.getPosition());
    std::size_t next = 0;
    const Object guns = player.equip_guns;
    for (const auto& [type, gun] : guns) {
        if (type == closeInType || next >= points.size()) continue;
        const auto gunType = toNumber(type);
        const auto itemId = asInteger(member(gun, "ItemId"));
        // An entry without a numeric type or an item id is skipped and uses up no point.
        if (!gunType || !itemId) continue;
        // Entity 1042 with gun type 2 gives 10422, so the guns of one player get different ids as
        // long as the types are single digits.
        const std::int64_t id = player.getEntityId().value() * 10 + static_cast<std::int64_t>(*gunType);
        match.supplies.addLyingGun(id, points[next++], *itemId, dieBoxBullets);
    }
    if (next < points.size()) match.supplies.addDieSupply(points[next]);
}

std::vector<Vector3> ChickenProcess::getDieBoxPos(const Vector3& pos) const {
    return {pos,
            {pos.x + dieBoxSpacing, pos.y, pos.z},
            {pos.x - dieBoxSpacing, pos.y, pos.z},
            {pos.x, pos.y, pos.z + dieBoxSpacing},
            {pos.x, pos.y, pos.z - dieBoxSpacing}};
}

void ChickenProcess::onPlayerRespawn(GamePlayer& player) {
    match.packets.sendVortiqShowRevive(player.rakssid, false);
    // A respawn still scheduled for him is cancelled, so that he is not brought back a second
    // time.
    if (player.respawnTaskKey) match.room.luaTimer().cancel(*player.respawnTaskKey);
    player.respawnTaskKey.reset();
    player.invincibleTime = match.config.invincibleTime;
    player.isLife = true;
    player.changeMaxHealth(player.maxHealth);
    player.setHealth(player.maxHealth);
    player.armour.curDefense = 0;
    player.updateDefense();
    player.sendNameToOtherPlayers();
    // The guns that he loses take their properties with them.
    const Object before = player.equip_guns;
    // `setPlayerInfo` saved these guns as he entered, so he returns with his own close-in weapon
    // and not with one he picked up.
    const Value kept = player.original_equip ? member(*player.original_equip, "equip_guns") : Value{Object{}};
    setEquipWeaponInfo(player, kept);
    for (const auto& [type, gun] : before) {
        const auto itemId = asInteger(member(gun, "ItemId"));
        const Value& after = member(player.equip_guns, type);
        // A gun that is still there under the same type with the same item id keeps its
        // properties. A missing or different one counts as lost.
        if (!itemId || asInteger(member(after, "ItemId")) == itemId) continue;
        player.onRemoveProperties(*itemId, asText(member(gun, "PropertyIds")).value_or(""));
    }
    // Equipment is given out only now, when `equip_guns` holds its final content.
    player.initEquipItems();
    player.resetCurrentItem();
    teleGamePos(player);
}

void ChickenProcess::onRespawnRefused(GamePlayer& player) {
    if (!isAlive(player) || player.isLife || curStatus.number >= GameOver.number) return;
    // Dead as the revive stage ended: he comes back like one killed by a player. Dead as the zones ended: he is out.
    if (!isGameOver(player)) return onPlayerRespawn(player);
    eliminate(player);
}

void ChickenProcess::teleGamePos(GamePlayer& player) {
    const SafeAreaConfig& zones = match.config.safeAreas;
    // In the last area, or when no point is found, he stays where he is and none of the fall
    // settings below apply.
    if (zones.isLastArea()) return;
    const auto point = match.config.respawns.ChickenRandomRespawn(match, zones.getCurAreaId());
    if (!point) return;
    player.teleportPosWithYaw(point->position, point->yaw);
    match.room.host().require<host::AircraftApi>().sendChangeAircraftUI(player.rakssid, true);
    player.isParachute = false;
    player.changeWing = false;
    // Only a fall ends this invincibility, so only one who falls gets it.
    player.isFlyInvincible = true;
}

void ChickenProcess::subPlayer(Rakssid rakssid) {
    const auto found = std::ranges::find_if(players, [&](const auto& player) { return player->rakssid == rakssid; });
    // An id that is not in the list is no error: before the start the list is empty, and a
    // quitting player may already be out.
    if (found != players.end()) players.erase(found);
    showGameInfo(0);
    // The guard keeps a player who leaves before the start, or after the result, from ending the
    // match.
    if (isRunning()) ifGameEnd();
}

void ChickenProcess::ifGameEnd() {
    // With nobody left the match ends without a winner.
    if (getLifePlayerCount() <= 1) doWin();
}

void ChickenProcess::doWin() {
    // Both the tick and `subPlayer` can lead here, so the first call sets the state and later ones
    // return. The state is set before the settlements so that calls made from within them return
    // as well.
    if (curStatus.number >= GameOver.number) return;
    setStatus(GameOver);
    GameOverTick = curTick;
    for (const auto& player : std::vector{players}) {
        ChickenSettlement::SendSettlementResult(match, player, winRank, winSettlementDelay, true);
        match.packets.sendVortiqHideChickenWarning(player->rakssid, hideWeaponWarning);
        match.packets.sendVortiqHideChickenWarning(player->rakssid, hideWeaponInfo);
        TaskController& tasks = player->taskController;
        tasks.packingProgressData(*player, TaskType::WinGame, match.gameType, Value(player->cur_map_id));
        tasks.packingProgressData(*player, TaskType::WinAndKill, match.gameType, Value(player->kills));
        tasks.saveWinProgresses(*player);
        tasks.packingProgressData(*player, TaskType::CompleteGame, match.gameType, Value(player->cur_map_id));
        ReportUtil::reportDie(*player);
        // Reset last, after the settlement, the tasks and the report have been given the player.
        player->resetEquip();
    }
    match.packets.sendShowVortiqChickenResult(everyone, "");
    match.room.host().match().sendStartGame(match.players.count());
}

void ChickenProcess::onPlayerQuit(GamePlayer& player) {
    // May decide the match and settle the winner. `ifClose` comes last, so this is done before an
    // empty room moves on to its close.
    subPlayer(player.rakssid);
    player.resetEquip();
    // Only those who were in the match at its start pay for leaving it.
    if (isGameBegin() && !player.isReward && startedPlayers.contains(player.userId)) {
        match.room.seasonManager().addUserHonor(player.userId, match.config.quitSubHonor, player.level);
        ReportUtil::reportDie(player);
    }
    ifClose();
}

// Players.

void ChickenProcess::setPlayerInfo(GamePlayer& player) {
    const GameConfig& config = match.config;
    // Adds to the current maximum, so a second call for the same player would raise it again.
    player.maxHealth += config.healthValue;
    player.changeMaxHealth(player.maxHealth);
    player.setHealth(player.maxHealth);
    // He enters with an empty armour bar of a raised capacity.
    player.armour.maxDefense = player.armour.curDefense + config.defenseValue;
    player.armour.curDefense = 0;
    player.updateDefense();
    player.cur_map_id = config.mapId;
    // Saved before the props are cleared and the guns cut down, because `onPlayerRespawn` rebuilds
    // his weapons from this copy.
    player.original_equip = Object{
        {"equip_guns", player.equip_guns}, {"equip_props", player.equip_props}, {"equip_blocks", player.equip_blocks}};
    player.equip_props.clear();
    const Value guns = player.equip_guns;
    setEquipWeaponInfo(player, guns);
}

void ChickenProcess::setEquipWeaponInfo(GamePlayer& player, const Value& equipItems) {
    player.equip_props.clear();
    // For an empty or non-object input only the props are cleared; `equip_guns` stays as it is.
    if (!equipItems.is_object() || equipItems.as_object().empty()) return;
    Object guns;
    // He keeps only his close-in weapon.
    if (const Value& closeIn = member(equipItems, closeInType); closeIn.is_object()) {
        Object gun = closeIn.as_object();
        gun["AddDamage"] = 0;
        const auto itemId = asInteger(member(gun, "ItemId"));
        // The properties come from the configured row for the item; without a row the gun keeps
        // those it had.
        if (const GunRow* row = itemId ? match.config.guns.getGunByItemId(*itemId) : nullptr)
            gun["PropertyIds"] = row->propertyIds;
        guns[closeInType] = std::move(gun);
    }
    player.equip_guns = std::move(guns);
}

void ChickenProcess::assignTeam(GamePlayer& player) {
    // Once the match has begun he is sent away with the started code and gets no team.
    if (isGameBegin()) {
        match.room.host().match().sendGameover(player.rakssid, IMessages::msgGameHasStarting,
                                               host::GameOverCode::GameStarted);
        return;
    }
    // Each player gets a number of his own, so no two share a team.
    player.setTeamId(Index++);
}

std::string ChickenProcess::buildShowName(const GamePlayer& player, bool same) const {
    std::string name = std::string{same ? TextFormat::colorBlue : TextFormat::colorRed} + player.name;
    if (player.isGameVip()) {
        // The gold tag goes in front of the blue or red code, so only the tag is gold and the name
        // keeps its team colour.
        name = std::string{TextFormat::colorGold} + (match.room.baseMain().isChina() ? "[会员]" : "[VIP]") + name;
    }
    std::vector<std::string> lines;
    match.room.playerIdentityCache().buildNameList(player.userId, lines, name);
    return StringUtil::join(lines, "\n");
}

void ChickenProcess::showGameInfo(int time) {
    // Before the start `players` is empty, so the ready count stands in for the number of
    // survivors.
    const bool begun = isGameBegin();
    const std::string survive = std::to_string(begun ? getLifePlayerCount() : readyCount());
    for (const auto& player : getReadyPlayers()) {
        Object data{{"Survive", survive}};
        // Times are sent in milliseconds, so 30 seconds become 30000. A time of 0 leaves the field
        // out.
        if (time > 0) data["Poison"] = time * 1000;
        if (begun && IsReviveStage) data["Revive"] = match.config.canReviveTime * 1000;
        data["Kill"] = std::to_string(player->kills);
        match.packets.sendVortiqChickenGameData(player->rakssid, data);
    }
}

// The states' answers.

bool ChickenProcess::isRunning(std::optional<int> /*siteId*/) const {
    // A range test by number: a state added between `Flying` and `WaitGameOver` counts as running
    // too.
    return curStatus.number >= Flying.number && curStatus.number <= WaitGameOver.number;
}

bool ChickenProcess::isGameOver(const GamePlayer& /*player*/) const {
    // True one state before the result, while `isRunning` still holds, so that no one respawns
    // after the last zone. `doWin` therefore tests `GameOver` itself and not this answer.
    return curStatus.number >= WaitGameOver.number;
}

bool ChickenProcess::startFly() const {
    return curStatus.number >= Flying.number;
}

bool ChickenProcess::ifPlayerCanLogin() const {
    return curStatus.number <= Prepare.number;
}

bool ChickenProcess::isAlive(const GamePlayer& player) const {
    // Compares addresses, not ids, so a new object for the same user does not count as alive.
    // Before the start it is false for everyone.
    return std::ranges::any_of(players, [&](const auto& alive) { return alive.get() == &player; });
}

int ChickenProcess::readyCount() const {
    return match.room.playerManager().getReadyPlayerCount();
}

} // namespace gamelayer::g1043
