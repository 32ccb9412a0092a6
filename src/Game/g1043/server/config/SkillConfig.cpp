/*
 * Loads the skill table and registers each row with the host as a skill item. Cells are read
 * leniently: an unfit one becomes none and does not stop the load. `newSkillItem` translates a row
 * into the host's form, and `getSkill` later finds the full row by item id in the same list.
 */
#include "Game/g1043/server/config/SkillConfig.h"

#include <algorithm>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "host/server/HostApi.h"
#include "host/server/ItemSkillApi.h"

namespace gamelayer::g1043 {
namespace {

/// A number; none for "#", a missing column or a text that holds no number.
std::optional<double> numberCell(const Field& cell) {
    return cell.hasValue() ? asNumber(cell.value()) : std::nullopt;
}

std::optional<std::string> textCell(const Field& cell) {
    return cell.hasValue() ? asText(cell.value()) : std::nullopt;
}

/// A whole number for the host, cut toward zero; none for one that no `int` holds.
std::optional<int> whole(std::optional<double> number) {
    // 3.9 becomes 3 and -3.9 becomes -3.
    return number ? truncateTo<int>(*number) : std::nullopt;
}

} // namespace

void SkillConfig::init(GameMatch& match, const Field& rows) {
    for (const Field& row : rows.entries()) {
        // Fields without a value stay none, so later code can tell them from 0. `isMoment` is true
        // for exactly 1; an empty cell compares unequal and gives false.
        skills.push_back({
            .id = row.key(),
            .itemId = numberCell(row["itemId"]),
            .moveSpeed = numberCell(row["moveSpeed"]),
            .dropSpeed = numberCell(row["dropSpeed"]),
            .distance = numberCell(row["distance"]),
            .atlasName = textCell(row["atlasName"]),
            .iconName = textCell(row["iconName"]),
            .effectName = textCell(row["effectName"]),
            .hitEffectName = textCell(row["hitEffectName"]),
            .hitEffectTime = numberCell(row["hitEffectTime"]),
            .freeCd = numberCell(row["freeCd"]),
            .length = numberCell(row["length"]),
            .width = numberCell(row["width"]),
            .height = numberCell(row["height"]),
            .targets = StringUtil::split(textCell(row["targets"]).value_or(""), "#"),
            .effectNum = numberCell(row["effectNum"]),
            .isMoment = numberCell(row["isMoment"]) == 1,
            .duration = numberCell(row["duration"]),
            .effectCd = numberCell(row["effectCd"]),
            .type = textCell(row["type"]).value_or(""),
            .damage = numberCell(row["damage"]),
        });
    }
    // The host learns every item only once the whole table has been read.
    auto& host = match.room.host().require<host::ItemSkillApi>();
    for (const SkillRow& skill : skills) host.addSkillItem(newSkillItem(skill));
}

// Only the two ids are cut to whole numbers; speeds, distance and cooldown keep their fractions. A
// row id that is no number gives no `skillId`. `parabola` follows from the drop speed: 0.5 sets
// it, while 0, a negative value or an empty cell does not.
host::SkillItem SkillConfig::newSkillItem(const SkillRow& row) {
    return {
        .skillId = whole(toNumber(row.id)),
        .occupation = 0,
        .itemId = whole(row.itemId),
        .itemSkillCd = row.freeCd,
        .itemSkillDistace = row.distance,
        .moveSpeed = row.moveSpeed,
        .dropSpeed = row.dropSpeed,
        .atlasName = row.atlasName,
        .itemIconName = row.iconName,
        .effectName = row.effectName,
        .parabola = row.dropSpeed.value_or(0) > 0,
    };
}

const SkillRow* SkillConfig::getSkill(int itemId) const {
    // The first row in table order wins when item ids repeat, and a row without an item id matches
    // nothing. The comparison is exact: an id of 12.5 is not found under 12, although the host was
    // given 12. The result points into `skills`, so it holds only until that vector grows.
    const auto found = std::ranges::find_if(skills, [itemId](const SkillRow& row) { return row.itemId == itemId; });
    return found == skills.end() ? nullptr : &*found;
}

} // namespace gamelayer::g1043
