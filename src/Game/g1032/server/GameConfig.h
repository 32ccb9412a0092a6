#pragma once

#include "Game/common/shop/ShopList.h"
#include "Game/g1032/server/config/HallTables.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1032 {

class GameMatch;

/// The hall's "config.yml" and its tables, read once at game init.
struct GameConfig {
    /// Where players are put when they come, and the host's spawn point.
    Vector3 initPos;
    /// A player who has not moved for so many seconds is sent off, warned ten seconds before.
    int standByTime = 100;

    GunsConfig guns;
    ForgeProbabilityConfig forgeProbability;
    ForgeGroupConfig forgeGroups;
    SprayPaintConfig sprayPaints;
    SpecialClothingConfig specialClothing;
    common::ShopList shop;

    /// Reads the keys and the tables in order. The figures of the tables are put up as their rows are read, so this
    /// order is the order in which they appear; the host gets the gun settings of the guns, then of the paints.
    void init(GameMatch& match, const Field& config);
};

} // namespace gamelayer::g1032
