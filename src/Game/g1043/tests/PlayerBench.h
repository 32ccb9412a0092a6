#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Game/g1043/server/GameMatch.h"
#include "standin/platform/GameDataService.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::playerbench {

using namespace playtest;

/// The team fight's room, whose players may bring hall documents.
struct Bench {
    explicit Bench(RigOptions options = {}) : game("g1043", std::move(options)) {}

    Playtest game;

    /// A user enters with these documents of the hall, by sub-key, and gets as far as ready.
    std::shared_ptr<GamePlayer> join(const std::map<int, std::string_view>& documents = {}) {
        const standin::User user = game.newUser();
        for (const auto& [subKey, json] : documents) {
            game.platform.service<standin::GameDataService>().preset(
                {"g1042", user.attr.userId, std::to_string(subKey)}, parseJson(json).as_object());
        }
        return player(game.join(user));
    }

    std::shared_ptr<GamePlayer> player(const Actor& actor) {
        return Players<GamePlayer>(game.room().playerManager()).byUserId(actor.userId());
    }

    /// What the store holds of the user under that sub-key.
    Value stored(const GamePlayer& player, int subKey) {
        return game.platform.service<standin::GameDataService>().stored(
            {"g1042", player.userId, std::to_string(subKey)});
    }

    /// A table as the map's reader gives it: rows under their first cell.
    static Field table(std::string_view file, const std::vector<Object>& rows) {
        Object keyed;
        for (const Object& row : rows) keyed[asText(row.begin()->value()).value_or("")] = row;
        return Field{Value(std::move(keyed)), std::string{file}};
    }
};

} // namespace gamelayer::g1043::playerbench
