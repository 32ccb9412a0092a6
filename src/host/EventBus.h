#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine_base/Guard.h"
#include "engine_base/event/Callback.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// Where the host raises its events and the layer listens. No exception leaves `raise`.
class EventBus {
public:
    explicit EventBus(Guard& failureGuard) : guard(failureGuard) {}
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    /// Calls the event's handlers in order. The answer is the last one's, the event's `unanswered` if there is none,
    /// and false if one fails, which also ends the walk. A handler that is added meanwhile waits for the next time.
    template <class Event, class... Args>
    typename Event::Result raise(Args&&... args) {
        const Slot* slot = find(tagOf<Event>, bucketOf<Event>);
        if constexpr (std::is_void_v<typename Event::Result>) {
            if (slot) walk<Event>(*slot, [&](const auto& handler) { handler(args...); });
        } else {
            typename Event::Result answer = Event::unanswered;
            if (slot && !walk<Event>(*slot, [&](const auto& handler) { answer = handler(args...); })) answer = {};
            return answer;
        }
    }

    /// Adds a handler for as long as the bus lives, or until `unregisterAll`.
    template <class Event>
    void registerCallBack(typename Event::Handler handler) {
        add(tagOf<Event>, bucketOf<Event>, std::make_shared<Entry<Event>>(std::move(handler)));
    }

    /// Adds a handler that ends with the result.
    template <class Event>
    Subscription subscribe(typename Event::Handler handler) {
        const auto entry = std::make_shared<Entry<Event>>(std::move(handler));
        add(tagOf<Event>, bucketOf<Event>, entry);
        return Subscription{std::shared_ptr<bool>{entry, &entry->isLive}};
    }

    /// Whether a handler of the event is live.
    template <class Event>
    bool hears() const {
        const Slot* slot = find(tagOf<Event>, bucketOf<Event>);
        if (!slot) return false;
        for (const auto& entry : slot->entries) {
            if (entry->isLive) return true;
        }
        return false;
    }

    /// Drops every handler of the event, at once even if it is being raised.
    template <class Event>
    void unregisterAll() {
        clear(tagOf<Event>, bucketOf<Event>);
    }

    /// Drops the handlers of every event.
    void unregisterEverything();

private:
    using Tag = const std::string_view*;

    struct AnyEntry {
        bool isLive = true;
    };

    template <class Event>
    struct Entry : AnyEntry {
        explicit Entry(typename Event::Handler function) : handler(std::move(function)) {}
        typename Event::Handler handler;
    };

    struct Slot {
        Tag tag;
        /// Only grows while any event is being raised, so a walk needs no copy and a running handler stays alive.
        std::vector<std::shared_ptr<AnyEntry>> entries;
    };

    static constexpr std::size_t bucketCount = 128;

    static constexpr std::size_t hash(std::string_view name) {
        std::uint32_t bits = 2166136261;
        for (const char byte : name) bits = (bits ^ static_cast<unsigned char>(byte)) * 16777619;
        return bits;
    }

    template <class Event>
    static constexpr Tag tagOf = &Event::name;
    template <class Event>
    static constexpr std::size_t bucketOf = hash(Event::name) % bucketCount;

    template <class Event, class Call>
    bool walk(const Slot& slot, Call call) {
        ++depth;
        const bool succeeded = guard.run(Event::name, [&] {
            for (std::size_t index = 0, count = slot.entries.size(); index < count; ++index) {
                const auto& entry = static_cast<const Entry<Event>&>(*slot.entries[index]);
                if (entry.isLive) call(entry.handler);
            }
        });
        if (--depth == 0 && hasEndedEntries) sweep();
        return succeeded;
    }

    Slot* find(Tag tag, std::size_t bucket) const {
        for (const auto& slot : buckets[bucket]) {
            if (slot->tag == tag) return slot.get();
        }
        return nullptr;
    }

    void add(Tag tag, std::size_t bucket, std::shared_ptr<AnyEntry> entry);
    void clear(Tag tag, std::size_t bucket);
    /// Frees the handlers that have ended, as soon as none can be running.
    void sweep();

    Guard& guard;
    std::array<std::vector<std::unique_ptr<Slot>>, bucketCount> buckets;
    int depth = 0;
    bool hasEndedEntries = false;
};

} // namespace gamelayer::host
