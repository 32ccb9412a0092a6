/*
 * Keeps the kill notices in file order and looks them up by combo id, with one row set aside for
 * ids that have none.
 */
#include "Game/g1043/server/config/ComboKillConfig.h"

#include <algorithm>

namespace gamelayer::g1043 {

void ComboKillConfig::init(GameMatch& /*match*/, const Field& table) {
    read(table);
}

void ComboKillConfig::read(const Field& table) {
    rows.clear();
    fallback.reset();
    for (const Field& row : table.entries()) {
        ComboRow parsed{.id = row["id"].integer(), .sound = row["soundType"].integer(), .icon = row["icon"].text()};
        // Chosen by the row's key, not its combo id, and copied before the move below empties
        // `parsed`.
        if (row.key() == "1") fallback = parsed;
        rows.push_back(std::move(parsed));
    }
}

const ComboRow* ComboKillConfig::getInfoById(int id) const {
    const auto found = std::ranges::find(rows, id, &ComboRow::id);
    if (found != rows.end()) return &*found;
    return fallback ? &*fallback : nullptr;
}

} // namespace gamelayer::g1043
