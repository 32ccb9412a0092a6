// How the race plugs into a client: racers cannot sprint, and the host's sneak control and move state are hidden.

#include "Game/common/client/HostWindows.h"
#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "engine_client/listener/BaseListener.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1021 {
namespace plugin {

using namespace client;

class PluginMain final : public Plugin {
public:
    explicit PluginMain(ClientGame& game) {
        game.baseListener().registerCallBack<host::client::GameReadyEvent>([&game] {
            common::HostWindows::hideWindow(game.guiManager(), "MainControl-sneak");
            common::HostWindows::hideWindow(game.guiManager(), "Main-MoveState");
        });
        game.prefs().putBoolPrefs("IsCanSprint", false);
    }
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1021"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1021
