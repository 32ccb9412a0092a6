/*
 * Ends the game for one player by sending a game over with the given message to his connection.
 */
#include "Game/common/match/ArenaPlayer.h"

#include "engine_server/Room.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {

void ArenaPlayer::overGame(host::MessageId farewell) const {
    room.host().match().sendGameover(rakssid, farewell, GameOverCode::GameOver);
}

} // namespace gamelayer::common
