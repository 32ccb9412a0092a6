#pragma once

#include "engine_client/helper/GMHelper.h"
#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer::client {

/// A cell of the GM panel: the button of a command, or nothing to see for a spacer.
class GUIGMItem final : public IGUIWindow {
public:
    using IGUIWindow::IGUIWindow;

    void onDataChanged(const GMCommand& data) {
        command = data;
        stLabel->SetText(command.name);
        stLabel->SetBackgroundColor(command.isSpacer() ? Color::TRANS : background);
    }

private:
    void onLoad() override {
        stLabel = getChildWindowByName<StaticText>("GMButton");
        background = stLabel->GetBackgroundColor();
        onTap(stLabel, [this] {
            GMHelper* helper = game.gmHelper();
            if (helper && !command.isSpacer()) helper->callCommand(command.func, command.params);
        });
    }

    StaticText stLabel;
    /// As the layout file has it; scrolling makes one cell show spacers and commands in turn.
    Rgba background;
    GMCommand command;
};

} // namespace gamelayer::client
