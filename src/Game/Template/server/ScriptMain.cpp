// The skeleton of a mode. To start your own:
//   1. Copy this mode's folder to "src/Game/gNNNN".
//   2. In the copy, replace "Template" and "g11037" with "gNNNN".
//   3. Add `gamelayer_mode(gNNNN)` to "src/Game/CMakeLists.txt".
//   4. Watch it with `gamelayer run gNNNN`, then write your rules into `GameMatch`.

#include "engine_server/ScriptMain.h"

#include "Game/Template/server/GameMatch.h"

namespace gamelayer::g11037 {

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g11037", "The template from which a new mode starts");
}

} // namespace gamelayer::g11037
