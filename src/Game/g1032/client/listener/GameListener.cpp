/*
 * Registers one callback for the host's game-ready event, which opens a host window through the
 * GUI manager; the callback holds the game by reference.
 */
#include "Game/g1032/client/listener/GameListener.h"

#include "Game/common/client/HostWindows.h"
#include "engine_client/ClientGame.h"
#include "engine_client/listener/BaseListener.h"

namespace gamelayer::g1032::plugin {

GameListener::GameListener(client::ClientGame& game) {
    game.baseListener().registerCallBack<host::client::GameReadyEvent>(
        [&game] { common::HostWindows::showWindow(game.guiManager(), "Main-Gun-Operate-ThrowBtn"); });
}

} // namespace gamelayer::g1032::plugin
