#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/Random.h"
#include "engine_server/MailType.h"
#include "engine_server/web/WebTransport.h"

namespace gamelayer {
class LuaTimer;
namespace host {
class EngineApi;
struct ServerConfig;
} // namespace host
} // namespace gamelayer

namespace gamelayer::server {

class GameAnalyticsCache;
class PlayerManager;
struct GameTypes;

/// The server's one client of the platform's web services.
///
/// A callback may be empty. It runs once and later, when the player may be gone, with null for "no data". A request
/// is repeated only where its comment says so, since most are not idempotent. On the wire, a field named `gameId`
/// always carries a game type.
class WebService : public WebTransport {
public:
    using DataCallback = std::function<void(const Value& data)>;
    using CodeCallback = std::function<void(int code)>;
    using DataCodeCallback = std::function<void(const Value& data, int code)>;
    using CodeDataCallback = std::function<void(int code, const Value& data)>;
    /// None means the mode's own.
    using OptionalGameType = std::optional<std::string>;

    /// Attempts after the first.
    static constexpr int defaultRetries = 3;

    WebService(host::HttpApi& httpApi, const host::EngineApi& engineApi, const LogUtil& logUtil, Guard& failureGuard,
               LuaTimer& luaTimer, const GameTypes& gameTypes, const PlayerManager& playerManager,
               const GameAnalyticsCache& analyticsCache, Random uuidSource);

    /// Takes the base addresses and makes the first round id.
    void init(const host::ServerConfig& config);
    const std::string& getPlatformAddress() const { return platformAddress; }
    /// Makes a new round id.
    void initGameId() { gameId = uuids.uuid(); }
    const std::string& getRoundId() const { return gameId; }

    // Users.

    /// Stores the details in the player. No data if he has left; a Windows host never fails for want of a reply.
    void GetUserAttr(UserId userId, DataCallback callback);
    /// The data maps user id texts to simple information.
    void GetUserInfos(const std::vector<UserId>& userIds, DataCallback callback);
    /// Repeated while no data comes. Calls back only if the user is known.
    void GetUserSimpleInfo(UserId userId, DataCallback callback, int retries = defaultRetries);
    void GetGameTime(UserId userId, const std::vector<std::string>& gameIds, CodeDataCallback callback);
    /// Repeated while the code is not 1.
    void GetPlayerIdentityCache(DataCallback callback, int retries = defaultRetries);

    // Player documents. `isRetry` picks the game-data retry address.

    /// Waits its turn in the request queue. Gives the document, `{"__first": true}` if none is stored, or no data.
    void GetUserGameData(UserId userId, std::string_view subKey, bool isRetry, DataCallback callback);
    /// The same past the queue, for the read that follows a refused save.
    void RereadUserGameData(UserId userId, std::string_view subKey, bool isRetry, DataCallback callback);
    /// Posts a list of deltas, or its JSON text. See `WebCode`.
    void SaveUserGameData(const Value& body, bool isRetry, CodeCallback callback);

    // Settlements. Their replies are written into the players before the callback runs.

    void GetReward(UserId userId, const Value& data, DataCallback callback);
    void GetGoldReward(UserId userId, double golds, DataCallback callback);
    void GetRewardList(const Value& data, DataCallback callback);

    // Reports, experience and the season.

    void GetReportList(const Value& data);
    void GetExpRule(DataCallback callback);
    void GetUserExp(UserId userId, DataCallback callback);
    void SaveUsersExp(const Value& data);
    void SaveUsersHonor(const Value& data);
    void GetUserSeasonInfo(UserId userId, bool isLast, DataCallback callback);
    void UpdateUserSeasonReward(UserId userId);

    // Money.

    /// `currency` is a coin id: 1 for the premium currency, 2 for golds.
    void Pay(UserId userId, std::int64_t propsId, int currency, double quantity, DataCallback callback);
    /// Gives the reply's `status`, or 0 without data.
    void HasRecharge(UserId userId, DataCallback callback);
    void GetSumRechargeLumet(UserId userId, DataCallback callback);
    void CheckHaveLumetOrder(UserId userId, CodeDataCallback callback);

    // Props.

    /// Gives an empty list in place of no data.
    void GetUserProps(UserId userId, const OptionalGameType& gameType, DataCallback callback);
    void ConsumeProps(UserId userId, const OptionalGameType& gameType, std::string_view propsId, DataCallback callback);
    /// Calls back only with data.
    void GetExchangeProp(UserId userId, DataCallback callback);
    void SetExchangeProp(UserId userId, std::string_view propsId, std::string_view propsCount,
                         std::string_view expiryTime);
    /// Calls back only with data, which is the platform's confirmation.
    void ConsumeExchangeProp(UserId userId, std::string_view propsId, DataCallback callback);

    // Mails, messages and likes.

    /// Always gives a list, of {id, title, content, fromUser, toUser, status, mailType}.
    void CheckMails(UserId userId, std::string_view gameType, DataCallback callback);
    void SendMails(UserId fromUser, UserId toUser, MailType mailType, std::string_view title, const Value& content,
                   std::string_view gameType);
    /// `status` is one of `WebRequestType`.
    void UpdateMails(std::string_view id, std::string_view status, DataCodeCallback callback);
    /// `scope` is "all", "game" or "user".
    void SendMsg(const Value& targets, std::string_view content, int msgType, std::string_view scope,
                 std::string_view gameType);
    void SendThumbUpRecord(UserId userId, UserId targetId, int status);
    void GetThumbUpRecord(UserId userId, int pageNo, int pageSize);
    void DeleteThumbUpRecord(std::string_view messageId);

    // Ranks and record boards. The `type` of an app rank is "all", "month" or "week".

    void UpdateRank(UserId userId, std::string_view gameType, double score, std::string_view type);
    /// Calls back only with data.
    void GetUserAppRank(UserId userId, std::string_view type, bool lastWeek, DataCallback callback);
    /// Gives the reply's `pageInfo`, and calls back only if there is one.
    void GetAllAppRank(std::string_view type, int pageNo, int pageSize, bool lastWeek, DataCallback callback);
    void GetRecordList(std::string_view key, int pageNo, int pageSize, DataCallback callback);
    void ReportOneRecord(std::string_view key, std::string_view value, double scores, DataCodeCallback callback,
                         int maxSize = 10);

    // Dispatch.

    /// Repeated while no data comes.
    void GetDispatchUrl(int regionId, DataCodeCallback callback, int retries = defaultRetries);
    /// Repeated three seconds later while the code is not 1.
    void GetDispatchParty(const std::string& dispatchAddress, const Value& info, DataCodeCallback callback,
                          int retries = defaultRetries);

private:
    void get(std::string_view path, host::QueryParams params, DataCodeCallback callback = {});
    void post(std::string_view path, host::QueryParams params, const Value& body = {}, DataCodeCallback callback = {});
    void readDocument(UserId userId, std::string_view subKey, bool isRetry, bool queue, DataCallback callback);
    std::string gameDataUrl(std::string_view path, bool isRetry) const;
    void takeReward(const Value& reward, bool withAdSwitch) const;

    const host::EngineApi& engine;
    LuaTimer& timer;
    const GameTypes& types;
    const PlayerManager& players;
    const GameAnalyticsCache& clients;
    Random uuids;
    std::string platformAddress;
    std::string gameDataAddress;
    std::string gameDataRetryAddress;
    /// The round id.
    std::string gameId;
};

} // namespace gamelayer::server
