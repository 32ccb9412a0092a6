#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

/// The blocks of the world. Changes that the layer makes raise no event.
class WorldBlocks {
public:
    virtual ~WorldBlocks() = default;

    virtual int getBlockId(const Vector3i& position) const = 0;
    virtual int getBlockMeta(const Vector3i& position) const = 0;
    /// `flag` and `immediate` steer how the host spreads the change.
    virtual void setBlock(const Vector3i& position, int id, int meta, int flag, bool immediate) = 0;
    virtual void setBlockToAir(const Vector3i& position) = 0;
    /// Whether a player has changed the block since the map was loaded or last reset.
    virtual bool isInChangeRecord(const Vector3i& position) const = 0;
    /// Undoes what players changed. Blocks that the layer set stay as it set them: a mode may place its chests or
    /// signs just before a reset, or once at start-up.
    virtual void resetMap() = 0;

    /// Builds a stored structure.
    virtual void createSchematic(std::string_view name, const Vector3i& startPos, Rakssid placer, bool reversalX,
                                 bool reversalZ, bool coverOldBlock, int placeBlockId, int placeOffset,
                                 int extraParam) = 0;
    /// Takes a stored structure away.
    virtual void destroySchematic(std::string_view name, const Vector3i& startPos, Rakssid placer, bool reversalX,
                                  bool reversalZ, int placeOffset, int extraParam) = 0;
};

/// A player breaks a block. The host removes it only when the answer is true; false keeps the block.
struct BlockBreakEvent : HostEvent<bool(Rakssid, int blockId, Vector3i)> {
    static constexpr std::string_view name = "BlockBreakEvent";
    static constexpr bool unanswered = true;
};

/// A player begins to break a block; the host breaks it over time, as the block and the tool say. Raised once for
/// each blow that begins, before `BlockBreakEvent` or `BlockAbortBreakEvent`.
struct BlockStartBreakEvent : HostEvent<void(Rakssid, int blockId, Vector3i)> {
    static constexpr std::string_view name = "BlockStartBreakEvent";
};

/// A player stops breaking a block before it breaks.
struct BlockAbortBreakEvent : HostEvent<void(Rakssid, int blockId, Vector3i)> {
    static constexpr std::string_view name = "BlockAbortBreakEvent";
};

/// A player breaks a block of that meta with the item in that slot of his hot bar; raised with `BlockBreakEvent`,
/// and both must allow it. False keeps the block.
struct BlockBreakWithMetaEvent
    : HostEvent<bool(Rakssid, int blockId, int blockMeta, Vector3i, int itemId, int currentStackIndex)> {
    static constexpr std::string_view name = "BlockBreakWithMetaEvent";
    static constexpr bool unanswered = true;
};

/// Whether placing a block of that item uses the item up.
struct PlacingConsumeBlockEvent : HostEvent<bool(int itemId, int itemMeta)> {
    static constexpr std::string_view name = "PlacingConsumeBlockEvent";
    static constexpr bool unanswered = true;
};

/// An entity presses (`downOrUp` true) or releases a switch block, such as a plate. False keeps it as it was.
struct BlockSwitchEvent : HostEvent<bool(EntityId, bool downOrUp, int blockId, Vector3i)> {
    static constexpr std::string_view name = "BlockSwitchEvent";
    static constexpr bool unanswered = true;
};

/// A weighted pressure plate now carries that power.
struct BlockPressurePlateWeightedEvent : HostEvent<void(EntityId, int power, int blockId, Vector3i)> {
    static constexpr std::string_view name = "BlockPressurePlateWeightedEvent";
};

/// An explosion is about to break that block. False keeps it.
struct BlockTNTExplodeBreakBlockEvent : HostEvent<bool(Vector3i blockPos, int blockId)> {
    static constexpr std::string_view name = "BlockTNTExplodeBreakBlockEvent";
    static constexpr bool unanswered = true;
};

/// Whether a broken block of that kind drops its ore.
struct BlockOreDroppedEvent : HostEvent<bool(int blockId)> {
    static constexpr std::string_view name = "BlockOreDroppedEvent";
    static constexpr bool unanswered = true;
};

/// Whether a pickaxe can harvest that kind of block.
struct ItemPickaxeCanHarvestEvent : HostEvent<bool(int blockId)> {
    static constexpr std::string_view name = "ItemPickaxeCanHarvestEvent";
    static constexpr bool unanswered = true;
};

/// A player places a block. False refuses it.
struct PlayerPlaceBlockEvent : HostEvent<bool(Rakssid, int itemId, int meta, Vector3i)> {
    static constexpr std::string_view name = "PlayerPlaceBlockEvent";
    static constexpr bool unanswered = true;
};

/// Whether the host should test a block that a player places against the boxes of entities.
struct PlayerPlaceBlockBoxJudgeEvent : HostEvent<bool(Rakssid, int blockId)> {
    static constexpr std::string_view name = "PlayerPlaceBlockBoxJudgeEvent";
    static constexpr bool unanswered = true;
};

/// Whether a still liquid may begin to flow.
struct BlockStationaryNotStationaryEvent : HostEvent<bool(int blockId)> {
    static constexpr std::string_view name = "BlockStationaryNotStationaryEvent";
    static constexpr bool unanswered = true;
};

struct ExplosionAttributes {
    bool isBreakBlock = true;
    /// Whether it destroys the items that lie in the world near it.
    bool isHurtEntityItem = true;
    /// Whether it hurts those near it.
    bool isCanHurt = true;
    /// Its size in place of the host's own; 0 keeps the host's.
    double customExplosionSize = 0;
};

/// TNT explodes. `igniter` is the player entity that lit it. The handler may change what the explosion does.
struct BlockTNTExplodeEvent : HostEvent<bool(EntityId igniter, const Vector3& position, ExplosionAttributes&)> {
    static constexpr std::string_view name = "BlockTNTExplodeEvent";
    static constexpr bool unanswered = true;
};

/// A player opens a door at that position.
struct PlayerOpenDoorEvent : HostEvent<void(EntityId opener, const Vector3i& position)> {
    static constexpr std::string_view name = "PlayerOpenDoorEvent";
};

} // namespace gamelayer::host
