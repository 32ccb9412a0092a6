#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/value/Files.h"
#include "standin/server/Connection.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::playerbench {

using namespace playtest;

/// The team fight's room with a match of its own beside it, whose players are made from the room's connections: the
/// player's own rules, apart from the listeners that make players at login and apply their documents at ready.
struct Bench {
    explicit Bench(RigOptions options = {}) : game("g1043", std::move(options)) {
        std::ifstream file(game.mapFolder + "/config.yml");
        std::stringstream text;
        text << file.rdbuf();
        match.emplace(game.room(), readYaml(text.str(), "config.yml"));
    }

    Playtest game;
    std::optional<GameMatch> match;

    /// A user who has entered, and his player.
    std::shared_ptr<GamePlayer> join() {
        const Actor actor = game.join();
        return makePlayer<GamePlayer>(*match, actor.connection().shared_from_this());
    }

    /// A table as the map's reader gives it: rows under their first cell, in this order.
    static Field table(std::string_view file, const std::vector<Object>& rows) {
        Object keyed;
        for (const Object& row : rows) keyed[asText(row.begin()->value()).value_or("")] = row;
        return Field{Value(std::move(keyed)), std::string{file}};
    }
};

} // namespace gamelayer::g1043::playerbench
