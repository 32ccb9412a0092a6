/*
 * Loads the chests that duels are fought for and answers for their prices, descriptions and
 * notices. Rows are stored by row number, which fixes their place on the selection panel, while
 * the lookups by chest id walk through them. `read` checks that neither number repeats and that
 * the panel rows and the starting stake exist.
 */
#include "Game/g1043/server/config/ChestConfig.h"

#include <string>

namespace gamelayer::g1043 {

void ChestConfig::init(GameMatch& /*match*/, const Field& table) {
    read(table);
}

void ChestConfig::read(const Field& table) {
    rows.clear();
    for (const Field& row : table.entries()) {
        const int number = row.integerKey();
        const Field id = row["chestId"];
        ChestRow chest{.row = number,
                       .id = id.integer(),
                       .money = row["money"].number(),
                       .des = row["description"].text(),
                       // "#" is a cell without a value: no notice.
                       .notification = row["notification"].hasValue() ? row["notification"].text() : std::string{}};
        if (chest.money < 0) row["money"].fail("a price is 0 or more");
        if (rows.contains(number)) row.fail("this row number is taken already");
        // This search sees the rows stored so far, so it has to run before the `emplace` below, or
        // the chest would find itself.
        if (getChestById(chest.id)) id.fail("another row has this chest already");
        rows.emplace(number, std::move(chest));
    }
    // The panel shows rows 1 to 4, and every arena starts with chest 1 as its stake.
    for (int number = 1; number <= panelBoxes; ++number) {
        if (!rows.contains(number)) table.fail("needs the row " + std::to_string(number) + " of the selection panel");
    }
    if (!getChestById(firstChest)) table.fail("needs the chest 1, the stake that every duel starts with");
}

// Row 1 fills slot 0 and row 4 fills slot 3; a row that is absent leaves its price at 0.
std::array<double, ChestConfig::panelBoxes> ChestConfig::getMoneyList() const {
    std::array<double, panelBoxes> prices{};
    for (int number = 1; number <= panelBoxes; ++number) {
        if (const auto found = rows.find(number); found != rows.end())
            prices[static_cast<std::size_t>(number - 1)] = found->second.money;
    }
    return prices;
}

std::string ChestConfig::getDesById(int chestId) const {
    const ChestRow* chest = getChestById(chestId);
    return chest ? chest->des : std::string{};
}

// The map's key is the row number, not the chest id, hence the scan. The pointer holds until the
// next `read` clears the rows.
const ChestRow* ChestConfig::getChestById(int chestId) const {
    for (const auto& [number, chest] : rows) {
        if (chest.id == chestId) return &chest;
    }
    return nullptr;
}

double ChestConfig::getChestMoneyById(int chestId) const {
    const ChestRow* chest = getChestById(chestId);
    return chest ? chest->money : 0;
}

} // namespace gamelayer::g1043
