/*
 * Works out calendar texts, week numbers and day limits in the local time that a `Clock` defines.
 * `LocalTime` shifts a moment by the clock's UTC offset and splits it into a day and a second of
 * that day; `startOf` goes the other way, from a local day to Unix time. `getFormatTime` and
 * `date2BeiJingTime` need no clock.
 */
#include "engine_base/util/DateUtil.h"

#include <chrono>

#include <fmt/core.h>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::DateUtil {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t minuteSeconds = 60;
constexpr std::int64_t hourSeconds = 3600;
constexpr std::int64_t beiJingOffset = 8 * hourSeconds;
constexpr int weekDays = 7;

UnixTime secondsOf(chrono::sys_days day) {
    return chrono::sys_seconds{day}.time_since_epoch().count();
}

/// 0 for Sunday.
int weekdayOf(chrono::sys_days day) {
    return static_cast<int>(chrono::weekday{day}.c_encoding());
}

struct LocalTime {
    LocalTime(const Clock& clock, std::optional<UnixTime> time) {
        const UnixTime at = time ? *time : clock.now();
        // The local reading expressed as if it were UTC, so that the chrono calendar can be used
        // on it. It must not be returned as a `UnixTime`.
        const UnixTime wall = at + clock.utcOffset(at);
        // Rounds down also before 1970: a wall time of -1 is second 86399 of 1969-12-31, so
        // `secondOfDay` is never negative.
        day = chrono::floor<chrono::days>(chrono::sys_seconds{chrono::seconds{wall}});
        secondOfDay = wall - secondsOf(day);
    }

    chrono::year_month_day date() const { return day; }
    int year() const { return static_cast<int>(date().year()); }
    chrono::sys_days newYear() const { return date().year() / chrono::January / 1; }
    int dayOfYear() const { return static_cast<int>((day - newYear()).count()) + 1; }
    // Weeks begin on Sunday and week 1 is the one with 1 January. In 2024, which began on a
    // Monday, 6 January gives (1 + 6 + 6) / 7 = 1 and 7 January gives 14 / 7 = 2.
    int week() const { return (weekdayOf(newYear()) + dayOfYear() + weekDays - 1) / weekDays; }
    std::string dateText() const {
        return fmt::format("{:04}-{:02}-{:02}", year(), unsigned{date().month()}, unsigned{date().day()});
    }

    chrono::sys_days day;
    std::int64_t secondOfDay = 0;
};

/// The first moment of a local day, also when daylight saving begins or ends around it.
UnixTime startOf(const Clock& clock, chrono::sys_days day) {
    const UnixTime wall = secondsOf(day);
    // `wall` is local midnight read as UTC, hours away from the true moment, so the offsets are
    // taken a day to either side.
    const int before = clock.utcOffset(wall - getDaySeconds()), after = clock.utcOffset(wall + getDaySeconds());
    // The later offset counts only if the earlier one no longer holds at its own midnight and the
    // later one already holds at its. When clocks jump from 00:00 to 01:00 the second test fails,
    // and the earlier offset gives the moment of the jump, where the day begins. A change at 02:00
    // fails the first test.
    const bool hasChanged = clock.utcOffset(wall - before) != before && clock.utcOffset(wall - after) == after;
    return wall - (hasChanged ? after : before);
}

} // namespace

std::string getYearWeek(const Clock& clock, std::optional<UnixTime> time) {
    const LocalTime local{clock, time};
    // The week is not padded: week 2 of 2024 gives "20242".
    return fmt::format("{:04}{}", local.year(), local.week());
}

int getWeeksOfYear(const Clock& clock, std::optional<UnixTime> time) {
    return LocalTime{clock, time}.week();
}

int getWeekDay(const Clock& clock, std::optional<UnixTime> time) {
    return weekdayOf(LocalTime{clock, time}.day) + 1;
}

std::string getYearDay(const Clock& clock, std::optional<UnixTime> time) {
    const LocalTime local{clock, time};
    // Padded to three digits: 1 February 2024 is day 32 and gives "2024032".
    return fmt::format("{:04}{:03}", local.year(), local.dayOfYear());
}

std::string getDate(const Clock& clock, std::optional<UnixTime> time) {
    return LocalTime{clock, time}.dateText();
}

std::string getDateString(const Clock& clock, std::optional<UnixTime> time) {
    const LocalTime local{clock, time};
    return local.dateText() + ' ' + getFormatTime(local.secondOfDay);
}

int localHour(const Clock& clock, std::optional<UnixTime> time) {
    return static_cast<int>(LocalTime{clock, time}.secondOfDay / hourSeconds);
}

UnixTime getDayLastTime(const Clock& clock, std::optional<UnixTime> time, bool real) {
    // With `real` this is the start of the next local day; without it, one fixed day length later.
    return startOf(clock, LocalTime{clock, time}.day + chrono::days{1}) + (real ? 0 : getDaySeconds());
}

UnixTime getWeekLastTime(const Clock& clock, std::optional<UnixTime> time, bool real) {
    const chrono::sys_days day = LocalTime{clock, time}.day;
    // Counts to the next Sunday, which is never the day itself: a Saturday adds 1 day, a Sunday 7.
    return startOf(clock, day + chrono::days{weekDays - weekdayOf(day)}) + (real ? 0 : getDaySeconds());
}

std::string getFormatTime(std::int64_t seconds, std::string_view format, std::string_view separator) {
    std::string text;
    const auto append = [&](std::string_view token, std::int64_t value) {
        // The format only selects the parts. Their order is hours, minutes, seconds wherever the
        // tokens stand in it.
        if (format.find(token) == std::string_view::npos) return;
        text += fmt::format("{}{}{}", text.empty() ? "" : separator, value < 10 ? "0" : "", value);
    };
    const std::int64_t inHour = floorMod(seconds, hourSeconds);
    // Division rounds toward zero, so a negative remainder takes one hour more off to match
    // `inHour`: -1 second is hour -1, minute 59, second 59. Hours are not wrapped at 24.
    append("HH", seconds / hourSeconds - (seconds % hourSeconds < 0 ? 1 : 0));
    append("mm", inHour / minuteSeconds);
    append("ss", inHour % minuteSeconds);
    return text;
}

UnixTime date2BeiJingTime(const Date& date) {
    // Adding months to January carries into the year, so month 13 of 2024 is January 2025 and
    // month 0 is December 2023.
    const auto month = chrono::year{date.year} / chrono::January + chrono::months{std::int64_t{date.month} - 1};
    // The day is added as seconds from the first of the month, so 32 January becomes 1 February.
    // Taking off the eight hours turns 1970-01-01 08:00:00 into 0.
    return secondsOf(month / 1) + (std::int64_t{date.day} - 1) * getDaySeconds() + date.hour * hourSeconds +
           date.min * minuteSeconds + date.sec - beiJingOffset;
}

} // namespace gamelayer::DateUtil
