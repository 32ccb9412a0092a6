#pragma once

#include "Game/common/transfer/PendingMoves.h"

namespace gamelayer::g1033 {

class GameMatch;
class GamePlayer;

/// Sends players who ask for it back to the hall, and asks again while they stay.
class BackHallManager {
public:
    explicit BackHallManager(GameMatch& gameMatch);

    void addPlayer(GamePlayer& player);
    /// Every tick of the match task, in every status.
    void onTick();
    /// Forgets those who are no longer registered.
    void checkPlayers();
    /// Asks again for those who are still here more than ten seconds after the last request.
    void tryPlayerMatching();

private:
    GameMatch& match;
    common::PendingMoves players;
};

} // namespace gamelayer::g1033
