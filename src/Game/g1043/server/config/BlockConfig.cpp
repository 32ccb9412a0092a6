#include "Game/g1043/server/config/BlockConfig.h"

#include <algorithm>

namespace gamelayer::g1043 {
namespace {

/// A map block whose id has no row.
constexpr double indestructible = -1;

} // namespace

void BlockConfig::initBlockSafeAreas(GameMatch& /*match*/, const Field& rows) {
    for (const Field& row : rows.entries()) {
        // Either corner may come first.
        SafeAreas.emplace_back(
            std::vector<Vector3>{{row["StartPosX"].number(), row["StartPosY"].number(), row["StartPosZ"].number()},
                                 {row["EndPosX"].number(), row["EndPosY"].number(), row["EndPosZ"].number()}});
    }
}

void BlockConfig::initMapBlocks(GameMatch& /*match*/, const Field& rows) {
    for (const Field& row : rows.entries()) {
        const int blockId = row["BlockId"].required().integer();
        // A life that is no number is none.
        if (!MapBlocks.emplace(blockId, row["Life"].optionalNumber().value_or(0)).second)
            row["BlockId"].fail("another row has this block id");
    }
}

bool BlockConfig::inSafeArea(const Vector3& position) const {
    return std::ranges::any_of(SafeAreas, [&](const common::Area& box) { return box.inArea(position); });
}

double BlockConfig::getBlockLife(int blockId) const {
    const auto found = MapBlocks.find(blockId);
    return found != MapBlocks.end() ? found->second : indestructible;
}

} // namespace gamelayer::g1043
