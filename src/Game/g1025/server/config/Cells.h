#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

// How the mode's tables write their cells. Every cell must be there; "#" stands for no value.

/// A text that must be there; "#" stays "#".
std::string textCell(const Field& row, std::string_view column);
/// A name: "#" shows as nothing.
std::string nameCell(const Field& row, std::string_view column);
/// The ids of a cell joined by "#", empty pieces dropped: "#" alone is no id.
std::vector<std::string> idsCell(const Field& row, std::string_view column);
/// Three number cells.
Vector3 vectorCells(const Field& row, std::string_view x, std::string_view y, std::string_view z);
/// Three number cells, each cut to a whole block.
Vector3i blockCells(const Field& row, std::string_view x, std::string_view y, std::string_view z);
/// A divisor of the rules: a number above 0.
double positiveCell(const Field& row, std::string_view column);
/// A cell that sets a flag when it is 1.
bool flagCell(const Field& row, std::string_view column);

} // namespace gamelayer::g1025
