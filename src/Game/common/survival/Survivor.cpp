/*
 * Enrols a player for kill scoring first, and then reports his entry under his user id.
 */
#include "Game/common/survival/Survivor.h"

#include "Game/common/match/KillScoring.h"
#include "engine_server/ReportManager.h"
#include "engine_server/Room.h"

namespace gamelayer::common {

void Survivor::enterMatch() {
    KillScoring::enrol(*this);
    room.reportManager().reportUserEnter(userId);
}

} // namespace gamelayer::common
