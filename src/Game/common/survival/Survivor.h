#pragma once

#include "Game/common/match/ArenaPlayer.h"

namespace gamelayer::common {

/// A player whom a death need not put out of the match, since he may be offered a respawn.
class Survivor : public ArenaPlayer {
public:
    using ArenaPlayer::ArenaPlayer;

    /// In play: neither eliminated nor waiting to decide on a respawn.
    bool realLife = true;

    /// He is dead, and has not yet taken or refused the offer.
    bool isDeciding() const { return isLife && !realLife; }
    /// A respawn is granted, or has happened. It does not undo an elimination.
    void returnToPlay() { realLife = isLife; }
    void eliminate() { isLife = realLife = false; }
};

} // namespace gamelayer::common
