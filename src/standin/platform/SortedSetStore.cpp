#include "standin/platform/SortedSetStore.h"

#include <algorithm>
#include <cmath>

namespace gamelayer::standin {

SortedSetStore::SortedSetStore(WebPlatform& platform) : scheduler(platform.queue()) {}

void SortedSetStore::incrementBy(std::string_view key, std::string_view member, double amount) {
    Set* set = live(key);
    double sum = amount;
    if (set) {
        if (const auto found = set->scores.find(member); found != set->scores.end()) sum = found->second + amount;
    }
    if (std::isnan(sum)) return;
    if (!set) set = &sets.emplace(std::string{key}, Set{}).first->second;
    set->scores.insert_or_assign(std::string{member}, sum);
}

std::optional<double> SortedSetStore::score(std::string_view key, std::string_view member) {
    const Set* set = live(key);
    if (!set) return std::nullopt;
    const auto found = set->scores.find(member);
    return found != set->scores.end() ? std::optional{found->second} : std::nullopt;
}

std::optional<int> SortedSetStore::rank(std::string_view key, std::string_view member) {
    const Set* set = live(key);
    if (!set || !set->scores.contains(member)) return std::nullopt;
    const std::vector<Entry> entries = ordered(*set);
    const auto found = std::ranges::find(entries, member, &Entry::member);
    return static_cast<int>(found - entries.begin()) + 1;
}

std::vector<SortedSetStore::Entry> SortedSetStore::range(std::string_view key, int first, int last) {
    const Set* set = live(key);
    if (!set) return {};
    std::vector<Entry> entries = ordered(*set);
    const auto size = static_cast<std::int64_t>(entries.size());
    std::int64_t from = first < 0 ? first + size : first;
    std::int64_t to = last < 0 ? last + size : last;
    from = std::max<std::int64_t>(from, 0);
    to = std::min(to, size - 1);
    if (from > to) return {};
    return {entries.begin() + from, entries.begin() + to + 1};
}

bool SortedSetStore::expireAt(std::string_view key, std::int64_t unixSeconds) {
    Set* set = live(key);
    if (!set) return false;
    set->expiry = unixSeconds * 1000;
    return true;
}

void SortedSetStore::remove(std::string_view key, std::string_view member) {
    const auto found = sets.find(key);
    if (!live(key)) return;
    if (const auto entry = found->second.scores.find(member); entry != found->second.scores.end()) {
        found->second.scores.erase(entry);
    }
    if (found->second.scores.empty()) sets.erase(found);
}

std::vector<std::string> SortedSetStore::keys() {
    std::vector<std::string> names;
    for (const auto& [name, set] : sets) names.push_back(name);
    std::erase_if(names, [this](const std::string& name) { return !live(name); });
    return names;
}

void SortedSetStore::reply(std::string_view operation, std::string_view key, Scheduler::Work deliver) {
    const ReplyFault fault = (plan ? plan(operation, key) : std::nullopt).value_or(ReplyFault{});
    if (fault.isLost) return;
    if (fault.isHeld) {
        heldReplies.push_back(std::move(deliver));
    } else {
        scheduler.after(fault.delay, std::move(deliver));
    }
}

void SortedSetStore::recover() {
    plan = {};
    while (!heldReplies.empty()) release();
}

void SortedSetStore::release(std::size_t index) {
    scheduler.post(heldReplies.at(index));
    heldReplies.erase(heldReplies.begin() + static_cast<std::ptrdiff_t>(index));
}

SortedSetStore::Set* SortedSetStore::live(std::string_view key) {
    const auto found = sets.find(key);
    if (found == sets.end()) return nullptr;
    if (found->second.expiry && wallMilliseconds() >= *found->second.expiry) {
        sets.erase(found);
        return nullptr;
    }
    return &found->second;
}

std::vector<SortedSetStore::Entry> SortedSetStore::ordered(const Set& set) const {
    std::vector<Entry> entries;
    for (const auto& [member, score] : set.scores) entries.push_back({member, score});
    std::ranges::sort(entries, [](const Entry& left, const Entry& right) {
        return left.score != right.score ? left.score > right.score : left.member > right.member;
    });
    return entries;
}

std::int64_t SortedSetStore::wallMilliseconds() const {
    return scheduler.now() * 1000 + scheduler.milliseconds() % 1000;
}

} // namespace gamelayer::standin
