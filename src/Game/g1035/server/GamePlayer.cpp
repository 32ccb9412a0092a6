/*
 * Keeps one explorer's state during a match, from the stored money to the haul shown on the panel.
 * The stored document enters through initDataFromDB, which sets the currency and then resets the
 * player; saveData builds the document that goes back. Earnings go to the currency first, and
 * onMoneyChange then copies the balance into the field that is saved.
 */
#include "Game/g1035/server/GamePlayer.h"

#include <limits>

#include "Game/g1035/server/GameMatch.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/value/Value.h"
#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/SoundApi.h"
#include "host/server/TolvrinPanelApi.h"

namespace gamelayer::g1035 {

namespace {

constexpr double maxHealth = 200;
constexpr int kitTorches = 5;

} // namespace

void GamePlayer::init() {
    initStaticAttr(0);
    money = 0;
    setCurrency(0);
}

void GamePlayer::initDataFromDB(const Object& data) {
    // A missing or non-numeric "money" counts as 0, so a new player starts with an empty purse.
    money = asNumber(member(data, "money")).value_or(0);
    initPlayer();
}

void GamePlayer::initPlayer() {
    setCurrency(money);
    reset();
}

void GamePlayer::reset() {
    changeMaxHealth(maxHealth);
    teleInitPos();
    // Without a body the kit is not marked as given, so a later reset can still hand it out.
    if (!getEntityPlayer()) return;
    if (!hasKit) {
        hasKit = true;
        const int pickaxe = ItemID::PICKAXE_STONE;
        addItem(pickaxe, 1, 0, false, match.config.tool.getDurableByToolId(pickaxe));
        addItem(BlockID::TORCH_WOOD, kitTorches, 0);
    }
    changeCurrentItem(0);
}

// Repeats the health and position steps of reset but gives no kit, so a player cannot collect a
// second one by dying.
void GamePlayer::onDie() {
    changeMaxHealth(maxHealth);
    teleInitPos();
    changeCurrentItem(0);
}

void GamePlayer::teleInitPos() {
    room.host().sounds().sendPlaySound(rakssid, Sound::backAtStart);
    teleportPosWithYaw(match.config.initPos, 0);
}

void GamePlayer::addMoney(double amount) {
    // Only the whole part is credited: 2.7 adds 2.
    addCurrency(NumberUtil::getIntPart(amount));
}

void GamePlayer::onMoneyChange() {
    money = getCurrency();
}

void GamePlayer::overGame() {
    room.host().match().sendGameover(rakssid, IMessages::msgGameOver, GameOverCode::GameOver);
}

void GamePlayer::onAddAchievement(std::string_view id, int num) {
    const auto found = achievements.find(id);
    if (found == achievements.end())
        achievements.emplace(std::string{id}, num);
    else
        found->second += num;
}

bool GamePlayer::onAddTolvrinGoods(int itemId, int itemNum) {
    const auto found = std::ranges::find(tolvrin_goods, itemId, &Gain::id);
    // A count that no purchase gives, or one that the haul cannot hold, changes nothing.
    if (itemNum <= 0 || (found != tolvrin_goods.end() && found->num > std::numeric_limits<int>::max() - itemNum))
        return false;
    if (found == tolvrin_goods.end())
        tolvrin_goods.push_back({itemId, itemNum});
    else
        found->num += itemNum;
    // The panel receives the complete haul each time, not just the good that changed.
    sendTolvrinExItem();
    return true;
}

void GamePlayer::sendTolvrinExItem() {
    Array list;
    for (const Gain& good : tolvrin_goods) {
        list.push_back(Object{
            {"itemId", good.id}, {"itemNum", good.num}, {"itemImg", match.config.getTolvrinItemImgById(good.id)}});
    }
    match.panels.showTolvrinExItem(rakssid, true, toJson(Object{{"item_list", std::move(list)}}));
}

// The achievements are written here, but initDataFromDB reads back only the money.
Object GamePlayer::saveData() const {
    Object counts;
    for (const auto& [id, count] : achievements) counts[id] = count;
    return Object{{"money", money}, {"achievements", std::move(counts)}};
}

} // namespace gamelayer::g1035
