#pragma once

#include <memory>

#include "Game/g1025/client/ui/layout/GUIBrakkelToolBar.h"
#include "engine_client/ui/GUIManager.h"

namespace gamelayer::g1025::plugin {

/// The mode's screens. They can be made once the game is ready.
struct GUIFactory {
    explicit GUIFactory(client::ClientGame& game)
        : GUIBrakkelToolBar(
              client::makeLayout<UIToolBar>(game, "BrakkelToolBar.json", game.guiManager().getToolBar())) {
        GUIBrakkelToolBar->show();
    }

    const std::shared_ptr<UIToolBar> GUIBrakkelToolBar;
};

} // namespace gamelayer::g1025::plugin
