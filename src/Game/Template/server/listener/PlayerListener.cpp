#include "Game/Template/server/listener/PlayerListener.h"

#include "Game/Template/server/GameMatch.h"
#include "Game/Template/server/data/GamePlayer.h"
#include "engine_server/Room.h"
#include "engine_server/listener/BaseListener.h"

namespace gamelayer::g11037::PlayerListener {

// Hits, deaths, moves and respawns are registered in the same way; `BaseListener` lists them. For all other events of
// the host, such as blocks and chests, use `room.events()`.
void init(GameMatch& match) {
    BaseListener& listener = match.room.baseListener();
    listener.registerCallBack<host::PlayerLoginEvent>([&match](const host::ClientPeerPtr& peer) {
        return LoginAnswer{.player = makePlayer<GamePlayer>(match.room, peer, match.config)};
    });
    listener.registerCallBack<host::PlayerReadyEvent>([](BasePlayer&) { return alwaysNightVision; });
    listener.registerCallBack<host::PlayerLogoutEvent>([](BasePlayer&) {
        // He has left the registry. What you change here still goes into his last save.
    });
}

} // namespace gamelayer::g11037::PlayerListener
