#pragma once

#include <memory>
#include <string_view>

#include "engine_base/Random.h"
#include "engine_client/ClientSettings.h"
#include "engine_client/Plugin.h"

namespace gamelayer {

class Clock;
class Guard;
class LogUtil;
class LuaTimer;

namespace host {
class EventBus;
}
namespace host::client {
class ClientHostApi;
}

namespace client {

class ClientHelper;
class FileUtil;
class FunctionSetting;
class GameAnalytics;
class MsgSender;
class SoundUtil;
class WebService;
struct ProcessState;

/// The layer on a player's device. It lives as long as the process and plays one game after another: the host calls
/// `startGame`, then raises that game's events on `events()`, from `GameInitEvent` to `GameDestroyEvent`.
class Client {
public:
    /// The host and the clock must outlive the client.
    Client(host::client::ClientHostApi& hostApi, const Clock& clock, PluginTable plugins, ClientSettings settings = {},
           Random entropy = Random::fromSystemEntropy());
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    /// Ends a game that still runs, as `GameDestroyEvent` would.
    ~Client();

    /// Prepares a game and loads the plug-in of its type, if there is one. A failure is logged and gives false, and
    /// no game has then been started.
    [[nodiscard]] bool startGame(std::string_view gameType);
    host::EventBus& events();
    /// Null between games.
    ClientGame* game() { return currentGame.get(); }

    host::client::ClientHostApi& host();
    const Clock& clock() const;
    const ClientSettings& settings() const;
    /// Whether the engine is a test build.
    bool isTest() const;
    ProcessState& state();
    /// A generator of its own, seeded from the client's entropy.
    Random forkRandom();

    LogUtil& log();
    Guard& guard();
    /// Counts frame time. Every timer ends with its game.
    LuaTimer& timer();
    ClientHelper& clientHelper();
    FileUtil& fileUtil();
    FunctionSetting& functionSetting();
    GameAnalytics& gameAnalytics();
    MsgSender& msgSender();
    SoundUtil& soundUtil();
    WebService& webService();

private:
    struct Services;

    void subscribeLifeCycle();
    void endGame();

    std::unique_ptr<Services> services;
    PluginTable pluginTable;
    std::unique_ptr<ClientGame> currentGame;
};

} // namespace client
} // namespace gamelayer
