#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine_base/Errors.h"
#include "engine_base/Random.h"

namespace gamelayer::common {

/// The scenes that rounds are played in, of any type, and the draw of the next one: no scene is drawn more than three
/// times in a row. Scenes are numbered from 1 in the order in which they were added.
template <class Scene>
class SceneRotation {
public:
    /// At least one scene.
    explicit SceneRotation(std::vector<Scene> allScenes) : scenes(std::move(allScenes)) {
        if (scenes.empty()) throw DataError("no scene to play a round in");
    }

    /// The scene of the next round. The counter of draws runs 1, 2, 3, 1, ... so that every third draw from the fourth
    /// on gives another scene than the one before, if there is another.
    Scene& randomScene(Random& random) {
        const int count = static_cast<int>(scenes.size());
        int drawn = random.between(1, count);
        if (lastSceneTimes == 3 && drawn == lastScene && count > 1) {
            drawn = random.between(1, count - 1);
            if (drawn >= lastScene) ++drawn;
        }
        lastScene = drawn;
        lastSceneTimes = lastSceneTimes < 3 ? lastSceneTimes + 1 : 1;
        return scenes[static_cast<std::size_t>(drawn - 1)];
    }

    std::vector<Scene>& all() { return scenes; }
    const std::vector<Scene>& all() const { return scenes; }

private:
    std::vector<Scene> scenes;
    int lastScene = 0;
    int lastSceneTimes = 0;
};

} // namespace gamelayer::common
