#pragma once

#include <map>
#include <vector>

#include "Game/g1027/server/Define.h"

namespace gamelayer::g1027 {

/// The deadlines of open respawn purchases: the seconds left to each player, at most one each.
class RespawnManager {
public:
    /// Replaces an older deadline of his.
    void addSchedule(UserId userId, int seconds) { schedules[userId] = seconds; }
    /// Every deadline loses a second; those that had none left before are removed and returned, in the order of
    /// the user ids. One set to s thus expires on the (s + 1)-th tick after.
    std::vector<UserId> tick();
    void removeSchedule(UserId userId) { schedules.erase(userId); }
    bool hasSchedule(UserId userId) const { return schedules.contains(userId); }

private:
    std::map<UserId, int> schedules;
};

} // namespace gamelayer::g1027
