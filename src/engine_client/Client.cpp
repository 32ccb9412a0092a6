/*
 * Holds the services that outlast a single game and runs at most one `ClientGame` on them.
 * `startGame` makes the game and loads its plug-in, then the event bus brings `GameInitEvent`,
 * which initializes it, and `GameDestroyEvent`, which ends it. The accessors hand out references
 * into one `Services` object, so successive games share the same timer, web service and analytics.
 */
#include "engine_client/Client.h"

#include "engine_base/Guard.h"
#include "engine_base/LogUtil.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_client/ClientGame.h"
#include "engine_client/ProcessState.h"
#include "engine_client/analytics/GameAnalytics.h"
#include "engine_client/config/FunctionSetting.h"
#include "engine_client/util/ClientHelper.h"
#include "engine_client/util/FileUtil.h"
#include "engine_client/util/MsgSender.h"
#include "engine_client/util/SoundUtil.h"
#include "engine_client/web/WebService.h"
#include "host/EngineApi.h"
#include "host/EventBus.h"
#include "host/client/ClientHostApi.h"
#include "host/client/GameApi.h"

namespace gamelayer::client {

using host::client::GameDestroyEvent;
using host::client::GameInitEvent;

// Members are built in the order of their declaration, and later ones take earlier ones: `guard`
// needs `log`, and `events` needs `guard`. Moving one above what it uses would pass on an object
// that does not exist yet.
struct Client::Services {
    Services(Client& owner, host::client::ClientHostApi& hostApi, const Clock& time, ClientSettings chosen,
             Random seeds)
        : client(owner), host(hostApi), clock(time), settings(std::move(chosen)), entropy(seeds) {}

    Client& client;
    host::client::ClientHostApi& host;
    const Clock& clock;
    ClientSettings settings;
    Random entropy;
    bool isTest = host.engine().getEngineVersion() >= host::EngineApi::firstTestVersion;
    ProcessState state;

    LogUtil log{host.engine()};
    Guard guard{log};
    host::EventBus events{guard};
    LuaTimer timer{log, guard};
    ClientHelper clientHelper{host.app(), log};
    FileUtil fileUtil{host.game(), log};
    FunctionSetting functionSetting{fileUtil, host.game()};
    MsgSender msgSender{host.messages(), log};
    SoundUtil soundUtil{host.sounds()};
    // `Client::services` is still null while this is built, so a constructor here may keep
    // `client` but must not call accessors that go through that pointer.
    GameAnalytics gameAnalytics{client, host, clock, entropy.fork()};
    WebService webService{host, log, guard, settings.developmentBaseUrl};
};

Client::Client(host::client::ClientHostApi& hostApi, const Clock& clock, PluginTable plugins, ClientSettings settings,
               Random entropy)
    : services(std::make_unique<Services>(*this, hostApi, clock, std::move(settings), entropy)),
      pluginTable(std::move(plugins)) {
    subscribeLifeCycle();
}

// Without this call the game's members would be deleted without the plug-in's `GameDestroyEvent`
// callbacks being run.
Client::~Client() {
    endGame();
}

bool Client::startGame(std::string_view gameType) {
    // Noted before the attempt, because a failure may clean up only a game made by this very call.
    // If another game still runs, the call gives false and leaves that game alone.
    const bool wasIdle = !currentGame;
    const bool hasStarted = guard().run("startGame", [&] {
        if (!wasIdle) throw UsageError("the last game has not been destroyed");
        // The last game's `Listener` may have dropped these two subscriptions.
        subscribeLifeCycle();
        functionSetting().init();
        currentGame = std::make_unique<ClientGame>(*this);
        const auto entry = pluginTable.find(gameType);
        // A type without a plug-in still starts, with the framework alone.
        if (entry != pluginTable.end()) currentGame->loadPlugin(entry->second);
    });
    if (!hasStarted && wasIdle) endGame();
    return hasStarted;
}

// Removes before it registers, so that repeated calls leave one callback for each event, not
// several.
void Client::subscribeLifeCycle() {
    events().unregisterAll<GameInitEvent>();
    events().unregisterAll<GameDestroyEvent>();
    events().registerCallBack<GameInitEvent>([this](std::string_view gameType) {
        if (!currentGame) throw UsageError("no game has been started");
        currentGame->init(gameType);
    });
    events().registerCallBack<GameDestroyEvent>([this] { endGame(); });
}

void Client::endGame() {
    if (!currentGame) return;
    // `currentGame` stays set during `destroy`, so callbacks that run there can still reach the
    // game through `game()`.
    currentGame->destroy();
    currentGame.reset();
}

host::EventBus& Client::events() {
    return services->events;
}
host::client::ClientHostApi& Client::host() {
    return services->host;
}
const Clock& Client::clock() const {
    return services->clock;
}
const ClientSettings& Client::settings() const {
    return services->settings;
}
bool Client::isTest() const {
    return services->isTest;
}
ProcessState& Client::state() {
    return services->state;
}
Random Client::forkRandom() {
    return services->entropy.fork();
}
LogUtil& Client::log() {
    return services->log;
}
Guard& Client::guard() {
    return services->guard;
}
LuaTimer& Client::timer() {
    return services->timer;
}
ClientHelper& Client::clientHelper() {
    return services->clientHelper;
}
FileUtil& Client::fileUtil() {
    return services->fileUtil;
}
FunctionSetting& Client::functionSetting() {
    return services->functionSetting;
}
GameAnalytics& Client::gameAnalytics() {
    return services->gameAnalytics;
}
WebService& Client::webService() {
    return services->webService;
}
MsgSender& Client::msgSender() {
    return services->msgSender;
}
SoundUtil& Client::soundUtil() {
    return services->soundUtil;
}

} // namespace gamelayer::client
