#pragma once

#include <cstdint>
#include <map>

#include "engine_base/Clock.h"
#include "engine_server/documents/DocumentContext.h"
#include "engine_server/documents/SaveQueue.h"

namespace gamelayer::server {

class OrderManager;

/// Turns the states of cached documents into deltas and sees these through to the service.
///
/// A body is posted in a cycle of up to four attempts. A failed cycle puts its deltas back for the next flush. The
/// third in a row loses the document's unsaved changes: its orders are rolled back and the player is sent off.
class DocumentSaver : private DocumentContext {
public:
    DocumentSaver(const DocumentContext& context, const Clock& time, OrderManager& orderManager)
        : DocumentContext(context), clock(time), orders(orderManager) {}

    /// Queues what differs from the cached state. An immediate save goes out at once, with the document's queued
    /// deltas ahead of it, unless a save of the document is in flight.
    void save(const DocumentKey& key, const Object& document, bool immediate);
    /// Whether the queue is long, large or old enough to be sent.
    bool isFlushDue() const;
    /// Posts all that is queued, except for documents of which a save is in flight.
    void flush();
    void dropFailureCount(const DocumentKey& key) { failedCycles.erase(key); }

private:
    struct Refusal;

    void startCycle(SaveBody body);
    void post(SaveBody body, int attempt);
    void onSaved(const SaveBody& body);
    void onAttemptFailed(SaveBody body, int attempt);
    void onCycleFailed(SaveBody body);
    void abandon(const SaveBody& lost);
    void logLoss(const Delta& delta) const;

    void onRefused(const SaveBody& body, int attempt);
    void onReread(Refusal& refusal, const DocumentKey& key, const Value& data);
    void replaceCache(const DocumentKey& key, const Object& stored, std::uint64_t saveNumber);

    const Clock& clock;
    OrderManager& orders;
    UnixTime lastFlush = 0;
    /// How many cycles in a row have failed.
    std::map<DocumentKey, int> failedCycles;
};

} // namespace gamelayer::server
