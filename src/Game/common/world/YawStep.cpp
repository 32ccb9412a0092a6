#include "Game/common/world/YawStep.h"

#include <array>
#include <cmath>

namespace gamelayer::common {

GroundStep yawStep(double yaw) {
    double turned = std::fmod(yaw, 360.0);
    if (turned < 0) turned += 360.0;
    // The upper bound of each eighth, from the one that holds 0 on.
    constexpr std::array<GroundStep, 8> steps{{{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};
    constexpr double eighth = 45.0;
    constexpr double firstBound = 22.5;
    if (turned <= firstBound || turned > 360.0 - firstBound) return steps[0];
    for (std::size_t index = 1; index < steps.size(); ++index) {
        if (turned <= firstBound + eighth * static_cast<double>(index)) return steps[index];
    }
    return steps[0];
}

} // namespace gamelayer::common
