#pragma once

#include <memory>

#include "host/server/TimerApi.h"
#include "standin/server/Link.h"

namespace gamelayer::standin {

/// Timers on the virtual clock. Those due at one instant tick in the order in which they were made.
class Timers final : public host::TimerApi {
public:
    explicit Timers(std::shared_ptr<Link> serverLink) : link(std::move(serverLink)) {}

    std::unique_ptr<host::SecTimer> createTimerWithPeriod(std::function<void(host::Ticks)> onTick,
                                                          std::chrono::milliseconds period) override;

private:
    std::shared_ptr<Link> link;
    std::int64_t made = 0;
};

} // namespace gamelayer::standin
