#pragma once

#include <set>

#include "Game/common/snowball/SnowballConfig.h"
#include "Game/g1012/server/Define.h"

namespace gamelayer::g1012 {

/// The map's "config.yml".
struct GameConfig {
    /// The keys that the snowball modes share.
    common::SnowballConfig snowball;
    /// The kills with which a team ends the match.
    double winCondition;
    /// The blocks that turn into a snow layer in place of getting one, and those that stay bare.
    std::set<int> changeSnowIds;
    std::set<int> noSnowIds;

    static GameConfig read(const Field& config, const LogUtil& log);
};

} // namespace gamelayer::g1012
