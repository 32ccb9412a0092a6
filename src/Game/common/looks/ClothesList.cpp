/*
 * Parses clothes cells into part names and actor ids, reporting a malformed piece through the cell
 * it came from. The single-part reader runs the list reader and then checks the count.
 */
#include "Game/common/looks/ClothesList.h"

#include <fmt/core.h>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::common {

std::vector<ClothesPart> readClothesList(const Field& cell) {
    std::vector<ClothesPart> parts;
    for (const std::string& piece : StringUtil::split(cell.text(), "#")) {
        const auto halves = StringUtil::split(piece, "=");
        // More than one "=" is refused too: "a=b=3" splits into three.
        const auto number = halves.size() == 2 ? toNumber(halves[1]) : std::nullopt;
        const auto id = number ? toInteger<int>(*number) : std::nullopt;
        // The next line reads `id` unchecked, so `fail` must not return.
        if (!id) cell.fail(fmt::format("expected a part name, \"=\" and an actor id, found \"{}\"", piece));
        parts.push_back({.name = halves[0], .id = *id});
    }
    return parts;
}

ClothesPart readClothesPart(const Field& cell) {
    const auto parts = readClothesList(cell);
    // A cell that yields no part is refused just like one with two.
    if (parts.size() != 1) cell.fail("expected one part name, \"=\" and an actor id");
    return parts.front();
}

} // namespace gamelayer::common
