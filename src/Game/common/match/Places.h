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
    /// One of the places, as a player holds it. It must not outlive them.
    class Held {
    public:
        const Place& operator*() const { return owner.places[index]; }
        const Place* operator->() const { return &**this; }
        /// A shared place is free again once the first of its holders has let go.
        void release() const { owner.use[index] = false; }

    private:
        friend Places;
        Held(Places& all, std::size_t position) : owner(all), index(position) {}

        Places& owner;
        std::size_t index;
    };

    /// The list must not be empty.
    explicit Places(std::vector<Place> all) : places(std::move(all)), use(places.size()) {}

    /// Takes the first free place or, when all are in use, shares a random one.
    Held take(Random& random) {
        auto index = static_cast<std::size_t>(std::find(use.begin(), use.end(), false) - use.begin());
        if (index == use.size()) index = random.index(use.size());
        use[index] = true;
        return {*this, index};
    }

private:
    std::vector<Place> places;
    std::vector<bool> use;
};

} // namespace gamelayer::common
