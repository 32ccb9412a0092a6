#pragma once

namespace gamelayer::client {

class ClientGame;

/// Keeps the game's player and entity objects in step with the host's world, and tells the plug-in.
namespace WorldListener {

void init(ClientGame& game);

} // namespace WorldListener
} // namespace gamelayer::client
