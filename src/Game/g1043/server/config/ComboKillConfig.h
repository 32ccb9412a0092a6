#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A kill notice of "ComboKill.csv".
struct ComboRow {
    int id = 0;
    int sound = 0;
    std::string icon;
};

/// The kill notices of "ComboKill.csv", by combo id.
class ComboKillConfig {
public:
    void init(GameMatch& match, const Field& rows);
    void read(const Field& rows);

    /// The first row of that combo id, else the row of key 1; none without either.
    const ComboRow* getInfoById(int id) const;

    /// In file order.
    std::vector<ComboRow> rows;
    /// The row under key 1, which stands in for a combo without a row.
    std::optional<ComboRow> fallback;
};

} // namespace gamelayer::g1043
