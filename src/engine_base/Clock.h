#pragma once

#include <cstdint>

namespace gamelayer {

/// Seconds since 1970-01-01 00:00:00 UTC.
using UnixTime = std::int64_t;

/// The layer's only source of time. Timers do not use it: they count the ticks that the host gives them.
class Clock {
public:
    virtual ~Clock() = default;
    /// The wall clock. It may jump.
    virtual UnixTime now() const = 0;
    /// Seconds that local time is ahead of UTC at that moment, daylight saving included.
    virtual int utcOffset(UnixTime at) const = 0;
    /// Milliseconds from an arbitrary start. They never go back.
    virtual std::int64_t milliseconds() const = 0;
};

/// The machine's clock and time zone.
class SystemClock final : public Clock {
public:
    UnixTime now() const override;
    int utcOffset(UnixTime at) const override;
    std::int64_t milliseconds() const override;
};

} // namespace gamelayer
