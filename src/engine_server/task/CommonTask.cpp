/*
 * Runs the periodic engine work of a room. The one-second tick calls the services in a fixed
 * order, with experience calculated before it is saved. The nested task moves `luaTimer` and the
 * respawns in finer steps, and starts with the first tick of the outer one.
 */
#include "engine_server/task/CommonTask.h"

#include "engine_base/timer/LuaTimer.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/Room.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/analytics/GameAnalyticsCache.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/player/Minors.h"
#include "engine_server/player/RespawnHelper.h"
#include "engine_server/season/SeasonManager.h"

namespace gamelayer::server {

void CommonTask::onTick(Ticks ticks) {
    room.gameServer().onTick();
    room.dbManager().onTick(ticks);
    room.userExpManager().tryCalculationExp();
    room.userExpManager().trySaveExpResult();
    room.seasonManager().trySaveHonorResult();
    room.reportManager().tryReportGameData();
    room.gameAnalyticsCache().trySendEvents();
    room.extensions().call(&RoomExtension::onTick, ticks);
    Minors::enforceCurfew(room);
}

void CommonTask::MillsTask::onTick(Ticks /*ticks*/) {
    // Both advance by the fixed 100 ms period, not by measured time: ten ticks make 1000 ms.
    room.luaTimer().onTick(step);
    room.respawnHelper().tryPlayerRespawn(step);
}

} // namespace gamelayer::server
