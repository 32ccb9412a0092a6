/*
 * Holds deltas until they are posted and picks those that go into the next body. Both ways of
 * taking share one pass from front to back, which keeps `totalSize` equal to the sum of what
 * waits. Callers set and clear the locks; here they only decide what is pending and what a batch
 * passes over.
 */
#include "engine_server/documents/SaveQueue.h"

#include <algorithm>
#include <ranges>

namespace gamelayer::server {

bool SaveQueue::isPending(const DocumentKey& key) const {
    return isLocked(key) || std::ranges::find(waiting, key, &Delta::key) != waiting.end();
}

bool SaveQueue::isPending(UserId user) const {
    const auto isHis = [&](const DocumentKey& key) { return key.userId == user; };
    return std::ranges::any_of(locks, isHis) || std::ranges::any_of(waiting, isHis, &Delta::key);
}

void SaveQueue::append(Delta delta) {
    totalSize += delta.size;
    waiting.push_back(std::move(delta));
}

void SaveQueue::putBack(SaveBody body) {
    // Runs from the back because each delta goes to the front: a and b put back before a waiting c
    // give a, b, c.
    for (Delta& delta : std::views::reverse(body)) {
        delta.wasPosted = true;
        totalSize += delta.size;
        waiting.push_front(std::move(delta));
    }
}

template <class Wanted>
SaveBody SaveQueue::takeIf(Wanted isWanted) {
    SaveBody body;
    for (auto delta = waiting.begin(); delta != waiting.end();) {
        if (isWanted(*delta, body)) {
            totalSize -= delta->size;
            body.push_back(std::move(*delta));
            delta = waiting.erase(delta);
        } else {
            ++delta;
        }
    }
    return body;
}

SaveBody SaveQueue::take(const DocumentKey& key) {
    return takeIf([&](const Delta& delta, const SaveBody&) { return delta.key == key; });
}

SaveBody SaveQueue::takeBatch() {
    const std::size_t sizeBefore = totalSize;
    return takeIf([&](const Delta& delta, const SaveBody& body) {
        // The difference is the size of the body so far. Deltas of 4000 and 500 both go, as 4000
        // is still below 4096, so a body can pass the limit.
        if (sizeBefore - totalSize < DEFAULT_PUSH_SIZE) return !isLocked(delta.key);
        // Deltas that may be stored already are repeated together. The earlier ones alone, applied on top of the
        // later ones, would give a state that the player never had.
        return delta.wasPosted && std::ranges::find(body, delta.key, &Delta::key) != body.end();
    });
}

} // namespace gamelayer::server
