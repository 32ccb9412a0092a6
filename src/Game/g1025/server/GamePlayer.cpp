/*
 * Holds what one builder carries through a match: hero values, money, kills, cooldowns and the
 * link to his plot. Choosing a hero copies the table row into the player, and respawnInGame runs
 * the same method again to restore those values. The plot belongs to the manager and is only
 * pointed to here, so nearly everything that touches it first checks for a player without one. On
 * leaving, OnLoginOut undoes his effects on the field before onQuit reports him.
 */
#include "Game/g1025/server/GamePlayer.h"

#include <cmath>

#include "Game/common/skill/SkillPanel.h"
#include "Game/g1025/server/Buildings.h"
#include "Game/g1025/server/EquipBoxes.h"
#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/AppProps.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/SortedSetApi.h"

namespace gamelayer::g1025 {
namespace {

constexpr int playerTipSeconds = 2;
/// Health without a body in the world.
constexpr double bodilessHealth = 20;

} // namespace

std::string GamePlayer::nobody() {
    return std::string{TextFormat::colorWrite} + "nobody";
}

void GamePlayer::init() {
    initStaticAttr(0);
    teleInitPos();
    position = match.config.initPos;
    // The maximum is taken from the health the body has on entry; choosing a hero replaces it
    // later.
    maxHealth = getEntityPlayer() ? getHealth() : bodilessHealth;
    scorePoints[ScoreID::KILL] = 0;
    scorePoints[ScoreID::SERIAL_KILL] = 0;
    setCurrency(match.config.money);
    room.reportManager().reportUserEnter(userId);
}

std::string GamePlayer::getDisplayName() const {
    return name;
}

std::string GamePlayer::buildShowName() const {
    std::vector<std::string> lines;
    // The clan line comes before the hero line, and either is left out when he has none. This is
    // why the name is built again once a hero is chosen.
    if (staticAttr.role != StaticAttr::noClan) lines.push_back(getClanName());
    if (hasOccupation()) lines.push_back(occName);
    room.playerIdentityCache().buildNameList(userId, lines, name);
    return StringUtil::join(lines, "\n");
}

void GamePlayer::onTick(std::int64_t /*ticks*/) {
    match.potions.updatePotionEffect(*this);
}

void GamePlayer::onSelectDomain(GameDomain& picked) {
    domain = &picked;
}

void GamePlayer::onSelectOccuption(const OccupationRow* hero) {
    // Without a row nothing changes, so the values of an earlier hero stay.
    if (!hero) return;
    config = hero;
    stealPercent = hero->stealPercent;
    // A steal box tried in the lobby must not come off the hero's own share later.
    stealPercentIncrement = 0;
    defense = hero->defense;
    damage = hero->damage;
    attackX = hero->attackX;
    occupationId = hero->id;
    occName = hero->displayName;
    // Permanent health comes on top of the hero's own: 100 from the table and 20 foreverHp make
    // 120. The maximum is rebuilt from scratch rather than raised, so repeated respawns do not
    // pile it up, and the record of an earlier addition is cleared with it.
    maxHealth = hero->health + data.foreverHp;
    lastAddMaxHp = 0;
    changeMaxHealth(maxHealth);
    for (const HeroClothes& part : hero->actors) changeClothes(part.name, wholeNumber(part.id));
    if (hero->inventory) {
        for (const common::KitItem& item : *hero->inventory) {
            if (item.isEquip)
                equipArmor(item.id, item.meta);
            else
                addItem(item.id, item.num, item.meta);
        }
    }
    // The panel, the entity's occupation and the shown name read occupationId and occName, so they
    // are refreshed after those are set.
    sendSkillData();
    setOccupation();
    setShowName(buildShowName());
    room.msgSender().sendMsgToTarget(rakssid, Messages::selectRoleHint(hero->displayName));
}

void GamePlayer::setOccupation() {
    if (const auto& entity = getEntityPlayer()) entity->setOccupation(wholeNumber(occupationId));
}

void GamePlayer::sendSkillData() {
    const auto& entity = getEntityPlayer();
    if (!entity) return;
    const int hero = wholeNumber(occupationId);
    entity->changeUpgradeProps(
        common::skillPanel("brakkel.war.shop.tab.skill", match.config.skills.getSkillsByOccupationId(hero)));
}

void GamePlayer::resetOcc() {
    // The plot does the undoing, so a player who has none keeps his hero values.
    if (domain) domain->resetDomain(*this);
}

void GamePlayer::teleInitPos() {
    teleportPos(match.config.initPos);
}

void GamePlayer::teleSelectRolePos() {
    teleportPos(match.config.selectRolePos);
}

void GamePlayer::teleGamePos() {
    life = {};
    // The wallet is saved before the inventory is emptied, and the app props are applied
    // afterwards so that the clearing cannot take away what they give.
    saveWalletData();
    clearInv();
    room.appProps().useItemAppProps(*this);
    match.ads.checkShowShopAd(*this);
    teleportPos(domain ? domain->getRespwanPos() : static_cast<Vector3>(match.config.gamePos));
}

void GamePlayer::restoreActor() {
    room.engineWorld().restorePlayerActor(*this);
}

void GamePlayer::respawnInGame() {
    // Potion effects end before the hero values are written again, so that their removal cannot
    // cut into the fresh values.
    match.potions.onRemovePotionEffect(*this);
    isDead = false;
    life = {};
    // A player without a plot takes the general way into the game and skips the hero kit and the
    // box equipment below.
    if (!domain) return teleGamePos();
    if (hasOccupation()) onSelectOccuption(config);
    teleportPos(domain->getRespwanPos());
    // Equipment from his boxes comes last, on top of the hero's kit that was just handed out.
    OnRespawn();
}

void GamePlayer::OnRespawn() {
    for (const auto& box : std::vector{tmepownEquipIds}) box->getEquip(*this);
}

void GamePlayer::dorpMoneyByPercent(GamePlayer& killer, GamePlayer& dier) {
    const double money = getCurrency();
    // The money is that of the player the method is called on. Loss and reward are each rounded
    // down from the full sum: with 250 money, a drop share of 0.1 and a reward share of 0.05, he
    // loses 25 and the killer gets 12.
    const double lost = std::floor(money * match.config.dropMoneyPercent);
    const double reward = std::floor(money * match.config.rewardMoneyPercent);
    // A loss that rounds down to 0, such as 5 money at 0.1, brings neither the message nor the
    // killer's reward and potion effects.
    if (money > 0 && lost > 0) {
        const auto heroName = [](const GamePlayer& one) { return one.occName.empty() ? nobody() : one.occName; };
        room.msgSender().sendCenterTips(playerTipSeconds, Messages::killPlayer(heroName(killer), heroName(dier), lost));
        killer.rewardPlayerKill(reward, dier);
    }
    // The floor of 0 matters when the configured share is above 1.
    setCurrency(std::max(0.0, money - lost));
}

void GamePlayer::rewardPlayerKill(double reward, GamePlayer& dier) {
    addCurrency(reward);
    match.potions.onKillReward(*this, dier);
}

void GamePlayer::onKill() {
    ++kills;
    scorePoints[ScoreID::KILL] += 1;
}

void GamePlayer::attackEffect(double damageDone) {
    match.potions.onAttack(*this, damageDone);
}

void GamePlayer::changePlayerStealPercent(double increment) {
    // The increment is kept so that it can be taken off again: 0.2 raised by 0.1 gives 0.3, and
    // removal returns to 0.2.
    stealPercentIncrement = increment;
    stealPercent += increment;
}

void GamePlayer::onRemoveStealPercentPotion() {
    // After a new hero choice the increment is 0, so a late removal leaves the hero's own share
    // alone.
    stealPercent = std::max(0.0, stealPercent - stealPercentIncrement);
    stealPercentIncrement = 0;
}

void GamePlayer::onRemoveHealHp() {
    heal = {};
}

void GamePlayer::AddGrardToList(const std::shared_ptr<GameGuard>& guard) {
    // The list does not keep a guard alive; OnLoginOut locks each entry and passes over those that
    // are gone.
    if (guard) guardList.push_back(guard);
}

bool GamePlayer::isGetCd(double cd, const std::string& stockId) {
    // With a cooldown of 30, a record at 1000 and the time at 1012, 12 seconds have passed, so he
    // is refused and told 18. A pass is not recorded here; that takes setResourceRecord.
    const double elapsed = static_cast<double>(match.now() - getResourceRecord(stockId));
    if (elapsed >= cd) return true;
    room.msgSender().sendCenterTipsToTarget(rakssid, playerTipSeconds, Messages::hintGetResourceCd(cd - elapsed));
    return false;
}

void GamePlayer::setResourceRecord(const std::string& stockId) {
    getCdRecord.insert_or_assign(stockId, match.now());
}

UnixTime GamePlayer::getResourceRecord(const std::string& stockId) const {
    const auto found = getCdRecord.find(stockId);
    // No record counts as time 0, which makes the elapsed time huge and lets the first collection
    // through.
    return found == getCdRecord.end() ? 0 : found->second;
}

double GamePlayer::getBuildProgress() const {
    return domain ? domain->getBuildProgress() : 0;
}

UnixTime GamePlayer::getBuildTime() const {
    return domain ? domain->getBuildTime() : 0;
}

std::string ConversionNum(double money) {
    // Whole thousands choose the form: 999 is shown as it is, 4500 as 4 with the k suffix, and
    // 25000 as 2 with the W suffix, since from 10 thousands on they are divided by 10 and rounded
    // down again.
    const double thousands = std::floor(money / 1000);
    if (thousands > 0 && thousands < 10) return toText(thousands) + "k +";
    if (thousands >= 10) return toText(std::floor(thousands / 10)) + "W +";
    return toText(std::floor(money));
}

std::string GamePlayer::getPlayerMoney() const {
    return ConversionNum(getCurrency());
}

std::string GamePlayer::getResourcesMoney() const {
    return domain ? ConversionNum(domain->getAllPrivateStock()) : "0";
}

void GamePlayer::OnLoginOut() {
    // During hero selection the plot is handled by resetOcc further down, so the equipment is
    // cleared and boxed only for a placed plot outside that phase.
    if (domain && domain->isPlaced() && !match.isSelectRole()) {
        domain->onRemoveOccMeta();
        domain->CreateRemainingEquipBox();
    }
    for (const auto& held : std::vector{guardList}) {
        if (const auto guard = held.lock()) guard->openDoor();
    }
    if (hasOccupation() && match.isSelectRole()) resetOcc();
    // Runs in every phase; before the move into the game the recorded bonus is 0 and nothing is
    // taken off.
    match.subPublicResources(*this);
}

void GamePlayer::onQuit() {
    int countFlag = 1;
    if (!match.isGameOver()) {
        countFlag = 0;
        // Before the end his score is worked out from the plot as it stands now, and the flag
        // stays 0. After the end the score is left to modify_rank_score.
        appIntegral = settlementBuildProgress();
    }
    room.reportManager().reportUserData(userId, kills, match.getPlayerRank(*this), countFlag);
}

double GamePlayer::settlementBuildProgress() const {
    const double progress = match.progressOf(*this);
    // Each full 100 of progress is one point: 250 gives 2 and 99 gives 0.
    return domain && progress > 0 ? std::floor(progress / 100) : 0;
}

void GamePlayer::modify_rank_score() {
    appIntegral = settlementBuildProgress();
    // Nothing is written for a score of 0, so such a match adds no entry to the week and day
    // rankings.
    if (appIntegral <= 0) return;
    auto& store = room.host().require<host::SortedSetApi>();
    store.ZIncrBy(match.rank.weekKey(), userId.text(), appIntegral);
    store.ZIncrBy(match.rank.dayKey(), userId.text(), appIntegral);
}

void GamePlayer::overGame(bool win) const {
    ArenaPlayer::overGame(win ? IMessages::msgGameOverWin : IMessages::msgGameOver);
}

} // namespace gamelayer::g1025
