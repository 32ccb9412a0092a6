#pragma once

#include <string_view>

#include "host/HostEvent.h"

namespace gamelayer::host {

/// Named sorted sets that the host keeps outside the process: under a key, members (user ids as decimal text) with a
/// number score each. The store outlives the process and is shared by every server of the platform, so modes add
/// increments and never write totals. One server's operations are applied in the order issued; reads are answered
/// later by the events below, never inside the call. Optional.
class SortedSetApi {
public:
    static constexpr std::string_view subjectName = "SortedSetApi";

    virtual ~SortedSetApi() = default;
    /// Called once in the game-init callback, before any other operation of the store.
    virtual void startRedisDBService() = 0;
    /// Selects which of the platform's stores the later operations reach; called right after the start, by the few
    /// modes that name one.
    virtual void setRedisDBHost(int instance) = 0;
    /// Adds the amount, also 0 or negative, to the member's score; an absent key or member is entered with 0 first.
    virtual void ZIncrBy(std::string_view key, std::string_view member, double amount) = 0;
    /// Answered by exactly one `ZScoreFromRedisDBEvent`.
    virtual void ZScore(std::string_view key, std::string_view member) = 0;
    /// Answered by exactly one `ZRangeFromRedisDBEvent` with the places first to last, both included and counted
    /// from 0, in falling score order.
    virtual void ZRange(std::string_view key, int first, int last) = 0;
    /// The store drops the key at that moment, given as whole seconds since 1970 in decimal text.
    virtual void ZExpireat(std::string_view key, std::string_view time) = 0;
    /// The member leaves the key; a removal followed by an increment sets the score.
    virtual void ZRemove(std::string_view key, std::string_view member) = 0;
};

/// The answer to `ZScore`, with the key and member as asked. The rank counts from 1 at the top of the `ZRange` order.
/// A member that the key does not hold is answered with score 0 and rank 0.
struct ZScoreFromRedisDBEvent : HostEvent<void(std::string_view key, std::string_view userId, double score, int rank)> {
    static constexpr std::string_view name = "ZScoreFromRedisDBEvent";
};

/// The answer to `ZRange`, with the key as asked. The data holds per member in order "userId:score", the members
/// joined by "#" and none at the ends; an absent or empty key gives the empty text.
struct ZRangeFromRedisDBEvent : HostEvent<void(std::string_view key, std::string_view data)> {
    static constexpr std::string_view name = "ZRangeFromRedisDBEvent";
};

} // namespace gamelayer::host
