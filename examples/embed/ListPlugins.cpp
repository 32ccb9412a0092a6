// What a game client links: the table that it hands to its `Client`.

#include <iostream>

#include "Game/ClientPlugins.h"

int main() {
    const auto plugins = gamelayer::clientPlugins();
    for (const auto& [gameType, factory] : plugins) std::cout << gameType << " has a plug-in\n";
    return plugins.empty() ? 1 : 0;
}
