/*
 * Tells the host to disarm the target on creation and at each action, and to lift that on removal;
 * a target who has left is skipped.
 */
#include "Game/g1043/server/deBuff/DisarmDeBuff.h"

#include "Game/g1043/server/GameMatch.h"
#include "host/server/HostApi.h"
#include "host/server/PlayerApi.h"

namespace gamelayer::g1043 {
namespace {

void setDisarmament(GameMatch& match, const GamePlayer& target, bool disarmed) {
    match.room.host().players().setDisarmament(target.rakssid, disarmed);
}

} // namespace

// Without a `cdTime` no periodic action follows, so this call alone disarms him.
void DisarmDeBuff::onCreate() {
    doAction();
}

void DisarmDeBuff::doAction() {
    if (const auto target = getTarget()) setDisarmament(match, *target, true);
}

void DisarmDeBuff::onDestroy() {
    if (const auto target = getTarget()) setDisarmament(match, *target, false);
}

} // namespace gamelayer::g1043
