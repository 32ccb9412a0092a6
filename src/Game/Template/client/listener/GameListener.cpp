/*
 * Delays the screens until the ready event. The callback keeps `this`, hence the deleted copies; a
 * repeated event replaces the old set.
 */
#include "Game/Template/client/listener/GameListener.h"

#include "engine_client/listener/BaseListener.h"

namespace gamelayer::g11037::plugin {

GameListener::GameListener(client::ClientGame& game) {
    game.baseListener().registerCallBack<host::client::GameReadyEvent>([this, &game] { screens.emplace(game); });
}

} // namespace gamelayer::g11037::plugin
