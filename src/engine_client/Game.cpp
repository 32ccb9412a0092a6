/*
 * Stands between the game's code and the host's game interface. `init` copies the game type, two
 * flags and the world from the host, while the other calls are forwarded or answered afresh. The
 * flags go into the client's process state and so outlast this object; `destroy` takes back only
 * the type and the world.
 */
#include "engine_client/Game.h"

#include <algorithm>

#include "engine_client/Client.h"
#include "engine_client/ProcessState.h"
#include "engine_client/data/EngineWorld.h"
#include "host/client/ClientHostApi.h"
#include "host/client/GameApi.h"

namespace gamelayer::client {

Game::Game(Client& owner, EngineWorld& world) : client(owner), hostGame(owner.host().game()), engineWorld(world) {}

void Game::init() {
    gameType = hostGame.getGameType();
    client.state().enableIndie = hostGame.isEnableIndie();
    client.state().lowerDevice = hostGame.isLowerDevice();
    engineWorld.setWorld(hostGame.getWorld());
}

void Game::destroy() {
    gameType.clear();
    // Mirrors `init`, so that `engineWorld` does not keep the world of a game that has ended.
    engineWorld.setWorld(nullptr);
}

bool Game::isEnableIndie() const {
    return client.state().enableIndie;
}
bool Game::isLowerDevice() const {
    return client.state().lowerDevice;
}
std::shared_ptr<host::client::LocalPlayer> Game::getPlayer() const {
    return hostGame.getPlayer();
}
UserId Game::getPlatformUserId() const {
    return hostGame.getPlatformUserId();
}
bool Game::isChina() const {
    return hostGame.isChina();
}

bool Game::isOpenGM() const {
    // Ids are compared as texts: "42" matches user 42, but "042" does not. On a test build the
    // list is not looked at.
    return client.isTest() || std::ranges::count(client.settings().administrators, getPlatformUserId().text()) > 0;
}

void Game::resetGame(std::string_view nextGameType, UserId targetId, std::string_view mapId) {
    hostGame.resetGame(nextGameType, targetId, mapId);
}

void Game::exitGame(std::string_view reason) {
    hostGame.exitGame(reason);
}
void Game::handleTouchClick(double x, double y) {
    hostGame.handleTouchClick(x, y);
}

} // namespace gamelayer::client
