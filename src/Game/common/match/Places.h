#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine_base/Random.h"

namespace gamelayer::common {

/// Places on the map, such as start positions, of which each player gets one.
template <class Place>
class Places {
public:
    /// The list must not be empty.
    explicit Places(std::vector<Place> all) : places(std::move(all)), use(places.size()) {}

    /// Takes the first free place or, when all are in use, shares a random one.
    std::size_t take(Random& random) {
        auto index = static_cast<std::size_t>(std::find(use.begin(), use.end(), false) - use.begin());
        if (index == use.size()) index = random.index(use.size());
        use[index] = true;
        return index;
    }

    /// A shared place is free again once the first of its holders has let go.
    void release(std::size_t index) { use.at(index) = false; }
    const Place& operator[](std::size_t index) const { return places.at(index); }

private:
    std::vector<Place> places;
    std::vector<bool> use;
};

} // namespace gamelayer::common
