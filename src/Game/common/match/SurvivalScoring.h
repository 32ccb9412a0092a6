#pragma once

#include "Game/common/match/ArenaPlayer.h"
#include "engine_server/ScoreID.h"
#include "host/server/TimerApi.h"

/// Points for staying alive.
namespace gamelayer::common::SurvivalScoring {

/// For every ten seconds.
inline constexpr int LIFE_SCORE = 1;

/// Gives a new player his count of seconds, so that his settlement lists it even at 0.
inline void enrol(ArenaPlayer& player) {
    player.scorePoints[ScoreID::LIVE] = 0;
}

/// He has lived through that second of play.
inline void onLifeTick(ArenaPlayer& player, host::Ticks ticks) {
    player.scorePoints[ScoreID::LIVE] += 1;
    if (ticks % 10 == 0) player.score += LIFE_SCORE;
}

} // namespace gamelayer::common::SurvivalScoring
