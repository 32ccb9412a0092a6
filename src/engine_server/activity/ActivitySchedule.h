#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine_base/timer/LuaTimer.h"
#include "engine_server/activity/ActivityContext.h"

namespace gamelayer::server {

/// Starts and ends the activities and their chest cycles, and keeps the players' records in step with them.
class ActivitySchedule : private ActivityContext {
public:
    explicit ActivitySchedule(const ActivityContext& context) : ActivityContext(context) {}
    ActivitySchedule(const ActivitySchedule&) = delete;
    ActivitySchedule& operator=(const ActivitySchedule&) = delete;

    void init();
    const std::vector<const Activity*>& getCurrentActivityList() const { return running; }
    bool isRunning(const Activity& activity) const;
    /// Leaves him a record of each running activity and of no other, and sends him these.
    void onDocumentLoaded(const Participant& participant);

private:
    void addActivity(const Activity& activity);
    void announce(const Activity& activity);
    void removeActivity(const Activity& activity);

    void startChestTimer(const Activity& activity);
    void refreshChests(const Activity& activity, UnixTime newCycleEnd);
    /// None for an activity whose chests never begin anew.
    std::optional<UnixTime> chestCycleLength(const Activity& activity) const;
    void enterPresentCycle(const Activity& activity, ActivityRecord& record) const;
    /// An activity and a record, as clients are told them.
    Object itemOf(const Activity& activity, const ActivityRecord& record) const;

    std::vector<const Activity*> running;
    /// By activity id.
    std::map<int, TimerKey> chestTimers;
};

} // namespace gamelayer::server
