#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// An aircraft that carries every player over the map, and their fall when they leave it. Optional.
class AircraftApi {
public:
    static constexpr std::string_view subjectName = "AircraftApi";

    virtual ~AircraftApi() = default;
    /// Puts an aircraft into the world at once. `AircraftMoveEvent` names it as it flies.
    virtual EntityId addAircraft(const Vector3& position, double yaw) = 0;
    /// Puts every player on board and flies from `start` to `end` at that speed in blocks a second.
    virtual void tryAllPlayerTakeAircraft(const Vector3& start, const Vector3& end, double speed) = 0;
    /// Puts every player still on board off the aircraft. It raises no event.
    virtual void tryAllPlayerOffAircraft() = 0;
    /// Switches the aircraft screen of one client, or of `everyone`, to its landing form or back.
    virtual void sendChangeAircraftUI(Rakssid target, bool isLanding) = 0;
    /// How fast players fall after they left the aircraft, along the ground and downwards.
    virtual void setFallingSpeed(double horizontalSpeed, double verticalSpeed) = 0;
    /// Puts him into flight at once, as one who only looks on; he must be allowed to fly (`setAllowFlying`).
    virtual void sendSetFlying(Rakssid target) = 0;
    /// Moves his camera: 0 behind his eyes, 1 behind his back, as the host numbers them. The host's name is spelt
    /// "Perspece", and hosts depend on that.
    virtual void changePlayerPerspece(Rakssid target, int perspective) = 0;
};

/// The aircraft has moved there. It comes as often as the host likes, also after everybody is off.
struct AircraftMoveEvent : HostEvent<void(EntityId aircraft, const Vector3& position)> {
    static constexpr std::string_view name = "AircraftMoveEvent";
};

} // namespace gamelayer::host
