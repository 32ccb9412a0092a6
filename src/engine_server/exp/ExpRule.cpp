/*
 * Turns the platform's rule into tables and works out gains from them. A raw gain comes from the
 * minutes played, a win bonus and a coefficient; it then shrinks in steps as the day's total
 * grows, and is cut at the daily limit. The calculations change no state, so they can be repeated
 * freely for provisional results.
 */
#include "engine_server/exp/ExpRule.h"

#include <algorithm>
#include <cmath>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::server {
namespace {

constexpr double percent = 100;
constexpr double lastThreshold = 10000000;

// Keys are dropped and values ranked, so an entry's position matches its key only if the values
// rise with the keys.
std::vector<double> sortedValues(const Value& table, double divisor = 1) {
    std::vector<double> values;
    for (const auto& entry : members(table)) {
        if (const auto value = asNumber(entry.value())) values.push_back(*value / divisor);
    }
    std::ranges::sort(values);
    return values;
}

/// The entry at a position from 1, or the nearest one that the table has.
double entryAt(const std::vector<double>& table, std::int64_t position) {
    return table[static_cast<std::size_t>(std::clamp<std::int64_t>(position, 1, std::ssize(table)) - 1)];
}

} // namespace

void ExpRule::initRule(const Value& data) {
    Enable = deepEqual(member(data, "needSettle"), true);
    if (!Enable) return;
    AppVersion = asNumber(member(data, "appVersion")).value_or(noAppVersion);
    DayMaxExp = asNumber(member(data, "maxExpPerDay")).value_or(DayMaxExp);
    ExpCoefficient = asNumber(member(data, "gameCoefficient")).value_or(percent) / percent;
    for (const auto& entry : members(member(data, "upgradeRule"))) {
        const auto level = asInteger(Value(entry.key()));
        const auto exp = asNumber(entry.value());
        if (level && exp) UpgradeExpTable[*level] = *exp;
    }
    // The number of entries is the highest level only if the levels run from 1 without a gap.
    MaxLv = static_cast<int>(UpgradeExpTable.size());
    readCorrections(member(data, "recessionRule"));
    ExpTimeTable = sortedValues(member(data, "timeExpRule"));
    ExpCampsAddTable = sortedValues(member(data, "campBonusRule"), percent);
}

void ExpRule::readCorrections(const Value& recessionRule) {
    ExpCorrectTable = {{0, 1}};
    for (const auto& entry : members(recessionRule)) {
        const auto threshold = toNumber(entry.key());
        const auto reduction = asNumber(entry.value());
        // A reduction of 30 becomes a factor of 0.7.
        if (threshold && reduction) ExpCorrectTable.push_back({*threshold, (percent - *reduction) / percent});
    }
    ExpCorrectTable.push_back({lastThreshold, std::ranges::min(ExpCorrectTable, {}, &Step::factor).factor});
    // Stable, so that a step of the rule at 0 comes after the built-in one, and so holds.
    std::ranges::stable_sort(ExpCorrectTable, {}, &Step::threshold);
}

double ExpRule::getAddExp(UnixTime time, bool win, int camps) const {
    if (ExpTimeTable.empty()) return 0;
    // Whole minutes pick the entry: 150 seconds give the second one, anything under two minutes
    // the first, and times beyond the table the last.
    double gain = entryAt(ExpTimeTable, (clock.now() - time) / 60);
    if (win && !ExpCampsAddTable.empty()) gain = gain + gain * entryAt(ExpCampsAddTable, camps);
    return gain * ExpCoefficient;
}

double ExpRule::correctAddExp(double hasGet, double addExp) const {
    // `total` and `rest` count yielded points, `left` raw ones. With factor 1 up to 500 and 0.7
    // from there, 100 raw points at 450 yield 50 for the first half and 35 for the second, 85 in
    // all.
    double total = hasGet, left = addExp, result = 0;
    for (auto step = ExpCorrectTable.begin(); step != ExpCorrectTable.end() && left > 0; ++step) {
        const auto next = std::next(step);
        const double rest = next == ExpCorrectTable.end() ? HUGE_VAL : next->threshold - total;
        // Skips steps that the day's total has left behind, and the first of two steps at the same
        // threshold.
        if (rest <= 0) continue;
        // A factor of 0 ends the gain here, before the division below.
        if (step->factor <= 0) break;
        if (left * step->factor <= rest) {
            result += left * step->factor;
            break;
        }
        result += rest;
        total = next->threshold;
        left -= rest / step->factor;
    }
    return std::ceil(result);
}

ExpRule::Gain ExpRule::checkTodayExpFull(double hasGet, double addExp) const {
    const double gain = correctAddExp(hasGet, addExp);
    // At 950 of 1000, a gain of 85 is cut to 50. If `hasGet` is already above the limit the result
    // is negative, so the caller has to test it.
    if (isExpMaxToday(hasGet + gain)) return {DayMaxExp - hasGet, Status::DAY_FULL};
    return {gain, Status::DONE};
}

std::optional<double> ExpRule::expToLeave(int level) const {
    const auto found = UpgradeExpTable.find(level);
    return found != UpgradeExpTable.end() ? std::optional{found->second} : std::nullopt;
}

ExpRule::Progress ExpRule::checkLvUp(int curLv, double curExp, double addExp) const {
    auto need = expToLeave(curLv);
    if (!need) return {curLv, curExp};
    Progress progress{curLv, curExp + addExp};
    // With needs of 100, 200 and 300, level 1 with 80 and a gain of 250 starts at 330, reaches
    // level 2 with 230 and stops at level 3 with 30. Filling the last level in the table gives 0
    // there.
    while (progress.exp >= *need) {
        const auto nextNeed = expToLeave(progress.level + 1);
        if (!nextNeed) return {progress.level, 0};
        progress = {progress.level + 1, progress.exp - *need};
        need = nextNeed;
    }
    return progress;
}

double ExpRule::getAverageUpExp(int curLv, int toLv) const {
    double sum = 0;
    for (const auto& [level, exp] : UpgradeExpTable) {
        if (curLv <= level && level <= toLv) sum += exp;
    }
    // Both ends count, so `toLv` must not be below `curLv`; one less would divide by 0.
    return std::floor(sum / (toLv - curLv + 1));
}

} // namespace gamelayer::server
