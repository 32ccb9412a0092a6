#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gamelayer::server {

class Room;

/// A game mode, made for one room before game init. It sets its game type and registers its callbacks when it is
/// made, and it dies before the room's services do. Most modes need no class of their own for this: see `ScriptMain`.
class Mode {
public:
    virtual ~Mode() = default;
    /// The name of the match's present phase, for people and tools that watch a room; empty if it has none.
    virtual std::string_view phase() const { return {}; }
};

using ModeFactory = std::function<std::unique_ptr<Mode>(Room&)>;

/// A line of the table of modes.
struct ModeEntry {
    /// The room game types that it serves, its own first.
    std::vector<std::string> gameTypes;
    std::string description;
    ModeFactory make;
    /// What each game type plays, where the mode's game types differ; `description` tells those that it leaves out.
    std::map<std::string, std::string, std::less<>> descriptions;

    std::string_view descriptionOf(std::string_view gameType) const {
        const auto own = descriptions.find(gameType);
        return own != descriptions.end() ? std::string_view{own->second} : std::string_view{description};
    }
};

} // namespace gamelayer::server
