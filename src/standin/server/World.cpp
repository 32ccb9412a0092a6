/*
 * Keeps the blocks, chests and entities of a simulated world and records the calls that the layer
 * makes on it. A block is looked up through three levels: what players changed, then what the
 * layer set, then the boxes loaded at the start. Entities enter through spawn and leave through
 * despawn, and both raise their events later rather than within the call. Many operations have no
 * effect beyond their trace entry. Things hold the world weakly, so calls on them do nothing once
 * it is gone.
 */
#include "standin/server/World.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine_base/define/EntityType.h"
#include "standin/server/TracedTypes.h"

namespace gamelayer::standin {

void Thing::setDead() {
    if (const auto itsWorld = world.lock()) {
        itsWorld->link->record("setDead", id);
        // Last on purpose: the world may hold the last owner of this Thing, so no member may be
        // touched after it.
        itsWorld->despawn(id);
    }
}

// Puts the Thing's id before the arguments, so that each entry tells which entity it concerns.
template <class... Args>
void Thing::record(std::string_view operation, const Args&... args) const {
    if (const auto itsWorld = world.lock()) itsWorld->link->record(operation, id, args...);
}

void Thing::setNameLang(std::string_view textKey) {
    record("setNameLang", textKey);
}
void Thing::setSessionContent(std::string_view json) {
    record("setSessionContent", json);
}
void Thing::setCanCollided(bool canCollide) {
    record("setCanCollided", canCollide);
}
void Thing::setHeadName(std::string_view text) {
    record("setHeadName", text);
}
void Thing::setBodyId(std::string_view bodyId) {
    record("setBodyId", bodyId);
}
void Thing::setSkillName(std::string_view animation) {
    record("setSkillName", animation);
}
void Thing::setHaloEffectName(std::string_view effect) {
    record("setHaloEffectName", effect);
}
void Thing::setEffectName(std::string_view effect) {
    record("setEffectName", effect);
}
void Thing::setTeamId(int team) {
    record("setTeamId", team);
}

bool World::LoadedBox::contains(const Vector3i& position) const {
    return from.x <= position.x && position.x <= to.x && from.y <= position.y && position.y <= to.y &&
           from.z <= position.z && position.z <= to.z;
}

// Maps are floors of thousands of blocks, most of which nobody asks for: they are kept as boxes.
void World::build(const Vector3i& from, const Vector3i& to, Block block) {
    // Corners given in the wrong order on any axis make an empty box, which is dropped. Equal
    // corners make a box of one block.
    if (from.x > to.x || from.y > to.y || from.z > to.z) return;
    loaded.push_back({from, to, block});
    // The block-by-block map lacks the new box, so it has to be made again at the next walk.
    loadedMap.reset();
}

// Expands the boxes once and keeps the result until the next build, which also ends the life of
// the returned reference. Boxes are written in the order built, so a later one overwrites an
// earlier one, in agreement with blockAt.
const std::map<Vector3i, World::Block>& World::loadedBlocks() const {
    if (loadedMap) return *loadedMap;
    std::map<Vector3i, Block>& blocks = loadedMap.emplace();
    for (const LoadedBox& box : loaded) {
        // The hint only saves search time: it points just behind the last block written, where the
        // next one is likely to go. A poor hint would still give the right map.
        auto hint = blocks.end();
        for (int x = box.from.x; x <= box.to.x; ++x) {
            for (int y = box.from.y; y <= box.to.y; ++y) {
                for (int z = box.from.z; z <= box.to.z; ++z)
                    hint = std::next(blocks.insert_or_assign(hint, {x, y, z}, box.block));
            }
        }
    }
    return blocks;
}

// The first level that knows the position wins. With a floor of id 2, a later box of id 5 over it
// and no changes, the answer is 5; once a player breaks that block it is 0. A position that no
// level knows also gives id 0.
World::Block World::blockAt(const Vector3i& position) const {
    if (const auto changed = changes.find(position); changed != changes.end()) return changed->second;
    if (const auto set = layerSet.find(position); set != layerSet.end()) return set->second;
    // Searched from the back, because the box built last stands over the others.
    const auto box = std::ranges::find_if(loaded.rbegin(), loaded.rend(),
                                          [&](const LoadedBox& each) { return each.contains(position); });
    return box != loaded.rend() ? box->block : Block{};
}

/// The loaded blocks that nobody changed come first, then the changed ones in position order.
std::vector<Vector3i> World::findBlocks(int blockId) const {
    std::vector<Vector3i> found;
    for (const auto& [position, block] : loadedBlocks()) {
        // A position covered by either upper level is skipped here, since its loaded block no
        // longer shows. The second pass judges it by what covers it.
        if (block.id == blockId && !changes.contains(position) && !layerSet.contains(position))
            found.push_back(position);
    }
    // Merges the upper levels with the players' changes on top. If the layer set id 5 and a player
    // then broke it, the position counts for id 0 and not for 5.
    std::map<Vector3i, Block> changed = layerSet;
    for (const auto& [position, block] : changes) changed[position] = block;
    for (const auto& [position, block] : changed) {
        if (block.id == blockId) found.push_back(position);
    }
    return found;
}

// Overlapping boxes give a shared position once, as the map has one entry for it.
std::vector<Vector3i> World::builtPositions() const {
    std::vector<Vector3i> positions;
    for (const auto& [position, block] : loadedBlocks()) positions.push_back(position);
    return positions;
}

Slots& World::chestAt(const Vector3i& position) {
    constexpr int chestSlots = 27;
    // Makes the chest at the first request and returns the same one afterwards. References stay
    // valid as other chests are added, since a std::map does not move its elements.
    return chests.try_emplace(position, link, Traced<Vector3i>::of(position), chestSlots).first->second;
}

// Only makes the Thing: it is not in the world until spawn gets it. The world has to be owned by a
// shared_ptr, or the Thing's link back to it is empty and its calls go unrecorded.
std::shared_ptr<Thing> World::makeThing(int entityType, const Vector3& position) {
    return std::make_shared<Thing>(weak_from_this(), link->newEntityId(), entityType, position);
}

std::vector<std::shared_ptr<Thing>> World::things(int entityType) const {
    std::vector<std::shared_ptr<Thing>> found;
    for (const auto& [id, entity] : entities) {
        // Entities of other classes, such as players, give null here and are passed over.
        auto thing = std::dynamic_pointer_cast<Thing>(entity);
        if (thing && thing->type == entityType) found.push_back(std::move(thing));
    }
    return found;
}

EntityId World::spawn(const host::EntityPtr& entity, int entityType) {
    entities[entity->hashCode()] = entity;
    link->raiseLater<host::SpawnEntityEvent>(entity, entityType);
    return entity->hashCode();
}

void World::despawn(EntityId id) {
    // Only an entity that was there raises the event, so removing the same id twice tells the
    // layer once.
    if (entities.erase(id)) link->raiseLater<host::RemoveEntityEvent>(id);
}

int World::getBlockId(const Vector3i& position) const {
    return blockAt(position).id;
}

int World::getBlockMeta(const Vector3i& position) const {
    return blockAt(position).meta;
}

// Goes to the layer's level, which resetMap leaves alone. The flag and the immediate argument are
// only recorded.
void World::setBlock(const Vector3i& position, int id, int meta, int flag, bool immediate) {
    link->record("setBlock", position, id, meta, flag, immediate);
    // A player's earlier change would otherwise hide the new block, and resetMap would seem to
    // bring it in later.
    changes.erase(position);
    layerSet[position] = {id, meta};
}

void World::setBlockToAir(const Vector3i& position) {
    link->record("setBlockToAir", position);
    changes.erase(position);
    // Stores an explicit empty block, because erasing the entry would let the loaded block show
    // through again.
    layerSet[position] = {};
}

// Counts as a player's change, unlike setBlockToAir: the block returns with resetMap.
void World::destroyBlock(const Vector3i& position, bool dropItem) {
    link->record("destroyBlock", position, dropItem);
    // The dropped item is only recorded: nothing here picks it up.
    changeBlock(position, {});
}

// Blocks that the layer set do not count, even where they differ from the loaded map.
bool World::isInChangeRecord(const Vector3i& position) const {
    return changes.contains(position);
}

// Chests, entities and the layer's own blocks stay as they are.
void World::resetMap() {
    link->record("resetMap");
    undoChanges();
}

// Only recorded: no block of the schematic appears in the world, so blockAt and findBlocks do not
// see it.
void World::createSchematic(std::string_view name, const Vector3i& startPos, Rakssid placer, bool reversalX,
                            bool reversalZ, bool coverOldBlock, int placeBlockId, int placeOffset, int extraParam) {
    link->record("createSchematic", name, startPos, placer, reversalX, reversalZ, coverOldBlock, placeBlockId,
                 placeOffset, extraParam);
}

void World::destroySchematic(std::string_view name, const Vector3i& startPos, Rakssid placer, bool reversalX,
                             bool reversalZ, int placeOffset, int extraParam) {
    link->record("destroySchematic", name, startPos, placer, reversalX, reversalZ, placeOffset, extraParam);
}

host::EntityPtr World::getEntity(EntityId id) {
    const auto found = entities.find(id);
    return found != entities.end() ? found->second : nullptr;
}

// The call is recorded even for an unknown id, but then no event follows.
void World::removeEntity(EntityId id) {
    link->record("removeEntity", id);
    despawn(id);
}

// The box holds the largest distance on each axis, not a full width, and its edge counts as
// inside. With box.x at 2 and the entity at x 10, another at x 12 is found and one at 12.5 is not.
// The result is a JSON array of ids, empty if nobody is near.
std::string World::getEntitiesWithinAABBExcludingEntityReturnJson(host::Entity& entity, const Vector3& box) {
    Array found;
    for (const auto& [id, other] : entities) {
        const Vector3 gap = VectorUtil::sub3(other->getPosition(), entity.getPosition());
        const bool isWithin = std::abs(gap.x) <= box.x && std::abs(gap.y) <= box.y && std::abs(gap.z) <= box.z;
        if (isWithin && other.get() != &entity) found.push_back(id.value());
    }
    return toJson(found);
}

EntityId World::spawnItemInWorld(int itemId, int count, int meta, int life, const Vector3& position,
                                 const Vector3& motion, bool isCombine, bool isEverLife) {
    link->record("spawnItemInWorld", itemId, count, meta, life, position, motion, isCombine, isEverLife);
    const auto item = makeThing(EntityType::Item, position);
    // The stack takes the meta before the count, the reverse of the arguments. Life and motion are
    // only recorded, so the item neither expires nor moves.
    item->stack = {itemId, meta, count};
    return spawn(item, item->type);
}

// Spawns at once and returns the id, as do the merchant, the vehicle and the robot. The adders
// that return a pointer leave the entity outside the world until spawnEntityInWorld gets it.
EntityId World::addRankNpc(const Vector3& position, double yaw, std::string_view name) {
    link->record("addRankNpc", position, yaw, name);
    return spawn(makeThing(EntityType::RankNpc, position), EntityType::RankNpc);
}

EntityId World::addMerchant(const Vector3& position, double yaw, std::string_view name) {
    link->record("addMerchant", position, yaw, name);
    return spawn(makeThing(EntityType::Merchant, position), EntityType::Merchant);
}

EntityId World::addVehicle(const Vector3& position, int type, double yaw) {
    link->record("addVehicle", position, type, yaw);
    // The vehicle's own type is only in the trace; the entity has the same kind for all of them.
    return spawn(makeThing(EntityType::Vehicle, position), EntityType::Vehicle);
}

EntityId World::addRobot(const Vector3& position, int id, double yaw, std::string_view actor) {
    link->record("addRobot", position, id, yaw, actor);
    return spawn(makeThing(EntityType::Robot, position), EntityType::Robot);
}

// getEntity does not find the creature before it is spawned.
host::EntityPtr World::addCreature(const Vector3& position, int id, double yaw, std::string_view actor) {
    link->record("addCreature", position, id, yaw, actor);
    return makeThing(EntityType::CreatureAI, position);
}

host::EntityPtr World::addActorNpc(const Vector3& position, double yaw, std::string_view actor) {
    link->record("addActorNpc", position, yaw, actor);
    return makeThing(EntityType::ActorNpc, position);
}

void World::updateActorNpcContent(EntityId npc, std::string_view text) {
    link->record("updateActorNpcContent", npc, text);
}

host::EntityPtr World::addSessionNpc(const Vector3& position, double yaw, int type, std::string_view actor) {
    link->record("addSessionNpc", position, yaw, type, actor);
    return makeThing(EntityType::SessionNpc, position);
}

host::EntityPtr World::addFlyingMount(const Vector3& position, double yaw, int settingId) {
    link->record("addFlyingMount", position, yaw, settingId);
    return makeThing(EntityType::FlyingMount, position);
}

host::EntityPtr World::addFloatingMount(const Vector3& position, double yaw, int settingId) {
    link->record("addFloatingMount", position, yaw, settingId);
    return makeThing(EntityType::FloatingMount, position);
}

host::EntityPtr World::addSkillThrowable(host::PlayerEntity& thrower) {
    link->record("addSkillThrowable", thrower);
    return makeThing(EntityType::ItemSkill, thrower.getPosition());
}

host::EntityPtr World::addRailCar(const Vector3& position, double yaw, std::string_view actor, bool isRun) {
    link->record("addRailCar", position, yaw, actor, isRun);
    return makeThing(EntityType::Gorvane, position);
}

host::EntityPtr World::addCreatureBullet(EntityId thrower, EntityId target) {
    link->record("addCreatureBullet", thrower, target);
    // Starts at the default position, as the thrower's is not looked up.
    return makeThing(EntityType::CreatureBullet, {});
}

host::EntityPtr World::addEntityPlayerAI(const Vector3& position, std::string_view name, Rakssid rakssid) {
    link->record("addEntityPlayerAI", position, name, rakssid);
    // Has the type of a player but is a Thing, so it is not a host::PlayerEntity.
    return makeThing(EntityType::PlayerMp, position);
}

void World::spawnEntityInWorld(const host::EntityPtr& entity) {
    link->record("spawnEntityInWorld", entity);
    // The event needs the type, which only a Thing carries: another class of entity makes the cast
    // throw std::bad_cast.
    spawn(entity, dynamic_cast<Thing&>(*entity).type);
}

void World::changePlayerActor(host::PlayerEntity& player, std::string_view actor, std::string_view bodyId) {
    link->record("changePlayerActor", player, actor, bodyId);
}

void World::restorePlayerActor(host::PlayerEntity& player) {
    link->record("restorePlayerActor", player);
}

void World::addSimpleEffect(std::string_view name, const Vector3& position, double yaw, double duration, Rakssid target,
                            double scale) {
    link->record("addSimpleEffect", name, position, yaw, duration, target, scale);
}

std::int64_t World::getWorldTime() const {
    return time;
}

void World::setWorldTime(std::int64_t ticks) {
    link->record("setWorldTime", ticks);
    time = ticks;
}

void World::setTimeStopped(bool isStopped) {
    link->record("setTimeStopped", isStopped);
}

// Leaves the stored time alone, so getWorldTime still gives what setWorldTime stored last.
void World::setQuickWorldTime(std::int64_t ticks, double speed, std::int64_t endTime) {
    link->record("setQuickWorldTime", ticks, speed, endTime);
}

void World::addGoodsGroupToShop(int type, std::string_view icon, std::string_view name) {
    link->record("addGoodsGroupToShop", type, icon, name);
}

void World::addGoodsToShop(int type, const host::Goods& goods) {
    // The fields are listed one by one, and their order is the order in the trace.
    link->record("addGoodsToShop", type, goods.uniqueId, goods.itemId, goods.itemMeta, goods.itemNum, goods.coinId,
                 goods.tessivarPrice, goods.gorvanePrice, goods.limit, goods.desc);
}

} // namespace gamelayer::standin
