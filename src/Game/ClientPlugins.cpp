/*
 * Builds the plugin table anew from the listed entries at each call.
 */
#include "Game/ClientPlugins.h"

namespace gamelayer {

client::PluginTable clientPlugins() {
    return client::tableOf(clientPluginEntries());
}

} // namespace gamelayer
