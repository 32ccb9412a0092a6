#pragma once

#include <memory>

#include "Game/Template/client/ui/layout/GUIToolBar.h"
#include "engine_client/ui/GUIManager.h"

namespace gamelayer::g11037::plugin {

/// The mode's screens. They can be made once the game is ready.
struct GUIFactory {
    explicit GUIFactory(client::ClientGame& game)
        : GUIToolBar(client::makeLayout<UIToolBar>(game, "CrennakHallToolBar.json", game.guiManager().getToolBar())) {
        GUIToolBar->show();
    }

    const std::shared_ptr<UIToolBar> GUIToolBar;
};

} // namespace gamelayer::g11037::plugin
