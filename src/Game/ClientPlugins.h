#pragma once

#include <vector>

#include "engine_client/Plugin.h"

namespace gamelayer {

/// The modes that have a client half. The build writes it from the list in "CMakeLists.txt".
std::vector<client::PluginEntry> clientPluginEntries();

/// What to hand to a `Client`.
client::PluginTable clientPlugins();

} // namespace gamelayer
