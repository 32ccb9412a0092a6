#pragma once

namespace gamelayer::standin {

class WebPlatform;

/// Gives the platform every service that the layer calls.
void addServices(WebPlatform& platform);

} // namespace gamelayer::standin
