#pragma once

#include "engine_base/value/Value.h"

namespace gamelayer::standin {

/// Changes a stored document as the game-data service does when it gets a delta. Applying one delta twice, as after a
/// lost reply, gives the same document as applying it once.
///
/// It shares no code with the making of deltas, so that a fault in either shows.
void applyDelta(Object& stored, const Object& delta);

} // namespace gamelayer::standin
