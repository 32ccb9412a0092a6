/*
 * Keeps the running task at the front of the queue until a poll finds it finished, then removes it
 * and starts the next.
 */
#include "engine_client/manager/TaskQueueManager.h"

#include <string>

#include "engine_base/LogUtil.h"

namespace gamelayer::client {
namespace {

constexpr Millis pollPeriod = 500ms;

} // namespace

void TaskQueueManager::init() {
    // Without this, a second `init` would leave two polls running.
    timer.cancel(poll);
    poll = timer.schedule([this] { update(); }, 0ms, pollPeriod);
}

void TaskQueueManager::destroy() {
    timer.cancel(poll);
    queue.clear();
}

void TaskQueueManager::addTask(std::shared_ptr<QueuedTask> task) {
    if (!task) return;
    // A finished task counts as queued until the next poll, so a new one may wait up to 500 ms.
    if (queue.empty()) task->executeTask();
    queue.push_back(std::move(task));
    log.log("TaskQueueManager:addTask " + std::to_string(queue.size()));
}

void TaskQueueManager::update() {
    if (queue.empty()) return;
    if (queue.front()->taskFinished) {
        queue.pop_front();
        if (!queue.empty()) queue.front()->executeTask();
    }
    log.log("TaskQueueManager:update " + std::to_string(queue.size()));
}

} // namespace gamelayer::client
