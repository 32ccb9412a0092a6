#pragma once

#include <optional>

#include "Game/Template/client/ui/GUIFactory.h"

namespace gamelayer::g11037::plugin {

/// The mode's answers to the client's game events.
class GameListener {
public:
    explicit GameListener(client::ClientGame& game);
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;

private:
    std::optional<GUIFactory> screens;
};

} // namespace gamelayer::g11037::plugin
