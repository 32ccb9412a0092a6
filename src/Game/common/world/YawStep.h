#pragma once

namespace gamelayer::common {

/// One block forward along the ground.
struct GroundStep {
    int dx = 0;
    int dz = 0;
    bool operator==(const GroundStep&) const = default;
};

/// The step that a player faces, by the eighth of the circle his yaw lies in. Each eighth reaches from just above its
/// lower bound up to its upper one, and any yaw is taken round to [0, 360) first (−100 faces as 260 does). At 0 he
/// faces +z, at 90 −x.
GroundStep yawStep(double yaw);

} // namespace gamelayer::common
