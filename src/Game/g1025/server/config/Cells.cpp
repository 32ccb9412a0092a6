/*
 * Turns the cells of a table row into the texts, ids, vectors, numbers and flags that the config
 * loaders store.
 */
#include "Game/g1025/server/config/Cells.h"

#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1025 {

std::string textCell(const Field& row, std::string_view column) {
    return row[column].required().text();
}

std::string nameCell(const Field& row, std::string_view column) {
    const Field cell = row[column].required();
    return cell.hasValue() ? cell.text() : "";
}

// "a#b" gives the two ids a and b.
std::vector<std::string> idsCell(const Field& row, std::string_view column) {
    return StringUtil::split(row[column].required().text(), "#");
}

Vector3 vectorCells(const Field& row, std::string_view x, std::string_view y, std::string_view z) {
    return {row[x].number(), row[y].number(), row[z].number()};
}

Vector3i blockCells(const Field& row, std::string_view x, std::string_view y, std::string_view z) {
    return VectorUtil::newVector3i(row[x].number(), row[y].number(), row[z].number());
}

double positiveCell(const Field& row, std::string_view column) {
    const Field cell = row[column];
    const double value = cell.number();
    // Written as a negation so that a NaN is refused too, along with 0 and negative numbers.
    if (!(value > 0)) cell.fail("expected a number above 0");
    return value;
}

bool flagCell(const Field& row, std::string_view column) {
    // Only exactly 1 sets the flag; 0, 2 or 0.5 leave it off.
    return row[column].number() == 1;
}

} // namespace gamelayer::g1025
