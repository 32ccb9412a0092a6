#pragma once

#include <vector>

#include "Game/common/round/RoundMatch.h"
#include "Game/common/scene/SceneRotation.h"
#include "Game/g1009/server/Scene.h"
#include "engine_server/pay/WalletUtils.h"

namespace gamelayer::g1009 {

/// The map's "config.yml", with the scene files that it names.
struct GameConfig {
    common::RoundTimes times;
    int gameTime;
    /// Kept, though no phase uses it.
    int resetTime;
    std::vector<CoinMapping> coinMapping;
    /// The spawn point and lobby.
    Vector3 initPos;

    /// Reads the map and builds every scene with its merchants.
    static GameConfig read(const Field& config);
    static common::SceneRotation<Scene> readScenes(Room& room, const Field& config);
};

} // namespace gamelayer::g1009
