#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/chaos/Mangler.h"
#include "standin/platform/WebPlatform.h"

namespace gamelayer::playtest {

/// Delays, reorders, refuses and garbles the platform's replies, before or after a request has been applied, and takes
/// services down for a while. It never tells a credible lie about a document or an order, such as "saved" for a save
/// that it dropped, since nothing could guard against that.
class HostilePlatform {
public:
    using Duration = standin::Scheduler::Duration;

    /// The platform is well again after `span`.
    HostilePlatform(standin::WebPlatform& webPlatform, Random generator, Duration span);
    HostilePlatform(const HostilePlatform&) = delete;
    HostilePlatform& operator=(const HostilePlatform&) = delete;

    /// Makes it well now. Replies that are late already stay so, by `longestDelay` at most; held replies of the
    /// sorted sets go out.
    void recover();
    /// Delays, holds and loses replies of the sorted sets too, with a generator of their own.
    void troubleSortedSets(Random generator);

    static constexpr Duration longestDelay{20'000};

private:
    /// Every request whose `text` holds the pattern fails.
    struct Outage {
        std::string pattern;
        Duration from;
        Duration to;
    };

    std::optional<standin::WebFault> faultOf(const standin::WebRequest& request);
    standin::WebFault failureOf(const standin::WebRequest& request);
    std::string garble(const std::string& reply, bool mayChangeData);
    Duration delay();

    standin::WebPlatform& platform;
    Random random;
    Mangler mangler;
    Duration end;
    std::optional<Random> sortedSetRandom;
    double delayRate;
    double failureRate;
    std::vector<Outage> outages;
};

} // namespace gamelayer::playtest
