#pragma once

namespace gamelayer::client {
class ClientGame;
}

namespace gamelayer::g1043::plugin {

/// The game's answers to the client's game events.
class GameListener {
public:
    explicit GameListener(client::ClientGame& game);
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;
};

} // namespace gamelayer::g1043::plugin
