#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "engine_base/value/Value.h"
#include "engine_server/documents/DocumentKey.h"

namespace gamelayer::server {

/// One change of one document, on its way to the service.
struct Delta {
    DocumentKey key;
    /// As it travels, with the members `userId` and `subKey`.
    Value data;
    /// The estimate by which saves are batched.
    std::size_t size = 0;
    /// Of the save whose state it leads to; see `OrderManager::noteSave`.
    std::uint64_t saveNumber = 0;
    /// It was part of a failed save, which the service may have stored all the same.
    bool wasPosted = false;
};

/// The deltas of one request, in the order in which they were made.
using SaveBody = std::vector<Delta>;

/// The deltas that wait, and the locks of the documents of which a save is in flight. With at most one save of a
/// document in flight, its deltas reach the service in their order.
class SaveQueue {
public:
    /// The estimate at which the queue is worth sending and a body stops growing.
    static constexpr std::size_t DEFAULT_PUSH_SIZE = 4096;

    std::size_t count() const { return waiting.size(); }
    /// The sum of the estimates.
    std::size_t size() const { return totalSize; }
    bool isLocked(const DocumentKey& key) const { return locks.contains(key); }
    /// Queued or in flight.
    bool isPending(const DocumentKey& key) const;
    bool isPending(UserId user) const;

    void append(Delta delta);
    /// Puts the deltas of a failed save ahead of all that wait.
    void putBack(SaveBody body);
    /// Takes out all the deltas of one document.
    SaveBody take(const DocumentKey& key);
    /// Takes out the oldest deltas of unlocked documents, until the body is full. Empty if there are none.
    SaveBody takeBatch();

    void lock(const DocumentKey& key) { locks.insert(key); }
    void unlock(const DocumentKey& key) { locks.erase(key); }

private:
    /// Offers each delta in turn, with the body so far.
    template <class Wanted>
    SaveBody takeIf(Wanted isWanted);

    std::deque<Delta> waiting;
    std::size_t totalSize = 0;
    std::set<DocumentKey> locks;
};

} // namespace gamelayer::server
