// How the mode plugs into a room.

#include "engine_server/ScriptMain.h"

#include "Game/Sample/server/GameMatch.h"
#include "Game/Sample/server/GamePlayer.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/player/PlayerManager.h"
#include "host/EventBus.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1000 {

using namespace host;

// Ties the game type "g1000" to `GameMatch`, which the entry builds for a room.
ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry("g1000", "The minimal mode: free building against the clock");
}

// Called from the constructor of `GameMatch`. The login callback keeps `this`, so the match must
// stay at its address as long as the listener may call.
void GameMatch::registerPlayerListeners() {
    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) {
        return LoginAnswer{.player = makePlayer<GamePlayer>(room, peer, config.initPos), .status = GameStatus::Running};
    });
    listener.registerCallBack<PlayerReadyEvent>([](BasePlayer&) { return alwaysNightVision; });
    // The answer is false whoever attacks and whatever the damage, so a hit between players is
    // refused.
    listener.registerCallBack<PlayerAttackedEvent>(
        [](PlayerEntity&, PlayerEntity*, std::string_view, double&) { return false; });
}

// The framework leaves block events to the mode.
void GameMatch::registerBlockListeners() {
    EventBus& events = room.events();
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return true; });
    // The handler only logs. The lookup may find no player, so the pointer is tested before
    // `getYaw`, and the block may be placed in either case.
    events.registerCallBack<PlayerPlaceBlockEvent>([this](Rakssid rakssid, int, int, Vector3i) {
        const PlayerPtr player = room.playerManager().getPlayerByRakssid(rakssid);
        room.log().hostLog(player ? "BlockListener.onBlockPlace, player:getYaw():" + toText(player->getYaw())
                                  : "BlockListener.onBlockPlace, player nil, rakssid:" + rakssid.text());
        return true;
    });
    // Two separate answers: the cleared flag goes back through the reference and spares the
    // blocks, and false is what the event itself returns.
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& explosion) {
        explosion.isBreakBlock = false;
        return false;
    });
    events.registerCallBack<PlayerPlaceBlockBoxJudgeEvent>([](Rakssid, int) { return false; });
    events.registerCallBack<BlockStationaryNotStationaryEvent>([](int) { return false; });
}

} // namespace gamelayer::g1000
