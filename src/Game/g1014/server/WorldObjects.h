#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "Game/common/Server.h"
#include "Game/common/area/Area.h"
#include "engine_base/Clock.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/Room.h"

namespace gamelayer {
class Field;
class Random;
} // namespace gamelayer

namespace gamelayer::g1014 {

using namespace common::framework;

/// "block.yml": which blocks players may break and place, and groups of blocks that turn into another block and back
/// on random timers of the wall clock.
class BlockConfig {
public:
    enum class Status { WaitChange = 1, WaitReset = 2 };

    /// Draws each group's first two waits; its first phase begins now.
    BlockConfig(Room& room, const Field& document);

    /// A listed block breaks with one of its tools in hand, or with anything (an empty hand too) if it lists none.
    bool canBreakBlock(int blockId, int heldItemId) const;
    bool canPlaceBlock(int itemId) const;

    /// Each timed block will be restored to the block that stands there now: call it after the chests are placed.
    void prepareAutoChangeBlock();
    /// Once a second. A group whose reset wait is 0 changes and is restored in the same call.
    void onTick();

private:
    struct TimedBlock {
        Vector3i pos;
        /// Only the id comes back: a restored block has meta 0.
        int restoreId = 0;
    };
    struct Range {
        int min;
        int max;
    };
    struct Group {
        int id;
        Range change;
        Range reset;
        int changeTime;
        int resetTime;
        /// When the current phase began.
        UnixTime time;
        Status status;
        std::vector<TimedBlock> blocks;
    };

    Group readGroup(const Field& entry);
    void setAll(const Group& group, bool changed);

    Room& room;
    std::map<int, std::vector<int>> breakBlock;
    std::set<int> placeBlock;
    std::vector<Group> autoChange;
};

/// Lets players break and place only what `blocks` allows, and keeps explosions from breaking any block.
/// `onBreakSand` runs for an allowed break of sand, before the break is answered. `blocks` must outlive the room.
void listenToBlocks(Room& room, const BlockConfig& blocks, std::function<void(Rakssid)> onBreakSand);

/// A door placed at start. Opening one with a name tells everybody and raises the opener's threat.
struct Door {
    int id;
    Vector3i pos;
    int meta;
    /// The client text that names the place; 0 for none.
    int name;
    double threat;
};

/// "door.yml". A later door at the same block replaces the earlier one.
class DoorConfig {
public:
    DoorConfig(Room& room, const Field& document);

    void prepareDoor() const;
    const Door* getDoor(const Vector3i& position) const;

private:
    Room& room;
    std::vector<Door> doors;
    std::map<Vector3i, std::size_t> byPosition;
};

/// "strongbox.yml": the blocks through which players reach their own stored chest.
class StrongboxConfig {
public:
    struct Strongbox {
        Vector3i pos;
        /// The block's meta.
        int yaw;
        int itemId;
    };

    StrongboxConfig(Room& room, const Field& document);

    void prepareStrongbox() const;

private:
    Room& room;
    std::vector<Strongbox> strongbox;
};

/// "transferGate.yml": boxes that send a player who moves into them to one of their targets.
class TransferGateConfig {
public:
    struct Gate {
        /// Such gates send a player only once, all of them together.
        bool oldMap;
        common::Area pos;
        std::vector<Vector3> transferPos;
    };

    TransferGateConfig(Room& room, const Field& document);

    const std::vector<Gate>& gates() const { return transferGate; }
    /// One of the targets, drawn uniformly.
    Vector3 getTransferPosition(const std::vector<Vector3>& targets) const;
    /// A move to `position`: each gate that holds it, in list order, hands `teleport` a target drawn for it. An
    /// `oldMap` gate does so only while `oldMapTeleport` is false, and sets it.
    void sendThrough(const Vector3& position, bool& oldMapTeleport,
                     const std::function<void(const Vector3&)>& teleport) const;

private:
    Random& random;
    std::vector<Gate> transferGate;
};

/// "location.yml": named boxes of the map.
class LocationConfig {
public:
    static constexpr int POLICE = 1;
    static constexpr int JAIL = 2;

    struct Location {
        int id;
        /// The client text that names it.
        int name;
        common::Area area;
    };

    explicit LocationConfig(const Field& document);

    const std::vector<Location>& locations() const { return list; }

private:
    std::vector<Location> list;
};

/// "damage.yml": what a hit deals with a given item in hand.
class DamageConfig {
public:
    explicit DamageConfig(const Field& document);

    /// None for an item that is not listed.
    std::optional<double> getDamage(int itemId) const;

private:
    std::map<int, double> damage;
};

} // namespace gamelayer::g1014
