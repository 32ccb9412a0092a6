/*
 * Ties a task to a host timer whose callback passes through the room's guard before it reaches the
 * task's own hooks.
 */
#include "engine_server/task/ITask.h"

#include <utility>

#include "engine_base/Guard.h"
#include "engine_server/Room.h"
#include "host/server/HostApi.h"

namespace gamelayer::server {

ITask::ITask(Room& room, int taskStatus, std::chrono::milliseconds period)
    : status(taskStatus),
      timer(room.host().timers().createTimerWithPeriod(
          room.guard().wrap("task " + std::to_string(taskStatus), [this](Ticks ticks) { tick(ticks); }), period)) {}

void ITask::tick(Ticks ticks) {
    // The flag is set before the call, so a restarted task, or one whose `onCreate` threw, does
    // not create again.
    if (!std::exchange(created, true)) onCreate();
    onTick(ticks);
}

} // namespace gamelayer::server
