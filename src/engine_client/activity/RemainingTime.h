#pragma once

#include <cstdint>
#include <string>

#include "engine_base/util/DateUtil.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {

/// The time until an activity or sale ends: in whole days, and on the last day as a clock.
inline std::string remainingTimeText(const Lang& lang, std::int64_t seconds) {
    const std::int64_t days = seconds / DateUtil::getDaySeconds();
    return days > 0 ? lang.format("common.activity.day", days) : DateUtil::getFormatTime(seconds);
}

} // namespace gamelayer::client
