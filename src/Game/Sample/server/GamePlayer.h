/*
 * Keeps the start position in each player as a copy, so that `init` needs neither the match nor
 * its config.
 */
#pragma once

#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g1000 {

class GamePlayer final : public server::BasePlayer {
public:
    GamePlayer(server::Room& playerRoom, const host::ClientPeerPtr& peer, const Vector3& start)
        : BasePlayer(playerRoom, peer), initPos(start) {}

    void init() override;

private:
    const Vector3 initPos;
};

} // namespace gamelayer::g1000
