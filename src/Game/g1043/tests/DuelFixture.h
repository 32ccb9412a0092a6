#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "Game/g1043/server/Define.h"
#include "support/EditedMap.h"
#include "support/Playtest.h"

namespace gamelayer::g1043::dueltest {

using namespace playtest;
using namespace std::chrono_literals;

/// A copy of the duels' map that a test may change; `file` names are those of its folder. Its players are never sent
/// off for standing still.
struct DuelMap : test::EditedMap {
    DuelMap() : EditedMap("g1043") { edit("standByTime: 20", "standByTime: 600"); }

    const DuelMap& edit(std::string_view from, std::string_view to, std::string_view file = "config.yml") const {
        replace(from, to, "g1045/" + std::string{file});
        return *this;
    }

    RigOptions options(std::uint64_t seed = 1) const { return {.map = path("g1045/"), .seed = seed}; }
};

/// The JSON payloads that went to him under that key, read.
inline std::vector<Field> payloads(const Playtest& game, const Actor& receiver, std::string_view key) {
    std::vector<Field> read;
    for (const std::string& text : game.commonData(receiver, key)) read.emplace_back(parseJson(text), std::string{key});
    return read;
}

/// Hits until the victim falls, whatever his armour takes.
inline void defeat(const Actor& killer, const Actor& victim) {
    for (int hit = 0; hit < 3 && victim.isStanding(); ++hit) killer.hit(victim, 1e6, "player.gun");
}

/// Runs until a fight begins somewhere, and past the invincibility of its start.
inline void runToFight(Playtest& game) {
    game.runUntilMessage(Messages::msgGameStartTip);
    game.run(3s);
}

/// Runs until he has been shown one result more.
inline void runToResult(Playtest& game, const Actor& receiver) {
    const std::size_t before = game.commonData(receiver, "1v1ResultData").size();
    game.runUntil([&] { return game.commonData(receiver, "1v1ResultData").size() > before; }, "a duel's result", 5min);
}

} // namespace gamelayer::g1043::dueltest
