/*
 * Loads the waits in list order, without sorting them, and picks one by the match's running time.
 */
#include "Game/common/respawn/RespawnWaits.h"

#include "Game/common/table/LastReached.h"
#include "engine_base/value/Field.h"

namespace gamelayer::common {

RespawnWaits RespawnWaits::read(const Field& respawn) {
    RespawnWaits waits;
    for (const Field& entry : respawn.required().items()) {
        waits.respawns.push_back({.time = entry["time"].number(), .wait = entry["wait"].number()});
    }
    return waits;
}

double RespawnWaits::getRespawnCd(double second) const {
    // With {0, 3} and {60, 8}, second 75 gives 8; null means an empty list.
    const Entry* chosen = lastReached(respawns, second, &Entry::time);
    return chosen ? chosen->wait : defaultWait;
}

} // namespace gamelayer::common
