#pragma once

#include <optional>
#include <vector>

#include "Game/common/Server.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer {
class Field;
namespace host {
class VehicleApi;
}
namespace server {
class EngineWorld;
}
} // namespace gamelayer

namespace gamelayer::common {

/// The vehicles that a map puts into the world, from `[{id, pos: [x, y, z, yaw]}]`: `id` is the kind.
class WorldVehicles {
public:
    struct Vehicle {
        int id;
        Vector3 pos;
        double yaw;
        /// Once it stands in the world.
        std::optional<EntityId> entityId;
    };

    static WorldVehicles read(const Field& list);

    /// Puts each into the world, in list order.
    void prepareVehicle(EngineWorld& world);
    /// Puts each that nobody rides back where it stood at first; its yaw stays as it is.
    void checkAndResetPosition(host::VehicleApi& vehicles) const;

    const std::vector<Vehicle>& all() const { return vehicles; }

private:
    std::vector<Vehicle> vehicles;
};

} // namespace gamelayer::common
