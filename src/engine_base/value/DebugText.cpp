/*
 * Writes nested values as table-like text for people to read. Both public functions list a table
 * through `entriesOf` and recurse into nested tables; `VarDump` writes everything on one line
 * without a depth limit, `v2s` indents and stops at a given depth.
 */
#include "engine_base/value/DebugText.h"

#include <vector>

#include <fmt/core.h>

#include "engine_base/util/StringUtil.h"

namespace gamelayer {
namespace {

struct Entry {
    /// With its brackets.
    std::string key;
    // Only refers to the value, so the table must outlive its entries.
    const Value& value;
};

std::vector<Entry> entriesOf(const Value& table) {
    std::vector<Entry> entries;
    int position = 0;
    for (const Value& element : elements(table)) {
        // Nulls are counted though not listed, so later elements keep their place: 7, null, 9
        // gives [1] and [3].
        ++position;
        if (!element.is_null()) entries.push_back({fmt::format("[{}]", position), element});
    }
    for (const auto& entry : members(table)) {
        if (entry.value().is_null()) continue;
        entries.push_back({fmt::format("[\"{}\"]", std::string_view{entry.key()}), entry.value()});
    }
    return entries;
}

std::string scalarText(const Value& value) {
    const std::string text = asText(value).value_or("nil");
    return value.is_string() ? '"' + text + '"' : text;
}

std::string linesOf(const Value& value, int levelsLeft, const std::string& indent) {
    if (!isTable(value)) return scalarText(value);
    // Only tables are cut off. With one level left, a table still shows its plain values, but each
    // table inside it becomes "...".
    if (levelsLeft <= 0) return "...";
    const std::string inner = indent + "  ";
    std::vector<std::string> lines;
    for (const Entry& entry : entriesOf(value)) {
        lines.push_back(fmt::format("{}{} = {}", inner, entry.key, linesOf(entry.value, levelsLeft - 1, inner)));
    }
    // The closing bracket takes the outer indent, to line up with the line that opened the table.
    return lines.empty() ? "{}" : fmt::format("{{\n{}\n{}}}", StringUtil::join(lines, ",\n"), indent);
}

} // namespace

std::string VarDump(const Value& table) {
    std::string text = "{";
    // Each entry ends in a comma, the last too: a table with a = "x" gives {["a"] = "x",}.
    for (const auto& [key, value] : entriesOf(table)) {
        text += fmt::format("{} = {},", key,
                            isTable(value)    ? VarDump(value)
                            : value.is_bool() ? "nil"
                                              : scalarText(value));
    }
    return text + '}';
}

std::string v2s(const Value& value, int maxLevel) {
    return linesOf(value, maxLevel, "");
}

} // namespace gamelayer
