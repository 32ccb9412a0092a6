/*
 * Turns the stored document of the gun hall into a record and back. Reading sorts each member by
 * its key into a typed field, drops the marks, and puts what it does not know into `others`.
 * Writing starts from `others` and sets the typed members on top, so unknown data survives a round
 * trip.
 */
#include "Game/common/gunhall/HallRecord.h"

#include <algorithm>
#include <cmath>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::common {
namespace {

constexpr std::string_view moneyKey = "money";
constexpr std::string_view gunsKey = "guns";
constexpr std::string_view paintsKey = "gunSprayPaints";
constexpr std::string_view clothingKey = "specialClothing";
constexpr std::string_view teamKey = "teamId";
/// Members that say something about a document and are no part of it.
constexpr std::array<std::string_view, 3> markKeys{"__first", "userId", "subKey"};

// The result has three values whatever the entry holds: `[0.5]` gives 0.5, 0, 0, a value that is
// no number counts as 0, and values after the third are dropped.
HallRecord::Forged forgedOf(const Value& entry) {
    HallRecord::Forged values{};
    const auto given = elements(entry);
    for (std::size_t slot = 0; slot < values.size() && slot < given.size(); ++slot) {
        const auto value = asNumber(given[slot]);
        values[slot] = value.value_or(0);
    }
    return values;
}

} // namespace

HallRecord HallRecord::read(const Value& document) {
    HallRecord record;
    const Value& first = member(document, "__first");
    // A document marked as first gives the defaults, whatever else it contains.
    if (first.is_bool() && first.get_bool()) return record;
    // Only members that are present are visited, so a missing one keeps its default: without a
    // team the record says 1, with an unreadable one 0.
    for (const auto& [key, value] : members(document)) {
        const std::string_view name = key;
        if (name == moneyKey) {
            const double money = asNumber(value).value_or(0);
            // Negative, infinite and NaN amounts become 0, which keeps the rule that money is 0 or
            // more.
            record.money = std::isfinite(money) && money > 0 ? money : 0;
        } else if (name == gunsKey) {
            for (const auto& [id, entry] : members(value)) record.guns[std::string{id}] = forgedOf(entry);
        } else if (name == paintsKey) {
            for (const auto& [id, state] : members(value)) {
                // A state that is no number is left out, and so is gone from the next save.
                if (const auto number = asNumber(state)) record.gunSprayPaints[std::string{id}] = *number;
            }
        } else if (name == clothingKey) {
            for (const auto& [id, state] : members(value)) {
                // A bool is no team type, so it is dropped even if it has a text form.
                if (auto text = asText(state); text && !state.is_bool())
                    record.specialClothing[std::string{id}] = *text;
            }
        } else if (name == teamKey) {
            // A team that is no whole number names no team.
            record.teamId = asInteger(value).value_or(0);
        } else if (std::ranges::find(markKeys, name) == markKeys.end()) {
            record.others[key] = value;
        }
    }
    return record;
}

Object HallRecord::write() const {
    // `read` never puts a typed member or a mark into `others`, so nothing set below replaces a
    // carried member.
    Object document = others;
    document[moneyKey] = money;
    Object& forged = document[gunsKey].emplace_object();
    for (const auto& [id, values] : guns) forged[id] = Array{values[0], values[1], values[2]};
    Object& paints = document[paintsKey].emplace_object();
    for (const auto& [id, state] : gunSprayPaints) paints[id] = state;
    Object& clothing = document[clothingKey].emplace_object();
    for (const auto& [id, state] : specialClothing) clothing[id] = state;
    document[teamKey] = teamId;
    return document;
}

} // namespace gamelayer::common
