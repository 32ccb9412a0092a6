// Placeholder bodies, replaced by the real ones as they are written.

#include "Game/g1043/server/GameConfig.h"
#include "Game/g1043/server/property/BaseProperty.h"
#include "engine_base/Errors.h"

namespace gamelayer::g1043 {


} // namespace gamelayer::g1043

// Lookups.

namespace gamelayer::g1043 {


} // namespace gamelayer::g1043
