#pragma once

namespace gamelayer::host {
class EventBus;
}

namespace gamelayer::common {

/// A used potion stays as it is: the host never turns it into a glass bottle.
void refuseGlassBottles(host::EventBus& events);

/// Nobody breaks or places a block, and explosions break none.
void keepWorldBlocks(host::EventBus& events);

} // namespace gamelayer::common
