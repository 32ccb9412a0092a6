#pragma once

#include <deque>
#include <memory>

#include "engine_base/timer/LuaTimer.h"
#include "engine_client/manager/QueuedTask.h"

namespace gamelayer::client {

/// Runs tasks one after another, looking twice a second whether the present one has finished.
class TaskQueueManager {
public:
    TaskQueueManager(LuaTimer& luaTimer, const LogUtil& logUtil) : timer(luaTimer), log(logUtil) {}

    void init();
    void destroy();
    /// Starts the task at once if no other is queued.
    void addTask(std::shared_ptr<QueuedTask> task);

private:
    void update();

    LuaTimer& timer;
    const LogUtil& log;
    std::deque<std::shared_ptr<QueuedTask>> queue;
    TimerKey poll;
};

} // namespace gamelayer::client
