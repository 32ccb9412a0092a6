/*
 * Loads the skill and visual effect tables into records, checks them, and passes each record to
 * the host in the host's own shape. Both loads work in two passes: every row is read and checked
 * first, and only then does the host get the new records. Cells without a value stay empty
 * optionals up to the host, so later code can tell them from 0. The lookups at the end return
 * pointers into the loaded list, so the tables should be loaded before anyone keeps such a
 * pointer.
 */
#include "Game/common/skill/SkillConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Field.h"
#include "host/server/ItemSkillApi.h"

namespace gamelayer::common {
namespace {

/// A number, or none for "#" and a missing column.
std::optional<double> numberCell(const Field& cell) {
    return cell.hasValue() ? std::optional{cell.number()} : std::nullopt;
}

// Asks only whether the column is there, where numberCell also needs a value in it: "#" stands for
// no value in number columns alone.
std::optional<std::string> textCell(const Field& cell) {
    return cell.exists() ? std::optional{cell.text()} : std::nullopt;
}

/// The numbers of a cell joined by "#"; `fallback` where the column is missing, and for a missing part.
std::vector<double> numberParts(const Field& cell, std::string_view fallback, std::size_t count, double missing) {
    const std::string text = cell.exists() ? cell.text() : std::string{fallback};
    std::vector<double> parts;
    for (const std::string& piece : StringUtil::split(text, "#")) {
        const auto number = toNumber(piece);
        if (!number) cell.fail(fmt::format("expected numbers joined by \"#\", found \"{}\"", text));
        parts.push_back(*number);
    }
    // Pads but never shortens, so callers may index the first `count` parts without a check. With
    // a count of 3 and a missing value of 0, "5#2" becomes 5, 2, 0.
    parts.resize(std::max(parts.size(), count), missing);
    return parts;
}

/// A whole number for the host; a fraction is cut toward zero. The load has refused what no whole number holds.
std::optional<int> whole(std::optional<double> number) {
    return number ? truncateTo<int>(*number) : std::nullopt;
}

/// The numbers that the host and the cast take as whole numbers must fit one.
void checkWhole(const Field& cell, std::optional<double> number) {
    // A number without a value passes, since leaving it out is allowed. One out of range has to
    // stop the load here, because the later conversion would quietly turn it into no value or 0.
    if (number && !truncateTo<int>(*number))
        cell.fail(fmt::format("expected a number within the range of whole numbers, found {}", toText(*number)));
}

// A missing column counts as not set, because an empty optional never equals 1.
bool isOne(const Field& cell) {
    return cell.optionalNumber() == 1;
}

/// The kinds whose action needs an amount.
bool needsAmount(std::optional<double> kind) {
    // Kind 5, the teleport, works without an amount, and so does a skill that has no kind.
    return kind && *kind >= 1 && *kind <= 4;
}

} // namespace

void SkillEffectConfig::init(const Field& rows, host::ItemSkillApi& host) {
    // Marks where this call's rows begin. A second table appends to the list, and the loop at the
    // end then hands over only the new records, not those the host already has.
    const std::size_t first = skillEffects.size();
    for (const Field& row : rows.entries()) {
        const auto color = numberParts(row["color"], "1#1#1", 3, 1);
        skillEffects.push_back({
            .id = row.key(),
            .name = textCell(row["name"]),
            .duration = numberCell(row["duration"]),
            .width = numberCell(row["width"]),
            .height = numberCell(row["height"]),
            .density = numberCell(row["density"]),
            .color = {color[0], color[1], color[2]},
        });
    }
    // Runs after all rows are read, so a row that is refused stops the load before the host has
    // got anything from this table.
    for (std::size_t index = first; index < skillEffects.size(); ++index) {
        host.addSkillEffect(newSkillEffect(skillEffects[index]));
    }
}

host::SkillEffect SkillEffectConfig::newSkillEffect(const SkillEffectRecord& record) {
    return {
        .id = record.id,
        .name = record.name.value_or(""),
        .duration = record.duration,
        .width = record.width,
        .height = record.height,
        .density = record.density,
        .color = record.color,
    };
}

void SkillConfig::init(const Field& rows, host::ItemSkillApi& host) {
    const std::size_t first = skills.size();
    for (const Field& row : rows.entries()) {
        const auto effect = numberParts(row["effect"], "0#0#0", 3, 0);
        SkillRecord record{
            .id = row.key(),
            .index = form == Form::Classes ? toNumber(row.key()) : std::nullopt,
            .name = textCell(row["name"]),
            .image = textCell(row["image"]),
            .desc = textCell(row["desc"]),
            .itemId = numberCell(row["itemId"]),
            .occupationId = numberCell(row["occupationId"]),
            .moveSpeed = numberCell(row["moveSpeed"]),
            .dropSpeed = numberCell(row["dropSpeed"]),
            .distance = numberCell(row["distance"]),
            .atlasName = textCell(row["atlasName"]),
            .iconName = textCell(row["iconName"]),
            .effectId = numberCell(row["effectId"]),
            .freeCd = numberCell(row["freeCd"]),
            .length = row["length"].number(),
            .width = row["width"].number(),
            .height = row["height"].number(),
            .targets = StringUtil::split(row["targets"].textOr(""), "#"),
            .effectNum = row["effectNum"].number(),
            .isMoment = isOne(row["isMoment"]),
            .duration = numberCell(row["duration"]),
            .effectCd = numberCell(row["effectCd"]),
            .effectType = numberCell(row["effectType"]),
            .damage = numberCell(row["damage"]),
            .effect = {.id = effect[0], .time = effect[1], .lv = effect[2]},
        };
        // In the class form these flags stay false, and neither the host item nor the skill list
        // looks at them.
        if (form == Form::Heroes) {
            record.click = isOne(row["click"]);
            record.ifShow = isOne(row["ifShow"]);
            record.isCrossHair = isOne(row["isCrossHair"]);
        }
        if (!record.isMoment) {
            // The result is dropped on purpose: the call is there to refuse a row without a
            // number. The record already holds the value, and the cast would otherwise take a
            // missing duration as 0.
            row["duration"].number();
            if (row["effectCd"].number() <= 0) row["effectCd"].fail("expected a positive interval of a lasting skill");
        }
        // Read again only to refuse a missing amount, which the action would otherwise take as 0.
        if (needsAmount(record.effectType)) row["damage"].number();
        // An id that is not a number passes and reaches the host without a skill id; only a number
        // too large for a whole one is refused.
        checkWhole(row, toNumber(record.id));
        for (const std::string_view column : {"itemId", "occupationId", "effectId", "effectType"}) {
            checkWhole(row[column], numberCell(row[column]));
        }
        // The cast turns a part that does not fit into 0, and an effect id of 0 gives no potion,
        // so an oversized one would vanish without a word.
        for (const double part : effect) checkWhole(row["effect"], part);
        skills.push_back(std::move(record));
    }
    for (std::size_t index = first; index < skills.size(); ++index) host.addSkillItem(newSkillItem(skills[index]));
}

host::SkillItem SkillConfig::newSkillItem(const SkillRecord& record) const {
    host::SkillItem item{
        .skillId = whole(toNumber(record.id)),
        .occupation = whole(record.occupationId),
        .itemId = whole(record.itemId),
        .itemSkillCd = record.freeCd,
        .itemSkillDistace = record.distance,
        .moveSpeed = record.moveSpeed,
        .dropSpeed = record.dropSpeed,
        .atlasName = record.atlasName,
        .itemIconName = record.iconName,
    };
    if (form == Form::Heroes) {
        item.autoCast = record.click;
        item.isCrossHair = record.isCrossHair;
    }
    return item;
}

// A skill without an item or class never matches, as an empty optional equals no number. Gives
// null when nothing matches; the pointer holds only until the list grows again.
const SkillRecord* SkillConfig::getSkill(double itemId, double occupationId) const {
    const auto found = std::ranges::find_if(
        skills, [&](const SkillRecord& skill) { return skill.itemId == itemId && skill.occupationId == occupationId; });
    return found == skills.end() ? nullptr : &*found;
}

std::vector<const SkillRecord*> SkillConfig::getSkillsByOccupationId(double occupationId) const {
    std::vector<const SkillRecord*> found;
    for (const SkillRecord& skill : skills) {
        if (skill.occupationId == occupationId && (form == Form::Classes || skill.ifShow)) found.push_back(&skill);
    }
    if (form == Form::Classes) {
        // Sorts by the id as a number, so "9" comes before "10", which a text order would reverse.
        // Ids that are not numbers count as 0, and equal ones keep their file order.
        std::ranges::stable_sort(found, {}, [](const SkillRecord* skill) { return skill->index.value_or(0); });
    }
    return found;
}

} // namespace gamelayer::common
