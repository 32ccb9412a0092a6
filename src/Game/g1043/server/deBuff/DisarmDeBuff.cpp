#include "Game/g1043/server/deBuff/DisarmDeBuff.h"

#include "Game/g1043/server/GameMatch.h"

namespace gamelayer::g1043 {
namespace {

void setDisarmament(GameMatch& match, const GamePlayer& target, bool disarmed) {
    // GAP: the host's disarmament switch, `PlayerApi::setDisarmament(Rakssid, bool)`, is still to come.
    (void)match;
    (void)target;
    (void)disarmed;
}

} // namespace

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
