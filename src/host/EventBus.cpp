/*
 * Adds and ends handlers without disturbing a running walk: ending one only clears its flag, and
 * `sweep` frees it once no event is being raised.
 */
#include "host/EventBus.h"

namespace gamelayer::host {

void EventBus::add(Tag tag, std::size_t bucket, std::shared_ptr<AnyEntry> entry) {
    Slot* slot = find(tag, bucket);
    // A walk's reference to its slot survives growth of the bucket, which moves only the owning
    // pointers.
    if (!slot) slot = buckets[bucket].emplace_back(std::make_unique<Slot>(tag)).get();
    slot->entries.push_back(std::move(entry));
    sweep();
}

void EventBus::clear(Tag tag, std::size_t bucket) {
    if (const Slot* slot = find(tag, bucket)) {
        for (const auto& entry : slot->entries) entry->isLive = false;
        sweep();
    }
}

void EventBus::unregisterEverything() {
    for (const auto& bucket : buckets) {
        for (const auto& slot : bucket) {
            for (const auto& entry : slot->entries) entry->isLive = false;
        }
    }
    sweep();
}

void EventBus::sweep() {
    // At depth 1 or more this just sets the flag, and the outermost `walk` sweeps on its way out.
    hasEndedEntries = depth > 0;
    if (hasEndedEntries) return;
    // They die after the walk, because what a handler holds may use the bus as it dies.
    std::vector<std::shared_ptr<AnyEntry>> ended;
    for (const auto& bucket : buckets) {
        for (const auto& slot : bucket) {
            for (auto& entry : slot->entries) {
                if (!entry->isLive) ended.push_back(std::move(entry));
            }
            std::erase(slot->entries, nullptr);
        }
    }
}

} // namespace gamelayer::host
