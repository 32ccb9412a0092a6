#pragma once

#include <optional>

#include "Game/g1025/client/ui/GUIFactory.h"

namespace gamelayer::g1025::plugin {

/// The mode's answers to the client's game events.
class GameListener {
public:
    explicit GameListener(client::ClientGame& game);
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;

private:
    std::optional<GUIFactory> screens;
};

} // namespace gamelayer::g1025::plugin
