#pragma once

#include "Game/common/match/ArenaPlayer.h"

namespace gamelayer::common {

/// What a kill and a win are worth.
struct ScoreConfig {
    int KILL_SCORE = 3;
    /// On top of that, for the second, third, fourth and every further kill of a streak.
    int KILL_2_SCORE = 4;
    int KILL_3_SCORE = 6;
    int KILL_4_SCORE = 10;
    int KILL_5_SCORE = 15;
    int WIN_SCORE = 20;
    /// The points that are reported to the platform.
    int killIntegral = 1;
    int winIntegral = 10;
};

/// Announces and scores kills, streaks and the win.
class KillScoring {
public:
    explicit KillScoring(Room& matchRoom, ScoreConfig scoreConfig = {}) : room(matchRoom), scores(scoreConfig) {}

    /// Gives a new player his kill and streak points, so that his settlement lists them even at 0.
    static void enrol(ArenaPlayer& player);

    /// Tells everybody of the kill and scores it. To kill oneself is worth nothing.
    void onPlayerKilled(const ArenaPlayer& dead, ArenaPlayer& killer);
    /// Scores a kill. One within 30 seconds of his last makes a streak; neither time nor death ends a streak before.
    void onKill(ArenaPlayer& killer) const;
    void onWin(ArenaPlayer& winner) const;

private:
    void rewardStreak(ArenaPlayer& killer) const;

    Room& room;
    const ScoreConfig scores;
    bool firstKill = false;
};

} // namespace gamelayer::common
