/*
 * Keeps two states of each document, the current one and the one before. `add` starts an entry
 * from a loaded document, `advance` shifts the current state to the previous place, and `drop`
 * removes the entry and raises the flags that `watchForDrop` gave to reads under way. `copyOf` and
 * `advance` need a cached document, as `at` throws for a missing one.
 */
#include "engine_server/documents/DocumentCache.h"

#include "engine_base/value/TableUtil.h"

namespace gamelayer::server {
namespace {

bool belongsToState(const boost::json::key_value_pair& entry) {
    const std::string_view name = entry.key();
    // A null counts as absent, so {"a": null} and {} are the same state.
    return !entry.value().is_null() && name != "__first" && name != "userId" && name != "subKey";
}

} // namespace

std::optional<Object> DocumentCache::documentIn(const Value& data) {
    if (data.is_object()) return data.get_object();
    if (data.is_array() && data.get_array().empty()) return Object{};
    return std::nullopt;
}

Value DocumentCache::stateOf(const Object& document) {
    Object state;
    state.reserve(document.size());
    for (const auto& entry : document) {
        if (belongsToState(entry)) state.emplace(entry.key(), entry.value());
    }
    return state;
}

bool DocumentCache::hasState(const Object& document, const Value& state) {
    std::size_t compared = 0;
    for (const auto& entry : document) {
        if (!belongsToState(entry)) continue;
        if (!deepEqual(entry.value(), member(state, entry.key()))) return false;
        ++compared;
    }
    // The loop cannot see members that only the state has: {"a": 1} against {"a": 1, "b": 2}
    // passes it, but just 1 of 2 was compared.
    return compared == members(state).size();
}

const Value* DocumentCache::find(const DocumentKey& key) const {
    const auto found = entries.find(key);
    return found != entries.end() ? found->second.current.get() : nullptr;
}

Object DocumentCache::copyOf(const DocumentKey& key) const {
    const Value& state = *entries.at(key).current;
    return TableUtil::isEmpty(state) ? firstDocument() : state.get_object();
}

const Value* DocumentCache::findPrevious(const DocumentKey& key) const {
    const auto found = entries.find(key);
    return found != entries.end() ? found->second.previous.get() : nullptr;
}

std::vector<DocumentKey> DocumentCache::keysOf(UserId user) const {
    std::vector<DocumentKey> keys;
    auto entry = entries.lower_bound(DocumentKey::firstOf(user));
    for (; entry != entries.end() && entry->first.userId == user; ++entry) keys.push_back(entry->first);
    return keys;
}

void DocumentCache::add(const DocumentKey& key, const Object& document) {
    const auto state = std::make_shared<const Value>(stateOf(document));
    // Both places share the loaded state until the first `advance`.
    entries.insert_or_assign(key, Entry{state, state});
}

void DocumentCache::advance(const DocumentKey& key, Value state) {
    Entry& entry = entries.at(key);
    // After states A, B and C the entry holds C and B. A pointer from `find` can therefore outlive
    // one change but not two.
    entry.previous = std::exchange(entry.current, std::make_shared<const Value>(std::move(state)));
}

void DocumentCache::drop(const DocumentKey& key) {
    if (entries.erase(key) == 0) return;
    for (const auto& [watched, weakFlag] : watches) {
        if (const auto flag = weakFlag.lock(); flag && watched == key) *flag = true;
    }
}

void DocumentCache::dropPreviousCopies(UserId user) {
    for (const DocumentKey& key : keysOf(user)) entries.at(key).previous.reset();
}

std::shared_ptr<const bool> DocumentCache::watchForDrop(const DocumentKey& key) {
    // Readers own the flags and this list only watches them, so those of finished reads are
    // cleared out here.
    std::erase_if(watches, [](const auto& watch) { return watch.second.expired(); });
    auto flag = std::make_shared<bool>(false);
    watches.emplace_back(key, flag);
    return flag;
}

} // namespace gamelayer::server
