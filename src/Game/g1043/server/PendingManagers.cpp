// Placeholder bodies, replaced by the real ones as they are written.

#include <memory>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "Game/g1043/server/process/Processes.h"
#include "Game/g1043/server/settlement/Settlements.h"

namespace gamelayer::g1043 {

} // namespace gamelayer::g1043
