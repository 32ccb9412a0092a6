#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "engine_base/event/IScriptEvent.h"
#include "host/EventBus.h"

namespace gamelayer::client {

/// Makes the subscriptions that end with the game. At its end, an event that was subscribed through here loses all
/// its subscribers, also those that came another way.
class Listener {
public:
    Listener(host::EventBus& hostEvents, const LogUtil& logUtil) : events(hostEvents), log(logUtil) {}
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    template <class Event>
    void registerCallBack(typename Event::Handler handler) {
        events.registerCallBack<Event>(remember<Event>(std::move(handler)));
    }

    /// As `registerCallBack`, but the handler also ends with the result.
    template <class Event>
    Subscription subscribe(typename Event::Handler handler) {
        return events.subscribe<Event>(remember<Event>(std::move(handler)));
    }

    /// The event may die before the game does.
    template <class... Args>
    Callback<Args...> registerCallBack(IScriptEvent<Args...>& event,
                                       typename IScriptEvent<Args...>::Subscriber callback,
                                       std::source_location caller = std::source_location::current()) {
        drops.emplace_back([weak = event.weak()] {
            if (const auto living = weak.lock()) (*living)->unregisterAll();
        });
        return event.registerCallBack(std::move(callback), caller);
    }

    void unregisterAll() {
        log.log("Listener.unregisterAll " + std::to_string(drops.size()));
        dropAll();
    }

    /// As `unregisterAll`, without its log line.
    void dropAll() {
        for (const auto& drop : std::exchange(drops, {})) drop();
    }

private:
    /// Keeps the handler here and gives the bus only a way to it. The bus frees nothing while an event is being raised,
    /// so what the handler holds would otherwise die after the game does.
    template <class Event>
    typename Event::Handler remember(typename Event::Handler handler) {
        const auto kept = std::make_shared<typename Event::Handler>(std::move(handler));
        drops.emplace_back([this, kept] { events.unregisterAll<Event>(); });
        return [weak = std::weak_ptr{kept}](auto&&... args) {
            const auto living = weak.lock();
            return living ? (*living)(std::forward<decltype(args)>(args)...) : typename Event::Result();
        };
    }

    host::EventBus& events;
    const LogUtil& log;
    std::vector<std::function<void()>> drops;
};

} // namespace gamelayer::client
