// The host's block events in every play mode: cover is built from the loadout's blocks, by hand or with a blueprint,
// and worn down by guns; nobody breaks a block by hand, explosions break none, and the no-build boxes stay free.

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "engine_base/LogUtil.h"
#include "host/EventBus.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1043 {

using namespace host;

namespace {

/// The player behind the connection while his game runs; none otherwise.
std::shared_ptr<GamePlayer> builder(GameMatch& match, Rakssid rakssid) {
    const auto player = match.players.byRakssid(rakssid);
    if (!player || !match.Process->isRunning(player->siteId)) return nullptr;
    return player;
}

bool onBlockPlace(GameMatch& match, Rakssid rakssid, int itemId, const Vector3i& position) {
    const auto player = match.players.byRakssid(rakssid);
    if (!player) {
        match.room.log().hostLog("BlockListener.onBlockPlace player == nil");
        return false;
    }
    if (!match.Process->isRunning(player->siteId) || match.config.blocks.inSafeArea(position)) return false;
    match.blocks.onPlayerPlaceBlock(*player, itemId, position);
    return true;
}

bool onBlockBreakWithGun(GameMatch& match, Rakssid rakssid, int blockId, const Vector3i& position, int gunId) {
    const auto player = builder(match, rakssid);
    if (!player || match.config.blocks.inSafeArea(position)) return false;
    return match.blocks.onPlayerShootBlock(*player, position, blockId, gunId);
}

} // namespace

void initBlockListener(GameMatch& match) {
    EventBus& events = match.room.events();
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return false; });
    events.registerCallBack<PlayerPlaceBlockEvent>([&match](Rakssid rakssid, int itemId, int, Vector3i position) {
        return onBlockPlace(match, rakssid, itemId, position);
    });
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& explosion) {
        explosion.isBreakBlock = false;
        return false;
    });
    // GAP: the gun hits on blocks and the blueprint events, once the host raises them.
    (void)onBlockBreakWithGun;
}

} // namespace gamelayer::g1043
