#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine_base/Clock.h"
#include "engine_base/Ids.h"
#include "engine_base/Random.h"
#include "engine_base/value/Value.h"

namespace gamelayer {
class LogUtil;
}

namespace gamelayer::server {

class GameAnalytics;

/// Each user's session, from login to logout: what his client told of itself, which is kept even while analytics is
/// off, and the events that wait to be sent for him. `GameAnalytics` owns it.
class GameAnalyticsCache {
public:
    GameAnalyticsCache(GameAnalytics& gameAnalytics, const Clock& time, const LogUtil& logUtil,
                       std::string mainAppPackage, Random uuidSource);

    /// Starts a session with the JSON object that the client sent at login, or with defaults if it sent none.
    void addClientInfo(UserId userId, std::string_view clientInfo);
    /// Null without a session. The client chose its members and their types.
    const Value& getClientInfo(UserId userId) const;
    /// His `version_code`, or "1".
    std::string getAppVersion(UserId userId) const;
    /// His `package_name`, or the main app's.
    std::string getPackageName(UserId userId) const;

    /// Completes the event with his client information and the time. Without a session it is dropped.
    void addEventCache(UserId userId, Object event);
    /// True the first time in a session, so that closing and logout between them report one end.
    bool markSessionEnded(UserId userId);
    /// Sends the batches that are full or old. Called every second.
    void trySendEvents();
    void forceSendEvents(UserId userId);
    void removeCache(UserId userId);

private:
    struct Session {
        Value clientInfo;
        bool hasEnded = false;
    };

    struct Batch {
        /// When it was made or last fell due.
        UnixTime time = 0;
        Array events;
    };

    GameAnalytics& owner;
    const Clock& clock;
    const LogUtil& log;
    std::string mainPackageName;
    Random uuids;
    std::map<UserId, Session> ClientInfoCaches;
    std::map<UserId, Batch> EventCaches;
};

} // namespace gamelayer::server
