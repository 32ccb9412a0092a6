// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/g1014/server/GameMatch.h"

namespace gamelayer::g1014 {

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1014", "Police world: officers and criminals in one endless world that every player keeps across visits");
}

} // namespace gamelayer::g1014
