// How the mode plugs into a client. All that the player sees comes from the host's own screens and the server's
// messages; the plug-in only adjusts two of the host's settings.

#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/ui/Windows.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1013 {
namespace plugin {

using namespace client;

/// Moves a host window far off the screen and hides it; nothing if the host has no such window.
void hideWindow(const GUIManager& gui, std::string_view name) {
    constexpr double offScreen = 6000;
    const Window window = gui.getWindowByName(name);
    if (!window) return;
    window->SetXPosition(pixels(offScreen));
    window->SetVisible(false);
}

class PluginMain final : public Plugin {
public:
    explicit PluginMain(ClientGame& game) {
        game.baseListener().registerCallBack<host::client::GameReadyEvent>(
            [&game] { hideWindow(game.guiManager(), "Main-ToggleInventoryButton"); });
        // From the moment the plug-in is loaded, before the game is ready.
        game.prefs().putBoolPrefs("IsShowGunDetail", true);
    }
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1013"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1013
