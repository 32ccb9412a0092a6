// How the mode plugs into a client. The client half has a namespace of its own, so that its classes may have the same
// names as the server's. A mode that needs no screens can do without this folder.

#include "Game/Template/base/BaseTest.h"
#include "Game/Template/client/listener/GameListener.h"
#include "engine_client/Plugin.h"

namespace gamelayer::g11037 {
namespace plugin {

class PluginMain final : public client::Plugin {
public:
    explicit PluginMain(client::ClientGame& game) : gameListener(game) { BaseTest::print(game.log()); }

private:
    GameListener gameListener;
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g11037"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g11037
