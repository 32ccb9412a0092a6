#pragma once

#include <string>
#include <vector>

namespace gamelayer {
class Field;
}

namespace gamelayer::common {

/// A part of a player's clothes and the actor that it shows.
struct ClothesPart {
    std::string name;
    int id = 0;
};

/// The parts of a cell written "name=id#name=id...", in written order. Empty pieces are skipped; a piece that is not
/// a name, "=" and a whole number is refused.
std::vector<ClothesPart> readClothesList(const Field& cell);
/// A cell of exactly one "name=id".
ClothesPart readClothesPart(const Field& cell);

} // namespace gamelayer::common
