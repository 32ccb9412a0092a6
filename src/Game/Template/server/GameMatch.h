#pragma once

#include "Game/Template/server/config/GameConfig.h"
#include "Game/Template/server/manager/MonsterManager.h"
#include "Game/common/Server.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::g11037 {

using namespace common::framework;

/// All state and rules of one room. It is made at game init and lives as long as the room, so callbacks may capture it.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    Room& room;
    const GameConfig config;
    MonsterManager monsters;

private:
    void onFirstTick();
    void onTick(Ticks ticks);

    GameTimeTask gameTimeTask{room, [this] { onFirstTick(); }, [this](Ticks ticks) { onTick(ticks); }};
};

} // namespace gamelayer::g11037
