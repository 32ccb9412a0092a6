/*
 * Builds one room's services, connects them to each other and to the host's events, and hands them
 * out through plain accessors. The services live in one struct whose member order is the start-up
 * order, and they get each other as constructor arguments. The constructor then adds the
 * activities as extensions, makes the listener and only at the end the mode, which may therefore
 * use all of it. On closing, each player is reported and saved before the cached documents are
 * written. Teardown first cuts off callbacks, then destroys the mode, then the services.
 */
#include "engine_server/Room.h"

#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"
#include "engine_base/loader/ConfigLoader.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_server/BaseMain.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/GMHelper.h"
#include "engine_server/GameEvents.h"
#include "engine_server/GameGroupManager.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/activity/CommonActivity.h"
#include "engine_server/activity/exchange/ExchangeHelper.h"
#include "engine_server/activity/recharge/SumRechargeHelper.h"
#include "engine_server/analytics/AnalyticsListener.h"
#include "engine_server/analytics/GameAnalytics.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/pay/OrderManager.h"
#include "engine_server/pay/PayHelper.h"
#include "engine_server/player/AppProps.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/player/RespawnHelper.h"
#include "engine_server/player/UserInfoCache.h"
#include "engine_server/rank/RankManager.h"
#include "engine_server/record/MaxRecordHelper.h"
#include "engine_server/season/SeasonManager.h"
#include "engine_server/task/CommonTask.h"
#include "engine_server/util/FileUtil.h"
#include "engine_server/web/WebService.h"
#include "engine_server/world/BtTreeHelper.h"
#include "engine_server/world/EngineWorld.h"
#include "engine_server/world/EntityCache.h"
#include "host/EngineApi.h"
#include "host/EventBus.h"
#include "host/server/HostApi.h"

namespace gamelayer::server {

/// In start-up order: each may use what stands above it.
struct Room::Services {
    // The members without an initialiser are filled from the braces in the room's constructor, in
    // this order. The rest build themselves from members declared above them, and destruction runs
    // the other way round, so moving a member can leave another with a reference to something not
    // yet made or already gone.
    host::HostApi& host;
    const Clock& clock;
    Random entropy;
    const RoomSettings settings;

    // A fork, so that draws made by the rules of play do not come out of the generator the other
    // services are given theirs from. Forks are taken in member order: this one, analytics, web
    // service, activities. Moving one of these members changes which fork each receives.
    Random random = entropy.fork();
    LogUtil log{host.engine()};
    Guard guard{log};
    // Takes the guard, as the timer does, so both must stand below it.
    host::EventBus events{guard};
    LuaTimer luaTimer{log, guard};
    ConfigLoader configLoader;

    BaseMain baseMain{host};
    // A reference into baseMain and not a copy: the services below are handed the same object, and
    // a reward game type set through the reward manager is written there.
    GameTypes& types = baseMain.gameTypes();
    RoomExtensions extensions;
    CommonDataEvents commonDataEvents{log};
    GameEvents gameEvents{log, commonDataEvents};
    PacketSender packetSender{host.network()};
    MsgSender msgSender{host.messages(), log};
    PlayerManager playerManager{host.match(), log, msgSender, packetSender};
    GameServer gameServer{host, clock, log, playerManager};
    RespawnHelper respawnHelper{host.players(), playerManager};
    FileUtil fileUtil{log};
    AppProps appProps{fileUtil};
    EngineWorld engineWorld;
    BtTreeHelper btTreeHelper{host, log, guard};
    EntityCache entityCache{commonDataEvents, btTreeHelper};
    InventoryUtil inventoryUtil{host.items(), engineWorld, random, log};

    GameAnalytics gameAnalytics{host.analytics(), host.engine(), clock,         log, settings, types,
                                gameServer,       playerManager, entropy.fork()};
    // Part of the analytics object, named here so that the services below can be given the cache
    // alone.
    GameAnalyticsCache& gameAnalyticsCache = gameAnalytics.cache();
    WebService webService{host.http(),   host.engine(),      log,           guard, luaTimer, types,
                          playerManager, gameAnalyticsCache, entropy.fork()};
    PlayerIdentityCache playerIdentityCache{webService, baseMain};
    UserInfoCache userInfoCache{webService};
    OrderManager orderManager{host.platform(), gameServer};
    DBManager dbManager{{clock, log, guard, luaTimer, host.match(), types, gameServer, gameEvents, extensions,
                         playerManager, packetSender, webService, orderManager}};
    PayHelper payHelper{log, guard, playerManager, gameEvents, packetSender, webService, dbManager, orderManager};
    EngineUtil engineUtil{host.platform(), luaTimer, playerManager, dbManager, orderManager};
    RewardManager rewardManager{clock, log, types, playerManager, webService};
    RankManager rankManager{host.platform(), playerManager};
    UserExpManager userExpManager{host.platform(),    clock,        types, playerManager, webService,
                                  gameAnalyticsCache, rewardManager};
    ReportManager reportManager{host.engine(), clock,      types,         gameServer,
                                playerManager, webService, gameAnalytics, rewardManager};
    SeasonManager seasonManager{types, webService};
    MaxRecordHelper maxRecordHelper{log, playerManager, packetSender, commonDataEvents, webService};
    GameGroupManager gameGroupManager{host.engine(), host.roomManager(), log,        settings,
                                      playerManager, packetSender,       webService, gameAnalyticsCache};
    GMHelper gmHelper{host, settings, baseMain, commonDataEvents, playerManager, dbManager, random};

    // The inner braces bundle the shared services into one argument. The GM helper is passed
    // beside them, so it has to be declared above the activities that take it.
    SumRechargeHelper sumRechargeHelper{{clock, guard, luaTimer, events, gameServer, fileUtil, gameEvents,
                                         commonDataEvents, playerManager, packetSender, webService, dbManager},
                                        gmHelper};
    ExchangeHelper exchangeHelper{clock, guard, gameEvents, playerManager, webService, gmHelper};
    CommonActivity commonActivity{
        {clock, log, guard, luaTimer, baseMain, gameServer, fileUtil, gameEvents, commonDataEvents, playerManager,
         packetSender, msgSender, gameAnalytics, dbManager, payHelper},
        entropy.fork()};

    // These reach the others through the room, so they are made once the room has its services.
    std::optional<CommonTask> commonTask;
    // Declared after the task it is given, so it is destroyed first and the task outlasts it.
    std::optional<BaseListener> baseListener;

    /// The last reports and saves.
    void onClosing() {
        // Set before the loop, so that the analytics caused by the logouts below already go out
        // without retries.
        gameAnalytics.setRetryTimes(0);
        // Walks a copy of the list, so a player removed during a report or a save cannot upset the
        // loop.
        for (const PlayerPtr& player : playerManager.copyPlayers()) {
            reportManager.onPlayerLogout(*player);
            extensions.callGuarded(guard, "closeServer", &RoomExtension::onSavePlayer, *player);
        }
        // Comes after the extensions' saves, so that whatever they have put into the cache by then
        // is written too. Their failures are guarded one by one and do not keep the loop from
        // getting here.
        dbManager.saveAllDataCache();
    }
};

// The services must be complete before the body runs, because the accessors used there, and the
// listener and the task made there, go through the services pointer.
Room::Room(host::HostApi& hostApi, const Clock& time, Random entropy, RoomSettings roomSettings,
           const ModeFactory& makeMode)
    : services(new Services{hostApi, time, entropy, std::move(roomSettings)}) {
    // Set before the mode is made, so that configuration errors met while making it reach the log.
    configLoader().setErrorReporter([this](std::string_view report) { log().log(report, LogLevel::Error); });
    // The event belongs to a service this room owns, so the captured pointer does not outlive the
    // room through it.
    gameServer().closingEvent.registerCallBack([this] { services->onClosing(); });
    // Extensions are called in the order of adding, so these three run before one that a mode adds
    // later.
    extensions().add(services->sumRechargeHelper);
    extensions().add(services->exchangeHelper);
    extensions().add(services->commonActivity);
    // The inner emplace is evaluated first: the task exists before the listener that receives it.
    // Neither constructor may ask the room for its listener, which is still empty at that point.
    services->baseListener.emplace(*this, services->commonTask.emplace(*this));
    AnalyticsListener::init(events(), gameAnalytics());
    baseListener().init();
    // The listener is ready by now because a mode registers its callbacks through it while being
    // made. The pointer is assigned only when the factory succeeds; after a failure it stays null,
    // the phase is an empty text, and the room itself still exists for the host to destroy.
    if (!guard().run("ScriptMain", [&] { mode = makeMode(*this); })) abandon();
}

// Defined here because destroying the services needs their full type, which the header only
// declares. Callbacks are cut off first so that none can run into a mode being destroyed, and the
// mode goes while the services it refers to are still alive.
Room::~Room() {
    abandon();
    mode.reset();
}

// Runs twice when the start failed, once in the constructor and again in the destructor, so both
// steps must bear repeating.
void Room::abandon() {
    events().unregisterEverything();
    guard().disarm();
}

// Moved into a constant member at construction, so the settings stay the same for the room's whole
// life.
const RoomSettings& Room::settings() const {
    return services->settings;
}

const Clock& Room::clock() const {
    return services->clock;
}

host::EventBus& Room::events() {
    return services->events;
}

host::HostApi& Room::host() {
    return services->host;
}

Random& Room::random() {
    return services->random;
}

LogUtil& Room::log() {
    return services->log;
}

Guard& Room::guard() {
    return services->guard;
}

LuaTimer& Room::luaTimer() {
    return services->luaTimer;
}

ConfigLoader& Room::configLoader() {
    return services->configLoader;
}

BaseMain& Room::baseMain() {
    return services->baseMain;
}

// Dereferences without a check, so it is valid only once the constructor has made the listener.
// The mode is made later than that and may rely on it.
BaseListener& Room::baseListener() {
    return *services->baseListener;
}

GameServer& Room::gameServer() {
    return services->gameServer;
}

// The same list that the closing step walks, so an extension added here is also asked to save each
// player when the server closes.
RoomExtensions& Room::extensions() {
    return services->extensions;
}

GameEvents& Room::gameEvents() {
    return services->gameEvents;
}

CommonDataEvents& Room::commonDataEvents() {
    return services->commonDataEvents;
}

PacketSender& Room::packetSender() {
    return services->packetSender;
}

MsgSender& Room::msgSender() {
    return services->msgSender;
}

PlayerManager& Room::playerManager() {
    return services->playerManager;
}

RespawnHelper& Room::respawnHelper() {
    return services->respawnHelper;
}

PlayerIdentityCache& Room::playerIdentityCache() {
    return services->playerIdentityCache;
}

UserInfoCache& Room::userInfoCache() {
    return services->userInfoCache;
}

AppProps& Room::appProps() {
    return services->appProps;
}

GMHelper& Room::gmHelper() {
    return services->gmHelper;
}

FileUtil& Room::fileUtil() {
    return services->fileUtil;
}

EngineWorld& Room::engineWorld() {
    return services->engineWorld;
}

EntityCache& Room::entityCache() {
    return services->entityCache;
}

BtTreeHelper& Room::btTreeHelper() {
    return services->btTreeHelper;
}

InventoryUtil& Room::inventoryUtil() {
    return services->inventoryUtil;
}

WebService& Room::webService() {
    return services->webService;
}

DBManager& Room::dbManager() {
    return services->dbManager;
}

PayHelper& Room::payHelper() {
    return services->payHelper;
}

EngineUtil& Room::engineUtil() {
    return services->engineUtil;
}

// The report manager and the experience manager are given this same object, so a new round started
// here is the one they see as well.
RewardManager& Room::rewardManager() {
    return services->rewardManager;
}

ReportManager& Room::reportManager() {
    return services->reportManager;
}

UserExpManager& Room::userExpManager() {
    return services->userExpManager;
}

SeasonManager& Room::seasonManager() {
    return services->seasonManager;
}

RankManager& Room::rankManager() {
    return services->rankManager;
}

MaxRecordHelper& Room::maxRecordHelper() {
    return services->maxRecordHelper;
}

GameAnalytics& Room::gameAnalytics() {
    return services->gameAnalytics;
}

GameAnalyticsCache& Room::gameAnalyticsCache() {
    return services->gameAnalyticsCache;
}

GameGroupManager& Room::gameGroupManager() {
    return services->gameGroupManager;
}

// Also registered as an extension, so the framework's hooks and direct calls from a mode act on
// the same object.
CommonActivity& Room::commonActivity() {
    return services->commonActivity;
}

} // namespace gamelayer::server
