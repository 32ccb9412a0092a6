/*
 * Takes one player through his stay: the choice of a side, the restoring of what was stored,
 * standing, wages, kills, death and comeback. selectRoleRequire marks the choice and asks for the
 * documents; selectRoleFromDBData then passes a record to applyChoice, which builds the side
 * either from scratch or from that record. Building sets role and config first, because names,
 * start positions and the starting kit depend on them. Later changes of threat or merit go through
 * resetConfig, which picks the tier anew, while gameScore gathers points that the ranking has yet
 * to receive.
 */
#include "Game/g1014/server/GamePlayer.h"

#include <algorithm>
#include <cmath>

#include "Game/g1014/server/GameMatch.h"
#include "engine_base/Random.h"
#include "engine_base/util/DateUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1014 {

namespace {

/// Farther than this, a move sends the player to a start position of his role instead.
constexpr double maxTeleportDistance = 800;

constexpr int statusTipSeconds = 3600;
constexpr double fullHealth = 20;
constexpr int fullFood = 20;
/// Stored items with a higher meta come back with 0.
constexpr int maxStoredMeta = 10;

/// Police, the criminal side or none: a move between criminal and prisoner keeps the side.
int sideOf(int role) {
    return isCriminalSide(role) ? ROLE_CRIMINAL : role;
}

} // namespace

void GamePlayer::init() {
    // Starting both clocks at the present means that addWage pays nothing within the second of
    // entry.
    initStaticAttr(0);
    lastAddWage = enterLocationTime = room.clock().now();
    teleInitPos();
}

// Roles.

void GamePlayer::selectRoleRequire(int chosen) {
    DBManager& documents = room.dbManager();
    // A cached record answers inside the call, so the mark comes first.
    selectRoleTrigger = true;
    pendingRole = chosen;
    documents.getPlayerData(userId, chosen);
    // The answer may come after the player has left, so the callback holds the match and looks him
    // up by user id instead of keeping a pointer to him.
    documents.getPlayerData(userId, VIDEO_AD_DATA, [&world = match](UserId user, const std::string&, Object& data) {
        const auto player = world.players.byUserId(user);
        if (!player) return;
        player->initVideoAdData(data);
        world.initShopVideoAd(*player);
    });
}

// Works only while the role is still pending. Once applyChoice has set a role, a further answer
// changes nothing, so it can't reset a player who is already in play.
void GamePlayer::selectRoleFromDBData(const RoleRecord& record, int chosen) {
    if (role != ROLE_PENDING) return;
    applyChoice(record, chosen);
    useAppProps();
    // Read after applyChoice, which has set the role by now. Prisoners join the criminals' team,
    // since a team stands for a side and not for a tier.
    setTeam(role == ROLE_POLICE ? ROLE_POLICE : ROLE_CRIMINAL);
}

void GamePlayer::applyChoice(const RoleRecord& record, int chosen) {
    // Kept for onRespawn, which applies it once more when the player chose his side while dead.
    choiceRecord = record;
    if (chosen == ROLE_POLICE)
        record.isFirst ? becomePolice(true) : becomePoliceByData(record);
    else
        record.isFirst ? becomeCriminal(true) : becomeCriminalByData(record);
}

void GamePlayer::initVideoAdData(const Object& document) {
    // The counters live on from the first load of this stay: a later one would forget the adverts since.
    if (hasVideoAdData) return;
    // Set before the check for a first visit, so an empty document counts as loaded too and the
    // counters keep their initial values.
    hasVideoAdData = true;
    const Value& first = member(document, "__first");
    if (first.is_bool() && first.as_bool()) return;
    respawnAdTimes = asInteger(member(document, "respawnAdTimes")).value_or(0);
    const Value& storedDay = member(document, "dayKey");
    dayKey = storedDay.is_string() || storedDay.is_number() ? storedDay : Value{0};
    itemAdRecords.clear();
    // A record whose value is no integer is dropped, and the others still load.
    for (const auto& record : members(member(document, "itemAdRecords"))) {
        if (const auto time = asInteger<std::int64_t>(record.value())) itemAdRecords[std::string{record.key()}] = *time;
    }
}

void GamePlayer::takeSide(const SideConfig& side) {
    inventory = side.inventory;
    setShowName(buildShowName());
    match.prepareStore(*this);
}

// Expects merit to be set already, since the tier is drawn from it. With isInit the player also
// gets a start position, the kit, no money and full food; without it the caller restores those
// from a record.
void GamePlayer::becomePolice(bool isInit) {
    const PoliceConfig& police = match.config.police;
    role = ROLE_POLICE;
    config = &police.getDataByMerit(merit);
    meritValue = police.meritValue;
    meritMultiple = police.meritMultiple;
    subMeritValue = police.subMeritValue;
    subMeritMultiple = police.subMeritMultiple;
    // Must follow role and config, which the shown name is built from, and precede initByNoData,
    // which hands out the inventory set here.
    takeSide(police);
    if (isInit) initByNoData();
    for (const ActorPiece& piece : police.actor) changeClothes(piece.first, piece.second);
    match.getPlayerRankData(*this);
}

void GamePlayer::becomeCriminal(bool isInit) {
    const CriminalConfig& criminal = match.config.criminal;
    config = &criminal.getDataByThreat(threat);
    // Threat alone decides between the two roles: a tier of level 1 makes a prisoner, a higher one
    // a criminal.
    role = config->lv == 1 ? ROLE_PRISONER : ROLE_CRIMINAL;
    threatMultiple = criminal.threatMultiple;
    killPoliceThreat = criminal.killPoliceThreat;
    takeSide(criminal);
    if (isInit) initByNoData();
    // Writes the whole standing, not a gain, so building the same side twice doesn't count the
    // threat twice. With threat 5 and a multiple of 2 the entry becomes 10. The rank is requested
    // only after this write.
    replaceCriminalEntry(threat * threatMultiple);
    match.getPlayerRankData(*this);
}

// Sets the entry to exactly the amount: with the old entry removed, the increment starts from
// nothing.
void GamePlayer::replaceCriminalEntry(double amount) {
    host::SortedSetApi& store = match.sortedSets();
    store.ZRemove(match.getCriminalKey(), userId.text());
    store.ZIncrBy(match.getCriminalKey(), userId.text(), amount);
    // What was pending is in the entry now; the next flush must not add it again.
    gameScore = 0;
}

void GamePlayer::becomePoliceByData(const RoleRecord& record) {
    // Comes before becomePolice, which would otherwise pick the tier from the old merit.
    merit = record.merit.value_or(0);
    becomePolice(false);
    restoreFromData(record);
}

void GamePlayer::becomeCriminalByData(const RoleRecord& record) {
    threat = record.threat.value_or(0);
    becomeCriminal(false);
    restoreFromData(record);
}

// Runs after the side is built, because the wage part depends on the role. Each missing field
// falls back to a default: no money, full health, full food, no vehicles.
void GamePlayer::restoreFromData(const RoleRecord& record) {
    setCurrency(record.money.value_or(0));
    // Goes through the distance rule, so a stored position that is too far away ends in a start
    // position of the role.
    if (record.position) teleportPos(*record.position);
    if (role == ROLE_POLICE) {
        // The daily sum counts only on the date it was stored; on another date the police officer
        // starts again from 0 and can earn up to the full maximum.
        const bool isToday = record.addWageDate == DateUtil::getDate(room.clock());
        todayWage = isToday ? record.todayWage.value_or(0) : 0;
    }
    fillInvetory(record);
    fillEnderInvetory(record.enderInv);
    if (record.vehicles) addVehicles(*record.vehicles);
    setHealth(record.hp.value_or(fullHealth));
    // A stored level that no whole number of food can hold counts as none.
    setFoodLevel(record.food ? truncateTo(*record.food).value_or(fullFood) : fullFood);
    vehicles = record.vehicles.value_or(std::vector<int>{});
}

void GamePlayer::initByNoData() {
    teleInitPos();
    resetInv();
    setCurrency(0);
    setFoodLevel(fullFood);
}

void GamePlayer::resetInv() {
    clearInv();
    room.host().players().sendRefreshActor(getEntityId());
    for (const KitEntry& entry : inventory) addItem(entry.id, entry.num, 0);
}

void GamePlayer::fillInvetory(const RoleRecord& record) {
    // A record without an inventory leaves the present belongings alone; clearing first would
    // empty them with nothing to put back.
    if (!record.hasInventory) return;
    const common::GunSettings& weapon = match.config.weapon;
    clearInv();
    for (const InventoryEntry& armor : record.inventory.armor) {
        if (isItemId(armor.id)) equipArmor(armor.id, 0);
    }
    for (std::size_t index = 0; index < record.inventory.gun.size(); ++index) {
        const InventoryEntry& gun = record.inventory.gun[index];
        // The old bullets are matched to the guns by index. A gun past the end of that list gets
        // an empty entry, so neither of the old counts applies to it.
        const OldGunBullets old = index < record.oldGuns.size() ? record.oldGuns[index] : OldGunBullets{};
        const int cap = weapon.getGunMaxBullet(gun.id);
        // The stored clip is cut to what the gun holds: 45 bullets with a limit of 30 come back as
        // 30.
        if (gun.bullets) addGunItem(gun.id, 1, 0, std::min(*gun.bullets, cap));
        if (old.clipBullet) addGunItem(gun.id, 1, 0, std::min(*old.clipBullet, cap));
        if (old.totalBullet && *old.totalBullet > 0) addItem(weapon.getBulletIdByWeapon(gun.id), *old.totalBullet, 0);
    }
    for (const InventoryEntry& item : record.inventory.item) {
        if (isItemId(item.id)) addItem(item.id, item.num, item.meta > maxStoredMeta ? 0 : item.meta);
    }
}

// Hides the base version to apply the distance rule. Code that must reach a distant place calls
// BasePlayer::teleportPos directly, as subMerit does.
void GamePlayer::teleportPos(const Vector3& target) {
    if (VectorUtil::distance(getPosition(), target) > maxTeleportDistance) return teleInitPos();
    BasePlayer::teleportPos(target);
}

// Picks a random start for the current role, or the common one when there is no role, so the role
// must be set before the call.
void GamePlayer::teleInitPos() {
    const GameConfig& world = match.config;
    const std::vector<Vector3> gameStart{world.initPos};
    const std::vector<Vector3>& starts = role == ROLE_POLICE    ? world.police.initPos
                                         : isCriminalSide(role) ? world.criminal.initPos
                                                                : gameStart;
    // Only a start within reach passes the distance rule; with none, the drawn one is taken all the same.
    const Vector3 here = getPosition();
    std::vector<Vector3> near;
    std::ranges::copy_if(starts, std::back_inserter(near), [&](const Vector3& start) {
        return VectorUtil::distance(here, start) <= maxTeleportDistance;
    });
    // Uses the base version on purpose: the one of this class would send a distant start back here
    // and never finish.
    BasePlayer::teleportPos(room.random().pick(near.empty() ? starts : near));
}

void GamePlayer::addMoney(double amount) {
    addCurrency(amount);
}

void GamePlayer::onMoneyChange() {
    money = getCurrency();
    showGameData();
}

// Standing.

void GamePlayer::addThreat(double amount) {
    if (!isCriminalSide(role)) return;
    threat += amount;
    gameScore += amount * threatMultiple;
    resetConfig();
    showGameData();
}

void GamePlayer::addMerit(double amount) {
    if (role != ROLE_POLICE) return;
    merit += amount;
    resetConfig();
    showGameData();
}

// Merit never drops below 0, and only a loss larger than what is left leads to confinement. With
// merit 3, losing 5 confines the player and leaves 0; losing exactly 3 leaves 0 without
// confinement.
void GamePlayer::subMerit(double amount) {
    if (role != ROLE_POLICE) return;
    // The confinement room lies outside the distance rule.
    if (merit - amount < 0) BasePlayer::teleportPos(match.config.police.randomConfineRoomPos(room.random()));
    merit = std::max(0.0, merit - amount);
    resetConfig();
    showGameData();
}

// Call this after each change of threat or merit. While the level stays the same it returns early,
// so messages, role and name change only when a tier is crossed; a drop changes the tier without a
// message.
void GamePlayer::resetConfig() {
    const GameConfig& world = match.config;
    if (role == ROLE_POLICE) {
        const Tier& tier = world.police.getDataByMerit(merit);
        if (config && tier.lv == config->lv) return;
        if (config && tier.lv > config->lv)
            room.msgSender().sendMsgToTarget(rakssid, Messages::policeLevelUp(tier.name));
        config = &tier;
        setShowName(buildShowName());
    } else if (isCriminalSide(role)) {
        const Tier& tier = world.criminal.getDataByThreat(threat);
        if (config && tier.lv == config->lv) return;
        if (config && tier.lv > config->lv)
            room.msgSender().sendMsgToTarget(rakssid, Messages::criminalLevelUp(tier.name));
        config = &tier;
        host::MatchApi& clients = room.host().match();
        // Level 1 is the border between prisoner and criminal. A rise from 2 to 3 keeps the role
        // and tells the clients nothing about teams, while one from 1 to 2 changes both.
        if (tier.lv == 1) {
            role = ROLE_PRISONER;
            clients.changePlayerTeam(everyone, userId, ROLE_PRISONER);
        } else if (role != ROLE_CRIMINAL) {
            role = ROLE_CRIMINAL;
            clients.changePlayerTeam(everyone, userId, ROLE_CRIMINAL);
        }
        // Rebuilt last, because the tag takes its colour from the role and its text from the new
        // tier.
        setShowName(buildShowName());
    }
}

void GamePlayer::addWage() {
    if (role != ROLE_POLICE || !config) return;
    const UnixTime now = room.clock().now();
    // Pays at most once for any one second, and nothing once the daily maximum is reached.
    if (now == lastAddWage || todayWage >= config->maxWage) return;
    // The last payment is trimmed to what the day still allows: with a maximum of 100, 95 earned
    // and a wage of 10, he gets 5 and the message reports 0 left.
    const double wage = std::min(config->wage, config->maxWage - todayWage);
    todayWage += wage;
    addMoney(wage);
    room.msgSender().sendMsgToTarget(rakssid, Messages::addWage(wage, config->maxWage - todayWage));
    lastAddWage = now;
}

std::string GamePlayer::getRoleName() const {
    if (!config) return {};
    const auto tag = [&](std::string_view color) { return std::string{color} + "[" + config->name + "]"; };
    switch (role) {
        case ROLE_POLICE: return tag(TextFormat::colorBlue);
        case ROLE_CRIMINAL: return tag(TextFormat::colorRed);
        case ROLE_PRISONER: return tag(TextFormat::colorGreen);
        default: return {};
    }
}

std::string GamePlayer::getDisplayName() const {
    return name + getRoleName();
}

// Joins the clan, if he has one, and the role tag as separate lines. An empty tag, as before a
// role is chosen, adds no blank line.
std::string GamePlayer::buildShowName() const {
    std::vector<std::string> lines;
    if (staticAttr.role != StaticAttr::noClan) lines.push_back(getClanName());
    if (std::string roleName = getRoleName(); !roleName.empty()) lines.push_back(std::move(roleName));
    room.playerIdentityCache().buildNameList(userId, lines, name);
    return StringUtil::join(lines, "\n");
}

void GamePlayer::showGameData() {
    if (role == ROLE_POLICE)
        room.msgSender().sendBottomTipsToTarget(rakssid, statusTipSeconds, Messages::showPoliceInfo(merit));
    else if (isCriminalSide(role))
        room.msgSender().sendBottomTipsToTarget(rakssid, statusTipSeconds, Messages::showCriminalInfo(threat));
}

// The chase.

void GamePlayer::captureCriminal(GamePlayer& criminal) {
    // Level 1 prisoners can't be captured, so they bring neither merit nor money.
    if (role != ROLE_POLICE || criminal.level() < 2) return;
    rewardForCriminal(criminal, criminal.config->arrest);
    room.msgSender().sendMsg(Messages::captureCriminal(criminal.getDisplayName(), getDisplayName()));
    // The criminal's entry falls to the points still pending, and those are then cleared. His
    // threat stays as it was, so his tier does too.
    criminal.replaceCriminalEntry(criminal.gameScore);
}

void GamePlayer::killCriminal(GamePlayer& criminal) {
    if (role != ROLE_POLICE) return;
    // Killing a level 1 prisoner is an offence: it costs merit, may lead to confinement, and skips
    // the reward and the kill count.
    if (criminal.level() < 2) {
        subMerit(subMeritValue);
        room.msgSender().sendMsgToTarget(rakssid, Messages::policeKillPrisoner());
        return;
    }
    rewardForCriminal(criminal, criminal.config->kill);
    room.msgSender().sendMsg(Messages::killCriminal(criminal.getDisplayName(), getDisplayName()));
    criminal.replaceCriminalEntry(criminal.gameScore);
    ++kills;
    appIntegral += 3;
}

// Both gains are rounded up. For example, threat 10 with a merit multiple of 0.25 and a base of 1
// gives 3.5, so 4 merit; with a threat multiple of 2 and a factor of 0.33 the money is 6.6, so 7.
// The police officer's own ranking score grows by 1, whatever the threat.
void GamePlayer::rewardForCriminal(const GamePlayer& criminal, double moneyFactor) {
    const double meritGain = std::ceil(criminal.threat * meritMultiple + meritValue);
    const double moneyGain = std::ceil(criminal.threat * criminal.threatMultiple * moneyFactor);
    gameScore += 1;
    addMerit(meritGain);
    addMoney(moneyGain);
    addScore(match.config.score.captureCriminal);
}

void GamePlayer::killPolice(GamePlayer& police) {
    if (!isCriminalSide(role)) return;
    // Comes before the message, so the name shown there already carries a tier reached by this
    // kill.
    addThreat(killPoliceThreat);
    addScore(match.config.score.killPolice);
    room.msgSender().sendMsg(Messages::killPolice(police.getDisplayName(), getDisplayName()));
    ++kills;
    appIntegral += 1;
}

void GamePlayer::onDie() {
    // Must be taken before clearInv, while he still has his belongings. Health and food are then
    // set to full, so that a restored player doesn't come back with the values he died with.
    RoleRecord snapshot = match.getPlayerSaveData(*this);
    snapshot.hp = fullHealth;
    snapshot.food = fullFood;
    dieData = std::move(snapshot);
    dieRole = role;
    isLife = false;
    clearInv();
    match.tryShowRespawnVideoAd(*this);
}

// Chooses between three comebacks: as he chose his role, if the death belongs to no side or
// another one; with everything from the snapshot, if he watched the advert; otherwise as a
// beginner who keeps only some things.
void GamePlayer::onRespawn() {
    isLife = true;
    const bool watched = isWatchRespawnAd;
    // The advert pays for a single comeback, so the mark is cleared even if the branch taken makes
    // no use of it.
    isWatchRespawnAd = false;
    if (role == ROLE_PENDING) {
        // Without a role he has no record to come back with: taking one here would overwrite what is stored.
        teleInitPos();
        return;
    }
    // Sides are compared, not roles: someone who died as a criminal and is now a prisoner still
    // matches his snapshot.
    if (!dieData || sideOf(dieRole) != sideOf(role)) {
        // He chose his role while dead, so his death left nothing of it: he comes back as he chose it.
        if (choiceRecord) applyChoice(*choiceRecord, role == ROLE_POLICE ? ROLE_POLICE : ROLE_CRIMINAL);
        setHealth(fullHealth);
        setFoodLevel(fullFood);
    } else if (watched) {
        role == ROLE_POLICE ? becomePoliceByData(*dieData) : becomeCriminalByData(*dieData);
    } else {
        // Cleared before becomeCriminal, which takes the tier and the ranking entry from it. Merit
        // isn't touched, so a police officer keeps his standing but loses his money and what he
        // carried.
        threat = 0;
        // Without this, enterLocation would ignore the next place he enters.
        location = nullptr;
        role == ROLE_POLICE ? becomePolice(true) : becomeCriminal(true);
        // Vehicles and the ender inventory survive the death even without an advert.
        if (dieData->vehicles) addVehicles(*dieData->vehicles);
        fillEnderInvetory(dieData->enderInv);
    }
    setTeam(role == ROLE_POLICE ? ROLE_POLICE : ROLE_CRIMINAL);
}

// Places.

void GamePlayer::enterLocation(const Location& entered) {
    // The first place holds until quitLocation clears it, so entering an overlapping one has no
    // effect. The address is kept, so the Location must outlive the stay in it.
    if (location) return;
    location = &entered;
    enterLocationTime = room.clock().now();
    room.msgSender().sendBottomTipsToTarget(rakssid, match.config.gameTipShowTime,
                                            Messages::enterLocation(TextFormat::getTipType(entered.name)));
}

void GamePlayer::onEnterJail() {
    if (!isCriminalSide(role) || level() != 1) return;
    for (const ActorPiece& piece : match.config.criminal.actor) changeClothes(piece.first, piece.second);
}

void GamePlayer::quitLocation() {
    // Must come before the pointer is cleared, because the check for a prison break reads it.
    onPrisonBreak();
    location = nullptr;
}

bool GamePlayer::onPrisonBreak() {
    if (!location || location->id != LocationConfig::JAIL || !isPrisonerBelowLevelTwo()) return false;
    // Adding the full threshold of level 2 reaches that level whatever threat he had: with a
    // threshold of 10, a threat of 3 becomes 13. addThreat also makes him a criminal through
    // resetConfig.
    addThreat(levelTwoThreshold());
    onQuitJail();
    return true;
}

// Raises the threat as a prison break does, but without asking where the player is.
void GamePlayer::onBreakSand() {
    if (!isPrisonerBelowLevelTwo()) return;
    addThreat(levelTwoThreshold());
    onQuitJail();
}

void GamePlayer::onQuitJail() {
    if (isCriminalSide(role)) resetClothes();
}

double GamePlayer::levelTwoThreshold() const {
    return match.config.criminal.getDataByLevel(2).threshold;
}

void GamePlayer::openChest(int chestName) {
    // A name of 0 stands for a chest without one, so nothing is announced.
    if (chestName != 0) room.msgSender().sendMsg(Messages::getChestLocationName(TextFormat::getTipType(chestName)));
}

void GamePlayer::policeOpenChestMsg(int chestName) {
    if (chestName != 0 && role == ROLE_POLICE)
        room.msgSender().sendMsgToTarget(rakssid, Messages::policeOpenChestMsg());
}

void GamePlayer::reward() {
    room.rewardManager().getUserGoldReward(userId, score);
    room.reportManager().reportUserData(userId, kills);
}

} // namespace gamelayer::g1014
