#pragma once

#include <string_view>

#include "engine_base/util/VectorUtil.h"

namespace gamelayer::host {

/// The world's TNT blocks. Optional.
class TntApi {
public:
    static constexpr std::string_view subjectName = "TntApi";

    virtual ~TntApi() = default;
    /// Ignites the TNT block there. It must be harmless where there is none any more.
    virtual void fireTNT(const Vector3i& position) = 0;
};

} // namespace gamelayer::host
