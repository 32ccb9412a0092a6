#pragma once

#include <memory>

#include "engine_base/Random.h"
#include "engine_server/Mode.h"
#include "engine_server/RoomSettings.h"

namespace gamelayer {

class Clock;
class ConfigLoader;
class Guard;
class LogUtil;
class LuaTimer;

namespace host {
class EventBus;
class HostApi;
} // namespace host

namespace server {

class AppProps;
class BaseListener;
class BaseMain;
class BtTreeHelper;
class CommonActivity;
class CommonDataEvents;
class DBManager;
class EngineUtil;
class EngineWorld;
class EntityCache;
class FileUtil;
class GMHelper;
class GameAnalytics;
class GameAnalyticsCache;
class GameGroupManager;
class GameServer;
class InventoryUtil;
class MaxRecordHelper;
class MsgSender;
class PacketSender;
class PayHelper;
class PlayerIdentityCache;
class PlayerManager;
class RankManager;
class ReportManager;
class RespawnHelper;
class RewardManager;
class RoomExtensions;
class SeasonManager;
class UserExpManager;
class UserInfoCache;
class WebService;
struct GameEvents;

/// One game server's share of the layer: the framework, the platform services and one mode.
///
/// The host makes it, raises `GameInitEvent` and then every other event on `events()`, and destroys it outside any
/// call into it. A mode reaches every service through it, and includes only the headers of those it uses.
class Room {
public:
    /// The host and the clock must outlive the room. All chance comes from `entropy`. If the mode cannot be made,
    /// the reason is logged and game init fails.
    Room(host::HostApi& hostApi, const Clock& time, Random entropy, RoomSettings roomSettings,
         const ModeFactory& makeMode);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    ~Room();

    host::EventBus& events();
    host::HostApi& host();
    const RoomSettings& settings() const;
    /// See `Mode::phase`.
    std::string_view phase() const { return mode ? mode->phase() : std::string_view{}; }

    const Clock& clock() const;
    /// For the rules of play. Round ids and paid draws have generators of their own.
    Random& random();
    LogUtil& log();
    Guard& guard();
    LuaTimer& luaTimer();
    ConfigLoader& configLoader();

    BaseMain& baseMain();
    BaseListener& baseListener();
    GameServer& gameServer();
    RoomExtensions& extensions();
    GameEvents& gameEvents();
    CommonDataEvents& commonDataEvents();
    PacketSender& packetSender();
    MsgSender& msgSender();
    PlayerManager& playerManager();
    RespawnHelper& respawnHelper();
    PlayerIdentityCache& playerIdentityCache();
    UserInfoCache& userInfoCache();
    AppProps& appProps();
    GMHelper& gmHelper();
    FileUtil& fileUtil();
    EngineWorld& engineWorld();
    EntityCache& entityCache();
    BtTreeHelper& btTreeHelper();
    InventoryUtil& inventoryUtil();

    WebService& webService();
    DBManager& dbManager();
    PayHelper& payHelper();
    EngineUtil& engineUtil();
    RewardManager& rewardManager();
    ReportManager& reportManager();
    UserExpManager& userExpManager();
    SeasonManager& seasonManager();
    RankManager& rankManager();
    MaxRecordHelper& maxRecordHelper();
    GameAnalytics& gameAnalytics();
    GameAnalyticsCache& gameAnalyticsCache();
    GameGroupManager& gameGroupManager();
    CommonActivity& commonActivity();

private:
    friend class BaseListener;
    struct Services;

    /// After a failed start nothing reaches the room any more, since what is half made may have left callbacks behind.
    void abandon();

    std::unique_ptr<Services> services;
    std::unique_ptr<Mode> mode;
};

} // namespace server
} // namespace gamelayer
