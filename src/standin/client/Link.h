#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine_base/Errors.h"
#include "host/EventBus.h"
#include "host/client/Entity.h"
#include "standin/Scheduler.h"
#include "standin/Trace.h"

namespace gamelayer::standin {

/// An entity appears in the trace as its id.
template <std::derived_from<host::client::Entity> T>
struct Traced<T> {
    static Value of(const T& entity) { return entity.hashCode().value(); }
};

namespace client {

/// What every part of a stand-in client shares: its lines in the trace, the way into the layer, and the queue.
class Link {
public:
    Link(Scheduler& queue, Trace& trace, std::string side) : record(trace, std::move(side)), scheduler(queue) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    const Recorder record;

    /// Names the layer's bus, or null once the layer is gone.
    void attach(host::EventBus* layerEvents) { events = layerEvents; }

    /// Raises the event now, and writes it into the trace.
    template <class Event, class... Args>
    typename Event::Result raise(const Args&... args) {
        if (!events) throw UsageError("no client is attached to the stand-in");
        record.add(TraceEntry::Kind::Event, Event::name, args...);
        return events->raise<Event>(args...);
    }

    /// Runs the work once the present call into the layer has returned, unless this client is gone by then.
    void post(std::function<void()> work) { scheduler.post(unlessGone(life, std::move(work))); }
    /// As `post`, but the work is also dropped if the present game ends first.
    void postInGame(std::function<void()> work) { scheduler.post(unlessGone(gameLife, std::move(work))); }
    /// As `postInGame`, after a while, and after the servers' timers of that instant.
    void afterInGame(Scheduler::Duration delay, std::function<void()> work) {
        constexpr std::int64_t afterTimers = 1'000'000'000;
        scheduler.afterRanked(delay, afterTimers, unlessGone(gameLife, std::move(work)));
    }
    /// Drops the work that was queued for the present game.
    void endGame() { gameLife = std::make_shared<bool>(); }

private:
    static Scheduler::Work unlessGone(std::weak_ptr<bool> token, std::function<void()> work) {
        return [token = std::move(token), work = std::move(work)] {
            if (!token.expired()) work();
        };
    }

    Scheduler& scheduler;
    host::EventBus* events = nullptr;
    std::shared_ptr<bool> life = std::make_shared<bool>();
    std::shared_ptr<bool> gameLife = std::make_shared<bool>();
};

} // namespace client
} // namespace gamelayer::standin
