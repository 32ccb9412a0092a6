#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "engine_server/Mode.h"
#include "engine_server/listener/BaseListener.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::gungametest {

/// A room of this game on its map (or an edited copy) whose match and players a test can reach: players log in as
/// players of this game and go no further, so that a test drives the player's operations itself.
class GunGame {
public:
    explicit GunGame(std::string map = {}) : game(scenario(), {.map = std::move(map)}) {}

    GameMatch& match() { return *mode->match; }
    GamePlayer& player(const playtest::Actor& actor) { return *match().players.byUserId(actor.userId()); }

    /// The calls of that name that concern the actor's connection.
    std::vector<standin::TraceEntry> callsFor(const playtest::Actor& actor, std::string_view name) const {
        std::vector<standin::TraceEntry> found;
        for (const auto& entry : game.calls(name))
            if (entry[0].int64() == actor.rakssid().value()) found.push_back(entry);
        return found;
    }

private:
    struct TestMode;
    /// Set while the room is made, before `game` is whole.
    TestMode* mode = nullptr;

public:
    playtest::Playtest game;

private:
    struct TestMode final : Mode {
        std::optional<GameMatch> match;
    };

    playtest::Scenario scenario() {
        const auto make = [this](Room& room) {
            auto made = std::make_unique<TestMode>();
            mode = made.get();
            room.baseListener().registerCallBack<host::GameInitEvent>([this, &room](const Field& config) {
                mode->match.emplace(room, config);
                room.baseListener().registerCallBack<host::PlayerLoginEvent>(
                    [this](const host::ClientPeerPtr& peer) -> server::LoginAnswer {
                        return {.player = makePlayer<GamePlayer>(*mode->match, peer)};
                    });
                room.baseListener().registerCallBack<host::PlayerReadyEvent>(nullptr);
            });
            return made;
        };
        return {.mode = {{std::string{GameType::Team}}, "The multi-mode gun game, reached from a test", make},
                .folder = "g1043"};
    }
};

} // namespace gamelayer::g1043::gungametest
