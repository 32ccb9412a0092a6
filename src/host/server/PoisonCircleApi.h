#pragma once

#include <string_view>

#include "engine_base/util/VectorUtil.h"

namespace gamelayer::host {

/// What the clients show of a shrinking safe area and of the drops into it. The layer itself hurts those outside.
/// Optional.
class PoisonCircleApi {
public:
    static constexpr std::string_view subjectName = "PoisonCircleApi";

    virtual ~PoisonCircleApi() = default;
    /// Shows the safe box and the poison boundary, which closes in on it at that speed in blocks a second; 0 stands.
    virtual void setPoisonCircleRange(const Vector3& safeMin, const Vector3& safeMax, const Vector3& boundaryMin,
                                      const Vector3& boundaryMax, double speed) = 0;
    /// Shows the drop of a chest that the layer has placed there.
    virtual void addAirDrop(const Vector3& position) = 0;
};

} // namespace gamelayer::host
