/*
 * Keeps one miner's money, tool, jewel and reports on top of the arena player. Money goes to the
 * host's currency first, and the local copy is refreshed from there when the host reports a
 * change. The tool level is the key into the shop rows, so giving, upgrading and showing a tool
 * look the row up by it. The jewel's id and the clothes that show it are set together when it is
 * taken or dropped.
 */
#include "Game/g1024/server/GamePlayer.h"

#include "Game/g1024/server/GameMatch.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::g1024 {
namespace {

/// The clothes parts that show a jewel's carrier.
constexpr std::string_view jewelClothes[] = {"custom_back_effect", "custom_foot_halo"};

} // namespace

void GamePlayer::init() {
    initStaticAttr();
    money = 0;
    teleportPosWithYaw(VectorUtil::toVector3(match.config.initPos), match.config.yaw);
    common::KillScoring::enrol(*this);
    setCurrency(0);
    setShowName(buildShowName());
    giveTool();
    room.reportManager().reportUserEnter(userId);
}

std::string GamePlayer::buildShowName() const {
    // Before the dealing there is no team, and the bare name is used.
    return buildShowNameFor(team ? name + team->getDisplayName() : name);
}

void GamePlayer::initTeam(int index) {
    team = &match.getTeam(index);
    room.host().match().changePlayerTeam(everyone, userId, team->id);
}

void GamePlayer::addMoney(double amount) {
    // An exchange that found no ore still calls this with 0, which makes no currency call.
    if (amount != 0) addCurrency(amount);
}

void GamePlayer::subMoney(double amount) {
    subCurrency(amount);
}

void GamePlayer::onMoneyChange() {
    money = getCurrency();
}

void GamePlayer::onWin() {
    match.scoring.onWin(*this);
    victoryCount = 1;
}

void GamePlayer::overGame() {
    ArenaPlayer::overGame(team && team->isWin ? IMessages::msgGameOverWin : IMessages::msgGameOver);
}

void GamePlayer::onQuit() {
    // The id is cleared in the same step that reads it, so a leaving carrier puts his jewel back
    // once.
    if (jewelId != 0) match.generateById(std::exchange(jewelId, 0));
    const int finished = room.rewardManager().isUserRewardFinish(userId) ? 1 : 0;
    room.reportManager().reportUserData(userId, kills, rank, finished);
}

void GamePlayer::showRespawn() {
    room.respawnHelper().sendRespawnCountdown(*this, match.config.respawnTime);
}

std::optional<Object> GamePlayer::getToolsItemData() const {
    const ToolShopRow* row = match.getToolsByLevel(toolLevel);
    if (!row) return std::nullopt;
    // The panel shows the present tool with the price of the next: if the next costs 10, this one
    // goes out with 10. At the top level there is no next row and the price is -1.
    const ToolShopRow* next = match.getToolsByLevel(toolLevel + 1);
    return Object{{"id", row->id},
                  {"level", row->level},
                  {"name", row->name},
                  {"image", row->image},
                  {"desc", row->desc},
                  {"title", row->title},
                  {"price", next ? next->price : -1},
                  {"value", 0},
                  {"nextValue", 0}};
}

void GamePlayer::sendToolsData() {
    const auto& entity = getEntityPlayer();
    if (!entity) return;
    Object panel{{"props", Array{}}};
    if (const auto item = getToolsItemData()) {
        panel["props"].get_array().push_back(*item);
        // The row exists here, because an item was just built from the same level.
        panel["title"] = match.getToolsByLevel(toolLevel)->title;
    }
    entity->changeUpgradeProps(toJson(panel));
}

bool GamePlayer::upgradeTools() {
    const ToolShopRow* next = match.getToolsByLevel(toolLevel + 1);
    // The host's currency is the truth: the copy may not have heard of the last change yet.
    if (!next || getCurrency() < next->price) return false;
    subMoney(next->price);
    // The old tool is taken before the level rises, as afterwards the same lookup would find the
    // new one.
    if (const ToolShopRow* current = match.getToolsByLevel(toolLevel)) removeItem(current->itemId, 1);
    ++toolLevel;
    addItem(next->itemId, 1);
    return true;
}

void GamePlayer::giveTool() {
    if (const ToolShopRow* tool = match.getToolsByLevel(toolLevel)) addItem(tool->itemId, 1);
}

void GamePlayer::carryJewel(int id) {
    jewelId = id;
    for (const std::string_view part : jewelClothes) changeClothes(part, 1);
}

void GamePlayer::dropJewel() {
    jewelId = 0;
    for (const std::string_view part : jewelClothes) changeClothes(part, 0);
}

} // namespace gamelayer::g1024
