#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/config/RowsById.h"
#include "engine_base/value/Field.h"

namespace gamelayer {

class LogUtil;

/// The start time of an activity or sale without a start date.
inline constexpr UnixTime noStartTime = 0;
/// The end time of an activity or sale that never ends.
inline constexpr UnixTime noEndTime = -1;

/// The files in a map's `common` folder.
class CommonFolder {
public:
    using Rows = std::vector<Field>;
    static constexpr int usualTitleRow = 3;

    /// The map's folder, ending in "/".
    explicit CommonFolder(const std::string& mapPath) : folder(mapPath + "common/") {}

    bool has(std::string_view name) const;
    /// In file order. A missing table is an error.
    Rows rows(std::string_view name, int titleRow = usualTitleRow) const;
    /// A missing table has no rows.
    Rows rowsIfPresent(std::string_view name, int titleRow = usualTitleRow) const;
    /// None if the file is missing, or if it is no JSON, which is logged.
    std::optional<Field> setting(std::string_view name, const LogUtil& log) const;

private:
    std::string folder;
};

/// How the tables of that folder read their cells. Failures are `DataError`s that name file, row and column.
namespace Cells {

/// None for a cell that is no number. A number must be whole.
std::optional<int> optionalInteger(const Field& cell);
/// A price or threshold: a number, 0 or more.
double amount(const Field& cell);
/// As `amount`, with the fallback for a cell that is no number.
double amountOr(const Field& cell, double fallback);
/// Year, month, day, hour, minute and second in UTC+8, joined by "-". The fallback stands for "#".
UnixTime date(const Field& cell, UnixTime fallback);

/// The rows by the text of one column, each group in file order.
RowsById<CommonFolder::Rows> groupBy(const CommonFolder::Rows& rows, std::string_view column);

enum class Order { Ascending, Descending };
/// Stable. The column must hold numbers unless there is only one row.
CommonFolder::Rows sortedBy(CommonFolder::Rows rows, std::string_view column, Order order = Order::Ascending);

/// A cell, and the ids that it leads to.
struct Link {
    Field cell;
    std::vector<std::string> targets;
};
/// Refuses a cell through which an id leads back to itself.
void refuseCycles(const RowsById<Link>& links);

} // namespace Cells
} // namespace gamelayer
