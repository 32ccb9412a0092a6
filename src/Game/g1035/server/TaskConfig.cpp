/*
 * Loads the task tables, draws one group for the match and renders it for the task panel. The
 * tables stay as read; prepareTask copies the drawn tasks into a separate list that carries their
 * status. It must run before payload, which otherwise gives group 0 and an empty list.
 */
#include "Game/g1035/server/TaskConfig.h"

#include "engine_base/Random.h"
#include "engine_base/util/StringUtil.h"
#include "engine_base/value/Field.h"
#include "engine_base/value/Value.h"

namespace gamelayer::g1035 {

TaskConfig TaskConfig::read(const Field& taskTable, const Field& groupTable, const Field& taskInfo) {
    TaskConfig config;
    for (const Field& row : taskTable.entries()) {
        const Task task{.id = row["id"].integer(),
                        .desc = row["desc"].integer(),
                        .type = row["type"].integer(),
                        .num = row["num"].count(),
                        .param = row["param"].integer(),
                        .rewardMoney = row["rewardMoney"].number(),
                        .rewardTime = row["rewardTime"].seconds(),
                        .icon = row["icon"].textOr("")};
        // A repeated task id replaces the earlier row.
        config.tasks[task.id] = task;
    }
    for (const Field& row : groupTable.entries()) {
        std::vector<int> ids;
        const Field cell = row["taskgroup"];
        // A cell of "3#7#9" becomes the ids 3, 7 and 9, and their order is the order on the panel.
        for (const std::string& piece : StringUtil::split(cell.hasValue() ? cell.text() : "", "#")) {
            const auto id = asInteger(Value(piece));
            if (!id) cell.fail("expected task ids joined by \"#\"");
            ids.push_back(*id);
        }
        config.task_group[row["groupId"].integer()] = std::move(ids);
    }
    config.firstGroup = taskInfo[0].integer();
    config.lastGroup = taskInfo[1].integer();
    if (taskInfo.size() != 2 || config.firstGroup > config.lastGroup)
        taskInfo.fail("expected [first, last] with first not above last");
    // Each group that can be drawn is checked here, because prepareTask looks it up with at, which
    // throws for a missing key.
    for (int group = config.firstGroup; group <= config.lastGroup; ++group) {
        if (!config.task_group.contains(group))
            taskInfo.fail("names task group " + std::to_string(group) + ", which taskgroup.csv does not list");
    }
    return config;
}

void TaskConfig::prepareTask(Random& random) {
    drawnGroup = random.between(firstGroup, lastGroup);
    // Drawing again replaces the previous tasks along with their progress.
    matchTasks.clear();
    for (const int id : task_group.at(drawnGroup)) {
        MatchTask entry{.task = task(id)};
        // An unlisted task comes back with id 0, so the id from the group is put back for the
        // panel to show.
        entry.task.id = id;
        matchTasks.push_back(entry);
    }
}

Task TaskConfig::task(int id) const {
    const auto found = tasks.find(id);
    return found == tasks.end() ? Task{} : found->second;
}

// The rewards are not part of the JSON. The status goes out as its number, 0 for open and 1 for
// finished.
std::string TaskConfig::payload() const {
    Array list;
    for (const MatchTask& entry : matchTasks) {
        list.push_back(Object{{"task_id", entry.task.id},
                              {"task_status", static_cast<int>(entry.task_status)},
                              {"task_num", entry.task.num},
                              {"task_type", entry.task.type},
                              {"task_des", entry.task.desc},
                              {"task_param", entry.task.param},
                              {"task_icon", entry.task.icon}});
    }
    return toJson(Object{{"groupId", drawnGroup}, {"task_list", std::move(list)}});
}

} // namespace gamelayer::g1035
