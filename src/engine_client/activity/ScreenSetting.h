#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine_base/value/Field.h"
#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

/// What the settings file of the activities, or of the blind boxes, says about an entry button and its window.
/// A file without `MainUI` or `LayoutUI` throws a `DataError` when the screen is made.
class ScreenSetting {
public:
    /// The day on which the window last opened by itself is stored under the game type, `showDayKey` and the user id.
    ScreenSetting(ClientGame& clientGame, Field settingFile, std::string_view showDayKey)
        : game(clientGame), setting(std::move(settingFile)), dayKey(showDayKey) {}

    /// Makes the button, hidden, among the main controls or where an independent game wants it.
    template <class Screen, class... Args>
    std::shared_ptr<Screen> makeEntryButton(std::string_view layoutFile, Args&&... args) const {
        auto button = makeLayout<Screen>(game, layoutFile, entryParent(), std::forward<Args>(args)...);
        setUpEntryButton(*button);
        return button;
    }
    /// Makes the window, hidden and always on top.
    template <class Screen, class... Args>
    std::shared_ptr<Screen> makeWindow(std::string_view layoutFile, Args&&... args) const {
        auto window = makeLayout<Screen>(game, layoutFile, {}, std::forward<Args>(args)...);
        setUpWindow(*window);
        return window;
    }

    /// Queues the window if `ShowRule` asks for that. Only the first call of a game counts.
    void applyShowRule(IGUILayout& window);

private:
    bool isIndie() const;
    Window entryParent() const;
    void setUpEntryButton(const IGUILayout& button) const;
    void setUpWindow(IGUILayout& window) const;
    bool claimToday() const;

    ClientGame& game;
    const Field setting;
    const std::string dayKey;
    bool isInit = false;
};

} // namespace gamelayer::client
