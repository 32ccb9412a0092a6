/*
 * Keeps a defender's progress, money, gear and fighting figures, and moves them between the saved
 * document, the host and the match. Loading fills the fields and then runs the full set-up; saving
 * writes the same fields back. Attack, defense, health and speed are not saved: they are rebuilt
 * from level, armour and the arm in hand when a level or a piece of armour changes, while a change
 * of arm only adjusts the attack figures. Experience turns into levels, and gold buys armour and
 * arms.
 */
#include "Game/g1019/server/GamePlayer.h"

#include <algorithm>

#include "Game/g1019/server/GameMatch.h"
#include "engine_base/Clock.h"
#include "engine_base/define/PotionID.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::g1019 {

namespace {

constexpr int gunBullets = 100;
/// The highest arm level that a record written by levels may name.
constexpr std::int64_t storedArmLevels = 1000;

/// The attribute of a part that its panel shows.
double shownValue(const EquipmentRow& row) {
    if (row.part == Part::PART_NAME_HELMET) return row.addHp;
    if (row.part == Part::PART_NAME_PLATE) return row.defense;
    if (row.part == Part::PART_NAME_LEGS) return row.hp;
    return row.speed;
}

/// A number of a document, or the fallback where it holds none.
double numberIn(const Object& document, std::string_view key, double fallback) {
    const Value& value = member(document, key);
    return asNumber(value).value_or(fallback);
}

/// A whole number of a document, or the fallback where it holds none that fits.
int wholeIn(const Object& document, std::string_view key, int fallback) {
    return truncateTo<int>(numberIn(document, key, fallback)).value_or(fallback);
}

bool flagIn(const Object& document, std::string_view key) {
    const Value& value = member(document, key);
    return value.is_bool() ? value.get_bool() : asNumber(value).value_or(0) != 0;
}

} // namespace

GamePlayer::GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& world)
    : ArenaPlayer(playerRoom, peer), match(world) {}

const GameConfig& GamePlayer::config() const {
    return match.config;
}

void GamePlayer::init() {
    initStaticAttr(0);
    createTime = inSceneTime = room.clock().now();
    scorePoints[ScoreID::KILL] = 0;
    reset();
}

// Clears what belongs to one match and sends him to the lobby. Money, level, arms and armour stay,
// and so do gameScore and gameLevel, which count beyond a single match.
void GamePlayer::reset() {
    isDead = false;
    score = 0;
    kills = 0;
    gold = 0;
    teleInitPos();
    changeMaxHealth(fullHp);
    scorePoints[ScoreID::KILL] = 0;
    room.reportManager().reportUserEnter(userId);
}

int GamePlayer::partLevel(std::string_view part) const {
    const auto found = equipment.find(part);
    return found == equipment.end() ? 0 : found->second;
}

// With the key "__first" present nothing is read, so a new player keeps the defaults of the
// fields: arm 1 in hand and all four parts at level 0. The set-up runs in both cases.
void GamePlayer::initDataFromDB(const Object& document) {
    if (!document.contains("__first")) {
        money = numberIn(document, "money", 0);
        level = wholeIn(document, "level", 0);
        // Stored by level from 1; an object, or a list with gaps, reads the same.
        arms.clear();
        const Value& stored = member(document, "arms");
        if (stored.is_array()) {
            const Array& list = stored.as_array();
            // Index 0 is arm level 1. Entries with another status are skipped, so a gap in the
            // list never becomes an arm.
            for (std::size_t index = 0; index < list.size(); ++index)
                if (const auto status = asNumber(list[index]); status == ARM_OWNED || status == ARM_HELD)
                    arms[static_cast<int>(index) + 1] = static_cast<int>(*status);
        } else if (stored.is_object()) {
            for (const auto& [key, value] : stored.as_object()) {
                const auto number = toNumber(key);
                const auto armLevel = number ? toInteger(*number) : std::nullopt;
                // A level far past any table was never bought, and would make the saved list as long.
                if (const auto status = asNumber(value); armLevel && *armLevel >= 1 && *armLevel <= storedArmLevels &&
                                                         (status == ARM_OWNED || status == ARM_HELD))
                    arms[*armLevel] = static_cast<int>(*status);
            }
        }
        const Value& parts = member(document, "equipment");
        // Only the known parts are looked up: an unknown one in the document is ignored, and a
        // missing one goes back to level 0.
        for (auto& [part, partLevel] : equipment)
            partLevel = parts.is_object() ? wholeIn(parts.as_object(), part, 0) : 0;
        exp = numberIn(document, "exp", 0);
        isGoldAddition = flagIn(document, "isGoldAddition");
        isExpAddition = flagIn(document, "isExpAddition");
        isSpeedAddition = flagIn(document, "isSpeedAddition");
    }
    initPlayer();
}

Object GamePlayer::getSaveData() const {
    Object parts;
    for (const std::string_view part : Part::all) parts[part] = partLevel(part);
    // A list by level from 1, with 0 where a level is not held.
    Array armList;
    if (!arms.empty()) {
        // The map is ordered, so its last key is the highest level and sets the length: arms 1 and
        // 4 give four entries, with 0 in the second and third.
        armList.resize(static_cast<std::size_t>(arms.rbegin()->first), 0);
        for (const auto& [armLevel, status] : arms) armList[static_cast<std::size_t>(armLevel - 1)] = status;
    }
    return {{"money", money},
            {"level", level},
            {"equipment", std::move(parts)},
            {"arms", std::move(armList)},
            {"exp", exp},
            {"isGoldAddition", isGoldAddition},
            {"isExpAddition", isExpAddition},
            {"isSpeedAddition", isSpeedAddition}};
}

void GamePlayer::initPlayer() {
    if (isInGame)
        teleScenePos();
    else
        teleInitPos();
    setFoodLevel(20);
    // The host gets the saved amount before anything is earned or spent, because onMoneyChange
    // later copies the host's figure over money.
    setCurrency(money);
    setShowName(buildShowName());
    resetBaseAttr();
    // Comes before the armour and the gun, which it would otherwise take away again.
    clearInv();
    wearArmour();
    for (const auto& [armLevel, status] : arms)
        if (const ArmRow* arm = config().arms.getArmByLv(armLevel); arm && status == ARM_HELD)
            addGunItem(arm->itemId, 1, 0, gunBullets);
    if (isSpeedAddition) addEffect(PotionID::MOVE_SPEED, thirtyDays, 1);
    sendArmsData();
    sendEquipmentData();
    updateExp(level, exp, config().playerLevel.getUpgradeExpByLv(level + 1));
    attackX = getAttackX();
    isDead = false;
}

void GamePlayer::wearArmour() {
    for (const std::string_view part : Part::all)
        if (const EquipmentRow* row = config().equipment.getEquipment(part, partLevel(part)))
            equipArmor(row->itemId, 0);
}

// Computes the figures afresh instead of adding to the old ones, so it can be run again at will.
// Growth applies to the base only, and arm and armour add flat amounts: a base health of 100 at
// growth 1.2 with 10 from a helmet gives 130. Regeneration does not grow with the level, and speed
// comes from armour alone.
void GamePlayer::resetBaseAttr() {
    const PlayerAttr& base = config().playerAttr;
    const double growth = config().growth(level);
    setSpeedAddition(0);
    fullHp = base.hp * growth;
    attack = base.attack * growth;
    defense = base.defense * growth;
    addHp = base.addHp;
    speed = 0;
    attack += getEquipArmAttack();
    for (const std::string_view part : Part::all) {
        if (const EquipmentRow* row = config().equipment.getEquipment(part, partLevel(part))) {
            fullHp += row->hp;
            attack += row->attack;
            defense += row->defense;
            speed += row->speed;
            addHp += row->addHp;
        }
    }
    changeMaxHealth(fullHp);
    setSpeedAddition(truncateTo<int>(speed).value_or(0));
}

// Walks the levels upwards, so the lowest held one counts. The result is null when nothing is held
// and also when that level has no row.
const ArmRow* GamePlayer::heldArm() const {
    for (const auto& [armLevel, status] : arms)
        if (status == ARM_HELD) return config().arms.getArmByLv(armLevel);
    return nullptr;
}

double GamePlayer::getEquipArmAttack() const {
    const ArmRow* arm = heldArm();
    return arm ? arm->attack : 0;
}

double GamePlayer::getAttackX() const {
    const ArmRow* arm = heldArm();
    return config().playerAttr.attackX * (arm ? arm->attackX : 1);
}

// One reward may bring several levels. With 30 experience, a boosted reward of 50 counts as 100,
// and a threshold of 100 leaves 30 towards the next level. At the highest level nothing is added.
void GamePlayer::addExp(double amount) {
    if (amount == 0 || level >= config().playerAttr.maxLv) return;
    exp += isExpAddition ? amount * 2 : amount;
    // A level-up to the highest level empties the experience, which ends the loop.
    while (exp >= config().playerLevel.getUpgradeExpByLv(level + 1)) {
        // Taken off before upgrade raises the level, since the threshold is looked up by level.
        exp -= config().playerLevel.getUpgradeExpByLv(level + 1);
        upgrade();
    }
    updateExp(level, exp, config().playerLevel.getUpgradeExpByLv(level + 1));
}

void GamePlayer::upgrade() {
    ++level;
    const double health = getHealth();
    resetBaseAttr();
    if (level >= config().playerAttr.maxLv) exp = 0;
    setShowName(buildShowName());
    // A level gives back a share of the new maximum but never fills past it: 50 health, a maximum
    // of 200 and a share of 0.25 make 100.
    setHealth(std::min(health + fullHp * config().PlayerUpgradeHealthReply, fullHp));
    room.msgSender().sendCenterTipsToTarget(rakssid, 3, Messages::upgradePlayerHint());
}

void GamePlayer::addMoney(double amount) {
    // The boost comes before the cut to a whole number, so 5 becomes 7.5 and then 7. The currency
    // and the scores below all get this same amount.
    const double whole = NumberUtil::getIntPart(isGoldAddition ? amount * 1.5 : amount);
    addCurrency(whole);
    // Also right when the host tells the change only after this call.
    onMoneyChange();
    score += whole;
    gameScore += whole;
    appIntegral += whole;
}

// Does not compare the amount with the balance; upgradeEquipment and buyArm do so before they call
// it.
void GamePlayer::subMoney(double amount) {
    subCurrency(amount);
    onMoneyChange();
}

void GamePlayer::onMoneyChange() {
    if (getEntityPlayer()) money = getCurrency();
}

bool GamePlayer::upgradeEquipment(std::string_view part) {
    const auto current = equipment.find(part);
    if (current == equipment.end()) return false;
    const EquipmentRow* next = config().equipment.getEquipment(part, current->second + 1);
    if (!next || money < next->price) return false;
    subMoney(next->price);
    // The worn piece is found by the old level, so it goes before the level is raised.
    if (const EquipmentRow* worn = config().equipment.getEquipment(part, current->second)) removeItem(worn->itemId, 1);
    ++current->second;
    const double health = getHealth();
    resetBaseAttr();
    // Unlike a level-up, better armour does not heal: the health from before the new maximum is
    // put back.
    setHealth(health);
    equipArmor(next->itemId, 0);
    return true;
}

int GamePlayer::highestArm() const {
    int highest = 1;
    for (const auto& [armLevel, status] : arms)
        if (status == ARM_OWNED || status == ARM_HELD) highest = std::max(highest, armLevel);
    return highest;
}

// Checks price and reach: with arm 3 as the highest, levels up to 4 pass. A level without a row
// has no price to fail here, so buyArm looks for the row itself.
bool GamePlayer::canBuyArm(int armLevel) const {
    if (const ArmRow* arm = config().arms.getArmByLv(armLevel); arm && money < arm->price) return false;
    return armLevel <= highestArm() + 1;
}

bool GamePlayer::hasArm(int armLevel) const {
    const auto found = arms.find(armLevel);
    return found != arms.end() && (found->second == ARM_OWNED || found->second == ARM_HELD);
}

bool GamePlayer::buyArm(int armLevel) {
    const ArmRow* arm = config().arms.getArmByLv(armLevel);
    if (!arm || !canBuyArm(armLevel)) return false;
    subMoney(arm->price);
    // Must be written before useArm, which turns down an arm that he does not have.
    arms[armLevel] = ARM_OWNED;
    useArm(armLevel);
    return true;
}

// Swaps the arm in hand without resetBaseAttr, so health is left alone. An attack of 30 that
// includes 10 from the old arm becomes 45 with a new arm of 25.
void GamePlayer::useArm(int armLevel) {
    const ArmRow* arm = config().arms.getArmByLv(armLevel);
    if (!arm || !hasArm(armLevel)) return;
    // Has to happen while the old arm is still marked as held, because the bonus is found through
    // that mark.
    attack -= getEquipArmAttack();
    for (auto& [held, status] : arms) {
        if (status != ARM_HELD) continue;
        status = ARM_OWNED;
        if (const ArmRow* row = config().arms.getArmByLv(held)) removeItem(row->itemId, 1);
    }
    arms[armLevel] = ARM_HELD;
    addGunItem(arm->itemId, 1, 0, gunBullets);
    attack += arm->attack;
    attackX = getAttackX();
}

void GamePlayer::teleInitPos() {
    isInGame = false;
    teleportPos(config().initPos);
}

void GamePlayer::teleScenePos() {
    teleportPos(match.getCurGameScene().file.initPos);
    isInGame = true;
    inSceneTime = room.clock().now();
}

// Status 0 means out of reach and 1 within reach, whatever the price; an arm he has shows its
// stored status. With arm 2 as the highest, arm 3 gets 1 and arm 4 gets 0.
void GamePlayer::sendArmsData() {
    const auto& body = getEntityPlayer();
    if (!body) return;
    const int reachable = highestArm() + 1;
    Array props;
    for (const auto& [armLevel, arm] : config().arms.getArms()) {
        int status = armLevel <= reachable ? 1 : 0;
        if (hasArm(armLevel)) status = arms.at(armLevel);
        props.push_back(Object{{"id", arm.id},
                               {"name", arm.name},
                               {"image", arm.image},
                               {"price", arm.price},
                               {"desc", arm.desc},
                               {"status", status}});
    }
    body->changeSwitchableProps(toJson(Object{{"props", std::move(props)}}));
}

void GamePlayer::sendEquipmentData() {
    const auto& body = getEntityPlayer();
    if (!body) return;
    Array props;
    for (const std::string_view part : Part::all) {
        const EquipmentRow* row = config().equipment.getEquipment(part, partLevel(part));
        if (!row) continue;
        const EquipmentRow* next = config().equipment.getEquipment(part, row->level + 1);
        // At the last level there is no next row: the next value repeats the present one and the
        // price is -1.
        props.push_back(Object{{"id", row->id},
                               {"level", row->level},
                               {"name", row->name},
                               {"image", row->image},
                               {"desc", row->description},
                               {"value", shownValue(*row)},
                               {"nextValue", shownValue(next ? *next : *row)},
                               {"price", next ? next->price : -1}});
    }
    body->changeUpgradeProps(toJson(Object{{"props", std::move(props)}}));
}

std::string GamePlayer::buildShowName() const {
    return buildShowNameFor(name, std::string{TextFormat::colorGold} + "[Lv" + toText(level) + "]");
}

void GamePlayer::onKill() {
    ++kills;
    scorePoints[ScoreID::KILL] = kills;
}

void GamePlayer::onGameLevel(double levelGold, double levelExp) {
    if (isDead) return;
    ++gameLevel;
    addMoney(levelGold);
    addExp(levelExp);
}

// The tick number is not used. Time since createTime decides, so each player heals on his own
// rhythm: at 10 and 20, but not at 13.
void GamePlayer::onTick(std::int64_t /*ticks*/) {
    if ((room.clock().now() - createTime) % 10 != 0) return;
    addHealth(addHp);
    if (!isInGame) room.msgSender().sendTopTipsToTarget(rakssid, 12, IMessages::msgGameRunning());
}

// GameMonster::onAttack has already weighed the damage against his defense. An effect takes hold
// even when the damage is 0, and an id of 0 means no effect.
void GamePlayer::onAttacked(double damage, const HitEffect& effect) {
    if (damage > 0) subHealth(damage);
    if (effect.id != 0) addEffect(effect.id, effect.time, effect.lv);
}

void GamePlayer::onQuit() {
    const int place = match.getPlayerRank(*this);
    // The amount asked for is his place; the answer is not read. He has left the registry already, so the place is
    // the number of players left plus one.
    if (isInGame) room.rewardManager().getUserGoldReward(userId, place, [](const Value&) {});
    // Sent from the lobby too, unlike the reward. Kills count in full twenties, so 59 give 2.
    room.reportManager().reportUserData(userId, static_cast<int>(kills / 20), place);
}

} // namespace gamelayer::g1019
