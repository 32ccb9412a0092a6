#pragma once

#include "Game/common/snowball/SnowballField.h"
#include "Game/g1012/server/Define.h"

namespace gamelayer::g1012 {

/// A death does not put him out: he counts for his team until he leaves.
class GamePlayer final : public common::SnowballPlayer {
public:
    using common::SnowballPlayer::SnowballPlayer;

    void init() override;
    /// Starts his countdown to the respawn.
    void onDie() const;
    /// Puts him at one of his team's producers, with a shovel. It reseeds the generator.
    void onRespawn(Random& random);
    /// For some seconds after his login and after each respawn, no player can hurt him.
    bool isShielded() const;

private:
    void teleRandomPos(Random& random);

    UnixTime lastSpawn = room.clock().now();
};

} // namespace gamelayer::g1012
