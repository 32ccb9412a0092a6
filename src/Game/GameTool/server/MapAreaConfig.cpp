/*
 * Reads boxes from a table and lists the blocks in them that match in both id and meta. All rows
 * are read in the constructor, so a broken corner stops the work before a scan begins. scan
 * changes nothing in the world and returns text, which its caller has to write.
 */
#include "Game/GameTool/server/MapAreaConfig.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g9999 {
namespace {

Vector3i readCorner(const Field& cell) {
    const auto numbers = StringUtil::splitToNumbers(cell.text(), "#");
    const auto coordinate = [&](std::size_t axis) {
        // A missing part, as in "0#60", a part that is no number, as in "0#high#0", and a number
        // that is not whole all end up as an empty value.
        const auto whole = axis < numbers.size() && numbers[axis] ? toInteger(*numbers[axis]) : std::nullopt;
        // fail must not return, as the next line takes the number out of whole.
        if (!whole) cell.fail(fmt::format(R"(expected 3 whole numbers joined by "#", found "{}")", cell.text()));
        return *whole;
    };
    return {coordinate(0), coordinate(1), coordinate(2)};
}

} // namespace

MapArea MapArea::read(const Field& row) {
    return {
        .startPos = readCorner(row["startPos"]),
        .endPos = readCorner(row["endPos"]),
        .blockId = row["blockId"].integer(),
        .meta = row["meta"].integer(),
    };
}

std::vector<Vector3i> MapArea::findBlockPos(const server::EngineWorld& world) const {
    std::vector<Vector3i> found;
    // Counted wide, so that a corner at the end of the range of `int` ends its loop.
    for (std::int64_t x = startPos.x; x <= endPos.x; ++x) {
        for (std::int64_t y = startPos.y; y <= endPos.y; ++y) {
            for (std::int64_t z = startPos.z; z <= endPos.z; ++z) {
                // The casts lose nothing, since each counter stays between two corners of type
                // int.
                const Vector3i pos{static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)};
                if (world.getBlockId(pos) == blockId && world.getBlockMeta(pos) == meta) found.push_back(pos);
            }
        }
    }
    return found;
}

MapAreaConfig::MapAreaConfig(const Field& table) {
    // If an id comes twice, the later row replaces the earlier box.
    for (const Field& row : table.entries()) areas.insert_or_assign(row["id"].integer(), MapArea::read(row));
}

std::string MapAreaConfig::scan(const server::EngineWorld& world) const {
    // Twice, so that the table reads with its titles in row 1 or in the usual row 2.
    const std::string titles = "id\tareaId\tx\ty\tz\tblockId\tmeta\n";
    std::string table = titles + titles;
    int hits = 0;
    for (const auto& [areaId, area] : areas) {
        for (const auto& [x, y, z] : area.findBlockPos(world)) {
            // The number runs on over the boxes: after three hits in box 1, box 2 begins with 4. A
            // block that lies in two boxes gets a line for each.
            table += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", ++hits, areaId, x, y, z, area.blockId, area.meta);
        }
    }
    return table;
}

} // namespace gamelayer::g9999
