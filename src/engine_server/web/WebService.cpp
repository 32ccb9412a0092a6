/*
 * Builds the requests to the platform's web services and reshapes their replies for the callers.
 * Apart from the game data and the party dispatch, which have addresses of their own, requests go
 * through `get` or `post`, which add the platform address. `init` has to run first, since the
 * constructor sets no addresses. Replies arrive later through callbacks, so players are looked up
 * again at that moment. The game is named by one of three ids: `types.mode`, `types.reward` or
 * `types.document`, depending on the service.
 */
#include "engine_server/web/WebService.h"

#include <cctype>

#include <fmt/core.h>

#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/analytics/GameAnalyticsCache.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebPaths.h"
#include "host/EngineApi.h"
#include "host/server/ServerApi.h"

namespace gamelayer::server {
namespace {

using namespace WebPaths;
using DataCallback = WebService::DataCallback;
using DataCodeCallback = WebService::DataCodeCallback;

// The pause between a failed party request and the next try. With 2 retries left, the final answer
// comes at least 6 seconds after the first failure.
constexpr auto partyRetryDelay = 3s;

/// The path with its placeholder filled in. Whatever the value holds, it stays one segment.
std::string filled(Path path, std::string_view value) {
    // Every byte except ASCII letters, digits, "-" and "_" becomes a percent escape, so "a/b"
    // turns into "a%2Fb" and cannot open a new segment. The cast to unsigned keeps bytes above
    // 0x7F out of negative values, which `std::isalnum` must not be given.
    std::string segment;
    for (const char letter : value) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = byte < 0x80 && (std::isalnum(byte) || letter == '-' || letter == '_');
        segment += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    // Replaces the first pair of braces, both included. In "/config/files/{fileName}" they stand
    // at 14 and 23, so 23 - 14 + 1 = 10 characters go. The path must hold a placeholder: without
    // one `open` is `npos` and `replace` throws `std::out_of_range`.
    const std::size_t open = path.find('{');
    return std::string{path}.replace(open, path.find('}') - open + 1, segment);
}

// The services take switches in the query as "1" and "0", not as "true" and "false".
std::string flag(bool isSet) {
    return isSet ? "1" : "0";
}

// The ways in which a reply reaches a caller.

DataCodeCallback handData(DataCallback callback) {
    // Passes null data on as well, so the caller always hears back and has to check for null
    // itself. An empty callback is allowed.
    return [callback = std::move(callback)](const Value& data, int) {
        if (callback) callback(data);
    };
}

// Stays silent when the reply has no data. A caller must not wait for this callback to finish
// something, as it may never come.
DataCodeCallback handDataIfAny(DataCallback callback) {
    return [callback = std::move(callback)](const Value& data, int) {
        if (callback && !data.is_null()) callback(data);
    };
}

// Swaps the arguments for callers that look at the code before the data. Null data is passed on
// too.
DataCodeCallback handCodeFirst(WebService::CodeDataCallback callback) {
    return [callback = std::move(callback)](const Value& data, int code) {
        if (callback) callback(code, data);
    };
}

// Fits a callback of two arguments to the transport, which also hands over a message. The test for
// an empty callback here lets `post` be called without one.
WebTransport::ReplyCallback withoutMessage(DataCodeCallback callback) {
    return [callback = std::move(callback)](const Value& data, int code, const std::string&) {
        if (callback) callback(data, code);
    };
}

// Cuts each mail down to the listed fields, so whatever else the platform sends does not reach the
// game. The result is an array even if no mail is left in it.
Array mailsOf(const Value& data) {
    Array mails;
    for (const Value& entry : elements(data)) {
        // A mail without an id could not be named in a later `UpdateMails`, so it is left out.
        if (member(entry, "id").is_null()) continue;
        Object mail;
        for (const char* field : {"id", "title", "content", "fromUser", "toUser", "status", "mailType"}) {
            mail[field] = member(entry, field);
        }
        mails.push_back(std::move(mail));
    }
    return mails;
}

} // namespace

WebService::WebService(host::HttpApi& httpApi, const host::EngineApi& engineApi, const LogUtil& logUtil,
                       Guard& failureGuard, LuaTimer& luaTimer, const GameTypes& gameTypes,
                       const PlayerManager& playerManager, const GameAnalyticsCache& analyticsCache, Random uuidSource)
    : WebTransport(httpApi, logUtil, failureGuard),
      engine(engineApi),
      timer(luaTimer),
      types(gameTypes),
      players(playerManager),
      clients(analyticsCache),
      uuids(uuidSource) {}

// The game data has a second address for retries, which `gameDataUrl` picks on request.
void WebService::init(const host::ServerConfig& config) {
    platformAddress = config.tessivarRewardAddr;
    gameDataAddress = config.dbHttpServiceUrl;
    gameDataRetryAddress = config.dbHttpServiceRetryUrl;
    initGameId();
}

// The code reaches the callback together with the data, so the wrappers above decide whether a
// caller sees it.
void WebService::get(Path path, host::QueryParams params, DataCodeCallback callback) {
    asyncGet(platformAddress + std::string{path}, std::move(params), withoutMessage(std::move(callback)));
}

// Parameters go into the query and `body` into the request itself; some services want only one of
// the two.
void WebService::post(Path path, host::QueryParams params, const Value& body, DataCodeCallback callback) {
    asyncPost(platformAddress + std::string{path}, std::move(params), body, withoutMessage(std::move(callback)));
}

// Hands the details to the player before the callback runs, so the callback already finds them
// applied.
void WebService::GetUserAttr(UserId userId, DataCallback callback) {
    get(UserAttrApi, {{"userId", userId.text()}, {"gameId", types.mode}},
        [this, callback = std::move(callback)](const Value& data, int) {
            // Stays null, and is passed on as null, if the request failed or the user is no longer
            // among the players.
            Value details;
            if (data.is_null()) {
                // A developer's machine runs without a platform.
                if (engine.getQeldPlatform().isWindow()) details.emplace_object();
            } else if (const auto user = asUserId(member(data, "userId"))) {
                // Both the id and the player are taken at reply time, since the player may have
                // left after the request. The assignment inside the call fills `details` for the
                // callback only when there is a player to take them.
                if (const PlayerPtr player = players.getPlayerByUserId(*user)) player->takeUserDetails(details = data);
            }
            if (callback) callback(details);
        });
}

// Ids 7 and 9 go out as the single parameter "7,9".
void WebService::GetUserInfos(const std::vector<UserId>& userIds, DataCallback callback) {
    std::vector<std::string> ids;
    for (const UserId userId : userIds) ids.push_back(userId.text());
    get(UserInfosApi, {{"userIdList", StringUtil::join(ids, ",")}}, handData(std::move(callback)));
}

// Asks again at once while the data is null, so `retries` of 2 means at most three requests. The
// callback runs only if an entry for this user came back.
void WebService::GetUserSimpleInfo(UserId userId, DataCallback callback, int retries) {
    GetUserInfos({userId}, [this, userId, retries, callback = std::move(callback)](const Value& data) {
        if (data.is_null() && retries > 0) return GetUserSimpleInfo(userId, callback, retries - 1);
        // The reply is an object keyed by user id, even when just one user was asked for.
        if (const Value& info = member(data, userId.text()); callback && !info.is_null()) callback(info);
    });
}

void WebService::GetGameTime(UserId userId, const std::vector<std::string>& gameIds, CodeDataCallback callback) {
    get(GameTimeApi, {{"userId", userId.text()}, {"gameIds", StringUtil::join(gameIds, ",")}},
        handCodeFirst(std::move(callback)));
}

void WebService::GetPlayerIdentityCache(DataCallback callback, int retries) {
    get(filled(ConfigFileApi, "player-identity-config"), {{"reload", "true"}},
        [this, retries, callback = std::move(callback)](const Value& data, int code) {
            // The code decides about a retry here, not the data: a success with null data is
            // final. Once the retries are used up, the callback gets whatever came last.
            if (code != WebCode::Success && retries > 0) return GetPlayerIdentityCache(callback, retries - 1);
            if (callback) callback(data);
        });
}

void WebService::GetUserGameData(UserId userId, std::string_view subKey, bool isRetry, DataCallback callback) {
    // Differs from `RereadUserGameData` only in the `queue` argument, which is true here and false
    // there.
    readDocument(userId, subKey, isRetry, true, std::move(callback));
}

void WebService::RereadUserGameData(UserId userId, std::string_view subKey, bool isRetry, DataCallback callback) {
    readDocument(userId, subKey, isRetry, false, std::move(callback));
}

// The callback gets one of three results: a table with "__first" for a user who has no document
// yet, the stored table, or null for a failed read. A caller has to keep the first and the last
// apart, or a failed read would pass for a new user whose old data may be overwritten.
void WebService::readDocument(UserId userId, std::string_view subKey, bool isRetry, bool queue, DataCallback callback) {
    const auto onReply = [callback = std::move(callback)](const Value& data, int code, const std::string&) {
        if (!callback) return;
        if (code == WebCode::NoDocument) return callback(Object{{"__first", true}});
        // A success whose data is not a table falls through to null and counts as a failed read.
        if (code == WebCode::Success && isTable(data)) return callback(data);
        callback(nullptr);
    };
    asyncGet(gameDataUrl(UserGameDataApi, isRetry),
             {{"userId", userId.text()}, {"subKey", std::string{subKey}}, {"tableName", types.document}}, onReply,
             queue);
}

// Sends the body once and reports just the code. Trying again is up to the caller, who sets
// `isRetry` to reach the other address.
void WebService::SaveUserGameData(const Value& body, bool isRetry, CodeCallback callback) {
    asyncPost(gameDataUrl(SaveGameDataApi, isRetry), {{"tableName", types.document}}, body,
              [callback = std::move(callback)](const Value&, int code, const std::string&) {
                  if (callback) callback(code);
              });
}

// Reads and saves share this choice of address, so both follow `isRetry` in the same way.
std::string WebService::gameDataUrl(Path path, bool isRetry) const {
    return (isRetry ? gameDataRetryAddress : gameDataAddress) + std::string{path};
}

void WebService::GetReward(UserId userId, const Value& data, DataCallback callback) {
    post(RewardApi, {{"userId", userId.text()}, {"gameId", types.reward}}, data,
         [this, callback = std::move(callback)](const Value& reward, int) {
             // The player's balances are updated before the callback, which may therefore read
             // them from the player.
             takeReward(reward, true);
             if (callback) callback(reward);
         });
}

void WebService::GetGoldReward(UserId userId, double golds, DataCallback callback) {
    // The amount travels in the query as text. The reply must not touch the ad switch, hence the
    // false below.
    post(RewardGoldApi, {{"userId", userId.text()}, {"gameId", types.reward}, {"golds", toText(golds)}}, {},
         [this, callback = std::move(callback)](const Value& reward, int) {
             takeReward(reward, false);
             if (callback) callback(reward);
         });
}

void WebService::GetRewardList(const Value& data, DataCallback callback) {
    post(RewardListApi, {}, data, [this, callback = std::move(callback)](const Value& rewards, int) {
        // Each entry carries its own user id, so one reply can update several players. The
        // callback then gets the whole list.
        for (const Value& reward : elements(rewards)) takeReward(reward, true);
        if (callback) callback(rewards);
    });
}

// Copies the balances of a reward to its player. Without a valid user id, or with the player gone,
// nothing changes.
void WebService::takeReward(const Value& reward, bool withAdSwitch) const {
    const auto userId = asUserId(member(reward, "userId"));
    const PlayerPtr player = userId ? players.getPlayerByUserId(*userId) : nullptr;
    if (!player) return;
    // A field that is missing or not a number counts as 0 and overwrites the old value. This is
    // why `withAdSwitch` exists: a reply without that field would otherwise reset the switch to 0.
    const auto field = [&](std::string_view name) { return asNumber(member(reward, name)).value_or(0); };
    player->gold = field("golds");
    player->available = field("available");
    player->hasGet = field("hasGet");
    if (withAdSwitch) player->adSwitch = field("adSwitch");
}

void WebService::GetReportList(const Value& data) {
    // Turned into text once, for both the log and the request, so the body is a string value and
    // not an object.
    const std::string text = toJson(data);
    log.hostLog("[GetReportList]: " + text);
    post(ReportListApi, {}, Value(text));
}

void WebService::GetExpRule(DataCallback callback) {
    get(ExpRuleApi, {{"gameId", types.mode}}, handData(std::move(callback)));
}

void WebService::GetUserExp(UserId userId, DataCallback callback) {
    get(UserExpApi, {{"userId", userId.text()}}, handData(std::move(callback)));
}

void WebService::SaveUsersExp(const Value& data) {
    post(SaveExpApi, {}, data);
}

// Takes the finished list from `SeasonManager`, one entry per change, and reports no result back.
void WebService::SaveUsersHonor(const Value& data) {
    post(SaveHonorApi, {}, data);
}

// With `isLast` the query carries "lastSeason" as "1" and asks for the season before.
void WebService::GetUserSeasonInfo(UserId userId, bool isLast, DataCallback callback) {
    get(UserSeasonInfoApi, {{"userId", userId.text()}, {"gameId", types.mode}, {"lastSeason", flag(isLast)}},
        handData(std::move(callback)));
}

void WebService::UpdateUserSeasonReward(UserId userId) {
    post(UserSeasonRewardApi, {{"userId", userId.text()}, {"gameId", types.mode}});
}

void WebService::Pay(UserId userId, std::int64_t propsId, int currency, double quantity, DataCallback callback) {
    // The pay service knows the premium currency by another number than the layer.
    constexpr int premiumCoinId = 1, premiumCurrency = 0;
    // Currency 1 goes out as 0, while any other number is sent unchanged, so 2 stays 2. The app
    // version and package name are looked up for the paying user, and the engine version comes
    // from the server's engine.
    const Object order{
        {"userId", userId.text()},
        {"propsId", propsId},
        {"currency", currency == premiumCoinId ? premiumCurrency : currency},
        {"quantity", quantity},
        {"gameId", types.mode},
        {"engineVersion", engine.getEngineVersion()},
        {"appVersion", clients.getAppVersion(userId)},
        {"packageName", clients.getPackageName(userId)},
    };
    // A failed payment also reaches the callback, with null data, so the caller must check before
    // it hands out goods.
    post(PayOrderApi, {}, order, handData(std::move(callback)));
}

void WebService::HasRecharge(UserId userId, DataCallback callback) {
    get(UserHasRechargeApi, {{"userId", userId.text()}}, [callback = std::move(callback)](const Value& data, int) {
        // No data counts as status 0, so a caller cannot tell a failed request from a true 0.
        if (callback) callback(data.is_null() ? Value(0) : member(data, "status"));
    });
}

// Counts by `types.document`, the id that also names the game data, whereas `Pay` orders under
// `types.mode`.
void WebService::GetSumRechargeLumet(UserId userId, DataCallback callback) {
    get(SumRechargeLumetApi, {{"userId", userId.text()}, {"gameId", types.document}}, handData(std::move(callback)));
}

void WebService::CheckHaveLumetOrder(UserId userId, CodeDataCallback callback) {
    get(HaveLumetOrderApi, {{"userId", userId.text()}}, handCodeFirst(std::move(callback)));
}

void WebService::GetUserProps(UserId userId, const OptionalGameType& gameType, DataCallback callback) {
    get(UserPropsApi, {{"userId", userId.text()}, {"gameId", gameType.value_or(types.mode)}},
        [callback = std::move(callback)](const Value& data, int) {
            // A missing reply becomes an empty array, so the caller can walk the props without a
            // test for null.
            if (callback) callback(data.is_null() ? Value(Array{}) : data);
        });
}

// Without a `gameType` the room's own mode is used, as in `GetUserProps`, so both speak of the
// same props if given the same argument.
void WebService::ConsumeProps(UserId userId, const OptionalGameType& gameType, std::string_view propsId,
                              DataCallback callback) {
    post(ConsumeUserPropsApi,
         {{"userId", userId.text()}, {"gameId", gameType.value_or(types.mode)}, {"propsId", std::string{propsId}}}, {},
         handData(std::move(callback)));
}

// Nothing is called back when there is no data, so a caller hears only of a prop that was found.
void WebService::GetExchangeProp(UserId userId, DataCallback callback) {
    get(GetExchangePropApi, {{"userId", userId.text()}, {"gameId", types.document}},
        handDataIfAny(std::move(callback)));
}

void WebService::SetExchangeProp(UserId userId, std::string_view propsId, std::string_view propsCount,
                                 std::string_view expiryTime) {
    // The count and the expiry time are passed on as the text they came in, without a check of
    // their form.
    post(SetExchangePropApi, {{"userId", userId.text()},
                              {"gameId", types.document},
                              {"gamePropsId", std::string{propsId}},
                              {"propsAmount", std::string{propsCount}},
                              {"expiryDate", std::string{expiryTime}}});
}

void WebService::ConsumeExchangeProp(UserId userId, std::string_view propsId, DataCallback callback) {
    post(ConsumeExchangePropApi,
         {{"userId", userId.text()}, {"gameId", types.document}, {"gamePropsId", std::string{propsId}}}, {},
         handDataIfAny(std::move(callback)));
}

void WebService::CheckMails(UserId userId, std::string_view gameType, DataCallback callback) {
    get(MailsApi, {{"userId", userId.text()}, {"gameType", std::string{gameType}}},
        [callback = std::move(callback)](const Value& data, int) {
            // Runs for each reply, with an empty list if there are no usable mails.
            if (callback) callback(mailsOf(data));
        });
}

void WebService::SendMails(UserId fromUser, UserId toUser, MailType mailType, std::string_view title,
                           const Value& content, std::string_view gameType) {
    // The content is packed as JSON text inside the mail, so a reader has to parse it a second
    // time. The type goes out as its number.
    const Object mail{
        {"fromUser", fromUser.text()},
        {"toUser", toUser.text()},
        {"mailType", static_cast<int>(mailType)},
        {"title", title},
        {"content", toJson(content)},
        {"gameType", gameType},
    };
    post(MailsApi, {}, mail);
}

void WebService::UpdateMails(std::string_view id, std::string_view status, DataCodeCallback callback) {
    // The id becomes part of the path and is escaped there, while the status goes into the query.
    post(filled(MailsStatusApi, id), {{"status", std::string{status}}}, {}, std::move(callback));
}

void WebService::SendMsg(const Value& targets, std::string_view content, int msgType, std::string_view scope,
                         std::string_view gameType) {
    // The targets are placed in the message as given, so the caller must already have them in the
    // form the service takes.
    const Object message{
        {"content", content}, {"gameType", gameType}, {"msgType", msgType}, {"scope", scope}, {"targets", targets},
    };
    post(SendMsgApi, {}, message);
}

void WebService::SendThumbUpRecord(UserId userId, UserId targetId, int status) {
    // The active user is the one who gives the thumbs-up, the passive one receives it.
    const Object like{
        {"activeUserId", userId.text()},
        {"gameId", types.mode},
        {"passiveUserId", targetId.text()},
        {"status", status},
    };
    post(SendThumbUpRecordApi, {}, like);
}

void WebService::GetThumbUpRecord(UserId userId, int pageNo, int pageSize) {
    get(GetThumbUpRecordApi, {{"userId", userId.text()},
                              {"gameId", types.mode},
                              {"pageNo", toText(pageNo)},
                              {"pageSize", toText(pageSize)}});
}

void WebService::DeleteThumbUpRecord(std::string_view messageId) {
    post(DeleteThumbUpRecordApi, {{"id", std::string{messageId}}});
}

void WebService::UpdateRank(UserId userId, std::string_view gameType, double score, std::string_view type) {
    // The game goes out twice, escaped in the path and once more as a parameter. It is the
    // caller's `gameType`, not an id from `types`.
    post(filled(UploadRankApi, gameType), {{"userId", userId.text()},
                                           {"gameId", std::string{gameType}},
                                           {"type", std::string{type}},
                                           {"integral", toText(score)}});
}

// A user without rank data causes no callback at all.
void WebService::GetUserAppRank(UserId userId, std::string_view type, bool lastWeek, DataCallback callback) {
    get(filled(AppRankUserApi, types.reward),
        {{"userId", userId.text()},
         {"gameId", types.reward},
         {"type", std::string{type}},
         {"lastWeek", flag(lastWeek)}},
        handDataIfAny(std::move(callback)));
}

// Asks about no single user, so the user id is a fixed "0".
void WebService::GetAllAppRank(std::string_view type, int pageNo, int pageSize, bool lastWeek, DataCallback callback) {
    get(filled(AppRankAllApi, types.reward),
        {{"userId", "0"},
         {"gameId", types.reward},
         {"type", std::string{type}},
         {"pageNo", toText(pageNo)},
         {"pageSize", toText(pageSize)},
         {"lastWeek", flag(lastWeek)}},
        [callback = std::move(callback)](const Value& data, int) {
            // Only the page inside the reply is handed on; if it is absent, the callback does not
            // run.
            if (const Value& page = member(data, "pageInfo"); callback && !page.is_null()) callback(page);
        });
}

void WebService::GetRecordList(std::string_view key, int pageNo, int pageSize, DataCallback callback) {
    get(RecordRankApi, {{"key", std::string{key}}, {"pageNo", toText(pageNo)}, {"pageSize", toText(pageSize)}},
        handData(std::move(callback)));
}

void WebService::ReportOneRecord(std::string_view key, std::string_view value, double scores, DataCodeCallback callback,
                                 int maxSize) {
    // Posts to the path that `GetRecordList` reads, and `key` must be the same in both to find the
    // record again. The `value` goes out under the name "member".
    post(RecordRankApi, {}, Object{{"key", key}, {"maxSize", maxSize}, {"member", value}, {"scores", scores}},
         std::move(callback));
}

void WebService::GetDispatchUrl(int regionId, DataCodeCallback callback, int retries) {
    get(filled(GetDispatchApi, toText(regionId)), {{"engineType", "v1"}},
        [this, regionId, retries, callback = std::move(callback)](const Value& data, int code) {
            // Repeats at once while the data is null. After the last try the callback runs in any
            // case, with the code to tell what happened.
            if (data.is_null() && retries > 0) return GetDispatchUrl(regionId, callback, retries - 1);
            if (callback) callback(data, code);
        });
}

void WebService::GetDispatchParty(const std::string& dispatchAddress, const Value& info, DataCodeCallback callback,
                                  int retries) {
    // Uses the address given by the caller instead of the platform's. The address and the info are
    // captured by value, because the caller's references may be gone when the reply or a retry
    // comes.
    asyncPost(dispatchAddress + std::string{DispatchPartyApi}, {}, info,
              [this, dispatchAddress, info, retries, callback = std::move(callback)](const Value& data, int code,
                                                                                     const std::string&) {
                  if (code != WebCode::Success && retries > 0) {
                      // Waits on the timer instead of asking again at once. Each round passes on
                      // one retry fewer, and the callback runs only after a success or the last
                      // failure, so it is called once at most.
                      timer.schedule([=, this] { GetDispatchParty(dispatchAddress, info, callback, retries - 1); },
                                     partyRetryDelay);
                  } else if (callback) {
                      callback(data, code);
                  }
              });
}

} // namespace gamelayer::server
