// The world of the exploration: breaking and placing, TNT, jump plates, the weighted plates that free caged chests,
// and the looting of chests.

#include <fmt/core.h>

#include "Game/common/phase/Countdown.h"
#include "Game/g1035/server/GameMatch.h"
#include "engine_base/LogUtil.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/ItemApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/TolvrinPanelApi.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1035 {

using namespace host;

namespace {

// Bounds the slot index in showWearOfBreak, so valid slots are 0 to 8.
constexpr int hotbarSlots = 9;

/// The cage of a chest: the blocks around it and the layer above, less the chest itself.
std::vector<Vector3i> cageOf(const Vector3i& chest) {
    std::vector<Vector3i> cage;
    // Two layers of nine blocks less the chest make 17 positions. The layer below the chest is not
    // included.
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz)
                if (dx != 0 || dy != 0 || dz != 0) cage.push_back({chest.x + dx, chest.y + dy, chest.z + dz});
    return cage;
}

} // namespace

void GameMatch::registerWorldRules() {
    EventBus& events = room.events();
    // This event lets each break pass; the actual ruling is made in onBlockBreakWithMeta, which
    // also knows the tool and the meta.
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, const Vector3i&) { return true; });
    events.registerCallBack<BlockBreakWithMetaEvent>(
        [this](Rakssid rakssid, int blockId, int blockMeta, const Vector3i& pos, int itemId, int stackIndex) {
            return onBlockBreakWithMeta(rakssid, blockId, blockMeta, pos, itemId, stackIndex);
        });
    events.registerCallBack<PlayerPlaceBlockEvent>([this](Rakssid rakssid, int itemId, int meta, const Vector3i& pos) {
        return onBlockPlace(rakssid, itemId, meta, pos);
    });
    events.registerCallBack<BlockSwitchEvent>([this](EntityId entityId, bool down, int blockId, const Vector3i& pos) {
        return onBlockSwitch(entityId, down, blockId, pos);
    });
    events.registerCallBack<BlockPressurePlateWeightedEvent>(
        [this](EntityId entityId, int power, int blockId, const Vector3i& pos) {
            onBlockPressurePlateWeighted(entityId, power, blockId, pos);
        });
    events.registerCallBack<BlockTNTExplodeEvent>([this](EntityId, const Vector3&, ExplosionAttributes& attr) {
        onBlockTNTExplode(attr);
        return false;
    });
    events.registerCallBack<BlockTNTExplodeBreakBlockEvent>(
        [this](const Vector3i& pos, int blockId) { return onBlockTNTExplodeBreakBlock(pos, blockId); });
    // Both events share one rule, so a block that may not drop is also reported as one that the
    // pickaxe cannot harvest.
    events.registerCallBack<BlockOreDroppedEvent>([this](int blockId) { return mayDropOre(blockId); });
    events.registerCallBack<ItemPickaxeCanHarvestEvent>([this](int blockId) { return mayDropOre(blockId); });
    events.registerCallBack<BlockStationaryNotStationaryEvent>([](int) { return false; });
    events.registerCallBack<ChestOpenSpHandleEvent>(
        [this](const Vector3i& pos, EntityId opener) { return onChestOpenSpHandle(pos, opener); });
    events.registerCallBack<PlacingConsumeBlockEvent>([](int, int) { return true; });
    events.registerCallBack<HitEntityWithCurrentItem>([](int, int, EntityId, EntityId) { return false; });
    events.registerCallBack<EntityDeathDropItemEvent>([](EntityId, std::string_view) { return false; });
}

bool GameMatch::onBlockBreakWithMeta(Rakssid rakssid, int blockId, int blockMeta, const Vector3i& pos, int itemId,
                                     int stackIndex) {
    const auto player = players.byRakssid(rakssid);
    if (!player || curStatus != Status::Start) return false;
    // All refusals come before the discovery and the wear display, so a refused break has no side
    // effects.
    if (!config.tool.isTool(itemId) || !config.CanBreak(blockId, blockMeta) || !config.room.isArea(pos)) return false;
    if (config.room.isFindBlockId(blockId)) {
        const ExploreRoom* found = config.room.roomAt(pos);
        // The block must be the one that this very room names. A discovery block of another room
        // breaks normally but discovers nothing.
        if (found && found->findblockId == blockId) onFindRoom(*player, found->id, found->type);
    }
    showWearOfBreak(*player, itemId, stackIndex);
    return true;
}

// Tells the player how much use the tool has left. With a durability of 100 and a stack.meta of 30
// it shows 69, since the current break is not yet in the meta.
void GameMatch::showWearOfBreak(GamePlayer& player, int itemId, int selectedSlot) {
    const auto inventory = player.getInventory();
    if (!inventory || !config.tool.isTool(itemId) || selectedSlot < 0 || selectedSlot >= hotbarSlots) return;
    const ItemStackInfo stack = inventory->getItemStackInfo(selectedSlot);
    // The slot may hold something other than the tool that the event reported, and its meta would
    // then give a wrong figure.
    if (stack.id != itemId) return;
    // The wear of this break is counted ahead.
    panels.showTolvrinExCurrentItemInfo(player.rakssid, true, config.getCurrentItemDesById(itemId), 0,
                                        config.tool.getDurableByToolId(itemId) - stack.meta - 1);
}

bool GameMatch::onBlockPlace(Rakssid rakssid, int itemId, int meta, const Vector3i& pos) const {
    return players.byRakssid(rakssid) && config.CanPlaceBreak(itemId, meta) && config.room.isArea(pos);
}

bool GameMatch::onBlockSwitch(EntityId entityId, bool down, int blockId, const Vector3i& pos) const {
    const auto player = players.byEntityId(entityId);
    if (!player) return false;
    // Releases and other kinds of switch are allowed without a launch.
    if (!down || blockId != BlockID::PRESSURE_PLATE_PLANKS) return true;
    const ExploreRoom* found = config.room.roomAt(pos);
    // A room without a jumpblock, or a player without a body, leaves the plate an ordinary one.
    if (found && found->jumpblock && player->getEntityPlayer()) {
        const Vector3& jump = *found->jumpblock;
        player->getEntityPlayer()->specialJump(jump.x, jump.y, jump.z);
    }
    return true;
}

// Records the power of a plate and frees the caged chests of its room once all listed plates are
// pressed together. The state is kept per position across events, because each event tells of one
// plate only.
void GameMatch::onBlockPressurePlateWeighted(EntityId entityId, int power, int blockId, const Vector3i& pos) {
    if (blockId != PRESSURE_PLATE_WEIGHTED) return;
    const ExploreRoom* found = config.room.roomAt(pos);
    if (!found) return;
    // The latest power overwrites the earlier one, so a plate that falls back to 0 no longer
    // counts.
    pressure_info[pos] = power;
    if (found->pressure.empty()) return;
    int pressed = 0;
    // Counting starts from the room's list, so weighted plates that the room does not list have no
    // effect. With three listed and two under power, pressed is 2 and the tip names 1 more.
    for (const Vector3& plate : found->pressure) {
        for (const auto& [at, platePower] : pressure_info)
            if (Vector3(at) == plate && platePower > 0) ++pressed;
    }
    const auto listed = static_cast<int>(found->pressure.size());
    if (pressed >= listed) {
        // The cages leave out the chest position, so the chests remain and can be opened. While
        // the plates stay pressed, a further event clears the same blocks again, which changes
        // nothing if they are still air.
        for (const Vector3& chestAt : found->chest) {
            for (const Vector3i& bar : cageOf(VectorUtil::newVector3i(chestAt.x, chestAt.y, chestAt.z)))
                room.engineWorld().setBlockToAir(bar);
        }
        return;
    }
    // Something other than a player can trigger the plate. Its power still counts, but there is
    // nobody to tip.
    if (const auto player = players.byEntityId(entityId))
        room.msgSender().sendBottomTipsToTarget(player->rakssid, common::tipSeconds,
                                                Messages::PressureTip(listed - pressed));
}

void GameMatch::onBlockTNTExplode(ExplosionAttributes& attr) const {
    // Outside the running round the attributes keep the values they came with.
    if (curStatus != Status::Start) return;
    attr.isBreakBlock = true;
    attr.isCanHurt = false;
    attr.customExplosionSize = config.tntRange;
}

bool GameMatch::onBlockTNTExplodeBreakBlock(const Vector3i& pos, int blockId) const {
    // The event carries no block meta, so -1 is passed in its place. The test runs for each block,
    // which keeps an explosion from opening anything outside the space.
    return curStatus == Status::Start && config.CanBreak(blockId, -1) && config.room.isArea(pos);
}

bool GameMatch::mayDropOre(int blockId) const {
    // During the round, blocks that may be broken drop nothing; outside it, or for other blocks,
    // the answer is true.
    return !(curStatus == Status::Start && config.CanBreak(blockId, -1));
}

// Turns the opening of a loot chest into goods, money and an achievement. It answers false only
// when it has looted the chest; in all other cases it answers true and changes nothing.
bool GameMatch::onChestOpenSpHandle(const Vector3i& pos, EntityId entityId) {
    // Chests are looted in every status.
    const auto player = players.byEntityId(entityId);
    if (!player) return true;
    const ExploreRoom* found = config.room.roomAt(pos);
    if (!found || !found->loot || chest.contains(pos)) return true;
    // Marked before anything is given, so a second opening at this position finds the entry and
    // gets no loot.
    chest[pos] = entityId;
    std::vector<TolvrinCommon> gained;
    // The draw is made once and each good is used twice, for the haul and for the list that the
    // gain panel shows.
    for (const Gain& good : config.getChestItem(random, *found)) {
        player->onAddTolvrinGoods(good.id, good.num);
        gained.push_back({.itemId = good.id, .num = good.num});
    }
    // A draw of 0 skips the currency call; addMoney credits just the whole part of a larger one.
    if (const double money = config.getBoxGetMoney(random); money > 0) player->addMoney(money);
    panels.sendTolvrinGain(player->rakssid, gained);
    player->onAddAchievement(Achievement::FindBox, 1);
    onFindBox();
    // The chest block goes last, after the rewards and the count of boxes are settled.
    room.engineWorld().setBlockToAir(pos);
    return false;
}

void GameMatch::onFindRoom(const GamePlayer&, int roomId, int roomType) {
    // A room counts once, however many of its discovery blocks are broken. The test for 0 keeps
    // the counter from going negative.
    if (leftRoom == 0 || std::ranges::find(findRoomIdList, roomId) != findRoomIdList.end()) return;
    --leftRoom;
    findRoomIdList.push_back(roomId);
    room.log().hostLog(fmt::format("room {} discovered, of type {}; {} rooms left", roomId, roomType, leftRoom));
}

void GameMatch::onFindBox() {
    // Lowered before the tip is sent, so the tip shows what remains: with 5 left, this find shows
    // 4.
    --leftBox;
    panels.showTolvrinExTip(PanelTip::boxesLeft, leftBox);
}

} // namespace gamelayer::g1035
