#include "engine_client/Plugin.h"

namespace gamelayer::g1001 {

/// The host's own client shows all that this mode needs, the respawn offers included.
client::PluginEntry clientPlugin() {
    return {{"g1001"}, [](client::ClientGame&) { return std::make_unique<client::Plugin>(); }};
}

} // namespace gamelayer::g1001
