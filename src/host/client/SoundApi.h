#pragma once

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::host::client {

/// One playing of a sound.
using SoundId = Id<struct SoundIdTag>;

class SoundApi {
public:
    virtual ~SoundApi() = default;
    /// Plays an effect at a point of the world, or everywhere if that is `VectorUtil::INVALID`.
    virtual SoundId playEffectByType(int type, const Vector3& position) = 0;
    /// Does nothing to a sound that has ended.
    virtual void stopEffect(SoundId sound) = 0;
};

} // namespace gamelayer::host::client
