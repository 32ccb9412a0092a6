// How the gun hall plugs into a client: the host's gun controls neither fire nor aim by themselves, and the throw
// button shows once the game is ready. Every other screen of the hall is the host's, driven from the server.

#include "Game/g1032/client/listener/GameListener.h"
#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1032 {
namespace plugin {

class PluginMain final : public client::Plugin {
public:
    explicit PluginMain(client::ClientGame& game) : gameListener(game) {
        // The host's interface reads them; the hall leaves the bullet and back-to-hall buttons as the host has them.
        for (const char* key : {"IsGunAction", "IsGunNorAttack", "IsRedAimBlock"})
            game.prefs().putBoolPrefs(key, false);
    }

private:
    GameListener gameListener;
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1032"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1032
