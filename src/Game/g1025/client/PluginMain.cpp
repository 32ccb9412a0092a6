// How the building race plugs into a client: guns neither aim nor fire by themselves, and the host's tool bar gets the
// list of the heroes whose privilege the player holds.

#include "Game/g1025/client/listener/GameListener.h"
#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1025 {
namespace plugin {

class PluginMain final : public client::Plugin {
public:
    explicit PluginMain(client::ClientGame& game) : gameListener(game) {
        game.prefs().putBoolPrefs("IsGunAction", false);
        game.prefs().putBoolPrefs("IsGunNorAttack", false);
    }

private:
    GameListener gameListener;
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1025"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1025
