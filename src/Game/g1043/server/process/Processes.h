#pragma once

#include <memory>

#include "Game/g1043/server/process/BaseProcess.h"

namespace gamelayer::g1043 {

// The play processes, one for each play mode.

/// "g1043", "g3043": Blue against Red.
std::unique_ptr<BaseProcess> makeTeamProcess(GameMatch& match);
/// "g1044", "g3044": every player for himself.
std::unique_ptr<BaseProcess> makePersonalProcess(GameMatch& match);
/// "g1045", "g3045": one-against-one duels in arenas.
std::unique_ptr<BaseProcess> makePvpProcess(GameMatch& match);
/// "g1053": the battle royale.
std::unique_ptr<BaseProcess> makeChickenProcess(GameMatch& match);

} // namespace gamelayer::g1043
