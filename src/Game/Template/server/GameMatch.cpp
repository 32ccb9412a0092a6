#include "Game/Template/server/GameMatch.h"

#include "Game/Template/base/BaseTest.h"
#include "Game/Template/server/listener/PlayerListener.h"
#include "engine_server/Room.h"
#include "host/server/HostApi.h"

namespace gamelayer::g11037 {

// Whatever throws here fails the start with its message: a broken map, or a host that lacks a required subject.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : room(matchRoom),
      config(GameConfig::read(configFile, room.fileUtil())),
      monsters(room.host().require<host::MonsterApi>()) {
    PlayerListener::init(*this);
    BaseTest::print(room.log());
    gameTimeTask.start();
}

void GameMatch::onFirstTick() {
    monsters.init(config.monsterSettings);
}

void GameMatch::onTick(Ticks ticks) {
    monsters.onTick(ticks);
}

} // namespace gamelayer::g11037
