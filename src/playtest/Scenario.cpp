/*
 * Resolves map folders and picks the scenario for a game type; findScenario puts the requested
 * type first in the list, the place where mapFolder looks.
 */
#include "playtest/Scenario.h"

#include <algorithm>

#include "engine_base/Errors.h"

namespace gamelayer::playtest {

std::string sourceFolder() {
    return GAMELAYER_SOURCE_FOLDER "/";
}

std::string Scenario::mapFolder() const {
    const std::string modeMap = sourceFolder() + "src/Game/" + folder + "/map/";
    if (mode.gameTypes.empty()) return modeMap;
    const auto own = mapFolders.find(mode.gameTypes.front());
    return own != mapFolders.end() ? modeMap + own->second : modeMap;
}

Scenario findScenario(const std::vector<Scenario>& table, std::string_view gameType) {
    for (Scenario scenario : table) {
        auto& types = scenario.mode.gameTypes;
        if (const auto found = std::ranges::find(types, gameType); found != types.end()) {
            // The loop variable is a copy, so the table keeps its order. Asked for "c", the types
            // a, b, c become c, b, a.
            std::iter_swap(types.begin(), found);
            return scenario;
        }
    }
    throw UsageError("no mode has the game type " + std::string{gameType});
}

} // namespace gamelayer::playtest
