#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine_base/LogUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/Mode.h"
#include "engine_server/Room.h"
#include "engine_server/listener/BaseListener.h"

namespace gamelayer::server {

/// The entry of a mode whose state all begins at game init. It sets the game type at once, and at game init makes a
/// `Game` from the room and the map's "config.yml". So `Game` can hold its configuration as a constant, and no handler
/// of it ever sees a half-read map. If `Game` has a `phase()`, that is the mode's; if it has a static
/// `onLoad(Room&)`, that runs once the game type is set, before game init, for the host's switches of the mode.
template <class Game>
class ScriptMain final : public Mode {
public:
    ScriptMain(Room& room, std::string_view gameType) {
        room.log().hostLog("ScriptMain.init");
        room.baseListener().registerCallBack<host::GameInitEvent>(
            [this, &room](const Field& config) { game.emplace(room, config); });
        room.baseMain().setGameType(gameType);
        if constexpr (requires { Game::onLoad(room); }) Game::onLoad(room);
    }

    /// The mode's line in the table of modes.
    static ModeEntry entry(const std::string& gameType, std::string description) {
        return {{gameType}, std::move(description), [gameType](Room& room) {
                    return std::make_unique<ScriptMain>(room, gameType);
                }};
    }

    std::string_view phase() const override {
        if constexpr (requires { game->phase(); }) {
            if (game) return game->phase();
        }
        return {};
    }

private:
    std::optional<Game> game;
};

} // namespace gamelayer::server
