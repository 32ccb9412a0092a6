/*
 * Equips and places a player at his login and after a death. A death only announces the countdown;
 * the respawn moves him and renews the time stamp from which the shield is measured.
 */
#include "Game/g1012/server/GamePlayer.h"

#include <algorithm>
#include <string>

#include "Game/common/random/ClockSeed.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/player/RespawnHelper.h"

namespace gamelayer::g1012 {

using common::SnowballPlayer;

void GamePlayer::init() {
    SnowballPlayer::init();
    teleInitPos();
    addItem(ItemID::SHOVEL_WOOD, 1);
    // onRespawn() does not hand this out again, so it is one for the whole match.
    addItem(BlockID::TNT, 1);
}

void GamePlayer::onDie() const {
    constexpr int respawnSeconds = 3;
    room.respawnHelper().sendRespawnCountdown(*this, respawnSeconds);
}

void GamePlayer::onRespawn(Random& random) {
    teleRandomPos(random);
    addItem(ItemID::SHOVEL_WOOD, 1);
    lastSpawn = room.clock().now();
}

void GamePlayer::teleRandomPos(Random& random) {
    // So teammates who come back in the same second come back together.
    random.reseed(common::reversedSecondSeed(room.clock().now()));
    // A team without producers falls back to its start position.
    teleportPos(home.produce.empty() ? home.initPos : random.pick(home.produce).pos);
}

bool GamePlayer::isShielded() const {
    // After a spawn at second 100 he is shielded at 104 and open to hits at 105.
    constexpr UnixTime shieldSeconds = 5;
    return room.clock().now() - lastSpawn < shieldSeconds;
}

} // namespace gamelayer::g1012
