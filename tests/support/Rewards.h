#pragma once

#include "playtest/Rig.h"

namespace gamelayer::test {

/// How often the platform was asked to reward the user, alone or in a list.
inline int timesRewarded(const playtest::Rig& game, const playtest::Actor& actor) {
    auto times = game.platform.requests("/games/settlement?userId=" + actor.userId().text()).size();
    for (const auto& list : game.platform.requests("/settlement/list")) {
        for (const Field& entry : list.json().items()) times += entry["userId"].int64() == actor.userId().value();
    }
    return static_cast<int>(times);
}

} // namespace gamelayer::test
