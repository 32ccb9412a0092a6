#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/value/Value.h"

/// The events and records that server and client hand to the analytics collector, in the shape that it takes.
namespace gamelayer::analytics {

/// What the host's analytics init tells a side.
struct Settings {
    bool enable = false;
    /// This side's clock minus the collector's, in seconds.
    std::int64_t offsetTs = 0;
    std::string custom01 = "G1";
    std::string custom02 = "Test";
    /// How often the host repeats a delivery that failed.
    int retryTimes = 3;
};

/// The package of the main app, which stands in where a device names none.
inline constexpr std::string_view defaultPackageName = "com.quenmoor.tessivar";

/// What every event of one session says of the device: the members of `reported` if that is a JSON object, else
/// defaults, and in either case the session and the custom dimensions.
Object makeClientInfo(std::string_view reported, UserId user, std::string_view sessionId, const Settings& settings,
                      std::string_view packageName = defaultPackageName);

enum class Flow { Sink, Source };

/// Currency spent or received, with an id such as "Sink:Gold:BuyGun:103".
Object resourceEvent(Flow flow, std::optional<std::string_view> action, std::optional<std::string_view> itemId,
                     int coinId, double amount);
/// Its id is the parts joined by ":". There is none without parts.
std::optional<Object> designEvent(double value, const std::vector<std::string>& parts);
/// The event as it enters a batch. A member of the client information replaces the event's own of that name.
Object stampEvent(Object event, const Object& clientInfo, UnixTime clientTs);

/// What identifies a design record, which is reported by itself and not in a batch.
struct RecordHeader {
    std::string_view event;
    UserId user;
    std::string_view gameType;
    UnixTime time = 0;
    /// How many records this process has made before.
    std::int64_t counter = 0;
    std::optional<std::string_view> parentId{};
};

/// Adds the header to the caller's fields, and returns the record's id.
std::string completeRecord(Object& record, const RecordHeader& header);

} // namespace gamelayer::analytics
