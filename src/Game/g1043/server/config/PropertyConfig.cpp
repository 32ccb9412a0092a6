/*
 * Turns table rows into property objects and hands them out by text id, singly or for a joined
 * list of ids. `init` empties the map, reads each row, checks potion rows more strictly and leaves
 * the making to `makeProperty`. The lookups return shared pointers, so an object that a caller
 * still holds outlives a later `init`.
 */
#include "Game/g1043/server/config/PropertyConfig.h"

#include "Game/g1043/server/property/BaseProperty.h"
#include "Game/g1043/server/property/PropertyMapping.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1043 {
namespace {

std::optional<double> optionalNumber(const Field& cell) {
    if (!cell.hasValue()) return std::nullopt;
    return cell.number();
}

/// A text to show; "#" is none.
std::string shown(const Field& cell) {
    return cell.hasValue() ? cell.text() : std::string{};
}

PropertyRow readRow(const Field& row) {
    return {.id = row["id"].required().text(),
            .duration = optionalNumber(row["duration"]),
            .cdTime = optionalNumber(row["cdTime"]),
            .value = optionalNumber(row["value"]),
            .type = shown(row["type"]),
            .name = shown(row["name"]),
            .icon = shown(row["icon"])};
}

/// The host takes potion levels and seconds as whole numbers.
void checkPotion(const Field& row) {
    // The numbers are dropped: these calls are made just for the check that `integer()` puts on a
    // filled cell.
    if (row["duration"].hasValue()) row["duration"].integer();
    if (row["value"].hasValue()) row["value"].integer();
}

} // namespace

void PropertyConfig::init(GameMatch& match, const Field& rows) {
    properties.clear();
    for (const Field& row : rows.entries()) {
        PropertyRow record = readRow(row);
        if (isPotionKind(record.type)) checkPotion(row);
        // The id is copied before `record` is moved away, since the map key is needed afterwards.
        // When an id repeats, the later object replaces the earlier one.
        std::string id = record.id;
        // A row of a kind that this game does not know has no effect.
        if (auto property = makeProperty(match, std::move(record)))
            properties.insert_or_assign(id, std::move(property));
    }
}

std::shared_ptr<const BaseProperty> PropertyConfig::getPropertyById(std::string_view id) const {
    const auto found = properties.find(id);
    return found == properties.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const BaseProperty>> PropertyConfig::getPropertyByIds(std::string_view ids) const {
    std::vector<std::shared_ptr<const BaseProperty>> found;
    for (const std::string& id : StringUtil::split(ids, "#")) {
        // An id given twice yields its object twice, and a skipped id closes the gap, so positions
        // in the result need not match positions in `ids`.
        if (auto property = getPropertyById(id)) found.push_back(std::move(property));
    }
    return found;
}

} // namespace gamelayer::g1043
