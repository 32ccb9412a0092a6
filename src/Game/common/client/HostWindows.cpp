/*
 * Hides or shows a window of the host by its name. Each call looks the window up anew, so no
 * handle is held between calls.
 */
#include "Game/common/client/HostWindows.h"

#include "engine_client/ui/GUIManager.h"
#include "engine_client/ui/Windows.h"

namespace gamelayer::common::HostWindows {

void hideWindow(const client::GUIManager& gui, std::string_view name) {
    constexpr double offScreen = 6000;
    const client::Window window = gui.getWindowByName(name);
    if (!window) return;
    window->SetXPosition(client::pixels(offScreen));
    window->SetVisible(false);
}

// Changes the visibility only and leaves the position as it is.
void showWindow(const client::GUIManager& gui, std::string_view name) {
    if (const client::Window window = gui.getWindowByName(name)) window->SetVisible(true);
}

} // namespace gamelayer::common::HostWindows
