/*
 * Reads the map's settings before a match is built, so that an empty list of places stops the room
 * at init.
 */
#include "Game/g1007/server/GameConfig.h"

namespace gamelayer::g1007 {

using common::PhaseTimes;

GameConfig GameConfig::read(const Field& config) {
    return {
        .times = PhaseTimes::read(config),
        .initPos = config["initPos"].nonEmptyList(&Field::vector3),
        .teleportPos = config["teleportPos"].nonEmptyList(&Field::vector3),
    };
}

} // namespace gamelayer::g1007
