#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine_base/value/Value.h"
#include "engine_server/documents/DocumentKey.h"

namespace gamelayer::server {

/// The last known state of each document: as loaded, or as last handed to a save, whether or not that save has
/// reached the service. It answers reads and is the base of the next delta.
class DocumentCache {
public:
    /// What a reader gets where nothing is stored.
    static Object firstDocument() { return {{"__first", true}}; }
    /// The document in the data of a reply; none unless that is an object or an empty list.
    static std::optional<Object> documentIn(const Value& data);
    /// A copy without `__first`, `userId` and `subKey`, which say something about a document and are no part of it.
    static Value stateOf(const Object& document);
    /// Whether `stateOf(document)` equals the state. Copies nothing.
    static bool hasState(const Object& document, const Value& state);

    /// Null if the document is not cached.
    const Value* find(const DocumentKey& key) const;
    /// A reader's own copy of a cached document; the first document for an empty one.
    Object copyOf(const DocumentKey& key) const;
    /// The state before the latest change, kept for the log of a lost save. Null if there is none.
    const Value* findPrevious(const DocumentKey& key) const;
    std::vector<DocumentKey> keysOf(UserId user) const;

    /// Takes a document as loaded.
    void add(const DocumentKey& key, const Object& document);
    /// Moves a cached document on to its next state.
    void advance(const DocumentKey& key, Value state);
    void drop(const DocumentKey& key);
    void dropPreviousCopies(UserId user);

    /// Turns true when a cached state of the document is dropped. A reply that was under way then may be older than
    /// the saves made from that state.
    std::shared_ptr<const bool> watchForDrop(const DocumentKey& key);

private:
    struct Entry {
        std::shared_ptr<const Value> current;
        std::shared_ptr<const Value> previous;
    };

    std::map<DocumentKey, Entry> entries;
    std::vector<std::pair<DocumentKey, std::weak_ptr<bool>>> watches;
};

} // namespace gamelayer::server
