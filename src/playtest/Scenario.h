#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_client/Plugin.h"
#include "engine_server/Mode.h"

namespace gamelayer::standin {
struct User;
}

namespace gamelayer::playtest {

class Rig;

/// How a mode's players act. It must cope with any number of them, and with any of them gone at any moment.
class Script {
public:
    virtual ~Script() = default;
    /// Shapes the user who joins as that number, from 0: his team, for instance.
    virtual void describe(standin::User& /*user*/, int /*index*/) {}
    /// What the players do in this second; the first is 1.
    virtual void onSecond(int second) = 0;
};

/// All that it takes to play a mode without an engine.
struct Scenario {
    server::ModeEntry mode;
    /// The mode's folder under "src/Game", which holds its "map".
    std::string folder;
    /// How many players a run has unless it is told otherwise, and how many the room takes.
    int players = 4;
    int maxPlayers = 16;
    /// For a mode that never closes its server: after so many seconds the players leave and the run ends.
    std::optional<int> seconds;
    /// Builds the blocks of the map, before game init.
    std::function<void(Rig&)> buildWorld;
    std::function<std::unique_ptr<Script>(Rig&)> makeScript;

    // What hostile play cannot find out by itself. It learns a mode's payloads from those that the script sends.

    /// The mode settles its players anew in each round that it starts. Otherwise the room's whole life is one round.
    bool playsRounds = false;
    /// The mode also settles those of a round's players who have left it, once each, in the round they played.
    bool paysDeparted = false;
    /// The video adverts that the mode rewards.
    std::vector<int> advertTypes;

    /// Game types whose map is a folder of its own under the mode's map folder, such as `{"g3044", "g3044/"}`.
    std::map<std::string, std::string, std::less<>> mapFolders;

    /// The folder of the map of the game type that it plays, the first of its mode's, ending in "/".
    std::string mapFolder() const;
};

/// For `Scenario::makeScript`.
template <class ScriptType>
std::unique_ptr<Script> makeScript(Rig& rig) {
    return std::make_unique<ScriptType>(rig);
}

/// The scenario of every mode that the program was linked with. The build writes it from the list of modes.
std::vector<Scenario> scenarios();
/// The client halves of those modes.
std::vector<client::PluginEntry> pluginEntries();

/// The scenario that serves the game type, made to play that type. Throws if there is none.
Scenario findScenario(const std::vector<Scenario>& table, std::string_view gameType);

/// The project's source folder, ending in "/".
std::string sourceFolder();

} // namespace gamelayer::playtest
