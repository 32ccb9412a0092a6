// Placeholder bodies, replaced by the real ones as they are written.

#include "Game/g1043/server/GamePlayer.h"

namespace gamelayer::g1043 {} // namespace gamelayer::g1043
