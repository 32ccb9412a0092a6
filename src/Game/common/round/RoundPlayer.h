#pragma once

#include "Game/common/match/ArenaPlayer.h"

namespace gamelayer::common {

/// A player of a mode where rounds follow rounds on one server. Between rounds, and when he joins during one, he waits
/// in the lobby with no role.
class RoundPlayer : public ArenaPlayer {
public:
    using ArenaPlayer::ArenaPlayer;

    /// Every mode's role number for a player who is in no round.
    static constexpr int ROLE_PENDING = 0;

    /// Told to clients as his team.
    int role = ROLE_PENDING;
    /// From his move into the round's scene until the reset.
    bool isInGame = false;

    /// Into the round's scene, at the start of the assignment.
    virtual void teleportScene() = 0;
    /// He shares the win of the round.
    virtual void onWin() = 0;
    /// Back to the lobby with no role. Without `report` his entry is not reported again.
    virtual void reset(bool report) = 0;
    /// What his game report counts as kills.
    virtual int reportedKills() const { return kills; }
};

} // namespace gamelayer::common
