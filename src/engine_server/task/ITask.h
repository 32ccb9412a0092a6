#pragma once

#include <chrono>
#include <memory>

#include "host/server/TimerApi.h"

namespace gamelayer::server {

class Room;
using host::Ticks;

/// Periodic work on a host timer. It is made stopped, and may stop itself or start others inside its own tick.
class ITask {
public:
    /// Phase tasks make `taskStatus` the status of their match.
    explicit ITask(Room& room, int taskStatus = 0, std::chrono::milliseconds period = std::chrono::seconds{1});
    ITask(const ITask&) = delete;
    ITask& operator=(const ITask&) = delete;
    virtual ~ITask() = default;

    const int status;

    /// The first tick comes one period later and carries 1.
    virtual void start() { timer->startTimer(); }
    /// A phase task hands over to the next phase here.
    virtual void stop() { pureStop(); }
    /// Stops without any hand-over.
    void pureStop() { timer->stopTimer(); }

protected:
    /// Runs once, before the very first `onTick`.
    virtual void onCreate() {}
    virtual void onTick(Ticks /*ticks*/) {}

private:
    void tick(Ticks ticks);

    std::unique_ptr<host::SecTimer> timer;
    bool created = false;
};

} // namespace gamelayer::server
