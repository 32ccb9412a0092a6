/*
 * Holds one fighter's state in the battle and the actions that change it: moving, dying,
 * teleporting, earning, buying and being rewarded. The match decides when these happen, while the
 * fighter reads the current stage and the configuration back from it to decide whether a move
 * counts or a death costs a respawn. Teleports and reward replies finish later through callbacks,
 * which hold the fighter weakly so that he may leave in the meantime.
 */
#include "Game/g1030/server/GamePlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Game/common/team/TeamColors.h"
#include "Game/g1030/server/GameMatch.h"
#include "engine_base/Errors.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/value/Value.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"

namespace gamelayer::g1030 {

using define::Stage;

namespace {

constexpr double fullHealth = 20;
constexpr int fullFood = 20;
constexpr int panelTipSeconds = 5;
/// The fighters of the two sides, as the platform's experience counts them.
constexpr int camps = 2;
constexpr double winnerIntegral = 10;

bool inRegion(const common::Area& box, const Vector3& at) {
    return box.inArea(at);
}

} // namespace

// Kills and total money are cleared here and not in reset, because the settlement resets the
// fighters before the result list, which ranks by that money, is sent.
void GamePlayer::init() {
    initStaticAttr();
    snowball_speed = 0;
    snowball_tick = 0;
    totalCurrency = 0;
    kills = 0;
    turedeath = false;
    is_death = false;
    respawnObstacle.clear();
    if (const TeamConfig* own = team()) rpos = own->waitPos;
    reset();
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::reset() {
    immune = false;
    is_reward = false;
    setHealth(fullHealth);
    setFoodLevel(fullFood);
    pos = {};
    snowball_lv = 1;
    respawnCount = match.config.respawnCount;
    turedeath = false;
    clearInv();
}

const TeamConfig* GamePlayer::team() const {
    return match.config.team(dynamicAttr.team);
}

std::string GamePlayer::getDisplayName() const {
    const TeamConfig* own = team();
    if (!own) return std::string{TextFormat::colorWrite} + name;
    return std::string{TextFormat::colorWrite} + name + std::string{common::teamColor(dynamicAttr.team)} + "[" +
           own->name + "]";
}

// False refuses the move. In the ready stage a fighter may walk only within his team's ground, and
// pos keeps the teleport target; in other stages each accepted move updates it.
bool GamePlayer::on_move(const Vector3& to) {
    if (immune) return false;
    if (match.stage() == Stage::MATCH_STAGE_READY) {
        const TeamConfig* own = team();
        return own && inRegion(own->area, to);
    }
    pos = to;
    return true;
}

void GamePlayer::on_death() {
    // With 2 respawns the first two deaths in play lead back into the battle and the third is
    // final. That mark is what is_team_all_death looks for.
    if (respawnCount <= 0) {
        turedeath = true;
        return;
    }
    room.respawnHelper().sendRespawnCountdown(*this, match.config.respawnWait);
    // A death outside the stages from ready to final gets the countdown too, but uses up no
    // respawn.
    const Stage stage = match.stage();
    if (stage >= Stage::MATCH_STAGE_READY && stage <= Stage::MATCH_STAGE_FINAL) --respawnCount;
}

// Needs a retire position and does nothing without one. Until the next tick of the match's wheel
// the fighter is immune, which makes on_move refuse his moves, so one sent from the old place
// cannot overwrite the new position.
void GamePlayer::retire() {
    if (!rpos) return;
    room.host().players().resetPos(rakssid, *rpos);
    pos = *rpos;
    immune = true;
    // The action may outlive him.
    std::weak_ptr<GamePlayer> self = std::static_pointer_cast<GamePlayer>(shared_from_this());
    match.timer.registerTimer(1, [self] {
        if (const auto fighter = self.lock()) fighter->immune = false;
        return common::TimerResult::done();
    });
}

// The total is never lowered by spending: starting with 100, earning 30 and paying 50 leaves 80 in
// hand and 130 for the ranking.
void GamePlayer::earn(double money) {
    addCurrency(money);
    totalCurrency += money;
}

// Expects the row of the fighter's current level, since that row holds the price of the next one.
// A price of 0 sells nothing.
bool GamePlayer::upgradeBall(const SnowBall& row) {
    if (row.price <= 0 || getCurrency() < row.price) return false;
    subCurrency(row.price);
    snowball_lv = std::clamp(snowball_lv + 1, 1, define::MAX_SNOWBALL_LEVEL);
    // The level is part of the item, as level minus one, so the old balls are taken away and
    // replaced. At a proportion of 0.5, 7 held balls become 3, and a single one becomes none.
    const int held = getItemNumById(ItemID::SNOWBALL);
    removeItem(ItemID::SNOWBALL, held);
    const int given = static_cast<int>(std::floor(held * match.config.snowballProportion));
    if (given > 0) addItem(ItemID::SNOWBALL, given, snowball_lv - 1);
    room.msgSender().sendTopTipsToTarget(rakssid, panelTipSeconds, message::ballUpgraded());
    return true;
}

bool GamePlayer::buyObstacle(int id) {
    const ObstacleOffer* offer = match.config.getObstacle(id);
    if (!offer || offer->price <= 0 || getCurrency() < offer->price) return false;
    const auto inventory = getInventory();
    // Money is taken only when the whole purchase fits. Without room nothing is charged or given,
    // and the result is still true: it reports that the offer exists and can be paid for.
    if (inventory && inventory->isCanAddItem(offer->itemId, 0, offer->num)) {
        subCurrency(offer->price);
        addItem(offer->itemId, offer->num, 0);
        room.msgSender().sendTopTipsToTarget(rakssid, panelTipSeconds, message::obstacleBought());
    }
    return true;
}

// The panel shows the row for the current level first, then the obstacle offers in file order. It
// is built from the level at the time of the call, so a new level shows only after another call.
void GamePlayer::sentUpgradeBallData() {
    const auto& body = getEntityPlayer();
    if (!body) return;
    Array props;
    if (const SnowBall* row = match.config.snowBall.getSnowballByLevel(snowball_lv)) {
        props.push_back(Object{{"id", row->id},
                               {"level", row->damageToF},
                               {"name", row->name},
                               {"image", row->image},
                               {"desc", row->desc},
                               {"price", row->price},
                               {"value", row->damageToP},
                               {"nextValue", row->damageToSF}});
    }
    for (const ObstacleOffer& offer : match.config.ObstacleCom) {
        props.push_back(Object{{"id", offer.id},
                               {"level", 1},
                               {"name", offer.name},
                               {"image", offer.image},
                               {"desc", offer.desc},
                               {"price", offer.price},
                               {"value", 1},
                               {"nextValue", 2},
                               {"status", 5}});
    }
    body->changeUpgradeProps(toJson(Object{{"title", "Quillomere.upgrade.ball"}, {"props", std::move(props)}}));
}

void GamePlayer::reward(int rank, std::function<void()> func, std::optional<int> deathTeam) {
    if (match.stage() != Stage::MATCH_STAGE_CLOSE)
        throw UsageError("a fighter is rewarded only when the battle closes");
    // A win needs a losing team, so when time runs out every fighter takes the other branch.
    const bool win = deathTeam && dynamicAttr.team != *deathTeam;
    room.userExpManager().addUserExp(userId, win, camps);
    scorePoints[ScoreID::KILL] = kills;
    if (win) {
        room.host().sounds().sendPlaySound(rakssid, Sounds::win);
        room.reportManager().reportUserWin(userId);
        appIntegral += winnerIntegral;
    } else {
        room.host().sounds().sendPlaySound(rakssid, Sounds::loss);
    }
    // The reply may come when he has left: whoever remains is asked all the same.
    std::weak_ptr<GamePlayer> self = std::static_pointer_cast<GamePlayer>(shared_from_this());
    // The mark is set before the check, so the last reply sees its own fighter as done. The match
    // is captured by reference and must outlive the request; the callback may run more than once,
    // and sendSettlement lets only the first through.
    room.rewardManager().getUserReward(userId, rank, [self, &battle = match, func = std::move(func)](const Value&) {
        if (const auto fighter = self.lock()) fighter->is_reward = true;
        if (battle.is_all_player_reward_end()) func();
    });
    room.reportManager().reportUserData(userId, kills, rank, 1);
}

} // namespace gamelayer::g1030
