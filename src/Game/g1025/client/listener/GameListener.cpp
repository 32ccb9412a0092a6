#include "Game/g1025/client/listener/GameListener.h"

#include "engine_client/listener/BaseListener.h"

namespace gamelayer::g1025::plugin {

GameListener::GameListener(client::ClientGame& game) {
    // The plug-in lives for one game, so its screens are made once.
    game.baseListener().registerCallBack<host::client::GameReadyEvent>([this, &game] {
        if (!screens) screens.emplace(game);
    });
}

} // namespace gamelayer::g1025::plugin
