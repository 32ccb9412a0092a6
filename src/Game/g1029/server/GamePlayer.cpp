/*
 * Carries one defender through a match. Init copies the configured defaults and joins him to his
 * side, a purchase swaps or raises the class row that config points to, and each respawn rebuilds
 * health, items and clothes from that row. A death takes a snapshot of his inventory, then either
 * starts a respawn countdown or, once his side is dead, settles him through onRealDeath, reward
 * and onGameEnd. The fighting values live both in fields here and in the host's entity, so a
 * change to the fields must also be pushed to the host.
 */
#include "Game/g1029/server/GamePlayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Game/common/kit/InventoryConfig.h"
#include "Game/common/match/SettlementItem.h"
#include "Game/g1029/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/PlayerVitals.h"
#include "host/server/SoundApi.h"

namespace gamelayer::g1029 {
namespace {

constexpr SoundId winSound{10023};
constexpr SoundId loseSound{10024};
/// The panel's statuses of a class.
constexpr int notBought = 1;
constexpr int owned = 2;
// A non-zero price in the current row means that a further level can be bought; a price of 0 marks
// the top.
constexpr int inUseWithNext = 3;
constexpr int inUseAtTop = 7;
/// The id that names no class.
constexpr std::string_view noClass = "0";
/// Items of these ids are real items; higher ones are the host's own.
constexpr int itemIdLimit = 10000;

// Exclusive at both ends: 1 and 9999 pass, 0 and 10000 do not.
bool isRealItem(int id) {
    return id > 0 && id < itemIdLimit;
}

} // namespace

// Leaves config null, so he starts without a class and fights with the default values copied here.
// The match's teams must exist by now, because initTeam looks his side up among them.
void GamePlayer::init() {
    initStaticAttr();
    money = 0;
    const DefaultAttr& defaults = match.config.defaultAttr;
    type = defaults.type;
    speed = defaults.speed;
    attack = defaults.attack;
    defense = defaults.defense;
    defenseX = defaults.defenseX;
    occupations = match.config.initNormalOccupation();
    initTeam();
    scorePoints[ScoreID::KILL] = 0;
    setCurrency(0);
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::initTeam() {
    team = match.getTeam(dynamicAttr.team);
    if (!team) {
        // He stays registered, without a side, until his logout.
        room.host().match().sendGameover(rakssid, IMessages::msgGameOver, GameOverCode::NoThisTeam);
        return;
    }
    // Counted here and taken off again by onLogout, which is why both depend on team being set.
    team->addPlayer();
    // Must follow the assignment of team, since the name carries the side's display name.
    setShowName(buildShowName());
    setRespawnPos(VectorUtil::toVector3(team->row.preparePos));
}

// Puts the clan and the class, where he has them, ahead of what buildNameList works out, one per
// line. The result is a snapshot: whoever changes team or config has to call setShowName again.
std::string GamePlayer::buildShowName() const {
    std::vector<std::string> lines;
    if (staticAttr.role != StaticAttr::noClan) lines.push_back(getClanName());
    if (config && !config->displayName.empty()) lines.push_back(config->displayName);
    room.playerIdentityCache().buildNameList(userId, lines, team ? name + team->getDisplayName() : name);
    return StringUtil::join(lines, "\n");
}

// Gives 0 to a player without a side, so two such players compare as being on the same side.
int GamePlayer::getTeamId() const {
    return team ? team->id() : 0;
}

// Straight-line distance to the side's preparePos with height included: offsets of 3, 4 and 12
// give 13. Without a side there is no base to measure from, and the fixed 256 stands in.
double GamePlayer::getTeamDistance() const {
    if (!team) return 256;
    const Vector3 here = getPosition();
    const Vector3 base = VectorUtil::toVector3(team->row.preparePos);
    return std::hypot(here.x - base.x, here.y - base.y, here.z - base.z);
}

bool GamePlayer::isTeamOut() const {
    // Before the bases stand every side counts as dead; a death then, which no blow can cause, puts nobody out.
    return match.hasStartGame && team && team->isDeath();
}

void GamePlayer::teleTeamPosAndYaw() {
    if (team) teleportPosWithYaw(VectorUtil::toVector3(team->row.preparePos), team->row.yaw);
    const DefaultAttr& defaults = match.config.defaultAttr;
    changeMaxHealth(defaults.health);
    if (const auto& entity = getEntityPlayer()) {
        entity->changeDefense(defaults.defense, defaults.defense);
        entity->changeAttack(defaults.attack, defaults.attack);
    }
    initBasicProp();
    // An id that matches no class shows each entry as owned or not bought, with none in use.
    sendOccupationData(std::string{noClass});
}

void GamePlayer::teleRebirthPosAndYaw() {
    // His side may have fallen while he waited to respawn. The blow ends him again instead of
    // letting him back in, and a death with the side out takes onDie to onRealDeath rather than to
    // another countdown.
    if (isTeamOut()) return subHealth(lethalBlow);
    if (team) teleportPosWithYaw(VectorUtil::toVector3(team->row.rebirthPos), team->row.yaw);
    isLife = true;
    setCurrency(money);
    if (!config) {
        initBasicProp();
        changeMaxHealth(match.config.defaultAttr.health);
        return;
    }
    changeMaxHealth(config->health);
    // Clears the inventory before refilling it, so the basic props and the kit have to be given
    // afterwards or they would be lost.
    fillInvetory(inventory.value_or(InventorySnapshot{}));
    initBasicProp();
    if (const common::Kit* kit = match.config.kitOf(*config)) {
        common::Kit reget;
        // Only kit items marked isReget are handed out anew; the others come back only through the
        // snapshot, if they are of the kind that cannot drop.
        std::ranges::copy_if(*kit, std::back_inserter(reget), &common::KitItem::isReget);
        common::giveKit(*this, reget);
    }
    // onDie set the addition to 0, so it must be restored here. The cast cuts off fractions.
    setSpeedAddition(static_cast<int>(speed));
    wearClothes(*config);
    setOccupation();
}

// Replaces whatever he holds with the part of the snapshot that isCannotDrop keeps; the rest is
// lost with the death. Guns skip the id limit that armor and items must pass, and a gun without a
// bullet count comes back with 0.
void GamePlayer::fillInvetory(const InventorySnapshot& snapshot) {
    clearInv();
    for (const InventoryEntry& armor : snapshot.armor) {
        if (isRealItem(armor.id) && match.config.isCannotDrop(armor.id)) equipArmor(armor.id, armor.meta);
    }
    for (const InventoryEntry& gun : snapshot.gun) {
        if (match.config.isCannotDrop(gun.id)) addGunItem(gun.id, gun.num, gun.meta, gun.bullets.value_or(0));
    }
    for (const InventoryEntry& item : snapshot.item) {
        if (isRealItem(item.id) && match.config.isCannotDrop(item.id)) addItem(item.id, item.num, item.meta);
    }
}

// Adds without clearing, so a second call on the same inventory gives the props twice.
void GamePlayer::initBasicProp() {
    for (const auto& [key, prop] : match.config.basicProps) addItem(prop.id, prop.num, prop.meta);
}

void GamePlayer::onMoneyChange() {
    money = getCurrency();
}

// Changes only the host's currency. The money field follows when the host's currency event calls
// onMoneyChange.
void GamePlayer::addMoney(double amount) {
    if (amount != 0) addCurrency(amount);
}

void GamePlayer::subMoney(double amount) {
    subCurrency(amount);
}

void GamePlayer::addPlayerScore(double amount) {
    score += amount;
    appIntegral += amount;
}

void GamePlayer::addHP() {
    if (config) addHealth(config->regeneratesHP);
}

// Zero and negative damage is dropped, so this path cannot raise health.
void GamePlayer::onAttacked(double damage) {
    if (damage > 0) subHealth(damage);
}

void GamePlayer::onBreakBlock(double damage) {
    const int item = getHeldItemId();
    const ToolRow* tool = match.config.getTool(item);
    if (item == 0 || !tool) return;
    // Wear is kept by item id, so all tools of one kind share a single count.
    double& wear = toolRecord[item];
    wear += damage;
    if (wear < tool->durability) return;
    // Keeps the excess for the next tool of the kind: with durability 100 and wear 98, a block of
    // 5 makes 103, removes one tool and leaves 3.
    wear -= tool->durability;
    removeItem(item, 1);
}

// Classes.

bool GamePlayer::tryChangeOccupation(const std::string& id) {
    // A class missing from the map counts as level 0, the level whose row holds the price of the
    // first purchase.
    const auto level = occupations.find(id);
    const int ownedLevel = level == occupations.end() ? 0 : level->second;
    const OccupationRow* row = match.config.getOccupation(id, ownedLevel);
    if (!row) return false;
    // Picking an owned class that is not in use is a switch; anything else buys the next level.
    // With A at level 2 and B in use at level 1, picking A costs its togglePrice and keeps level
    // 2, while picking B costs the price in its level 1 row and makes it level 2.
    const bool isSwitch = (!config || config->id != id) && ownedLevel != 0;
    const double price = isSwitch ? row->togglePrice : row->price;
    const OccupationRow* next = isSwitch ? row : match.config.getOccupation(id, ownedLevel + 1);
    // Neither the top level nor a level that the map lacks is for sale.
    if (!isSwitch && (price == 0 || !next)) return false;
    // The host's currency is the truth: the copy may not have heard of the last change yet.
    if (getCurrency() < price) return false;
    // Every refusal lies above, so gold is taken only when the change goes through.
    subMoney(price);
    if (!isSwitch) occupations[id] = ownedLevel + 1;
    changeOccupation(*next);
    return true;
}

void GamePlayer::changeOccupation(const OccupationRow& row) {
    // Read before config is replaced, as is isChange below; afterwards the old class is no longer
    // known.
    const common::Kit* previousKit = config ? match.config.kitOf(*config) : nullptr;
    const bool isChange = !config || config->id != row.id;
    config = &row;
    // An id that is not a number becomes 0, the same value as having no class.
    occupationId = static_cast<int>(toInt64(row.id).value_or(0));
    speed = row.speed;
    attack = row.attack;
    defense = row.defense;
    defenseX = row.defenseX;
    type = row.type;
    changeOtherAttrs();
    setSpeedAddition(static_cast<int>(speed));
    changeMaxHealth(row.health);
    setShowName(buildShowName());
    // Raising the class in use refreshes values, health and name but keeps clothes and kit, so a
    // level does not hand out the kit again.
    if (!isChange) return;
    wearClothes(row);
    // The old kit goes before the new one comes. In the other order, an item that both kits share
    // would be taken out of the new one.
    if (previousKit) {
        for (const common::KitItem& item : *previousKit) removeItem(item.id, item.num);
    }
    if (const common::Kit* kit = match.config.kitOf(row)) common::giveKit(*this, *kit);
    setOccupation();
}

void GamePlayer::wearClothes(const OccupationRow& row) {
    resetClothes();
    for (const common::ClothesPart& part : row.actors) changeClothes(part.name, part.id);
}

// Builds the class panel from the owned levels and sends it as JSON. The price shown is the one
// tryChangeOccupation would charge: togglePrice for an owned class not in use, otherwise the row's
// price for the next level.
void GamePlayer::sendOccupationData(const std::string& currentId) {
    const auto& entity = getEntityPlayer();
    if (!entity) return;
    Array props;
    for (const auto& [id, level] : occupations) {
        const OccupationRow* row = match.config.getOccupation(id, level);
        if (!row) continue;
        int status = owned;
        double price = row->togglePrice;
        if (id == currentId) {
            status = row->price != 0 ? inUseWithNext : inUseAtTop;
            price = row->price;
        } else if (level == 0) {
            status = notBought;
            price = row->price;
        }
        props.push_back(Object{{"id", id},
                               {"name", row->name},
                               {"image", row->image},
                               {"content", row->content},
                               {"price", price},
                               {"status", status}});
    }
    entity->changeSuperProps(toJson(Object{{"title", "tarvenholt.occ.npc.name"}, {"props", std::move(props)}}));
}

void GamePlayer::changeOtherAttrs() {
    const auto& entity = getEntityPlayer();
    if (!entity) return;
    entity->changeDefense(defense, defense);
    entity->changeAttack(attack, attack);
}

void GamePlayer::setOccupation() {
    if (const auto& entity = getEntityPlayer()) entity->setOccupation(occupationId);
}

// Kills, deaths and the end.

void GamePlayer::onKill(GamePlayer& victim) {
    ++kills;
    scorePoints[ScoreID::KILL] += 1;
    addPlayerScore(ScoreConfig::KILL_SCORE);
    // A killer who is dead himself still gets the kill and the score, but neither item nor gold.
    if (!isLife) return;
    if (victim.config) {
        addItem(victim.config->itemIdOfKill, victim.config->itemNumOfKill);
        addMoney(victim.config->goldOfKill);
    } else {
        addMoney(classlessGold);
    }
}

void GamePlayer::onDie() {
    // A player whose reward is already settled is past the match, so this death changes nothing.
    if (room.rewardManager().isUserRewardFinish(userId)) return;
    isLife = false;
    ++dies;
    // teleRebirthPosAndYaw refills him from this snapshot.
    inventory = room.inventoryUtil().getPlayerInventoryInfo(*this);
    setSpeedAddition(0);
    addMoney(config ? config->goldOfCompensation : classlessGold);
    if (!team) return;
    if (isTeamOut()) return onRealDeath();
    // The wait depends on how long the fight has run and is cut to whole seconds, so 7.9 becomes
    // 7.
    const double wait = match.config.respawn.getRespawnCd(static_cast<double>(match.getGameRunningTime()));
    room.respawnHelper().sendRespawnCountdown(*this, static_cast<int>(wait));
}

void GamePlayer::onRealDeath() {
    room.host().match().broadCastPlayerLifeStatus(userId, false);
    // With exactly one side left the match is decided, so reward stops after experience and sound
    // and leaves out the personal settlement.
    reward(false, match.getLifeTeams() == 1);
}

void GamePlayer::reward(bool isWin, bool isEnd) {
    if (room.rewardManager().isUserRewardFinish(userId)) return;
    room.userExpManager().addUserExp(userId, isWin, experienceCamps);
    room.host().sounds().sendPlaySound(rakssid, isWin ? winSound : loseSound);
    if (isEnd) return;
    // Must run before the request below, which passes the rank that onGameEnd works out.
    onGameEnd();
    room.rewardManager().getUserReward(
        userId, rank, [self = std::weak_ptr{std::static_pointer_cast<GamePlayer>(shared_from_this())}](const Value&) {
            // The answer may come after he has left, so the callback holds only a weak reference.
            // It also stays silent once the match is over.
            const auto player = self.lock();
            if (player && !player->match.isGameOver()) player->sendPlayerSettlement();
        });
}

void GamePlayer::sendPlayerSettlement() {
    common::sendPersonalSettlement(room, *this, rank, true);
}

void GamePlayer::onGameEnd() {
    // Once: the board takes his score once, and the mined score joins it once.
    if (hasGameEnd || room.rewardManager().isUserRewardFinish(userId)) return;
    hasGameEnd = true;
    // The order matters: the score must be complete before the rank is read from it, and both
    // before the board is saved. A resourceScore of 12.1 adds 13.
    addPlayerScore(std::ceil(resourceScore));
    rank = match.getPlayerRank(*this);
    match.savePlayerRankScore(*this);
}

void GamePlayer::onWin() {
    room.reportManager().reportUserWin(userId);
    // Counts towards rank and board only if this runs before onGameEnd, which fixes both.
    addPlayerScore(ScoreConfig::WIN_SCORE);
}

void GamePlayer::overGame() {
    ArenaPlayer::overGame(team && team->isWin ? IMessages::msgGameOverWin : IMessages::msgGameOver);
}

void GamePlayer::onLogout() {
    if (team) team->onPlayerQuit();
}

void GamePlayer::onQuit() {
    // The rank reported beside this is still 0 if his match end has not run.
    const int finished = room.rewardManager().isUserRewardFinish(userId) ? 1 : 0;
    room.reportManager().reportUserData(userId, kills, rank, finished);
}

} // namespace gamelayer::g1029
