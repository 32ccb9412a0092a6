// The match reward of a player, its double after an advert, and the map fragment that every reward books.

#include <algorithm>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/GamePlayer.h"
#include "engine_server/season/SeasonManager.h"

namespace gamelayer::g1043 {
namespace {

/// The kind of the pending hall reward of a map fragment.
constexpr int mapFragment = 4;

} // namespace

// Works out the reward in a fixed order: the factors first, the random map's additions after them.
// With factors of 2 and 1.5 and an addition of 10, 100 money becomes 200, then 300, then 310;
// adding earlier would multiply the addition too.
Reward GamePlayer::getRewardInfo(const AwardRow& row, bool isWin) {
    const ExtraAwardConfig& extra = match.config.extraAwards;
    Reward reward{.exp = row.exp, .money = row.money, .yaoshi = row.yaoshi, .integral = row.integral};
    // Integral is raised for a winner only.
    if (isGameVip()) {
        reward.exp *= extra.getVipAward("exp");
        reward.money *= extra.getVipAward("money");
        reward.yaoshi *= extra.getVipAward("yaoshi");
        if (isWin) reward.integral *= extra.getVipAward("integral");
    }
    // The check also books the game type, so a second call for the same player no longer gets
    // these factors.
    if (checkFirstAward()) {
        reward.exp *= extra.getFirstAward("exp");
        reward.money *= extra.getFirstAward("money");
        reward.yaoshi *= extra.getFirstAward("yaoshi");
        if (isWin) reward.integral *= extra.getFirstAward("integral");
    }
    if (cur_is_random != 0) {
        reward.exp += extra.getRandomMapAward("exp");
        reward.money += extra.getRandomMapAward("money");
        reward.yaoshi += extra.getRandomMapAward("yaoshi");
        if (isWin) reward.integral += extra.getRandomMapAward("integral");
    }
    // Comes after the factors, so kills, headshots and deaths count at their plain rates.
    reward.integral = getFinalIntegral(reward.integral);
    // The payout happens once; later calls only return a figure.
    if (!isReward) doReward(reward);
    return reward;
}

// If the rates were 3 a headshot, 2 a kill and -1 a death, then 10 integral with 2 headshots, 5
// kills and 4 deaths would give 10 + 6 + 10 - 4 = 22.
double GamePlayer::getFinalIntegral(double integral) const {
    const HonorExponentConfig& rates = match.config.honorRates;
    return integral + headshots * rates.getRateById(HEADSHOT) + kills * rates.getRateById(KILL) +
           dies * rates.getRateById(DIE);
}

bool GamePlayer::checkFirstAward() {
    // Stored as a text, the list is empty, or holds that one game type.
    if (!mode_first.is_array()) {
        const auto text = asText(mode_first);
        mode_first = text && !text->empty() ? Array{Value(*text)} : Array{};
    }
    const auto played = elements(mode_first);
    if (std::ranges::any_of(played, [&](const Value& type) { return asText(type) == match.gameType; })) return false;
    // Booked before the configuration is asked, so a game type without a first award is entered as
    // well.
    mode_first.as_array().push_back(Value(match.gameType));
    return match.config.firstAwards.isFirstAward(match.gameType);
}

// Raises `isReward` before paying, which keeps getRewardInfo from paying again, and keeps the
// amounts for doDoubleReward.
void GamePlayer::doReward(const Reward& reward) {
    isReward = true;
    cur_reward = reward;
    honor += reward.integral;
    addCurrency(reward.money);
    // May raise the level, and the season honor below is booked with the level reached here.
    addExp(reward.exp);
    yaoshi += reward.yaoshi;
    const std::string_view type = match.gameType;
    taskController.packingProgressData(*this, TaskType::GainCoin, type, Money::MONEY, reward.money);
    taskController.packingProgressData(*this, TaskType::GainCoin, type, Money::KEY, reward.yaoshi);
    // A loss or a zero makes no progress on the score task, though `honor` above takes a loss too.
    if (reward.integral > 0) taskController.packingProgressData(*this, TaskType::GainScore, type, {}, reward.integral);
    taskController.packingProgressData(*this, TaskType::PerDiedCount, type, dies);
    addFragment();
    room.seasonManager().addUserHonor(userId, reward.integral, level);
    if (cur_is_random != 0)
        taskController.packingProgressData(*this, TaskType::CompleteGame, type, Value(randomMapRemark));
}

// Pays money, experience and keys a second time, but no integral, task progress or map fragment.
// With a limit of 3, a player at 2 is served and moves to 3, and the next call is refused.
void GamePlayer::doDoubleReward() {
    const double taken = asNumber(member(advert_record, "GameAdTimes")).value_or(0);
    if (taken >= match.config.maxGameAdTimes || !cur_reward) return;
    const Reward kept = *cur_reward;
    // Cleared before paying, so one match reward can be doubled only once.
    cur_reward.reset();
    advert_record["GameAdTimes"] = taken + 1;
    addCurrency(kept.money);
    addExp(kept.exp);
    yaoshi += kept.yaoshi;
}

void GamePlayer::addFragment() {
    rewards.push_back(Object{{"Id", cur_map_id}, {"Count", 1}, {"Type", mapFragment}});
}

} // namespace gamelayer::g1043
