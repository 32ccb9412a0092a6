#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "host/EventBus.h"
#include "standin/Scheduler.h"
#include "standin/Trace.h"

namespace gamelayer::standin {

/// What every part of a stand-in server shares: the way into the layer, the trace and the queue of later work.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(Scheduler& time, Trace& trace) : record(trace, "server"), scheduler(time) {}

    const Recorder record;
    Scheduler& scheduler;
    /// Whether a death by loss of health, and a change of currency, are raised inside the call that causes them.
    bool nestsEvents = true;

    void attach(host::EventBus& events) { bus = &events; }
    /// The process has ended: nothing reaches the layer any more.
    void detach() { bus = nullptr; }
    bool isRunning() const { return bus != nullptr; }

    template <class Event, class... Args>
    typename Event::Result raise(Args&&... args) {
        if (!bus) return typename Event::Result();
        record.add(TraceEntry::Kind::Event, Event::name, args...);
        return bus->raise<Event>(args...);
    }

    /// Whether the layer listens to the event.
    template <class Event>
    bool hears() const {
        return bus && bus->hears<Event>();
    }

    /// Makes work that does nothing once the process has ended.
    template <class Work>
    auto whileRunning(Work work) {
        return [weak = weak_from_this(), work = std::move(work)](auto&&... args) {
            if (const auto self = weak.lock(); self && self->isRunning()) work(args...);
        };
    }

    /// Runs the work after the present call into the layer has returned.
    void post(Scheduler::Work work) { scheduler.post(whileRunning(std::move(work))); }
    /// Runs the work once that much of the clock has passed.
    void after(Scheduler::Duration delay, Scheduler::Work work) {
        scheduler.after(delay, whileRunning(std::move(work)));
    }
    /// Runs the work now or later, as `nestsEvents` says.
    void nestOrPost(Scheduler::Work work) { nestsEvents ? work() : post(std::move(work)); }

    template <class Event, class... Args>
    void raiseLater(Args... args) {
        post([this, args...] { raise<Event>(args...); });
    }

    EntityId newEntityId() { return EntityId{++lastEntityId}; }

private:
    host::EventBus* bus = nullptr;
    std::int64_t lastEntityId = 0;
};

} // namespace gamelayer::standin
