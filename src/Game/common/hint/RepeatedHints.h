#pragma once

#include <map>

#include "engine_base/Clock.h"
#include "engine_base/Ids.h"

namespace gamelayer::common {

/// The hint of an area that a player is told when he enters it: at his first entry of the match, then at most once in
/// each further 30-second window counted from that first entry. Leaving the area does not clear his record; only the
/// end of the match does.
class RepeatedHints {
public:
    /// The length of one window, in wall-clock seconds.
    static constexpr UnixTime window = 30;

    /// He enters at `now`; true when the hint goes out.
    bool onEnter(UserId user, UnixTime now);
    bool contains(UserId user) const { return records.contains(user); }
    void clear() { records.clear(); }

private:
    struct Record {
        UnixTime enterTime = 0;
        /// The windows that have had their hint, the first included.
        UnixTime times = 0;
    };

    std::map<UserId, Record> records;
};

} // namespace gamelayer::common
