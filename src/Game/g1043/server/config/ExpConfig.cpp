/*
 * Loads the level table, sorts it by level and answers what a level needs, gives and adds in
 * health. `read` has to come first, since `getPlayerInitLv` takes the last row as the highest
 * level. Apart from that method, the lookups go through `find` and have a default for a level
 * without a row.
 */
#include "Game/g1043/server/config/ExpConfig.h"

#include <algorithm>

namespace gamelayer::g1043 {
namespace {

/// The mark of the highest level in `exp_max`.
constexpr std::string_view topMark = "###";

double numberOr(const Field& cell, double fallback) {
    return cell.hasValue() ? cell.number() : fallback;
}

} // namespace

void ExpConfig::init(GameMatch& /*match*/, const Field& table) {
    read(table);
}

void ExpConfig::read(const Field& table) {
    rows.clear();
    // Holds the cell of each row at the same index as `rows`, so that the check after sorting can
    // report the exact cell.
    std::vector<Field> maxExpCells;
    for (const Field& row : table.entries()) {
        const Field maxExp = row["exp_max"].required();
        ExpRow parsed{.level = row["exp_lv"].hasValue() ? row["exp_lv"].integer() : 0,
                      .money = numberOr(row["money"], 0),
                      .yaoshi = numberOr(row["yaoshi"], 0),
                      .gunId = row["gun_id"].hasValue() ? row["gun_id"].integer() : 0,
                      .fragNum = numberOr(row["frag_num"], 0),
                      .fragImg = row["frag_img"].hasValue() ? row["frag_img"].text() : std::string{},
                      .maxHp = numberOr(row["max_hp"], 1)};
        if (maxExp.text() != topMark) parsed.maxExp = maxExp.number();
        rows.push_back(std::move(parsed));
        maxExpCells.push_back(maxExp);
    }
    // Sorts indices instead of the rows, which keeps `rows` and `maxExpCells` in step. Levels 3,
    // 1, 2 in the file give the order 1, 2, 0.
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return rows[i].level; });
    // Only the highest level may leave its experience open: below it a player would never move on.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        // Several rows may share the highest level, and each of them may be open, so levels are
        // compared rather than positions. The bound `i + 1` also keeps an empty table out of the
        // loop, where `size() - 1` would wrap around.
        if (!rows[order[i]].maxExp && rows[order[i]].level != rows[order.back()].level)
            maxExpCells[order[i]].fail("only the highest level may be \"###\": expected a number");
    }
    std::vector<ExpRow> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : order) sorted.push_back(rows[i]);
    rows = std::move(sorted);
}

// Of several rows with one level, this gives the earliest in the file, because the sort was
// stable.
const ExpRow* ExpConfig::find(int level) const {
    const auto found = std::ranges::find(rows, level, &ExpRow::level);
    return found == rows.end() ? nullptr : &*found;
}

// With a highest level of 30, 45 becomes 30 and -2 becomes 1; an empty table gives 1 for any
// level. A level inside the range is returned even if it has no row.
int ExpConfig::getPlayerInitLv(int level) const {
    const int highest = rows.empty() ? 1 : std::max(rows.back().level, 1);
    return level > highest ? highest : std::max(level, 1);
}

LevelNeed ExpConfig::getMaxExp(int level) const {
    const ExpRow* row = find(level);
    // A level without a row is reported as the top one, just like an open one.
    if (!row || !row->maxExp) return {topExp, true};
    return {*row->maxExp, false};
}

LevelReward ExpConfig::getLevelReward(int level) const {
    const ExpRow* row = find(level);
    if (!row) return {};
    return {row->money, row->yaoshi, row->gunId, row->fragNum};
}

std::string ExpConfig::getLevelFragImg(int level) const {
    const ExpRow* row = find(level);
    return row ? row->fragImg : std::string{};
}

double ExpConfig::getMaxHp(int level) const {
    const ExpRow* row = find(level);
    return row ? row->maxHp : 1;
}

// Maximum health of 100 at level 4 and 120 at level 5 gives 20 for level 5. The first level of the
// table gives 0, as it has no row before it.
double ExpConfig::getDiffhp(int level) const {
    const ExpRow* row = find(level);
    const ExpRow* before = find(level - 1);
    if (!row || !before || row->maxHp <= 0 || before->maxHp <= 0) return 0;
    return row->maxHp - before->maxHp;
}

} // namespace gamelayer::g1043
