// How the mode plugs into a client. Every screen of the mode is the host's, drawn from what the server sends; the
// plug-in turns some of the client's controls off.

#include "Game/common/client/HostWindows.h"
#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "engine_client/listener/BaseListener.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1019 {
namespace plugin {

using namespace client;

class PluginMain final : public Plugin {
public:
    explicit PluginMain(ClientGame& game) {
        game.baseListener().registerCallBack<host::client::GameReadyEvent>([&game] {
            common::HostWindows::hideWindow(game.guiManager(), "MainControl-sneak");
            common::HostWindows::hideWindow(game.guiManager(), "Main-MoveState");
            common::HostWindows::showWindow(game.guiManager(), "Main-Watch-Battle-Respawn");
        });
        // From the moment the plug-in is loaded, before the game is ready.
        for (const char* key :
             {"IsCanSprint", "IsCreatureCollision", "IsGunAction", "IsGunNorAttack", "IsShowGetGoodsBg"})
            game.prefs().putBoolPrefs(key, false);
    }
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1019"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1019
