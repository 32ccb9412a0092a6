/*
 * Reads the system's wall clock, time zone and steady clock as plain whole numbers.
 */
#include "engine_base/Clock.h"

#include <chrono>
#include <ctime>

namespace gamelayer {

using namespace std::chrono;

UnixTime SystemClock::now() const {
    return floor<seconds>(system_clock::now()).time_since_epoch().count();
}

int SystemClock::utcOffset(UnixTime at) const {
    const std::time_t time = at;
    std::tm local{};
    // When the time cannot be converted, local time counts as UTC instead of failing.
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::int64_t SystemClock::milliseconds() const {
    return floor<std::chrono::milliseconds>(steady_clock::now()).time_since_epoch().count();
}

} // namespace gamelayer
