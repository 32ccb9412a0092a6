#pragma once

#include "Game/common/match/Places.h"
#include "Game/common/survival/Survivor.h"
#include "engine_base/value/Field.h"

namespace gamelayer::common {

/// Where players start, and where they meet for the final fight: `initPos` and `ffPos` of the map.
struct FightPlaces {
    explicit FightPlaces(const Field& config)
        : initPos(config["initPos"].nonEmptyList(&Field::vector3)),
          ffPos(config["ffPos"].nonEmptyList(&Field::vector3)) {}

    Places<Vector3> initPos;
    Places<Vector3> ffPos;
};

/// A player of a match that ends in a final fight. He holds one place of each kind until `releasePlaces`.
class Finalist : public Survivor {
public:
    Finalist(Room& playerRoom, const host::ClientPeerPtr& peer, FightPlaces& matchPlaces);

    void teleInitPos() { teleportPos(places.initPos[initPos]); }
    void teleffPos() { teleportPos(places.ffPos[ffPos]); }
    void releasePlaces();

private:
    FightPlaces& places;
    const std::size_t initPos;
    const std::size_t ffPos;
};

} // namespace gamelayer::common
