/*
 * Turns a player's deeds into task records and adds them up in his `task_progresses`.
 * `packingProgressData` builds one record and merges it at once through `saveTaskProcesses`, but a
 * win kill goes to `winProgresses` instead. `saveWinProgresses` later sends the waiting records
 * down the same merging path.
 */
#include "Game/g1043/server/task/TaskController.h"

#include <algorithm>

#include "Game/g1043/server/Define.h"
#include "Game/g1043/server/GamePlayer.h"

namespace gamelayer::g1043 {
namespace {

/// Records of one task: the same type, variant and game type, each compared exactly (a number never equals a text,
/// and an absent variant only an absent one).
bool sameTask(const Value& stored, const Object& progress) {
    return std::ranges::all_of(
        std::initializer_list<std::string_view>{"Type", "Remarks", "GameType"},
        [&](std::string_view key) { return deepEqual(member(stored, key), member(progress, key)); });
}

} // namespace

void TaskController::packingProgressData(GamePlayer& player, int taskTypeId, std::string_view gameType,
                                         const Value& remarks, double value) {
    Object progress{{"Type", taskTypeId}, {"GameType", gameType}};
    if (!remarks.is_null()) progress["Remarks"] = remarks;
    progress["Value"] = value;
    // Win kills wait unmerged, one record for each call: three alike of Value 1 become a single
    // record of Value 3 when they are saved.
    if (taskTypeId == TaskType::WinKill) {
        winProgresses.push_back(std::move(progress));
        return;
    }
    saveTaskProcesses(player, progress);
}

void TaskController::saveTaskProcesses(GamePlayer& player, const Object& progress) {
    const double value = asNumber(member(progress, "Value")).value_or(0);
    for (Value& stored : player.task_progresses) {
        // Entries that are not objects are passed over and left as they are.
        if (!stored.is_object() || !sameTask(stored, progress)) continue;
        Object& record = stored.as_object();
        // A missing or non-numeric Value counts as 0, so the sum starts from the new amount.
        record["Value"] = asNumber(member(record, "Value")).value_or(0) + value;
        return;
    }
    player.task_progresses.push_back(progress);
}

// The waiting records stay in the list, so a second call would add their amounts again.
void TaskController::saveWinProgresses(GamePlayer& player) const {
    for (const Value& progress : winProgresses) {
        if (progress.is_object()) saveTaskProcesses(player, progress.as_object());
    }
}

} // namespace gamelayer::g1043
