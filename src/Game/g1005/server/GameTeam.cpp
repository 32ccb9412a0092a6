/*
 * Holds one team's counters and applies the rules of its ground: its chests, its flag platforms
 * and its sign. The chests are set at construction and at each reset, but filled only when first
 * opened, and openChestCache remembers which were. flagCache does the same for the flag kinds that
 * have scored. Both last for one round, and reset empties them with the counters.
 */
#include "Game/g1005/server/GameTeam.h"

#include <algorithm>

#include "engine_base/define/BlockID.h"
#include "engine_server/BaseMain.h"
#include "engine_server/inventory/InventoryUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"
#include "host/server/SignApi.h"

namespace gamelayer::g1005 {
namespace {

constexpr int flagsInAChest = 10;

// Equal values would step down, so callers must test for a difference first.
int stepToward(int from, int to) {
    return from < to ? from + 1 : from - 1;
}

} // namespace

std::string_view signText(bool isChina) {
    return isChina ? "旗帜放置于此" : "Put the flag here";
}

GameTeam::GameTeam(Room& teamRoom, const GameConfig& gameConfig, int teamId)
    : id(teamId),
      config(*gameConfig.getTeamConfig(teamId)),
      color(config.color()),
      room(teamRoom),
      game(gameConfig),
      signs(room.host().require<host::SignApi>()) {
    // The last argument is 20 - 8 = 12 for team 1 and 20 - 16 = 4 for team 2; the formula suits
    // just these two ids, as 3 would give -4.
    room.engineWorld().setBlock(config.signPos, BlockID::SIGN_POST, 20 - 8 * id);
    resetSignText();
    reset();
}

void GameTeam::reset() {
    flags = kills = dies = score = 0;
    placeStrips(config.bornArea);
    for (const FlagArea& area : config.flagArea) placeStrips(area.area);
    openChestCache.clear();
    flagCache.clear();
}

void GameTeam::resetSignText() const {
    signs.resetSignText(config.signPos, 1, signText(room.baseMain().isChina()));
}

/// Every cell after the start cell, on the diagonal and then straight on to the end cell, gets a column of chests.
void GameTeam::placeStrips(const MapArea& area) const {
    for (const ChestStrip& strip : area.randomInv) {
        int x = strip.beginPos.x, z = strip.beginPos.z;
        // From (0, 0) to (3, 1) the columns stand at (1, 1), (2, 1) and (3, 1). A strip that
        // starts where it ends gets none, and the end's y is not used.
        while (x != strip.endPos.x || z != strip.endPos.z) {
            if (x != strip.endPos.x) x = stepToward(x, strip.endPos.x);
            if (z != strip.endPos.z) z = stepToward(z, strip.endPos.z);
            for (int level = 0; level < strip.height; ++level)
                room.engineWorld().setBlock({x, strip.beginPos.y + level, z}, BlockID::CHEST, 0);
        }
    }
}

const FlagArea* GameTeam::locInFlagArea(const Vector3i& position) const {
    const auto found =
        std::ranges::find_if(config.flagArea, [&](const FlagArea& area) { return area.area.inArea(position); });
    return found != config.flagArea.end() ? &*found : nullptr;
}

// A chest is filled once a round, so what players leave in it later stays. The born area is tested
// first and wins where it overlaps a flag area. A kind without a flag leaves the chest cleared.
void GameTeam::onChestOpen(const Vector3i& position, host::ChestInventory& chest) {
    if (openChestCache.contains(position)) return;
    if (locInBornArea(position)) {
        openChestCache.insert(position);
        chest.clearChest();
        room.inventoryUtil().fillItem(chest, game.inventory.loot);
    } else if (const FlagArea* area = locInFlagArea(position)) {
        openChestCache.insert(position);
        chest.clearChest();
        if (const auto flag = FlagConfig::flag(area->flagId))
            chest.initByItem(0, flag->blockId, flagsInAChest, flag->meta);
    }
}

GameTeam::Placing GameTeam::onBlockPlace(int blockId, int blockMeta, const Vector3i& position) {
    // Platforms are looked up before the ground rule, so a platform may lie on ground where other
    // blocks are refused.
    const auto platform = config.flagPlatforms.find(position);
    if (platform == config.flagPlatforms.end()) return {.canPlace = !isOwnGround(position), .isPlaceFlag = false};
    const int kind = platform->second.flagId;
    const auto flag = FlagConfig::flag(kind);
    // onPlayerPlaceFlag comes last because it scores: a wrong block must fail before it uses up
    // the kind.
    const bool counts = flag && flag->blockId == blockId && flag->meta == blockMeta && onPlayerPlaceFlag(kind);
    return {.canPlace = counts, .isPlaceFlag = true};
}

void GameTeam::onPlayerKill() {
    ++kills;
    score += Score::kill;
}

void GameTeam::onPlayerDeath() {
    ++dies;
    score = std::max(score + Score::die, 0);
}

bool GameTeam::onPlayerPlaceFlag(int flagId) {
    // Each kind scores once a round: a second flag of kind 1, even on another platform, finds the
    // kind in the set and is refused without points.
    if (!flagCache.insert(flagId).second) return false;
    ++flags;
    score += Score::flag;
    return true;
}

void GameTeam::subPlayer() {
    if (curPlayers > 0) --curPlayers;
}

} // namespace gamelayer::g1005
