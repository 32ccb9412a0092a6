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
    /// The block becomes air as if a player had broken it: the change record holds it, and a reset brings it back.
    /// With `dropItem` it drops its item.
    virtual void destroyBlock(const Vector3i& position, bool dropItem) = 0;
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

/// A shot of that gun hits a block. The host breaks nothing itself: the layer does. False tells the host that the hit
/// did not count.
struct BlockBreakWithGunEvent : HostEvent<bool(Rakssid, int blockId, Vector3i position, int gunId)> {
    static constexpr std::string_view name = "BlockBreakWithGunEvent";
    static constexpr bool unanswered = true;
};

// A player places a blueprint that his client built: first the beginning, then one event for each block, then the
// end. The host's names are spelt "Schemetic", and hosts depend on that.

/// A blueprint is about to be placed there. False refuses it whole.
struct SchemeticPlaceBlockBeginEvent : HostEvent<bool(Rakssid, Vector3i position)> {
    static constexpr std::string_view name = "SchemeticPlaceBlockBeginEvent";
    static constexpr bool unanswered = true;
};

/// One block of the blueprint; `placingParam` is the host's. False leaves that block out.
struct SchemeticPlaceBlockEvent : HostEvent<bool(Rakssid, Vector3i position, int blockId, int meta, int placingParam)> {
    static constexpr std::string_view name = "SchemeticPlaceBlockEvent";
    static constexpr bool unanswered = true;
};

/// The blueprint is placed: `countUsed` blocks of that id went into it; the host takes nothing from his items. The
/// third value is not used. The answer is the host's to read.
struct SchemeticPlaceBlockFinishEvent : HostEvent<bool(Rakssid, int blockId, int unused, int countUsed)> {
    static constexpr std::string_view name = "SchemeticPlaceBlockFinishEvent";
    static constexpr bool unanswered = true;
};

/// Whether a blueprint may replace the block at that position. The connection may name nobody.
struct SchemeticPlaceCoverEvent : HostEvent<bool(Rakssid, Vector3i position)> {
    static constexpr std::string_view name = "SchemeticPlaceCoverEvent";
    static constexpr bool unanswered = true;
};

} // namespace gamelayer::host
