#pragma once

#include "engine_base/Ids.h"

namespace gamelayer::host {

/// A sound that the client knows by number.
using SoundId = Id<struct SoundIdTag>;

class SoundApi {
public:
    virtual ~SoundApi() = default;
    /// Plays the sound for one connection or `everyone`.
    virtual void sendPlaySound(Rakssid target, SoundId sound) = 0;
};

} // namespace gamelayer::host
