/*
 * Turns a tab-separated file into a nested table that remembers its path and the line of each row.
 * The text is cleaned first, then read line by line: lines above the title row are skipped, the
 * title row names the columns, and later lines become rows until one starts with an empty cell.
 */
#include "engine_base/value/CsvUtil.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/Errors.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Files.h"

namespace gamelayer::CsvUtil {

Field loadCsvFile(const std::string& path, int titleRow) {
    auto content = readFile(path);
    if (!content) throw DataError(path + " -----------------> is not exist.");
    // Otherwise files with CRLF line ends would keep a '\r' in the last title and cell of each
    // line.
    std::erase(*content, '\r');
    // A UTF-8 byte order mark would become part of the first cell.
    if (content->starts_with("\xEF\xBB\xBF")) content->erase(0, 3);

    Object table;
    Field::Lines lines;
    std::vector<std::string> titles;
    int row = 0;
    for (const std::string& line : StringUtil::splitKeepBlank(*content, "\n")) {
        // Counts from 1 over all lines, skipped ones included, so the stored and reported rows are
        // line numbers in the file.
        if (++row < titleRow) continue;
        const auto cells = StringUtil::splitKeepBlank(line, "\t");
        if (row == titleRow) {
            titles = cells;
            continue;
        }
        if (cells.front().empty()) break;

        // Starts an empty row, so a repeated key keeps no cells of the earlier one.
        Object& fields = table[cells.front()].emplace_object();
        lines[cells.front()] = row;
        // Cells beyond the last title are ignored, and a row that is too short merely lacks those
        // fields.
        for (std::size_t column = 0; column < std::min(titles.size(), cells.size()); ++column) {
            if (titles[column].empty()) continue;
            if (cells[column].empty()) {
                throw DataError(fmt::format("{} -----------------> {} is nil value, row = {} col = {}", path,
                                            titles[column], row, column + 1));
            }
            fields[titles[column]] = cells[column];
        }
    }
    return {std::move(table), path, std::move(lines)};
}

} // namespace gamelayer::CsvUtil
