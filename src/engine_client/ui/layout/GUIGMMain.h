#pragma once

#include <memory>
#include <utility>

#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

/// The button on the main screen that opens the GM panel.
class GUIGMMain final : public IGUILayout {
public:
    GUIGMMain(ClientGame& clientGame, std::shared_ptr<IGUILayout> controlPanel)
        : IGUILayout(clientGame), panel(std::move(controlPanel)) {}

private:
    void onLoad() override {
        onTap(getChildWindow<Button>("GMMain-Open"), [this] { panel->show(); });
    }

    std::shared_ptr<IGUILayout> panel;
};

} // namespace gamelayer::client
