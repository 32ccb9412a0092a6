#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/config/ActivityTables.h"
#include "engine_server/activity/ActivityPayments.h"
#include "engine_server/activity/ActivityRewards.h"
#include "engine_server/activity/CommonActivityReportUtil.h"
#include "engine_server/activity/PlayerDataCache.h"

namespace gamelayer {
class Guard;
class LuaTimer;
} // namespace gamelayer

namespace gamelayer::server {

/// What the schedule, the lotteries, the chests and the blind boxes share.
struct ActivityContext {
    void send(const BasePlayer& player, std::string_view key, const Value& payload) const;
    void broadcast(std::string_view key, const Value& payload) const;

    const Clock& clock;
    const LogUtil& log;
    Guard& guard;
    LuaTimer& timer;
    const PlayerManager& players;
    PacketSender& packets;
    const ActivityTables& tables;
    PlayerDataCache& documents;
    ActivityPayments& payments;
    ActivityRewards& rewards;
    const CommonActivityReportUtil& reports;
};

/// A field of a client's request; none unless it is a JSON number, whole and in range.
std::optional<int> wholeNumberIn(const Object& request, std::string_view field);
/// A list as records hold it: "3,7".
std::string joinNumbers(const std::vector<int>& numbers);

} // namespace gamelayer::server
