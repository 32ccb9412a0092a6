#pragma once

#include <map>

#include "Game/common/snowball/SnowballConfig.h"
#include "Game/g1011/server/Define.h"

namespace gamelayer::g1011 {

/// The map's "config.yml".
struct GameConfig {
    /// The keys that the snowball modes share.
    common::SnowballConfig snowball;
    struct Price {
        int coinId;
        double tessivarPrice;
    };

    /// The snowball hits that a block stands, at least 1, by its id.
    std::map<int, int> obstacle;
    Price TNTPrice;
    /// The seconds after an offer of TNT in which a player picks up nothing.
    int pickupDuration;

    static GameConfig read(const Field& config, const LogUtil& log);
};

} // namespace gamelayer::g1011
