// How tower defence plugs into a client: defenders cannot sprint, and the host shows no frame behind goods that
// come in. All the rest is the host's own screens and the server's messages.

#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "engine_client/listener/BaseListener.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1029 {
namespace plugin {

using namespace client;

class PluginMain final : public Plugin {
public:
    explicit PluginMain(ClientGame& game) {
        // The host's own windows all stay as they are.
        game.baseListener().registerCallBack<host::client::GameReadyEvent>([] {});
        game.prefs().putBoolPrefs("IsCanSprint", false);
        game.prefs().putBoolPrefs("IsShowGetGoodsBg", false);
    }
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1029"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1029
