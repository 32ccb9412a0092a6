#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"

namespace gamelayer::server {

class WebService;

/// What a leaderboard shows of a user, who need not be in the room.
struct UserInfo {
    UserId userId;
    int vip = 0;
    /// In its colours.
    std::string name;
    std::string picUrl;
};

/// Remembers what the platform said of users, for as long as the room runs.
class UserInfoCache {
public:
    explicit UserInfoCache(WebService& webService) : web(webService) {}

    /// Asks for those who are not known yet, then calls `done`: also after a failure, and inside this call if all are
    /// known.
    void GetCacheByUserIds(const std::vector<UserId>& userIds, std::function<void()> done);
    std::optional<UserInfo> GetCache(UserId userId) const;
    /// Those who are not known yet, in their order.
    std::vector<UserId> FilterExistedUserId(std::vector<UserId> userIds) const;

private:
    void store(const Value& item);

    WebService& web;
    std::map<UserId, UserInfo> infos;
};

} // namespace gamelayer::server
