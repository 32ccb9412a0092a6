#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine_base/timer/LuaTimer.h"

namespace gamelayer {

/// Groups timer keys under a window id, so that a window can cancel all of its timers at once.
class UITimerMgr {
public:
    explicit UITimerMgr(LuaTimer& scheduler) : timer(scheduler) {}

    void addUITimerKey(std::int64_t groupId, TimerKey key) { groups[groupId].push_back(key); }

    /// Cancels the group's timers in order, also those that an end action adds meanwhile, and forgets the group.
    void cancelUITimerKey(std::int64_t groupId) {
        while (const auto group = groups.extract(groupId)) {
            for (const TimerKey key : group.mapped()) timer.cancel(key);
        }
    }

private:
    LuaTimer& timer;
    std::map<std::int64_t, std::vector<TimerKey>> groups;
};

} // namespace gamelayer
