/*
 * Decides whether a player entering an area is told its hint, from his first entry and the windows
 * counted since.
 */
#include "Game/common/hint/RepeatedHints.h"

namespace gamelayer::common {

bool RepeatedHints::onEnter(UserId user, UnixTime now) {
    const auto [found, isFirst] = records.try_emplace(user, Record{.enterTime = now, .times = 1});
    if (isFirst) return true;
    Record& record = found->second;
    const UnixTime since = now - record.enterTime;
    if (since < window * record.times) return false;
    // Windows without an entry are not made up for: a hint 60 seconds after the first entry sets
    // 3, so the next needs 90.
    record.times = since / window + 1;
    return true;
}

} // namespace gamelayer::common
