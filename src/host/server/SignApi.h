#pragma once

#include <string_view>

#include "engine_base/util/VectorUtil.h"

namespace gamelayer::host {

/// The world's signs. Optional.
class SignApi {
public:
    static constexpr std::string_view subjectName = "SignApi";

    virtual ~SignApi() = default;
    /// Replaces one line of the sign there. It must be harmless where no sign stands.
    virtual void resetSignText(const Vector3i& position, int line, std::string_view text) = 0;
};

} // namespace gamelayer::host
