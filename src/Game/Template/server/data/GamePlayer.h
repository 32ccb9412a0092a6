#pragma once

#include "Game/Template/server/config/GameConfig.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g11037 {

/// What the mode knows of one player. `server::Players<GamePlayer>` finds him in the registry as this class.
class GamePlayer final : public server::BasePlayer {
public:
    GamePlayer(server::Room& playerRoom, const host::ClientPeerPtr& peer, const GameConfig& gameConfig)
        : BasePlayer(playerRoom, peer), config(gameConfig) {}

    void init() override {
        initStaticAttr(dynamicAttr.team);
        teleportPos(config.initPos);
    }

private:
    const GameConfig& config;
};

} // namespace gamelayer::g11037
