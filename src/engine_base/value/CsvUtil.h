#pragma once

#include <string>

#include "engine_base/value/Field.h"

namespace gamelayer::CsvUtil {

/// Reads a tab-separated table: a map from each row's first cell to the row, a map from column title to cell text.
///
/// Rows keep their file order, and a repeated key replaces the earlier row in its place. The first row whose first
/// cell is empty ends the table. A missing file and an empty cell under a title throw a `DataError`.
Field loadCsvFile(const std::string& path, int titleRow = 2);

} // namespace gamelayer::CsvUtil
