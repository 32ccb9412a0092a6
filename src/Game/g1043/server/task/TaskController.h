#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"

namespace gamelayer::g1043 {

class GamePlayer;

/// A player's task progress: records of the task types that his play makes, saved into his `task_progresses`; kills
/// that count only for a win wait in `winProgresses` until his side wins.
class TaskController {
public:
    explicit TaskController(UserId user) : userId(user) {}

    UserId userId;
    Array winProgresses;

    /// A record of that type, game type and remark (none when the remark is none); a win-kill record waits.
    void packingProgressData(GamePlayer& player, int taskTypeId, std::string_view gameType, const Value& remarks = {},
                             double value = 1);
    /// Merges one record into the player's `task_progresses`.
    static void saveTaskProcesses(GamePlayer& player, const Object& progress);
    /// Saves every waiting win-kill record.
    void saveWinProgresses(GamePlayer& player) const;
};

} // namespace gamelayer::g1043
