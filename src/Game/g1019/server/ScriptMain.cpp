// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1019/server/GameMatch.h"

namespace gamelayer::g1019 {

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1019", "Wave defence: players guard a basement against waves of monsters and keep their progress");
}

} // namespace gamelayer::g1019
