#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace gamelayer::host {

/// A timer's running count of ticks.
using Ticks = std::int64_t;

/// A periodic timer. It ends when it is destroyed. All of this may happen inside its own tick.
class SecTimer {
public:
    virtual ~SecTimer() = default;
    /// The first tick comes one period later. Starting a running timer changes nothing.
    virtual void startTimer() = 0;
    /// No tick comes after this. Stopping a stopped timer is harmless.
    virtual void stopTimer() = 0;
};

class TimerApi {
public:
    virtual ~TimerApi() = default;
    /// Makes a stopped timer. Its first tick carries 1. The host keeps `onTick` alive while it runs.
    virtual std::unique_ptr<SecTimer> createTimerWithPeriod(std::function<void(Ticks)> onTick,
                                                            std::chrono::milliseconds period) = 0;
};

} // namespace gamelayer::host
