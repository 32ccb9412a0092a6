/*
 * Reads the files of one folder and turns their cells into checked values. A missing table fails
 * unless the caller asks for rowsIfPresent, while a missing or malformed setting gives none. The
 * cell helpers separate a cell that is no number, which may get a fallback, from a number that
 * breaks a rule, which is an error. Other helpers group and order rows and find circles among ids.
 */
#include "engine_base/config/CommonFolder.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine_base/Errors.h"
#include "engine_base/LogUtil.h"
#include "engine_base/util/DateUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/value/CsvUtil.h"
#include "engine_base/value/Files.h"

namespace gamelayer {
namespace {

constexpr std::string_view digits = "0123456789";

/// The date with which the text begins.
std::optional<DateUtil::Date> leadingDate(std::string_view text) {
    constexpr int largestGroup = 9999;
    std::array<int, 6> groups{};
    for (int& group : groups) {
        const std::string_view run = text.substr(0, text.find_first_not_of(digits));
        const auto number = toInt64(run);
        if (!number || *number > largestGroup) return std::nullopt;
        group = static_cast<int>(*number);
        text.remove_prefix(run.size());
        // The sixth group needs no "-" after it, so whatever follows is left alone; "2020-12-24"
        // stops at the third group and gives none.
        if (&group == &groups.back()) break;
        if (!text.starts_with('-')) return std::nullopt;
        text.remove_prefix(1);
    }
    return DateUtil::Date{groups[0], groups[1], groups[2], groups[3], groups[4], groups[5]};
}

} // namespace

bool CommonFolder::has(std::string_view name) const {
    return canReadFile(folder + std::string{name});
}

CommonFolder::Rows CommonFolder::rows(std::string_view name, int titleRow) const {
    return CsvUtil::loadCsvFile(folder + std::string{name}, titleRow).entries();
}

CommonFolder::Rows CommonFolder::rowsIfPresent(std::string_view name, int titleRow) const {
    return has(name) ? rows(name, titleRow) : Rows{};
}

std::optional<Field> CommonFolder::setting(std::string_view name, const LogUtil& log) const {
    const std::string path = folder + std::string{name};
    const auto text = readFile(path);
    if (!text) return std::nullopt;
    try {
        return readJson(*text, path);
    } catch (const DataError& error) {
        // Text that cannot be parsed is logged and then counts as a missing file, so loading goes
        // on.
        log.log(error.what(), LogLevel::Error);
        return std::nullopt;
    }
}

std::optional<int> Cells::optionalInteger(const Field& cell) {
    return cell.optionalNumber() ? std::optional{cell.integer()} : std::nullopt;
}

double Cells::amount(const Field& cell) {
    const double number = cell.number();
    if (number < 0) cell.fail("expected a number, 0 or more, found " + toText(number));
    return number;
}

double Cells::amountOr(const Field& cell, double fallback) {
    // A negative number is still refused here, whatever the fallback.
    return cell.optionalNumber() ? amount(cell) : fallback;
}

UnixTime Cells::date(const Field& cell, UnixTime fallback) {
    if (!cell.required().hasValue()) return fallback;
    const std::string text = cell.text();
    // Text around the six groups is ignored.
    for (auto at = text.find_first_of(digits); at != std::string::npos;
         at = text.find_first_of(digits, text.find_first_not_of(digits, at))) {
        // In "v2 2020-12-24-8-0-0" the run "2" fails for want of a "-", and the search moves past
        // it to "2020", which succeeds.
        if (const auto found = leadingDate(std::string_view{text}.substr(at)))
            return DateUtil::date2BeiJingTime(*found);
    }
    cell.fail("expected a date such as 2020-12-24-0-0-0, found " + toJson(cell.value()));
}

RowsById<CommonFolder::Rows> Cells::groupBy(const CommonFolder::Rows& rows, std::string_view column) {
    RowsById<CommonFolder::Rows> groups;
    for (const Field& row : rows) groups[row[column].text()].push_back(row);
    return groups;
}

CommonFolder::Rows Cells::sortedBy(CommonFolder::Rows rows, std::string_view column, Order order) {
    if (rows.size() < 2) return rows;
    std::multimap<double, Field> sorted;
    // Descending order negates the key instead of reversing the result: a multimap keeps equal
    // keys as inserted, so rows with equal values stay in their given order both ways.
    for (const Field& row : rows) sorted.emplace(row[column].number() * (order == Order::Ascending ? 1 : -1), row);
    rows.clear();
    for (const auto& [place, row] : sorted) rows.push_back(row);
    return rows;
}

void Cells::refuseCycles(const RowsById<Link>& links) {
    struct Step {
        const Link* link;
        std::size_t followed = 0;
    };
    // An id in seen but not in cleared is still on the path being followed.
    std::set<const Link*> seen, cleared;
    for (const auto& [id, start] : links) {
        std::vector<Step> path;
        if (seen.insert(&start).second) path.push_back({&start});
        while (!path.empty()) {
            auto& [link, followed] = path.back();
            if (followed == link->targets.size()) {
                cleared.insert(link);
                path.pop_back();
                continue;
            }
            const std::string& target = link->targets[followed++];
            const Link* next = findRow(links, target);
            if (!next || cleared.contains(next)) continue;
            // With 1 leading to 2 and 2 back to 1, the walk from 1 enters 2, meets 1 uncleared and
            // refuses the cell of 2. An id that is reached again by a separate way is already
            // cleared and passes.
            if (!seen.insert(next).second) link->cell.fail("leads in a circle back to " + target);
            // This may move the elements of path, so link and followed must not be used after it.
            path.push_back({next});
        }
    }
}

} // namespace gamelayer
