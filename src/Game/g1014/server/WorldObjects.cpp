/*
 * Turns the map's settings for blocks, doors, strongboxes, gates, locations and damage into lookup
 * structures and applies them to the world. Constructors read and check the settings without
 * touching the world's blocks; those are written later, by the prepare calls and by the block
 * rules' tick. The timed groups depend on that order: prepareAutoChangeBlock has to record what
 * stands at each position before the first onTick, or a reset would put block id 0 there. The
 * event listeners keep references to the room and the rules, not copies.
 */
#include "Game/g1014/server/WorldObjects.h"

#include <algorithm>
#include <utility>

#include "engine_base/Random.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/value/Field.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1014 {

namespace {

constexpr int SAND = 12;
constexpr int ENDER_CHEST = 130;

Vector3i readBlockPos(const Field& field) {
    const std::vector<double> pos = field.numbers(3);
    return VectorUtil::newVector3i(pos[0], pos[1], pos[2]);
}

/// A whole number written in a list of numbers, such as the meta after a position.
int wholeAt(const Field& list, const std::vector<double>& numbers, std::size_t index) {
    // A fraction such as 2.5 is reported at its own list element. The fail call must not return,
    // because no value follows it.
    if (const auto number = toInteger(numbers[index])) return *number;
    list[index].fail("expected a whole number");
}

common::Area readArea(const Field& points) {
    return common::Area{points.required().nonEmptyList(&Field::vector3)};
}

} // namespace

BlockConfig::BlockConfig(Room& blockRoom, const Field& document) : room(blockRoom) {
    // A second entry with the same id replaces the first one's tools; the two lists are not
    // merged.
    for (const Field& entry : document["breakBlock"].required().items())
        breakBlock.insert_or_assign(entry["id"].integer(), entry["toolId"].required().list(&Field::integer));
    for (const Field& entry : document["placeBlock"].required().items()) placeBlock.insert(entry["id"].integer());
    for (const Field& entry : document["autoChange"].required().items()) autoChange.push_back(readGroup(entry));
}

// Both ranges are checked before a wait is drawn, so `between` gets a min no greater than its max:
// [5, 3] fails at its own field, while [5, 5] passes.
BlockConfig::Group BlockConfig::readGroup(const Field& entry) {
    const auto readRange = [](const Field& pair) {
        const Range range{pair[0].integer(), pair[1].integer()};
        if (range.min > range.max) pair.fail("expected [min, max] with min no greater than max");
        return range;
    };
    const Range change = readRange(entry["change"]);
    const Range reset = readRange(entry["reset"]);
    Group group{.id = entry["id"].integer(),
                .change = change,
                .reset = reset,
                .changeTime = room.random().between(change.min, change.max),
                .resetTime = 0,
                .time = room.clock().now(),
                .status = Status::WaitChange,
                .blocks = {}};
    group.resetTime = room.random().between(reset.min, reset.max);
    group.blocks = entry["blocks"].required().list(
        [](const Field& block) { return TimedBlock{.pos = readBlockPos(block["pos"]), .restoreId = 0}; });
    return group;
}

bool BlockConfig::canBreakBlock(int blockId, int heldItemId) const {
    const auto rule = breakBlock.find(blockId);
    // A missing rule and an empty one are opposites: no entry forbids the break, an entry without
    // tools allows it with whatever is held.
    if (rule == breakBlock.end()) return false;
    return rule->second.empty() || std::ranges::find(rule->second, heldItemId) != rule->second.end();
}

bool BlockConfig::canPlaceBlock(int itemId) const {
    return placeBlock.contains(itemId);
}

void BlockConfig::prepareAutoChangeBlock() {
    for (Group& group : autoChange) {
        // If this ran while a group is changed, it would record the group's own id, and later
        // resets could no longer bring the earlier block back.
        for (TimedBlock& block : group.blocks) block.restoreId = room.engineWorld().getBlockId(block.pos);
    }
}

// Each wait counts from the moment the last switch was made, so a late call shifts the later ones
// instead of being caught up. With a phase begun at 1000, a change wait of 30 and a reset wait of
// 10, a call at 1033 changes the blocks and the reset is due at 1043, not 1040.
void BlockConfig::onTick() {
    for (Group& group : autoChange) {
        if (group.status == Status::WaitChange && room.clock().now() - group.time >= group.changeTime) {
            setAll(group, true);
            group.status = Status::WaitReset;
            group.time = room.clock().now();
            // Drawn now but used only after the coming reset. The reset wait that starts here was
            // drawn earlier, at load or at the last reset.
            group.changeTime = room.random().between(group.change.min, group.change.max);
        }
        // A separate test instead of an else, so that it sees the status and time just set above.
        if (group.status == Status::WaitReset && room.clock().now() - group.time >= group.resetTime) {
            setAll(group, false);
            group.status = Status::WaitChange;
            group.time = room.clock().now();
            group.resetTime = room.random().between(group.reset.min, group.reset.max);
        }
    }
}

void BlockConfig::setAll(const Group& group, bool changed) {
    for (const TimedBlock& block : group.blocks)
        room.engineWorld().setBlock(block.pos, changed ? group.id : block.restoreId);
}

void listenToBlocks(Room& room, const BlockConfig& blocks, std::function<void(Rakssid)> onBreakSand) {
    room.events().registerCallBack<host::BlockBreakEvent>(
        [&room, &blocks, onBreakSand = std::move(onBreakSand)](Rakssid rakssid, int blockId, Vector3i) {
            const PlayerPtr player = room.playerManager().getPlayerByRakssid(rakssid);
            // Without a player there is no held item to test, so the break is refused before the
            // rules are asked.
            if (!player) return false;
            const bool allowed = blocks.canBreakBlock(blockId, player->getHeldItemId());
            if (allowed && blockId == SAND) onBreakSand(rakssid);
            return allowed;
        });
    room.events().registerCallBack<host::PlayerPlaceBlockEvent>(
        [&room, &blocks](Rakssid rakssid, int itemId, int, const Vector3i&) {
            return room.playerManager().getPlayerByRakssid(rakssid) != nullptr && blocks.canPlaceBlock(itemId);
        });
    room.events().registerCallBack<host::BlockTNTExplodeEvent>(
        [](EntityId, const Vector3&, host::ExplosionAttributes& attributes) {
            // The attributes come by reference, so clearing the flag changes the explosion that
            // the event reports.
            attributes.isBreakBlock = false;
            return false;
        });
}

DoorConfig::DoorConfig(Room& doorRoom, const Field& document) : room(doorRoom) {
    for (const Field& entry : document["door"].required().items()) {
        Door door{.id = entry["id"].integer(),
                  .pos = readBlockPos(entry["pos"]),
                  .meta = entry["meta"].integerOr(0),
                  .name = entry["name"].integer(),
                  .threat = entry["threat"].number()};
        // A repeated position overwrites the door in its old slot, which keeps the stored indices
        // right and leaves one door per block. Doors at A, B and A again end as two: the third in
        // slot 0, B in slot 1.
        if (const auto known = byPosition.find(door.pos); known != byPosition.end()) {
            doors[known->second] = door;
        } else {
            byPosition.emplace(door.pos, doors.size());
            doors.push_back(door);
        }
    }
}

void DoorConfig::prepareDoor() const {
    for (const Door& door : doors) room.engineWorld().setBlock(door.pos, door.id, door.meta);
}

const Door* DoorConfig::getDoor(const Vector3i& position) const {
    const auto door = byPosition.find(position);
    // The pointer leads into `doors`, which no method changes after construction.
    return door != byPosition.end() ? &doors[door->second] : nullptr;
}

StrongboxConfig::StrongboxConfig(Room& strongboxRoom, const Field& document) : room(strongboxRoom) {
    strongbox = document["strongbox"].required().list([](const Field& entry) {
        const Field initPos = entry["initPos"];
        // Four numbers: x, y, z and the block's meta. Only the last is held to be whole here.
        const std::vector<double> place = initPos.numbers(4);
        return Strongbox{.pos = VectorUtil::newVector3i(place[0], place[1], place[2]),
                         .yaw = wholeAt(initPos, place, 3),
                         .itemId = entry["itemId"].integerOr(ENDER_CHEST)};
    });
}

void StrongboxConfig::prepareStrongbox() const {
    for (const Strongbox& box : strongbox) room.engineWorld().setBlock(box.pos, box.itemId, box.yaw);
}

TransferGateConfig::TransferGateConfig(Room& room, const Field& document) : random(room.random()) {
    // Only the value 1 marks an `oldMap` gate. An empty target list is rejected at load, so that a
    // later draw has something to pick from.
    transferGate = document["transferGate"].required().list([](const Field& entry) {
        return Gate{.oldMap = entry["oldMap"].integerOr(0) == 1,
                    .pos = readArea(entry["pos"]),
                    .transferPos = entry["transferPos"].required().nonEmptyList(
                        [](const Field& target) { return target["pos"].vector3(); })};
    });
}

Vector3 TransferGateConfig::getTransferPosition(const std::vector<Vector3>& targets) const {
    return random.pick(targets);
}

void TransferGateConfig::sendThrough(const Vector3& position, bool& oldMapTeleport,
                                     const std::function<void(const Vector3&)>& teleport) const {
    // Every gate is tested against the position passed in, not against a target already handed
    // out. A position inside two ordinary gates therefore calls `teleport` twice.
    for (const Gate& gate : transferGate) {
        if (!gate.pos.inArea(position)) continue;
        if (gate.oldMap) {
            if (oldMapTeleport) continue;
            // Set before the call, so a move that `teleport` may cause finds the flag already
            // used.
            oldMapTeleport = true;
        }
        teleport(getTransferPosition(gate.transferPos));
    }
}

// Entries keep the order of the document, and repeated ids all stay in the list.
LocationConfig::LocationConfig(const Field& document) {
    list = document["location"].required().list([](const Field& entry) {
        return Location{.id = entry["id"].integer(), .name = entry["name"].integer(), .area = readArea(entry["area"])};
    });
}

DamageConfig::DamageConfig(const Field& document) {
    for (const Field& entry : document["damage"].required().items())
        damage.insert_or_assign(entry["id"].integer(), entry["damage"].number());
}

std::optional<double> DamageConfig::getDamage(int itemId) const {
    const auto entry = damage.find(itemId);
    // An empty result keeps an unlisted item apart from one listed with damage 0.
    if (entry == damage.end()) return std::nullopt;
    return entry->second;
}

} // namespace gamelayer::g1014
