/*
 * Builds what one game owns, ties it to the host's events and takes it down again. The constructor
 * makes the services, `loadPlugin` adds the plug-in, and `init` subscribes the handlers through
 * which the host then drives map loading, readiness, frames and the game's end. Handlers do the
 * framework's work that a plug-in may rely on before they pass an event on through `baseListener`.
 * `destroy` goes the other way: the plug-in hears of the end first, while the services still work,
 * and they are reset after that.
 */
#include "engine_client/ClientGame.h"

#include "engine_base/loader/ConfigLoader.h"
#include "engine_base/timer/UITimerMgr.h"
#include "engine_client/Game.h"
#include "engine_client/PacketSender.h"
#include "engine_client/ProcessState.h"
#include "engine_client/activity/CommonActivity.h"
#include "engine_client/activity/recharge/SumRecharge.h"
#include "engine_client/config/GeneralProbabilityConfig.h"
#include "engine_client/data/EngineWorld.h"
#include "engine_client/data/PlayerWallet.h"
#include "engine_client/entity/EntityCache.h"
#include "engine_client/event/CommonDataEvents.h"
#include "engine_client/event/GameEvents.h"
#include "engine_client/helper/GMHelper.h"
#include "engine_client/helper/MaxRecordHelper.h"
#include "engine_client/listener/AnalyticsListener.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/listener/Listener.h"
#include "engine_client/listener/ServerInfoListener.h"
#include "engine_client/listener/WorldListener.h"
#include "engine_client/manager/PlayerManager.h"
#include "engine_client/manager/TaskQueueManager.h"
#include "engine_client/ui/CCustomGUI.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/ui/anim/GUIAnimManager.h"
#include "engine_client/ui/layout/CustomDialog.h"
#include "engine_client/ui/layout/GUICheckMoneyContent.h"
#include "engine_client/ui/layout/ProbabilityDialog.h"
#include "engine_client/ui/layout/UIFriendFollow.h"
#include "engine_client/ui/layout/UIFriendsFollowTip.h"
#include "engine_client/util/ClientHelper.h"
#include "engine_client/util/FileUtil.h"
#include "engine_client/util/Lang.h"
#include "engine_client/util/PayHelper.h"
#include "engine_client/web/WebService.h"
#include "host/client/ClientHostApi.h"
#include "host/client/NetworkApi.h"

namespace gamelayer::client {

using namespace host::client;

// Members are built from top to bottom and destroyed from bottom to top, so each must stand below
// those it takes, as `serverInfoListener` does below `commonDataEvents`. `ClientGame::services` is
// still null meanwhile: on `game`, only accessors that go through `owner`, such as `client()` and
// `host()`, work in these constructors. The optional and shared members start empty and are filled
// by `init` and `onGameReady`.
struct ClientGame::Services {
    explicit Services(ClientGame& clientGame) : game(clientGame) {}

    ClientGame& game;
    Client& client = game.client();
    ClientHostApi& host = client.host();

    Listener listener{client.events(), client.log()};
    BaseListener baseListener;
    GameEvents gameEvents{client.log()};
    CommonDataEvents commonDataEvents{client.log(), client.state().isCommonDataDebug};
    ServerInfoListener serverInfoListener{commonDataEvents, client.timer(), host.game(), host.users()};
    PacketSender packetSender{host.network()};
    UITimerMgr uiTimerMgr{client.timer()};
    TaskQueueManager taskQueueManager{client.timer(), client.log()};
    Lang lang{host.language()};
    EngineWorld engineWorld{host.effects()};
    Game facade{client, engineWorld};
    EntityCache entityCache{game};
    PlayerManager playerManager{game};
    PlayerWallet playerWallet{host.game()};
    PayHelper payHelper{game};
    MaxRecordHelper maxRecordHelper{client.state(), commonDataEvents, packetSender};
    ConfigLoader configLoader;

    GUIManager guiManager{host.windows(), client.state().windowCount};
    GUIAnimManager guiAnimManager{client.fileUtil(), client.timer(), client.log()};
    std::optional<SumRecharge> sumRecharge;
    CustomDialog customDialog{game};
    std::shared_ptr<GUICheckMoneyContent> checkMoneyContent;
    GeneralProbabilityConfig generalProbability;
    ProbabilityDialog probabilityDialog{game, generalProbability};
    std::optional<CommonActivity> commonActivity;
    std::optional<GMHelper> gmHelper;
    std::shared_ptr<UIFriendFollow> friendFollow;
};

ClientGame::ClientGame(Client& owningClient) : owner(owningClient), services(std::make_unique<Services>(*this)) {
    configLoader().setErrorReporter([this](const std::string& text) { log().log(text, LogLevel::Error); });
    // The path as known so far; `onLoadMap` sets it again once the host names the map.
    configLoader().setMapPath(fileUtil().getMapPath());
    taskQueueManager().init();
    services->serverInfoListener.subscribeServerInfo();
    services->serverInfoListener.subscribePlayerNames();
}

ClientGame::~ClientGame() = default;

// The exception goes on to `startGame`, which then ends this game. The callbacks must be gone by
// then, because `destroy` calls those registered for `GameDestroyEvent`.
void ClientGame::loadPlugin(const PluginFactory& factory) {
    try {
        plugin = factory(*this);
    } catch (...) {
        // Its callbacks point at an object that was never finished.
        baseListener().destroy();
        listener().unregisterAll();
        gameEvents().unregisterAll();
        throw;
    }
}

// The plug-in's callback comes last, so it finds the handlers subscribed, the real game type set
// and, where GM is open, the helper made.
void ClientGame::init(std::string_view type) {
    services->serverInfoListener.subscribePlayerNames();
    gameType = type;
    AnalyticsListener::init(listener(), gameAnalytics());
    WorldListener::init(*this);
    subscribeGameEvents();
    subscribeLayoutEvents();
    // `isOpenGM` works here although `facade().init()` has not run, since it asks the client and
    // the host directly. The second test keeps a repeated event from replacing a helper that
    // others may point to.
    if (facade().isOpenGM() && !gmHelper()) services->gmHelper.emplace(*this);
    baseListener().call<GameInitEvent>();
}

// All of these go through `listener`, so that `resetServices` can remove them in one call.
void ClientGame::subscribeGameEvents() {
    listener().registerCallBack<LuaHotUpdateEvent>([] { return true; });
    listener().registerCallBack<GameLoadMapSuccessEvent>(std::bind_front(&ClientGame::onLoadMap, this));
    listener().registerCallBack<GameReadyEvent>([this] { onGameReady(); });
    listener().registerCallBack<ServerCommonDataEvent>(
        [this](std::string_view key, std::string_view data) { commonDataEvents().dispatchEvent(key, data); });
    listener().registerCallBack<GameMainTickEvent>([this](Millis frameTime) { onTick(frameTime); });
    listener().registerCallBack<GameActionTriggerEvent>([this](int type, std::string_view params) {
        // Recharge is switched off before the plug-in hears of the action, so its callback already
        // meets the new state. Every type, this one included, is passed on.
        if (type == GameActionTriggerEvent::rechargeUnavailable) payHelper().disableRecharge();
        baseListener().call<GameActionTriggerEvent>(type, params);
    });
    listener().registerCallBack<GameOverEvent>([this](std::string_view message) { onGameOver(message); });
}

void ClientGame::subscribeLayoutEvents() {
    listener().registerCallBack<HideAllLayoutEvent>([this] { guiManager().hideAllLayout(); });
    listener().registerCallBack<RecoverAllLayoutEvent>([] {});
    listener().registerCallBack<ShowPluginLayoutEvent>([this](std::string_view name, std::string_view params) {
        // A name without a layout is ignored.
        if (const auto screen = guiManager().getLayout(name)) screen->show(std::string{params});
    });
}

// The file paths come first, because the config loader takes its path back from `fileUtil`. The
// plug-in is told last and can load from the new map at once.
void ClientGame::onLoadMap(std::string_view mapPath, std::string_view rootPath) {
    fileUtil().setMapPath(mapPath);
    fileUtil().setRootPath(rootPath);
    configLoader().setMapPath(fileUtil().getMapPath());
    baseListener().call<GameLoadMapSuccessEvent>();
}

// Runs in three stages: services and tables, the plug-in's callback, then the framework's screens.
// A step moved across the callback changes what the plug-in can use there: `sumRecharge()` is set
// by then, while `checkMoneyContent()` still throws and `commonActivity()` is still null on the
// first run.
void ClientGame::onGameReady() {
    facade().init();
    lang().init();
    webService().init();
    guiManager().init();
    packetSender().init();
    entityCache().init();
    maxRecordHelper().init();

    // The tables and the skin, which the plug-in's callback may rely on.
    services->generalProbability.init(fileUtil());
    // If the event comes again, the existing object is kept and its `init` is not repeated.
    if (!sumRecharge()) services->sumRecharge.emplace(*this).init();
    guiAnimManager().init();
    // A temporary that is gone after this line, so nothing may keep a reference to it.
    CCustomGUI{guiManager(), prefs()}.init(fileUtil());

    baseListener().call<GameReadyEvent>();

    // The framework's screens, in the order in which they lie over each other.
    customDialog().initCustomDialog();
    // From here on `checkMoneyContent()` returns the content instead of throwing.
    services->checkMoneyContent =
        customDialog().buildCustomDialogContent<GUICheckMoneyContent>("CheckMoneyContent.json");
    probabilityDialog().initProbabilityDialog();

    if (!commonActivity()) services->commonActivity.emplace(*this).start();

    // Kept because `destroy` has to call `restorePrefs` on it.
    services->friendFollow = makeLayout<UIFriendFollow>(*this, "FriendsFollow.json", guiManager().getMainControl());
    makeLayout<UIFriendsFollowTip>(*this, "FriendsFollowTip.json");

    // The helper dates from `init`, but its screens had to wait for `guiManager().init()` above.
    if (gmHelper()) gmHelper()->createScreens();
}

// Frames may come before `GameReadyEvent`, so each step must cope with services that are not
// initialized yet. `timer` must be advanced just once a frame, or it would run too fast. The
// plug-in comes last and sees the screens, timers and entities as this frame left them.
void ClientGame::onTick(Millis frameTime) {
    guiManager().onTick(frameTime);
    timer().onTick(frameTime);
    entityCache().onTick(frameTime);
    gameAnalytics().cache().trySendEvents();
    baseListener().call<GameMainTickEvent>(frameTime);
}

void ClientGame::onGameOver(std::string_view message) {
    // Emptied before the screens are hidden, so that none still waiting in the queue can follow
    // them.
    guiManager().clearShowQueue();
    guiManager().hideAllLayout(true);
    clientHelper().callAppJsonFunction("onGameOver", Object{{"message", message}});
}

// The plug-in's callbacks and the reset are guarded separately, so a callback that throws is
// logged and the reset still runs. The steps after them partly repeat the reset, which matters in
// two cases: when it stopped halfway, and when the plug-in's destructor started something new.
void ClientGame::destroy() {
    if (const auto error = guard().attempt(GameDestroyEvent::name, [&] { baseListener().call<GameDestroyEvent>(); })) {
        log().log(*error, LogLevel::Error);
    }
    guard().run(GameDestroyEvent::name, [&] { resetServices(); });
    // Null if the game ended before it was ready.
    if (services->friendFollow) services->friendFollow->restorePrefs();
    gameEvents().unregisterAll();
    // Destroyed while the services still stand, and before the final clean-up, which then also
    // catches what its destructor leaves behind.
    plugin.reset();
    // Whatever was subscribed, scheduled or requested on the way out would outlive the game.
    listener().dropAll();
    timer().cancelAll();
    webService().destroy();
    gameAnalytics().destroy();
}

// Stops first what can call into the game, namely requests, subscriptions and timers, and only
// then clears the objects those calls would use. An exception skips the remaining steps, which is
// why `destroy` repeats the most important ones.
void ClientGame::resetServices() {
    webService().destroy();
    commonDataEvents().dataBuilderProcessor().clearMapping();
    commonDataEvents().unregisterAll();
    gameAnalytics().destroy();
    baseListener().destroy();
    listener().unregisterAll();
    timer().cancelAll();
    facade().destroy();
    lang().destroy();
    playerManager().destroy();
    taskQueueManager().destroy();
    entityCache().destroy();
    packetSender().destroy();
    playerWallet().destroy();
    // The screens go last, and may still call all of the above.
    guiManager().destroy();
}

// This and the following accessors give references into `services`. They end with the game, so
// code that lives longer must not keep them.
BaseListener& ClientGame::baseListener() {
    return services->baseListener;
}
CommonDataEvents& ClientGame::commonDataEvents() {
    return services->commonDataEvents;
}
EngineWorld& ClientGame::engineWorld() {
    return services->engineWorld;
}
Game& ClientGame::facade() {
    return services->facade;
}
GameEvents& ClientGame::gameEvents() {
    return services->gameEvents;
}
Lang& ClientGame::lang() {
    return services->lang;
}
Listener& ClientGame::listener() {
    return services->listener;
}
PacketSender& ClientGame::packetSender() {
    return services->packetSender;
}
ConfigLoader& ClientGame::configLoader() {
    return services->configLoader;
}
EntityCache& ClientGame::entityCache() {
    return services->entityCache;
}
MaxRecordHelper& ClientGame::maxRecordHelper() {
    return services->maxRecordHelper;
}
PayHelper& ClientGame::payHelper() {
    return services->payHelper;
}
PlayerManager& ClientGame::playerManager() {
    return services->playerManager;
}
PlayerWallet& ClientGame::playerWallet() {
    return services->playerWallet;
}
TaskQueueManager& ClientGame::taskQueueManager() {
    return services->taskQueueManager;
}
UITimerMgr& ClientGame::uiTimerMgr() {
    return services->uiTimerMgr;
}
GUIManager& ClientGame::guiManager() {
    return services->guiManager;
}
GUIAnimManager& ClientGame::guiAnimManager() {
    return services->guiAnimManager;
}
// Null until `onGameReady` has made it. It is made only once, so the pointer then stays good until
// the game is deleted.
SumRecharge* ClientGame::sumRecharge() {
    return services->sumRecharge ? &*services->sumRecharge : nullptr;
}
ProbabilityDialog& ClientGame::probabilityDialog() {
    return services->probabilityDialog;
}
GMHelper* ClientGame::gmHelper() {
    return services->gmHelper ? &*services->gmHelper : nullptr;
}
CommonActivity* ClientGame::commonActivity() {
    return services->commonActivity ? &*services->commonActivity : nullptr;
}
CustomDialog& ClientGame::customDialog() {
    return services->customDialog;
}
GUICheckMoneyContent& ClientGame::checkMoneyContent() {
    // The check turns what would be a null dereference into an error that names the cause.
    if (!services->checkMoneyContent) throw UsageError("CheckMoneyContent is used before the game is ready");
    return *services->checkMoneyContent;
}
host::PrefsApi& ClientGame::prefs() {
    return host().prefs();
}

} // namespace gamelayer::client
