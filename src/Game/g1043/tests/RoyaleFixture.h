#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/GamePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "host/server/AnalyticsApi.h"
#include "standin/platform/WebPlatform.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::royaletest {

using namespace playtest;

/// A copy of the royale's map that a test may change; `file` names are those of its folder.
struct RoyaleMap : test::EditedMap {
    RoyaleMap() : EditedMap("g1043") {
        // The weapon positions come from another table of the map; an empty one places no gun.
        if (!std::filesystem::exists(path("g1053/MapAreaConfigResult.csv")))
            write("g1053/MapAreaConfigResult.csv", "id\n");
    }

    const RoyaleMap& edit(std::string_view from, std::string_view to, std::string_view file = "config.yml") const {
        replace(from, to, "g1053/" + std::string{file});
        return *this;
    }

    RigOptions options(std::uint64_t seed = 1) const { return {.map = path("g1053/"), .seed = seed}; }
};

/// The player object of an actor in a royale room.
inline GamePlayer& playerOf(Playtest& game, const Actor& actor) {
    return *Players<GamePlayer>(game.room().playerManager()).byUserId(actor.userId());
}

/// A gun shot of that damage; by default all of the victim's health.
inline void gunShot(const Actor& shooter, const Actor& victim, std::optional<double> damage = {}) {
    shooter.hit(victim, damage.value_or(victim.body().getHealth()), "player.gun");
}

/// Runs until the state of that name, one second at a time, and answers the seconds it took.
inline int runUntilPhase(Playtest& game, std::string_view phase, int limit = 300) {
    int seconds = 0;
    while (game.phase() != phase && seconds < limit && !game.hasStopped()) {
        game.run(std::chrono::seconds{1});
        ++seconds;
    }
    return seconds;
}

/// Switches the analytics on, as the host does at start.
inline void enableAnalytics(Playtest& game) {
    game.raise<host::GameAnalyticsInitEvent>(true, std::int64_t{0}, std::string_view{}, std::string_view{});
}

/// The ids of the design events that the collector got for the actor, in order; they leave when he does.
inline std::vector<std::string> designEvents(const Playtest& game, const Actor& actor) {
    std::vector<std::string> ids;
    for (const auto& call : game.calls("asyncEvents")) {
        if (call[0].int64() != actor.rakssid().value()) continue;
        for (const Field& event : call.json(1).items())
            if (event["category"].text() == "design") ids.push_back(event["event_id"].text());
    }
    return ids;
}

/// The results that the royale showed the actor, in order.
inline std::vector<Value> resultsOf(const Playtest& game, const Actor& actor) {
    std::vector<Value> results;
    for (const std::string& data : game.commonData(actor, "ChickenResultData")) results.push_back(parseJson(data));
    return results;
}

/// The users whose season honour changed by that much, in the order of the uploads.
inline std::vector<UserId> honourChanged(const Playtest& game, double honour) {
    std::vector<UserId> users;
    for (const auto& upload : game.platform.requests("/segment/integral"))
        for (const Field& change : upload.json().items())
            if (change["integral"].number() == honour) users.push_back(UserId{change["userId"].int64()});
    return users;
}

/// The royale's map, where nobody is sent off for standing still, with a revive stage of that many seconds from the
/// start of the flight, and a single zone tree. Its match: the countdown (5 s), the flight (10 s; everybody dropped
/// after 7), zone 1 shown 5 s later, zone 2 or 3 5 s after that (zone 1, the first poison zone, waits 5 s and shrinks
/// 10 s), zone 4 5 s after that shrink, then the centre of zone 4 at once: 60 s from the start of the flight to the
/// last-one check.
struct CalmRoyale : RoyaleMap {
    explicit CalmRoyale(int reviveSeconds = 25) {
        // One tree: zone 1, then zone 2 or 3, then zone 4.
        edit("\n2\t1\t2\t#\t#\t#\t#", "", "SafeAreaConfig.csv");
        edit("standByTime: 60", "standByTime: 600");
        edit("canReviveTime: 25", "canReviveTime: " + std::to_string(reviveSeconds));
    }
};

/// Seconds from the start of the flight to the last-one check of the calm map.
inline constexpr int zonesClosed = 60;

} // namespace gamelayer::g1043::royaletest
