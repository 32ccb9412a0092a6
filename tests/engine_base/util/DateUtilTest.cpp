/*
 * Checks calendar arithmetic on Unix times: week and day keys, the ends of days and weeks,
 * countdown texts and configured dates. The clock passed in supplies both the current time and the
 * offset from UTC, so tests choose them freely. Expected instants are written in UTC through one
 * helper, and local results differ from them by the clock's offset.
 */
#include "engine_base/util/DateUtil.h"
#include "standin/Scheduler.h"
#include "support/Matchers.h"

namespace gamelayer::DateUtil {
namespace {

constexpr int hour = 3600;

UnixTime utc(int year, int month, int day, int hours = 0) {
    using namespace std::chrono;
    // The full name is needed because the parameter year hides the chrono type.
    return sys_seconds{sys_days{std::chrono::year{year} / month / day}}.time_since_epoch().count() + hours * hour;
}

TEST(DateUtil, WeeksStartOnSundayAndAreSplitAtTheNewYear) {
    const standin::Scheduler clock;
    // A year's first week ends on its first Saturday, so 2 January 2022, a Sunday, is already in
    // week 2. The leap year 2028 starts on a Saturday and reaches week 54. Day numbers are padded
    // to three digits, week numbers are not.
    const std::tuple<UnixTime, const char*, const char*, int> cases[] = {{utc(2021, 1, 5), "20212", "2021005", 3},
                                                                         {utc(2021, 12, 31), "202153", "2021365", 6},
                                                                         {utc(2022, 1, 1), "20221", "2022001", 7},
                                                                         {utc(2022, 1, 2), "20222", "2022002", 1},
                                                                         {utc(2028, 12, 31), "202854", "2028366", 1}};
    for (const auto& [time, week, day, weekday] : cases) {
        EXPECT_EQ(getYearWeek(clock, time), week);
        EXPECT_EQ(getYearDay(clock, time), day);
        EXPECT_EQ(getWeekDay(clock, time), weekday) << day;
    }
}

TEST(DateUtil, AMissingTimeIsNowInTheLocalZone) {
    standin::Scheduler clock;
    clock.setWallClock(utc(2021, 6, 16, 20) + 65);
    clock.setUtcOffset(8 * hour);
    EXPECT_EQ(getDate(clock), "2021-06-17");
    EXPECT_EQ(getDateString(clock), "2021-06-17 04:01:05");
    EXPECT_EQ(localHour(clock), 4);
    EXPECT_EQ(getWeeksOfYear(clock), 25);
    // Local midnight at the end of 17 June is 16:00 UTC on that day.
    EXPECT_EQ(getDayLastTime(clock, {}, true), utc(2021, 6, 17, 16));
}

TEST(DateUtil, PeriodsEndAtMidnightAndKeysLiveADayLonger) {
    const standin::Scheduler clock;
    // The second before midnight still belongs to the old day, while midnight itself opens a new
    // one. Without the flag the result lies one day later.
    EXPECT_EQ(getDayLastTime(clock, utc(2018, 10, 10) - 1, true), utc(2018, 10, 10));
    EXPECT_EQ(getDayLastTime(clock, utc(2018, 10, 10)), utc(2018, 10, 12));
    for (const UnixTime sundayToSaturday : {utc(2018, 10, 7), utc(2018, 10, 10), utc(2018, 10, 13, 23)}) {
        EXPECT_EQ(getWeekLastTime(clock, sundayToSaturday, true), utc(2018, 10, 14));
        EXPECT_EQ(getWeekLastTime(clock, sundayToSaturday), utc(2018, 10, 15));
    }
}

/// A zone whose offset changes once.
struct ChangingClock : Clock {
    ChangingClock(UnixTime time, int from, int to) : change(time), before(from * hour), after(to * hour) {}
    UnixTime now() const override { return change - 12 * hour; }
    // The offset depends on the instant asked about and not on now, which is what lets a period
    // begin and end under different offsets.
    int utcOffset(UnixTime at) const override { return at < change ? before : after; }
    std::int64_t milliseconds() const override { return 0; }

    UnixTime change;
    int before, after;
};

TEST(DateUtil, MidnightFollowsDaylightSaving) {
    const ChangingClock atTwo{utc(2021, 3, 28, 1), 1, 2};
    EXPECT_EQ(getDayLastTime(atTwo, {}, true), utc(2021, 3, 27, 23));
    // The week ends on 4 April at 00:00 local time, with the new offset of 2 hours, so 22:00 UTC
    // the day before.
    EXPECT_EQ(getWeekLastTime(atTwo, utc(2021, 3, 28), true), utc(2021, 4, 3, 22));
    // Clocks that jump from midnight to 01:00, and from midnight back to 23:00.
    EXPECT_EQ(getDayLastTime(ChangingClock{utc(2018, 11, 4, 3), -3, -2}, {}, true), utc(2018, 11, 4, 3));
    // The old day gains an hour: at 02:00 UTC the clock returns to 23:00, and its midnight comes
    // at 03:00.
    EXPECT_EQ(getDayLastTime(ChangingClock{utc(2019, 2, 17, 2), -2, -3}, {}, true), utc(2019, 2, 17, 3));
}

TEST(DateUtil, TheCountdownFormatOnlySelectsFields) {
    EXPECT_EQ(getFormatTime(3725), "01:02:05");
    // Order and punctuation of the format are ignored: the fields come out from large to small,
    // joined by the last argument.
    EXPECT_EQ(getFormatTime(3725, "ss, mm", "-"), "02-05");
    EXPECT_EQ(getFormatTime(360000), "100:00:00");
    EXPECT_EQ(getFormatTime(-1, "mm:ss"), "59:59");
}

TEST(DateUtil, ConfiguredDatesAreInUtcPlusEightAndCarryOver) {
    EXPECT_EQ(date2BeiJingTime({2020, 1, 1, 0, 0, 0}), 1577808000);
    EXPECT_EQ(date2BeiJingTime({2019, 12, 31, 23, 59, 60}), 1577808000);
    // Month 13 is January 2020, day 0 steps back to 31 December, and hour 24 leads on to 1
    // January.
    EXPECT_EQ(date2BeiJingTime({2019, 13, 0, 24, 0, 0}), 1577808000);
}

} // namespace
} // namespace gamelayer::DateUtil
