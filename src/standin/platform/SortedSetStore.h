#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// The platform's sorted sets: under each key, members with a number score. It outlives the rooms and is shared by all
/// of them. It answers as a real server of that kind does: equal scores fall by member text, compared byte by byte,
/// the greater first; a key that holds nothing is no key, so an expiry set on it is lost and a removal of its last
/// member ends its expiry too.
class SortedSetStore {
public:
    using Duration = Scheduler::Duration;

    struct Entry {
        std::string member;
        double score = 0;
    };

    /// What happens to one reply on its way.
    struct ReplyFault {
        Duration delay{};
        /// The reply waits for `release`.
        bool isHeld = false;
        /// The reply never comes.
        bool isLost = false;
    };
    /// Decides per reply, given the operation's name and key.
    using FaultPlan = std::function<std::optional<ReplyFault>(std::string_view operation, std::string_view key)>;

    explicit SortedSetStore(WebPlatform& platform);

    /// A result that would be no number leaves the score as it is.
    void incrementBy(std::string_view key, std::string_view member, double amount);
    /// None if the key does not hold the member.
    std::optional<double> score(std::string_view key, std::string_view member);
    /// The place from 1 in the order of `range`; none if the key does not hold the member.
    std::optional<int> rank(std::string_view key, std::string_view member);
    /// The places first to last, both included and counted from 0, the highest score first. A negative place counts
    /// from the end, -1 being the last.
    std::vector<Entry> range(std::string_view key, int first, int last);
    /// The key is dropped once the wall clock reaches that second. False, and nothing set, if the key holds nothing.
    bool expireAt(std::string_view key, std::int64_t unixSeconds);
    void remove(std::string_view key, std::string_view member);
    /// The keys that hold something now.
    std::vector<std::string> keys();

    /// Delivers an answer later, as the fault plan says, after everything that the present call has queued.
    void reply(std::string_view operation, std::string_view key, Scheduler::Work deliver);
    void setFaultPlan(FaultPlan faultPlan) { plan = std::move(faultPlan); }
    /// Ends the faults and lets the held replies go, in their order.
    void recover();
    std::size_t heldCount() const { return heldReplies.size(); }
    /// Lets one held reply go; the oldest is 0.
    void release(std::size_t index = 0);

private:
    struct Set {
        std::map<std::string, double, std::less<>> scores;
        /// Wall-clock milliseconds.
        std::optional<std::int64_t> expiry;
    };

    /// Null if the key holds nothing; an expired key is dropped first.
    Set* live(std::string_view key);
    std::vector<Entry> ordered(const Set& set) const;
    std::int64_t wallMilliseconds() const;

    Scheduler& scheduler;
    std::map<std::string, Set, std::less<>> sets;
    FaultPlan plan;
    std::vector<Scheduler::Work> heldReplies;
};

} // namespace gamelayer::standin
