#pragma once

#include <vector>

#include "engine_base/value/Field.h"
#include "host/server/MonsterApi.h"

namespace gamelayer::server {
class FileUtil;
}

namespace gamelayer::g11037 {

/// All that the mode takes from its map, read once.
struct GameConfig {
    Vector3 initPos;
    std::vector<host::MonsterSetting> monsterSettings;

    static GameConfig read(const Field& config, const server::FileUtil& map);
};

} // namespace gamelayer::g11037
