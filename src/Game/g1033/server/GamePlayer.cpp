// A player's life in the match: his record and team, his looks and name, his positions and start items, his armour
// and money, his kills and deaths, his rebirths, his seconds of play and his end.

#include <algorithm>
#include <limits>

#include "Game/g1033/server/GameMatch.h"
#include "engine_base/TextFormat.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::g1033 {
namespace {

/// The most hall money that one match pays.
constexpr int maxHallMoney = 50;
constexpr int idleTipSeconds = 2;
/// The rebirth after the kill that ended the play.
constexpr int endRespawnSeconds = 1;
/// A name that a player of the other team sees.
constexpr std::string_view hiddenName = " ";

/// A whole number of the record, which may hold anything; none when it is no whole number of an `int`.
std::optional<int> wholeNumber(double number) {
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

GamePlayer::GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer)
    : BasePlayer(gameMatch.room, peer), match(gameMatch) {}

void GamePlayer::init() {
    initStaticAttr(0);
    initInventory();
    initScorePoint();
    setPlayerHealth();
    setCurrency(0);
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::initScorePoint() {
    scorePoints[ScoreID::KILL] = 0;
    scorePoints[ScoreID::DIE] = 0;
}

void GamePlayer::initDataFromDB(const Value& data) {
    // A second login applies the record again: he keeps the side that he plays on.
    const int joinedTeamId = hall.teamId;
    hall = common::HallRecord::read(data);
    if (team) hall.teamId = joinedTeamId;
    setPlayerTeam();
    initTeam();
    teleInitPos();
    setCurrency(money);
    initGunExtraAttr();
    updateCustomProps();
    sendNameToOtherPlayers();
    match.manager.onPlayerInGame(*this);
}

void GamePlayer::setPlayerTeam() {
    if (!team && isTeamMax()) {
        // The other team's room is not tested.
        const auto other = std::ranges::find_if(match.Teams, [&](const auto& one) { return one->id != hall.teamId; });
        if (other != match.Teams.end()) hall.teamId = (*other)->id;
    }
    changeTeamActor(hall.teamId);
}

bool GamePlayer::isTeamMax() const {
    const GameTeam* wanted = match.getTeam(hall.teamId);
    return wanted && wanted->curPlayers >= match.config.teamMaxPlayers;
}

void GamePlayer::initTeam() {
    if (!team) {
        GameTeam* joined = match.getTeam(hall.teamId);
        if (!joined) {
            room.host().match().sendGameover(rakssid, IMessages::msgGameOver, GameOverCode::NoThisTeam);
            return;
        }
        team = joined;
        team->addPlayer();
    }
    setShowName(buildShowName());
    syncTeamId();
    match.sendAllPlayerTeamInfo();
    match.manager.updateTeamKills();
}

void GamePlayer::syncTeamId() {
    host::MatchApi& host = room.host().match();
    host.changePlayerTeam(everyone, userId, hall.teamId);
    for (const auto& other : match.players.all()) {
        if (other.get() != this) host.changePlayerTeam(rakssid, other->userId, other->hall.teamId);
    }
}

void GamePlayer::teleInitPos() {
    // A record's team that names no team of the match draws no respawn point.
    const RespawnRow* row = match.ifGameRunning() && match.getTeam(hall.teamId)
                                ? match.config.respawns.randomRespawn(hall.teamId, room.random())
                                : nullptr;
    teleportPos(row ? VectorUtil::toVector3(row->position) : match.config.initPos);
}

void GamePlayer::initGunExtraAttr() {
    // The host adds them to his guns for good: a second login must not add them again.
    if (hasGunExtraAttr) return;
    hasGunExtraAttr = true;
    for (const auto& [key, forged] : hall.guns) {
        const auto number = toNumber(key);
        const auto baseGun = number ? wholeNumber(*number) : std::nullopt;
        if (!baseGun) continue;
        for (const GunRow* gun : match.config.guns.getSameGanByInitialItemId(*baseGun)) {
            addGunDamage(gun->itemId, forged[0]);
            addGunBulletNum(gun->itemId, wholeNumber(forged[1]).value_or(0));
            subGunRecoil(gun->itemId, forged[2]);
        }
    }
}

void GamePlayer::sendNameToOtherPlayers() {
    for (const auto& other : match.players.all()) {
        if (other->getTeamId() != getTeamId()) {
            other->setShowName(hiddenName, rakssid);
            setShowName(hiddenName, other->rakssid);
        } else {
            other->setShowName(other->buildShowName(), rakssid);
            if (other.get() != this) setShowName(buildShowName(), other->rakssid);
        }
    }
}

std::string GamePlayer::buildShowName() const {
    return buildShowNameFor(team ? name + team->getDisplayName() : name);
}

void GamePlayer::changeTeamActor(int teamId) {
    if (!getEntityPlayer()) return;
    if (const auto actor = getPlayerActor(teamId)) room.engineWorld().changePlayerActor(*this, *actor);
}

std::optional<std::string> GamePlayer::getPlayerActor(int teamId) const {
    const std::string worn = std::to_string(teamId);
    std::string actor = teamId == 1 ? match.config.redTeamActor : match.config.blueTeamActor;
    for (const SkinRow* skin : match.config.specialClothing.getSameTypeActor(teamId)) {
        const auto state = hall.specialClothing.find(skin->clothingId);
        if (state != hall.specialClothing.end() && state->second == worn) {
            actor = skin->actor;
            break;
        }
    }
    if (actor.empty()) return std::nullopt;
    return actor;
}

int GamePlayer::getTeamId() const {
    return team ? team->id : 0;
}

void GamePlayer::teleTeamPos() {
    if (!team) return;
    teleportPos(team->pos);
    setRespawnPos(team->pos);
}

void GamePlayer::onPrepare() {
    teleTeamPos();
    prepareInitPorps();
}

void GamePlayer::prepareInitPorps() {
    if (getInitPorps) return;
    getInitPorps = true;
    for (const InitItemRow* item : match.config.initItems.getGameStartItems()) addItem(item->itemId, item->num, 0);
}

void GamePlayer::setPlayerHealth() {
    changeMaxHealth(match.config.maxHealth());
}

void GamePlayer::playerRespawn() {
    // A separate draw from the one at his death.
    const RespawnRow* row = team ? match.config.respawns.randomRespawn(hall.teamId, room.random()) : nullptr;
    fillInvetory(inventory);
    setPlayerHealth();
    invincibleTime = row ? row->invincibleTime : 0;
    isLife = true;
}

void GamePlayer::fillInvetory(const server::InventorySnapshot& carried) {
    clearInv();
    for (const server::InventoryEntry& gun : carried.gun)
        addGunItem(gun.id, gun.num, gun.meta, gun.bullets.value_or(0));
    for (const server::InventoryEntry& item : carried.item) {
        if (!server::isItemId(item.id)) continue;
        const ItemRow* row = match.config.items.getItemByItemId(item.id);
        addItem(item.id, item.num, item.meta, row && row->isLast);
    }
    // Armour is bought into the pool, which outlasts a death; pieces worn at a death are not given back.
}

void GamePlayer::onMoneyChange() {
    money = getCurrency();
}

void GamePlayer::addMoney(double amount) {
    addCurrency(amount);
}

void GamePlayer::subMoney(double amount) {
    subCurrency(amount);
}

double GamePlayer::subDefense(double damage) {
    bool changed = false;
    const double passes = armour.subDefense(damage, changed);
    if (changed) updateDefense();
    return passes;
}

void GamePlayer::updateDefense() const {
    armour.updateDefense(*this);
}

bool GamePlayer::equipArmor(double defense) {
    if (armour.curDefense >= defense) return false;
    armour.curDefense = defense;
    armour.maxDefense = std::max(armour.maxDefense, defense);
    updateDefense();
    return true;
}

void GamePlayer::onTick(std::int64_t) {
    --invincibleTime;
    if (isShowShop) {
        if (dieTick > 0) {
            --dieTick;
        } else {
            isShowShop = false;
            if (const auto& entity = getEntityPlayer()) entity->sendShowPersonalShop();
        }
    }
    switch (standBy.tick(match.config.standByTime)) {
        case common::StandBy::Step::Warn:
            room.msgSender().sendBottomTipsToTarget(rakssid, idleTipSeconds, Messages::msgNotOperateTip());
            break;
        case common::StandBy::Step::Kick: common::sendOffIdle(room, *this); break;
        case common::StandBy::Step::None: break;
    }
}

void GamePlayer::onMove(const Vector3& position) {
    standBy.onMove(position);
}

void GamePlayer::onKill(GamePlayer& dier) {
    ++kills;
    ++evenKills;
    scorePoints[ScoreID::KILL] += 1;
    ++score;
    appIntegral += 1;
    // The team's kill may end the play at once: every inventory is cleared and the boards are written before the
    // money, the message and the victim's snapshot.
    std::string color = TextFormat::colorWrite;
    if (team) {
        team->onKill();
        color = team->getKillMsgColor();
    }
    if (const KillRewardRow* row = match.config.killRewards.getReward(dier.evenKills, match.curKills))
        addMoney(row->baseMoney + row->killMoney);
    // The first kill of a streak is not told.
    if (evenKills > 1) {
        room.msgSender().sendKillMsg({.killer = name,
                                      .dead = dier.name,
                                      .armsId = getHeldItemId(),
                                      .kills = evenKills,
                                      .head = headshot == 1,
                                      .color = std::move(color)});
    }
}

void GamePlayer::onDie(bool isEnd) {
    isLife = false;
    ++dies;
    scorePoints[ScoreID::DIE] += 1;
    armour = {};
    updateDefense();
    inventory = room.inventoryUtil().getPlayerInventoryInfo(*this);
    filterInventory();
    setSpeedAddition(0);
    const KillRewardRow* reward = match.config.killRewards.getReward(evenKills, match.curKills);
    evenKills = 0;
    if (reward) addMoney(reward->dieMoney);
    // Without a team (his record named none) he is reborn where he stands.
    const RespawnRow* row = team ? match.config.respawns.randomRespawn(hall.teamId, room.random()) : nullptr;
    if (row) setRespawnPos(VectorUtil::toVector3(row->position));
    room.respawnHelper().sendRespawnCountdown(*this, isEnd || !row ? endRespawnSeconds : row->waitTime);
    dieTick = match.config.showShopTick;
    isShowShop = true;
}

void GamePlayer::filterInventory() {
    const auto notKept = [&](const server::InventoryEntry& entry) {
        const ItemSettingRow* setting = match.config.itemSettings.getItemSetting(entry.id);
        return !setting || setting->type != ItemType::KeptAtDeath;
    };
    std::erase_if(inventory.item, notKept);
    std::erase_if(inventory.gun, notKept);
}

void GamePlayer::onGameEnd() {
    clearInv();
    hall.money += std::min(kills, maxHallMoney);
    for (const InitItemRow* item : match.config.initItems.getGameEndItems()) addItem(item->itemId, item->num, 0);
    match.rankNpcs.savePlayerRankScore(*this);
}

void GamePlayer::overGame() {
    const bool isWin = team && team->isWin();
    room.host().match().sendGameover(rakssid, isWin ? IMessages::msgGameOverWin : IMessages::msgGameOver,
                                     GameOverCode::GameOver);
}

} // namespace gamelayer::g1033
