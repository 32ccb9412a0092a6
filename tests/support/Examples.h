#pragma once

#include <string>

#include "standin/Assets.h"

namespace gamelayer::test {

/// The folder, ending in "/", that holds the example of a map's `common` folder.
inline std::string activitiesExample() {
    return standin::assetPath("../examples/activities/");
}

} // namespace gamelayer::test
