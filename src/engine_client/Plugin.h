#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gamelayer::client {

class ClientGame;

/// A mode's client half. It is made before `GameInitEvent` and dies with its game. Its constructor registers its
/// callbacks with `game.baseListener()`, and they may capture `this`.
class Plugin {
public:
    Plugin() = default;
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    virtual ~Plugin() = default;
};

using PluginFactory = std::function<std::unique_ptr<Plugin>(ClientGame&)>;
/// By game type. A mode without an entry has no client half.
using PluginTable = std::map<std::string, PluginFactory, std::less<>>;

/// What a mode's `client/` folder defines, as `client::PluginEntry clientPlugin()` in the mode's namespace.
struct PluginEntry {
    std::vector<std::string> gameTypes;
    PluginFactory make;
};

inline PluginTable tableOf(const std::vector<PluginEntry>& entries) {
    PluginTable table;
    for (const PluginEntry& entry : entries) {
        for (const std::string& gameType : entry.gameTypes) table.emplace(gameType, entry.make);
    }
    return table;
}

/// The factory of a plug-in whose constructor takes the game.
template <class PluginMain>
std::unique_ptr<Plugin> makePlugin(ClientGame& game) {
    return std::make_unique<PluginMain>(game);
}

} // namespace gamelayer::client
