/*
 * Puts the name it was built with on its label and runs the given function at a tap; both are
 * stored because the label's window is not looked up until onLoad.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer::client {

/// A tab of the GM panel.
class GUIGMTab final : public IGUIWindow {
public:
    GUIGMTab(ClientGame& clientGame, std::string tabName, std::function<void()> onSelect)
        : IGUIWindow(clientGame), label(std::move(tabName)), select(std::move(onSelect)) {}

private:
    void onLoad() override {
        const auto stLabel = getChildWindowByName<StaticText>("GMButton");
        stLabel->SetText(label);
        onTap(stLabel, select);
    }

    std::string label;
    std::function<void()> select;
};

} // namespace gamelayer::client
