#pragma once

#include "Game/common/Server.h"
#include "engine_server/Room.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::g1014 {

using namespace common::framework;

/// The world: no statuses and no end. It runs a fixed list of periodic jobs once a second.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& config);

private:
    Room& room;
};

} // namespace gamelayer::g1014
