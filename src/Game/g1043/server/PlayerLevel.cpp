// Levels, experience and kill combos of a player.

#include <algorithm>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/GamePlayer.h"
#include "Game/g1043/server/util/ReportUtil.h"

namespace gamelayer::g1043 {
namespace {

/// The kind of the pending hall reward of gun fragments.
constexpr int gunFragments = 1;
/// Combo ids beyond the streak lengths.
constexpr int longestStreak = 5;
constexpr int snowstormKill = 6;
constexpr int headshotKill = 7;
constexpr int grenadeKill = 8;

constexpr std::string_view moneyImage = "set:vortiqgamebig.json image:jinbi";
constexpr std::string_view keyImage = "set:vortiqgamebig.json image:yaoshi_kuang";
constexpr std::string_view healthImage = "set:vortiqgamebig.json image:hp_max";

Object shown(std::string_view image, double count) {
    return {{"img", image}, {"num", count}};
}

} // namespace

void GamePlayer::addExp(double exp) {
    const ExpConfig& levels = match.config.exp;
    LevelNeed need = levels.getMaxExp(level);
    // The highest level takes no more experience.
    if (!need.isTop) cur_exp += exp;
    while (!need.isTop && cur_exp >= need.exp) {
        ++level;
        cur_exp -= need.exp;
        addLvUpReward();
        need = levels.getMaxExp(level);
        ReportUtil::reportUpgrade(*this);
    }
}

void GamePlayer::addLvUpReward() {
    const LevelReward reward = match.config.exp.getLevelReward(level);
    is_need_show_lv_up = true;
    yaoshi += reward.yaoshi;
    if (reward.gunId > 0 && reward.fragNum > 0)
        rewards.push_back(Object{{"Id", reward.gunId}, {"Count", reward.fragNum}, {"Type", gunFragments}});
    // The host currency, which `money` follows; money put into the field itself would be lost at the next change.
    addCurrency(reward.money);
}

Value GamePlayer::getLvUpData() const {
    const ExpConfig& levels = match.config.exp;
    const LevelReward reward = levels.getLevelReward(level);
    Array shownRewards{shown(moneyImage, reward.money), shown(keyImage, reward.yaoshi)};
    if (reward.gunId > 0 && reward.fragNum > 0) {
        shownRewards.push_back(shown(levels.getLevelFragImg(level), reward.fragNum));
    } else if (const double rise = levels.getDiffhp(level); rise > 0) {
        shownRewards.push_back(shown(healthImage, rise));
    }
    return Object{{"level", level}, {"rewards", std::move(shownRewards)}};
}

void GamePlayer::showLvUpReward() {
    if (!is_need_show_lv_up) return;
    is_need_show_lv_up = false;
    match.packets.sendVortiqLevelUpData(rakssid, getLvUpData());
}

int GamePlayer::getCombo() const {
    if (evenKills == 1) {
        if (killType == "SnowstormSkill") return snowstormKill;
        if (isHeadshot) return headshotKill;
        if (killType == "GrenadeSkill") return grenadeKill;
    }
    return std::min(evenKills, longestStreak);
}

} // namespace gamelayer::g1043
