#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

/// A row of "PropConfig.csv".
struct PropRow {
    int propId = 0;
    int itemId = 0;
    std::string name;
    std::string image;
    std::optional<double> damage;
};

/// The other items that a player fights with, of "PropConfig.csv": gadgets, blocks, melee weapons.
class PropConfig {
public:
    void init(GameMatch& match, const Field& rows);

    const PropRow* getPropByItemId(int itemId) const;
    /// The damage of a hit that he deals without a gun: 2 for an item without a row.
    double getCurHandDamage(const GamePlayer& player) const;

private:
    std::map<int, PropRow> props;
};

} // namespace gamelayer::g1043
