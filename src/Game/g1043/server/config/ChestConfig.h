#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A row of "ChestConfig.csv": a chest that a duel can be fought for.
struct ChestRow {
    /// The row's number; rows 1 to 4 are the boxes of the selection panel, in this order.
    int row = 0;
    int id = 0;
    /// The price in the premium currency.
    double money = 0;
    std::string des;
    /// The notice to the whole hall when a player wins it; empty for none.
    std::string notification;
};

/// The stake chests of the duels, "ChestConfig.csv".
class ChestConfig {
public:
    /// The boxes of the selection panel.
    static constexpr int panelBoxes = 4;
    /// The stake of a new arena and of every new pair.
    static constexpr int firstChest = 1;

    void init(GameMatch& match, const Field& rows);
    /// Reads the rows without a match.
    void read(const Field& rows);

    /// The prices of rows 1 to 4.
    std::array<double, panelBoxes> getMoneyList() const;
    /// The description of the chest of that id; empty for an id that names no chest.
    std::string getDesById(int chestId) const;
    /// None for an id that names no chest.
    const ChestRow* getChestById(int chestId) const;
    /// The price of the chest of that id; 0 for an id that names no chest.
    double getChestMoneyById(int chestId) const;

private:
    /// By row number.
    std::map<int, ChestRow> rows;
};

} // namespace gamelayer::g1043
