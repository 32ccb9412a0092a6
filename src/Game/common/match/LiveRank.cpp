/*
 * Builds one line of a live rank as an object with numbered column keys.
 */
#include "Game/common/match/LiveRank.h"

#include <fmt/core.h>

namespace gamelayer::common {

Object liveRankRow(int place, const std::string& name, const std::vector<std::string>& figures) {
    Object row{{"column_1", std::to_string(place)}, {"column_2", name}};
    // Columns 1 and 2 are taken, so index 0 goes to "column_3".
    for (std::size_t index = 0; index < figures.size(); ++index)
        row[fmt::format("column_{}", index + 3)] = figures[index];
    return row;
}

} // namespace gamelayer::common
