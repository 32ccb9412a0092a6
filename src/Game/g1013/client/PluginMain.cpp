// How the mode plugs into a client. All that the player sees comes from the host's own screens and the server's
// messages; the plug-in only adjusts two of the host's settings.

#include "Game/common/client/HostWindows.h"
#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "engine_client/listener/BaseListener.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1013 {
namespace plugin {

using namespace client;

class PluginMain final : public Plugin {
public:
    explicit PluginMain(ClientGame& game) {
        game.baseListener().registerCallBack<host::client::GameReadyEvent>(
            [&game] { common::HostWindows::hideWindow(game.guiManager(), "Main-ToggleInventoryButton"); });
        // From the moment the plug-in is loaded, before the game is ready.
        game.prefs().putBoolPrefs("IsShowGunDetail", true);
    }
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1013"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1013
