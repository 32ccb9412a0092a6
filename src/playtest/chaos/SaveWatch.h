#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "playtest/Rig.h"

namespace gamelayer::playtest {

/// A user and a sub-key.
using DocumentName = std::pair<UserId, std::string>;

std::string describe(const DocumentName& document);

/// Follows the traffic of documents, to tell when the platform has left the layer no way to store one.
class SaveWatch {
public:
    explicit SaveWatch(Rig& watchedRig);
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    /// What the service holds; null if nothing.
    Value stored(const DocumentName& document) const;
    /// The `Loss` that excuses it if the document's latest changes are gone.
    std::optional<std::string_view> excuseFor(const DocumentName& document) const;

private:
    struct Record {
        /// Attempts to save it that have failed in a row.
        int failures = 0;
        /// Requests whose replies have not reached the layer.
        int unanswered = 0;
        /// If its last save was refused: the documents of that save, which are all read again before it is repeated.
        std::set<DocumentName> refusedWith;
        std::string table;
    };

    /// Whether the room stopped no sooner than the design lets it: five seconds after it began to close.
    bool stoppedInTime() const;
    static std::set<DocumentName> documentsOf(const standin::WebRequest& request);
    void onRequest(const standin::WebRequest& request);
    void onReply(const standin::WebRequest& request, std::string_view reply);

    Rig& rig;
    std::map<DocumentName, Record> records;
    std::optional<standin::Scheduler::Duration> closedAt;
    std::optional<standin::Scheduler::Duration> stoppedAt;
};

} // namespace gamelayer::playtest
