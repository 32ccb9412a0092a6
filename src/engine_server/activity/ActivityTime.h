#pragma once

#include <chrono>

#include "engine_base/config/CommonFolder.h"
#include "engine_base/util/NumberUtil.h"

/// The times of whatever has a `startTime` and an `endTime`: an activity, or a sale of blind boxes.
namespace gamelayer::server::ActivityTime {

/// Without an end it runs whatever its start.
template <class Period>
bool isInTimeRange(const Period& period, UnixTime now) {
    return period.endTime == noEndTime || (period.startTime <= now && now < period.endTime);
}

/// The seconds left, as clients are told them: -1 without an end.
template <class Period>
UnixTime lastTime(const Period& period, UnixTime now) {
    return period.endTime == noEndTime ? noEndTime : period.endTime - now;
}

/// Cycles of that length are counted from the start, also backwards.
template <class Period>
UnixTime cycleEnd(const Period& period, UnixTime length, UnixTime now) {
    return now - floorMod(now - period.startTime, length) + length;
}

inline std::chrono::seconds until(UnixTime moment, UnixTime now) {
    return std::chrono::seconds{moment - now};
}

} // namespace gamelayer::server::ActivityTime
