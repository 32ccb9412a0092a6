#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/value/Value.h"

namespace gamelayer {
class LogUtil;
namespace host {
class EngineApi;
class RoomManagerApi;
} // namespace host
} // namespace gamelayer

namespace gamelayer::server {

class BasePlayer;
class GameAnalyticsCache;
class PacketSender;
class PlayerManager;
class WebService;
struct RoomSettings;

/// Gathers players into groups, and sends a whole group to a new game on another server.
class GameGroupManager {
public:
    using Members = std::vector<UserId>;
    /// Runs when a start has failed, or the members have been told their server. It does not run if all of them left
    /// before the party was requested, nor on a Windows host.
    using Started = std::function<void(bool success, const Members& members)>;

    GameGroupManager(const host::EngineApi& engineApi, const host::RoomManagerApi& roomManagerApi,
                     const LogUtil& logUtil, const RoomSettings& roomSettings, const PlayerManager& playerManager,
                     PacketSender& packetSender, WebService& webService, const GameAnalyticsCache& analyticsCache);

    /// Whether a group starts when it has exactly so many members. The game type also serves starts that name none.
    void setAutoStart(bool isAutoStart, int memberCount, std::optional<std::string> gameType);

    /// Adds a registered player to the target's group. A target in none gets a new one, but is not added himself.
    void addUser(UserId userId, UserId targetId, Started callback = {});
    void addUsers(const std::vector<UserId>& userIds, UserId targetId, Started callback = {});
    void removeUser(UserId userId);
    /// 0 if he is in no group.
    int getGroupUserCount(UserId userId) const;
    /// Starts his group, which ends by that whatever the outcome.
    void takeGroupStart(UserId userId, const std::optional<std::string>& gameType = {}, std::string mapId = {},
                        Started callback = {});

private:
    struct Start {
        Members members;
        /// Null if neither the start nor `setAutoStart` named one.
        Value gameType;
        std::string mapId;
        Started callback;
    };

    /// The position of his group in the list, or the list's length.
    std::size_t groupOf(UserId userId) const;
    int pickRegion(const Members& members) const;
    void requestParty(const Start& start, const Value& cluster);
    Object memberInfo(const BasePlayer& player) const;
    void sendToParty(const Start& start, const Value& party, int code);
    void sendToDevelopmentServer(const Start& start);
    void sendDispatchInfo(UserId userId, const Object& info);
    void fail(const Start& start, std::string_view line) const;

    const host::EngineApi& engine;
    const host::RoomManagerApi& roomManager;
    const LogUtil& log;
    const RoomSettings& settings;
    const PlayerManager& players;
    PacketSender& packets;
    WebService& web;
    const GameAnalyticsCache& clients;
    /// Each in the order in which its members joined.
    std::vector<Members> groups;
    bool autoStart = false;
    int startCount = 4;
    std::optional<std::string> defaultGameType;
};

} // namespace gamelayer::server
