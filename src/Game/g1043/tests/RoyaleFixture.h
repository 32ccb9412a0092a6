#pragma once

#include <filesystem>
#include <string>

#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::royaletest {

using namespace playtest;

/// A copy of the royale's map that a test may change; `file` names are those of its folder.
struct RoyaleMap : test::EditedMap {
    RoyaleMap() : EditedMap("g1043") {
        // The weapon positions come from another table of the map; an empty one places no gun.
        if (!std::filesystem::exists(path("g1053/MapAreaConfigResult.csv")))
            write("g1053/MapAreaConfigResult.csv", "id\n");
    }

    const RoyaleMap& edit(std::string_view from, std::string_view to, std::string_view file = "config.yml") const {
        replace(from, to, "g1053/" + std::string{file});
        return *this;
    }

    RigOptions options(std::uint64_t seed = 1) const { return {.map = path("g1053/"), .seed = seed}; }
};

} // namespace gamelayer::g1043::royaletest
