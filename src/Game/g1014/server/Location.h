/*
 * A plain record that ties two numbers to an area.
 */
#pragma once

#include "Game/common/area/Area.h"

namespace gamelayer::g1014 {

struct Location {
    int id;
    int name;
    common::Area area;
};

} // namespace gamelayer::g1014
