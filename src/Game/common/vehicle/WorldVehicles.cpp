/*
 * Reads a map's vehicles, puts them into the world and later moves unridden ones back.
 * `prepareVehicle` stores the entity ids that `checkAndResetPosition` needs, so it has to run
 * first.
 */
#include "Game/common/vehicle/WorldVehicles.h"

#include "engine_base/value/Field.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/VehicleApi.h"

namespace gamelayer::common {

WorldVehicles WorldVehicles::read(const Field& list) {
    WorldVehicles read;
    read.vehicles = list.required().list([](const Field& row) {
        // The fourth number is the yaw: [1, 2, 3, 90] gives position (1, 2, 3) and yaw 90.
        const std::vector<double> pos = row["pos"].numbers(4);
        return Vehicle{.id = row["id"].integer(), .pos = {pos[0], pos[1], pos[2]}, .yaw = pos[3], .entityId = {}};
    });
    return read;
}

void WorldVehicles::prepareVehicle(EngineWorld& world) {
    for (Vehicle& vehicle : vehicles) vehicle.entityId = world.addVehicleNpc(vehicle.pos, vehicle.id, vehicle.yaw);
}

void WorldVehicles::checkAndResetPosition(host::VehicleApi& api) const {
    for (const Vehicle& vehicle : vehicles) {
        if (vehicle.entityId && !api.hasPlayerByVehicle(*vehicle.entityId))
            api.resetVehiclePosition(*vehicle.entityId, vehicle.pos);
    }
}

} // namespace gamelayer::common
