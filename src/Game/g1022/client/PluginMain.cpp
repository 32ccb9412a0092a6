// How the mode plugs into a client. All that the player sees comes from the host's own screens and the server's
// messages; the plug-in only adds the image atlas of the thrown skill items.

#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "engine_client/listener/BaseListener.h"
#include "host/client/ClientHostApi.h"
#include "host/client/gui/WindowApi.h"

namespace gamelayer::g1022 {
namespace plugin {

using namespace client;

class PluginMain final : public Plugin {
public:
    explicit PluginMain(ClientGame& game) {
        game.baseListener().registerCallBack<host::client::GameReadyEvent>(
            [&game] { game.host().windows().imageSets().addTextureAtlas("throwable.json", ""); });
    }
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1022"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1022
