#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The vehicles of the world, which `WorldEntities::addVehicle` puts there. Optional.
class VehicleApi {
public:
    static constexpr std::string_view subjectName = "VehicleApi";

    virtual ~VehicleApi() = default;
    /// Whether somebody rides it; false for an id that names no vehicle.
    virtual bool hasPlayerByVehicle(EntityId vehicle) const = 0;
    /// Puts it back there, keeping its yaw.
    virtual void resetVehiclePosition(EntityId vehicle, const Vector3& position) = 0;
    /// Asks the host, for that player, to hand him the vehicle; the two flags are the host's to read. Nothing if the
    /// connection is closed or the id names no vehicle.
    virtual void tryAskVehicle(Rakssid player, EntityId vehicle, bool firstFlag, bool secondFlag) = 0;
};

/// A player has bought a vehicle of that kind; the host has already given it to him.
struct PlayerBuyVehicleSuccessEvent : HostEvent<void(Rakssid, int vehicleId)> {
    static constexpr std::string_view name = "PlayerBuyVehicleSuccessEvent";
};

} // namespace gamelayer::host
