/*
 * Once the game is ready, shows the throw button and hides the team resources; until that event
 * neither window is touched here.
 */
#include "Game/g1033/client/listener/GameListener.h"

#include "Game/common/client/HostWindows.h"
#include "engine_client/ClientGame.h"
#include "engine_client/listener/BaseListener.h"

namespace gamelayer::g1033::plugin {

GameListener::GameListener(client::ClientGame& game) {
    // The callback holds the game by reference, so the game must outlive it.
    game.baseListener().registerCallBack<host::client::GameReadyEvent>([&game] {
        common::HostWindows::showWindow(game.guiManager(), "Main-Gun-Operate-ThrowBtn");
        common::HostWindows::hideWindow(game.guiManager(), "TeamResources-MaxResourcesTeam");
    });
}

} // namespace gamelayer::g1033::plugin
