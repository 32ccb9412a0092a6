#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine_base/Clock.h"

/// Calendar keys and boundaries in the clock's local time. A missing time means now. Weeks run from Sunday to Saturday.
namespace gamelayer::DateUtil {

/// A wall-clock time. A field beyond its range carries over, so 24:00:00 is the start of the next day.
struct Date {
    int year = 1970, month = 1, day = 1, hour = 0, min = 0, sec = 0;
};

constexpr int getDaySeconds() {
    return 86400;
}

constexpr int getWeekSeconds() {
    return 7 * getDaySeconds();
}

/// The key of weekly leaderboards: the year and the unpadded week, "20213" or "202112".
std::string getYearWeek(const Clock& clock, std::optional<UnixTime> time = {});
/// 1 to 54. Week 1 holds 1 January, so the week that spans the new year is split in two.
int getWeeksOfYear(const Clock& clock, std::optional<UnixTime> time = {});
/// 1 for Sunday to 7 for Saturday.
int getWeekDay(const Clock& clock, std::optional<UnixTime> time = {});
/// The key of daily leaderboards and markers: the year and the three-digit day of the year, "2021005".
std::string getYearDay(const Clock& clock, std::optional<UnixTime> time = {});
/// "2021-01-05".
std::string getDate(const Clock& clock, std::optional<UnixTime> time = {});
/// "2021-01-05 17:03:09".
std::string getDateString(const Clock& clock, std::optional<UnixTime> time = {});
/// 0 to 23.
int localHour(const Clock& clock, std::optional<UnixTime> time = {});

// Unless `real` is set these lie a flat 86400 s later, so that a key which expires then outlives its period by a day.

/// The midnight that ends the day.
UnixTime getDayLastTime(const Clock& clock, std::optional<UnixTime> time = {}, bool real = false);
/// The midnight that ends the week's Saturday.
UnixTime getWeekLastTime(const Clock& clock, std::optional<UnixTime> time = {}, bool real = false);

/// A countdown text. The format only selects the fields "HH", "mm" and "ss"; one that is left out is not folded into
/// the next, and hours do not stop at 24.
std::string getFormatTime(std::int64_t seconds, std::string_view format = "HH:mm:ss", std::string_view separator = ":");

/// The moment at which clocks in UTC+8 show the date.
UnixTime date2BeiJingTime(const Date& date);

} // namespace gamelayer::DateUtil
