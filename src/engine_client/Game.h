#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"

namespace gamelayer::host::client {
class GameApi;
class LocalPlayer;
} // namespace gamelayer::host::client

namespace gamelayer::client {

class Client;
class EngineWorld;

/// The host's running game, and the gate to the GM panel.
class Game {
public:
    Game(Client& owner, EngineWorld& world);

    void init();
    void destroy();

    /// As the host names it; empty until the game is ready.
    const std::string& getGameType() const { return gameType; }
    /// Until the game is ready, these two are the last game's.
    bool isEnableIndie() const;
    bool isLowerDevice() const;

    // These ask the host each time, and so work before the game is ready.
    std::shared_ptr<host::client::LocalPlayer> getPlayer() const;
    UserId getPlatformUserId() const;
    bool isChina() const;
    /// True on a test build, and for an administrator on any.
    bool isOpenGM() const;

    void resetGame(std::string_view nextGameType = "g1001", UserId targetId = UserId{0}, std::string_view mapId = {});
    void exitGame(std::string_view reason = "normal");
    void handleTouchClick(double x, double y);

private:
    Client& client;
    host::client::GameApi& hostGame;
    EngineWorld& engineWorld;
    std::string gameType;
};

} // namespace gamelayer::client
