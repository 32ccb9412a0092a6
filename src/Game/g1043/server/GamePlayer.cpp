#include "Game/g1043/server/GamePlayer.h"

#include "Game/g1043/server/GameMatch.h"

namespace gamelayer::g1043 {

GamePlayer::GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer)
    : BasePlayer(gameMatch.room, peer), match(gameMatch), taskController(userId) {}

} // namespace gamelayer::g1043
