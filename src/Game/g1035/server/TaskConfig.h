#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/g1035/server/Define.h"

namespace gamelayer {
class Field;
class Random;
} // namespace gamelayer

namespace gamelayer::g1035 {

/// A task: hand in `num` items of `param`.
struct Task {
    int id = 0;
    int desc = 0;
    int type = 0;
    int num = 0;
    int param = 0;
    double rewardMoney = 0;
    int rewardTime = 0;
    std::string icon;
};

/// A task of the match, shared by all players.
struct MatchTask {
    enum Status { NotFinish = 0, Finish = 1 };

    Task task;
    Status task_status = NotFinish;
};

/// The task tables, and the group of tasks that a match draws.
class TaskConfig {
public:
    /// "task.csv" and "taskgroup.csv"; every group id of `[first, last]` must have its row.
    static TaskConfig read(const Field& tasks, const Field& groups, const Field& taskInfo);

    /// Draws the match's group among those of "taskInfo".
    void prepareTask(Random& random);

    /// A task that "task.csv" does not list reads as zeros with no icon.
    Task task(int id) const;
    int groupId() const { return drawnGroup; }
    std::vector<MatchTask>& match_task() { return matchTasks; }
    const std::vector<MatchTask>& match_task() const { return matchTasks; }
    /// The task panel's JSON.
    std::string payload() const;

private:
    std::map<int, Task> tasks;
    std::map<int, std::vector<int>> task_group;
    int firstGroup = 0;
    int lastGroup = 0;
    int drawnGroup = 0;
    std::vector<MatchTask> matchTasks;
};

} // namespace gamelayer::g1035
