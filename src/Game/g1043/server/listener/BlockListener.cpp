// The host's block events in every play mode: cover is built from the loadout's blocks, by hand or with a blueprint,
// and worn down by guns; nobody breaks a block by hand, explosions break none, and the no-build boxes stay free.

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "engine_base/LogUtil.h"
#include "engine_server/world/EngineWorld.h"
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

/// The item of his equipped block whose item is that block id; 0 when none is.
int equippedBlockItem(const GamePlayer& player, int blockId) {
    for (const auto& [key, record] : player.equip_blocks) {
        const auto itemId = asInteger(member(record, "ItemId"));
        if (itemId == blockId) return *itemId;
    }
    return 0;
}

bool onBlueprintBegin(GameMatch& match, Rakssid rakssid, const Vector3i& position) {
    return builder(match, rakssid) && !match.config.blocks.inSafeArea(position);
}

/// The blocks that went into a blueprint leave his inventory: those of his equipped block of that id.
bool onBlueprintFinish(GameMatch& match, Rakssid rakssid, int blockId, int countUsed) {
    const auto player = match.players.byRakssid(rakssid);
    if (!player) return false;
    // A count that is no use takes nothing, rather than asking the host for a negative removal.
    if (countUsed > 0) player->removeItem(equippedBlockItem(*player, blockId), countUsed);
    // Nothing to say to the host: the answer of nobody listening.
    return SchemeticPlaceBlockFinishEvent::unanswered;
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
    events.registerCallBack<BlockBreakWithGunEvent>(
        [&match](Rakssid rakssid, int blockId, Vector3i position, int gunId) {
            return onBlockBreakWithGun(match, rakssid, blockId, position, gunId);
        });
    events.registerCallBack<SchemeticPlaceBlockBeginEvent>(
        [&match](Rakssid rakssid, Vector3i position) { return onBlueprintBegin(match, rakssid, position); });
    events.registerCallBack<SchemeticPlaceBlockEvent>(
        [&match](Rakssid rakssid, Vector3i position, int blockId, int, int) {
            return onBlockPlace(match, rakssid, blockId, position);
        });
    events.registerCallBack<SchemeticPlaceBlockFinishEvent>([&match](Rakssid rakssid, int blockId, int, int countUsed) {
        return onBlueprintFinish(match, rakssid, blockId, countUsed);
    });
    // Only a block that nobody changed during the game may be covered.
    events.registerCallBack<SchemeticPlaceCoverEvent>(
        [&match](Rakssid, Vector3i position) { return !match.room.engineWorld().isBlockChange(position); });
}

} // namespace gamelayer::g1043
