#pragma once

#include <string_view>

#include "Game/common/rank/RankNpcs.h"
#include "Game/g1032/server/Define.h"
#include "Game/g1032/server/GameConfig.h"
#include "Game/g1032/server/GameManager.h"
#include "Game/g1032/server/GamePlayer.h"
#include "engine_base/Random.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::g1032 {

/// The gun hall: a lobby without matches, damage or deaths. Players try guns, forge their own, buy paints and skins,
/// read the weekly boards and walk up to a mode figure that sends them, with a camp, to a match. It runs from game
/// init until the host stops the process.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);
    GameMatch(const GameMatch&) = delete;
    GameMatch& operator=(const GameMatch&) = delete;

    /// The host's switches of the mode.
    static void onLoad(Room& room);
    std::string_view phase() const { return "Hall"; }

    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    common::RankNpcConfig rankNpcs;
    GameManager manager{*this};
    GameConfig config;
    /// The forge's own generator, reseeded from the clock at every roll, so that the room's draws stay its own.
    Random forgeRandom{0};

    /// The last tick of the one-second task; 0 before the first.
    Ticks curTick = 0;

    void initMatch() { gameTimeTask.start(); }
    void onTick(Ticks ticks);
    /// The leaderboards refresh every five minutes while somebody is here.
    void ifUpdateRank() const;
    void onPlayerQuit(GamePlayer&) {}
    /// The host's wall-clock second.
    UnixTime now() const;

private:
    void registerListeners();
    /// The player events.
    void registerPlayerListener();
    /// The answers to prompts.
    void registerCustomListener();
    /// The stored records and the save function.
    void registerDBDataListener();

    GameTimeTask gameTimeTask;
};

} // namespace gamelayer::g1032
