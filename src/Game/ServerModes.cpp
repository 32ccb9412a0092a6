/*
 * Looks up a mode by game type; the first entry that lists the type wins.
 */
#include "Game/ServerModes.h"

#include <algorithm>

#include "engine_base/Errors.h"

namespace gamelayer {

server::ModeFactory serverModeOf(std::string_view gameType) {
    for (const server::ModeEntry& entry : serverModes()) {
        if (std::ranges::count(entry.gameTypes, gameType) > 0) return entry.make;
    }
    // Unknown types fail only when the factory is called. The name is copied, as the view may be
    // gone by then.
    return [missing = std::string{gameType}](server::Room&) -> std::unique_ptr<server::Mode> {
        throw UsageError("no mode has the game type " + missing);
    };
}

} // namespace gamelayer
