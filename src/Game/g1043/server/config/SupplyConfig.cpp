/*
 * Loads the supply kinds and the supply points from their two tables and answers draws over them.
 * Each load clears its own list first and stops at a bad cell through the cell's own failure. The
 * weights summed while the kinds are read are what the death-box draw later runs over, so the sum
 * and the list must change together.
 */
#include "Game/g1043/server/config/SupplyConfig.h"

#include <algorithm>
#include <cmath>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1043 {
namespace {

/// "#" stands for no value.
std::string textOrEmpty(const Field& cell) {
    return cell.hasValue() ? cell.text() : std::string{};
}

double notNegative(const Field& cell, double fallback) {
    const double read = cell.numberOr(fallback);
    if (read < 0) cell.fail("expected a number of 0 or more");
    return read;
}

Vector3 readPosition(const Field& cell) {
    const std::vector<std::string> parts = StringUtil::split(cell.required().text(), "#");
    std::vector<double> numbers;
    for (const std::string& part : parts)
        if (const auto number = toNumber(part)) numbers.push_back(*number);
    // Both counts are compared because parts that are no number are dropped: "1#x#3" has three
    // parts but two numbers. The indexing below relies on exactly three.
    if (parts.size() != 3 || numbers.size() != 3) cell.fail("expected x, y and z joined by \"#\"");
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<int> readIds(const Field& cell) {
    std::vector<int> ids;
    // A cell without a value gives a point with no ids, which is allowed, unlike a missing
    // position.
    if (!cell.hasValue()) return ids;
    for (const std::string& part : StringUtil::split(cell.text(), "#")) {
        const auto number = toNumber(part);
        // The bound of 1e9 keeps the cast to int within range.
        if (!number || *number != std::trunc(*number) || std::abs(*number) > 1e9)
            cell.fail("expected whole numbers joined by \"#\"");
        ids.push_back(static_cast<int>(*number));
    }
    return ids;
}

} // namespace

void SupplyConfig::initSupplySetting(GameMatch&, const Field& rows) {
    SupplySetting.clear();
    SumOfWeight = 0;
    for (const Field& row : rows.entries()) {
        SupplySettingRow read{.id = row["Id"].required().integer(),
                              .type = row["Type"].required().integer(),
                              .model = row["Model"].required().text(),
                              .value = row["Value"].required().number(),
                              .effect = textOrEmpty(row["Effect"]),
                              .playerEffect = textOrEmpty(row["PlayerEffect"]),
                              .playerEffectTime = row["PlayerEffectTime"].numberOr(0),
                              .weight = notNegative(row["Weight"], 0),
                              .image = textOrEmpty(row["Image"]),
                              .time = notNegative(row["Time"], 0)};
        if (getSupplySettingById(read.id)) row["Id"].fail("another row has this id");
        SumOfWeight += read.weight;
        SupplySetting.push_back(std::move(read));
    }
}

void SupplyConfig::initSupply(GameMatch&, const Field& rows) {
    supplyPoints.clear();
    for (const Field& row : rows.entries()) {
        supplyPoints.push_back({.id = row["Id"].required().integer(),
                                .position = readPosition(row["Position"]),
                                .supplyIds = readIds(row["SupplyIds"]),
                                .refreshInterval = notNegative(row["RefreshInterval"], 10)});
    }
}

const SupplySettingRow* SupplyConfig::getSupplySettingById(int id) const {
    // The pointer leads into the vector, so it holds only until the kinds are loaded again.
    const auto found = std::ranges::find(SupplySetting, id, &SupplySettingRow::id);
    return found == SupplySetting.end() ? nullptr : &*found;
}

const SupplyPointRow& SupplyConfig::randomSupply(GameMatch& match) const {
    return match.random.pick(supplyPoints);
}

int SupplyConfig::getMaxSupplyCount(const GameMatch& match) const {
    return std::min(static_cast<int>(supplyPoints.size()), match.config.maxSupplyNum);
}

std::optional<SupplyPointRow> SupplyConfig::randomDieSupply(GameMatch& match) const {
    // With weights 3 and 7 the draw runs from 0 to 10: 0 to 2 give the first kind, 3 to 9 the
    // second, and 10 is left over and gives none. A kind of weight 0 is never drawn, since
    // subtracting 0 cannot take the rest below 0.
    auto r = static_cast<double>(match.random.between<std::int64_t>(0, static_cast<std::int64_t>(SumOfWeight)));
    for (const SupplySettingRow& setting : SupplySetting) {
        r -= setting.weight;
        if (r < 0)
            return SupplyPointRow{.id = match.now() + setting.id,
                                  .position = VectorUtil::ZERO,
                                  .supplyIds = {setting.id},
                                  .refreshInterval = dieSupplyRefresh};
    }
    return {};
}

} // namespace gamelayer::g1043
