#include "Game/g1027/server/GamePlayer.h"

#include "Game/common/match/SettlementItem.h"
#include "Game/g1027/server/GameMatch.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/HostApi.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::g1027 {

void GamePlayer::init() {
    initStaticAttr();
    joinTeam();
    common::KillScoring::enrol(*this);
    setCurrency(0);
    setShowName(buildShowName());
    teleportPosWithYaw(team->getTeleportPos(), 0);
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::joinTeam() {
    team = &match.joinTeam(match.config.teams.getTeam(dynamicAttr.team));
    team->addPlayer();
}

std::string GamePlayer::buildShowName() const {
    return buildShowNameFor(team ? name + team->getDisplayName() : name);
}

void GamePlayer::onKill() {
    match.killScoring().onKill(*this);
}

void GamePlayer::onWin() {
    match.killScoring().onWin(*this);
}

void GamePlayer::onDie() {
    if (isLife) {
        isLife = realLife = false;
        // Counted before his team loses him: his is then the team that has just lost.
        reward(false, defaultRank, match.getLifeTeams() == 1);
        team->subPlayer();
        room.host().match().broadCastPlayerLifeStatus(userId, false);
    }
    // Whatever was to bring him back no longer does.
    match.removeSchedule(*this);
    room.respawnHelper().addRespawnCountdown(*this, 0, server::RespawnCountdownType::Cancel);
}

void GamePlayer::reward(bool isWin, int rewardRank, bool isEnd) {
    RewardManager& rewards = room.rewardManager();
    if (rewards.isUserRewardFinish(userId)) return;
    // Before the start, rewards and experience are not yet counted for this match: the start clears them, and the
    // match's rewards at its end hold him. Paying him now would pay him twice.
    const bool hasStarted = match.hasStartGame;
    if (hasStarted) room.userExpManager().addUserExp(userId, isWin, experienceCamps);
    room.host().sounds().sendPlaySound(rakssid, isWin ? Sounds::win : Sounds::lose);
    // The match's rewards, which are about to be asked for, will hold him.
    if (isEnd || !hasStarted) return;
    const auto self = std::weak_ptr<GamePlayer>(std::static_pointer_cast<GamePlayer>(shared_from_this()));
    rewards.getUserReward(userId, rewardRank, [self, &islandMatch = match](const Value&) {
        const auto player = self.lock();
        if (player && !islandMatch.isGameOver()) player->sendPlayerSettlement();
    });
}

void GamePlayer::sendPlayerSettlement() const {
    Object item = common::settlementItem(*this, rank, false);
    room.host().match().sendPlayerSettlement(rakssid, toJson(item), true);
}

void GamePlayer::onLogout() {
    if (!isLife) return;
    isLife = false;
    team->subPlayer();
}

void GamePlayer::onQuit() {
    const bool rewarded = room.rewardManager().isUserRewardFinish(userId);
    room.reportManager().reportUserData(userId, kills, rank, rewarded ? 1 : 0);
}

void GamePlayer::overGame() const {
    const auto farewell = team->isWin ? IMessages::msgGameOverWin : IMessages::msgGameOver;
    room.host().match().sendGameover(rakssid, farewell, GameOverCode::GameOver);
}

void GamePlayer::addInitItems() {
    for (const StartItem& item : match.config.playerInitItem) addItem(item.itemId, item.num, item.meta);
}

// His document and the enchantment shop.

void GamePlayer::getDBDataRequire() const {
    room.dbManager().getPlayerData(userId, PLAYER_DATA);
}

void GamePlayer::initDataFromDB(const Object& data) {
    // A second ready after a reconnection delivers it again; his items are still with him.
    if (hasDBData) return;
    hasDBData = true;
    const Value& first = member(data, "__first");
    if (first.is_bool() && first.as_bool()) return;
    if (const auto money = asNumber(member(data, "money"))) setCurrency(*money);
    for (const auto& stored : members(member(data, "enchantmentItem"))) {
        // An id whose row has left the table stays owned, and gives nothing.
        const std::string id{stored.key()};
        enchantmentBuyItems[id] = id;
        if (const EnchantmentRow* row = match.config.findEnchantmentById(id)) addEnchantmentGoodsItem(*row);
    }
    // The panel that went out before shows nothing as owned.
    hasSendEnchantmentData = false;
}

void GamePlayer::savePlayerData(bool immediate) const {
    // A document that was never applied, such as a visitor's, would be overwritten with nothing.
    if (!hasDBData) return;
    Object owned;
    for (const auto& [id, value] : enchantmentBuyItems) owned[id] = value;
    room.dbManager().savePlayerData(userId, PLAYER_DATA,
                                    Object{{"money", getCurrency()}, {"enchantmentItem", std::move(owned)}}, immediate);
}

void GamePlayer::sendEnchantmentData() {
    const auto& entity = getEntityPlayer();
    if (!entity) return;
    entity->changeEnchantmentProps(toJson(getEnchantmentItemsData()));
}

Object GamePlayer::getEnchantmentItemsData() const {
    Array props;
    std::string title;
    for (const EnchantmentRow& row : match.config.enchantments) {
        title = row.title;
        props.push_back(Object{{"id", row.id},
                               {"name", row.name},
                               {"desc", row.description},
                               {"image", row.image},
                               // A text, as the table's cell.
                               {"itemId", toText(row.itemId)},
                               {"title", row.title},
                               {"price", row.price},
                               {"isBuy", enchantmentBuyItems.contains(row.id)}});
    }
    return {{"title", title}, {"props", std::move(props)}};
}

void GamePlayer::addEnchantmentGoodsItem(const EnchantmentRow& row) {
    addEnchantmentsItem(row.itemId, row.num, row.meta, row.enchantments);
}

void GamePlayer::buyEnchantment(const EnchantmentRow& row) {
    // Owned for good: a second purchase gives nothing. The panel refuses what he cannot afford, and so does this.
    if (enchantmentBuyItems.contains(row.id) || getCurrency() < row.price) return;
    enchantmentBuyItems[row.id] = row.id;
    sendEnchantmentData();
    addEnchantmentGoodsItem(row);
    subCurrency(row.price);
}

} // namespace gamelayer::g1027
