/*
 * Sells a plot's buildings and its gate, runs the gate, and registers the block rules. An offer
 * creates a builder, has the plot keep it and then places it; a purchase first takes the builder
 * down, then charges, then builds. A building is stamped as a schematic and may reward the owner,
 * while a bought gate gets two guards and its blocks. Guard hits and switch events then change the
 * same two flags of the gate, isOpen and isCanClose, and its tick reads them to close it.
 */
#include "Game/g1025/server/Buildings.h"

#include <optional>
#include <utility>

#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/config/BuildingConfig.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/NpcEntity.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1025 {
namespace {

constexpr int rewardTipSeconds = 1;
constexpr int builtTipSeconds = 2;

// Buildings must be stamped with the plot's own mirroring to fit it; the gate keeps its own copies
// of the same two flags.
SchematicOptions mirrored(const GameDomain& domain) {
    const auto [mirrorX, mirrorZ] = domain.mirrors();
    return {.reversalX = mirrorX, .reversalZ = mirrorZ};
}

} // namespace

bool takeDownBuilder(GameBuilder& builder) {
    // The empty id is the only mark of a sold builder. onRemove empties it, so the first call
    // returns true and the next one false.
    if (builder.entityId == EntityId{}) return false;
    builder.onRemove();
    return true;
}

// Buildings.

void offerBuilding(GameDomain& domain, const BuildingRow& row) {
    const auto builder = std::make_shared<GameBuilding>(domain, row);
    // Kept before it is placed: place ends in create, which registers the builder through
    // shared_from_this and so needs a shared owner.
    domain.keep(builder);
    builder->place();
}

// config refers to the row without copying it, so the row must outlive the builder.
GameBuilding::GameBuilding(GameDomain& buildingDomain, const BuildingRow& row)
    : GameBuilder(buildingDomain.match, &buildingDomain), config(row) {}

void GameBuilding::place() {
    // The offer is recorded here, before anything is bought. Positions and yaw in the row are
    // relative to the plot and are converted to the world's.
    domain->addBuildingNpcRecord(config.id);
    create(domain->worldPos(config.npcPos), domain->worldYaw(config.npcYaw), config.npcActor, config.name,
           config.price);
}

double GameBuilding::getPrice() const {
    return config.price;
}

void GameBuilding::onBuild(GamePlayer& player, double price) {
    // Taking the figure down comes before the charge, so a second purchase, say from an advert
    // watched after the owner has already paid, costs nothing and builds nothing.
    if (!takeDownBuilder(*this)) return;
    takePrice(player, price);
    buildBuilding();
}

void GameBuilding::buildBuilding() {
    match.room.engineWorld().createSchematic(config.fileName, domain->schematicPos(config.startPos), mirrored(*domain));
    rewardLadders(config);
    domain->addBuildingRecord(config.id);
    domain->addBuildProgress(config.value);
    // Comes last, once the new building is in the records and its value is in the progress.
    domain->checkBuildings();
}

void GameBuilding::rewardLadders(const BuildingRow& row) {
    GamePlayer* owner = domain->getDomainPlayer();
    // The reward goes to the plot's owner, not to the player passed to onBuild. Without an owner
    // the building still stands and counts, but nobody is rewarded or told.
    if (!owner) return;
    MsgSender& sender = match.room.msgSender();
    // A count of 0 means that the row has no reward, and only the success tip is sent.
    if (row.rewardNum == 0)
        return sender.sendCenterTipsToTarget(owner->rakssid, rewardTipSeconds, Messages::buildsucceed());
    sender.sendCenterTipsToTarget(owner->rakssid, rewardTipSeconds, Messages::rewradLadder());
    owner->addItem(row.rewardId, row.rewardNum, row.rewardMeta);
}

// The gate.

void offerGate(GameDomain& domain, const GateRow& row) {
    // The plot keeps the gate as well as its builder. Until the purchase the gate is only data: no
    // blocks, no guards, and domain.gate is not yet set by it.
    const auto gate = std::make_shared<GameGate>(domain, row);
    domain.keep(gate);
    const auto builder = std::make_shared<GameGateBuilder>(gate);
    domain.keep(builder);
    builder->place();
}

// Position and mirroring are fixed once here, so that openGate clears exactly the blocks that
// closeGate stamped.
GameGate::GameGate(GameDomain& gateDomain, const GateRow& row)
    : domain(gateDomain),
      config(row),
      pos(gateDomain.schematicPos(row.startPos)),
      xImage(gateDomain.mirrors().first),
      zImage(gateDomain.mirrors().second) {}

void GameGate::toggleGate() {
    if (isOpen)
        closeGate();
    else
        openGate();
}

void GameGate::openGate() {
    // Cancels a pending automatic closing. A gate opened by a guard therefore stays open until the
    // next hit or until a switch in the plot is let go.
    isCanClose = false;
    isOpen = true;
    domain.match.room.engineWorld().destroySchematic(config.fileName, pos, {.reversalX = xImage, .reversalZ = zImage});
}

void GameGate::closeGate() {
    // isCanClose may stay true here; onTick ignores it while the gate is closed, and openGate
    // clears it before it could matter.
    isOpen = false;
    domain.match.room.engineWorld().createSchematic(config.fileName, pos, {.reversalX = xImage, .reversalZ = zImage});
}

void GameGate::onTick() {
    // Ticks count only while the gate is open and a released switch has allowed the closing.
    if (!isOpen || !isCanClose) return;
    if (timer >= 1) {
        closeGate();
        timer = 0;
    }
    ++timer;
}

void GameGate::buildGuard() {
    // From here on the switch listener can find the gate through the plot; before the purchase its
    // lookup gives null.
    domain.gate = shared_from_this();
    domain.addBuildProgress(config.value);
    for (const GuardPlace& place : {config.guard1, config.guard2}) {
        // The guard holds a plain reference to this gate, so the gate must outlive its guards.
        const auto guard = std::make_shared<GameGuard>(*this);
        guard->place(domain.worldPos(place.pos), domain.worldYaw(place.yaw), config.guardActor, config.guardName);
        guards.push_back(guard);
    }
    // With no owner present the guards still stand and work, but they enter no player's list.
    if (GamePlayer* owner = getPlayer()) {
        for (const auto& guard : guards) owner->AddGrardToList(guard);
    }
    // isOpen starts as true with no blocks standing, so this call stamps the gate for the first
    // time.
    closeGate();
}

GamePlayer* GameGate::getPlayer() const {
    return domain.getDomainPlayer();
}

double GameGate::getPrice() const {
    return config.price;
}

double GameGate::getValue() const {
    return config.value;
}

// The base class is initialised before the member gate, so its arguments must be read from sold.
GameGateBuilder::GameGateBuilder(const std::shared_ptr<GameGate>& sold)
    : GameBuilder(sold->domain.match, &sold->domain), gate(sold) {}

void GameGateBuilder::place() {
    const GateRow& row = gate->config;
    domain->addGateBuildingRecord(row.id);
    create(domain->worldPos(row.gateNpcPos), domain->worldYaw(row.gateNpcYaw), row.gateNpcActor, row.gateNpcName,
           row.price);
}

double GameGateBuilder::getPrice() const {
    return gate->getPrice();
}

void GameGateBuilder::onBuild(GamePlayer& player, double price) {
    // The same guard against a double purchase as for a building: a builder already gone ends the
    // call before any charge.
    if (!takeDownBuilder(*this)) return;
    takePrice(player, price);
    gate->buildGuard();
    match.room.msgSender().sendCenterTipsToTarget(player.rakssid, builtTipSeconds, Messages::buildsucceed());
}

void GameGuard::place(const Vector3& position, double yaw, const std::string& actor, const std::string& name) {
    GameMatch& match = gate.domain.match;
    entityId =
        match.room.engineWorld().addActorNpc(position, yaw, actor, EngineWorld::figure([&](host::NpcEntity& npc) {
                                                 npc.setHeadName(name);
                                                 npc.setSkillName("idle");
                                             }));
    match.manager.npcs.add(shared_from_this());
}

void GameGuard::onPlayerHit(GamePlayer& player) {
    // A stranger's hit is ignored without a tip.
    if (gate.domain.isDomainPlayer(player)) gate.toggleGate();
}

void GameGuard::openDoor() {
    // Opens whatever the state is, unlike a hit, which toggles.
    gate.openGate();
}

void GameGuard::onRemove() {
    if (entityId == EntityId{}) return;
    GameMatch& match = gate.domain.match;
    match.room.engineWorld().removeEntity(entityId);
    match.manager.npcs.remove(std::exchange(entityId, EntityId{}));
}

// The block rules.

void registerBlockListener(GameMatch& match) {
    host::EventBus& events = match.room.events();
    // The callback's result lets the action through: true for a ladder, false for any other block.
    // Placing follows the same rule by item id.
    events.registerCallBack<host::BlockBreakEvent>(
        [](Rakssid, int blockId, Vector3i) { return blockId == BlockID::LADDER; });
    events.registerCallBack<host::PlayerPlaceBlockEvent>(
        [](Rakssid, int itemId, int, Vector3i) { return itemId == BlockID::LADDER; });
    events.registerCallBack<host::BlockTNTExplodeEvent>(
        [](EntityId, const Vector3&, host::ExplosionAttributes& explosion) {
            explosion.isBreakBlock = false;
            explosion.isHurtEntityItem = false;
            return false;
        });
    // One presser is remembered for the whole server: the last player who pressed a switch, until he lets go of one
    // in his own plot. One who has left counts as none.
    events.registerCallBack<host::BlockSwitchEvent>([&match, presser = std::make_shared<std::optional<UserId>>()](
                                                        EntityId entity, bool pressed, int, Vector3i position) {
        // Null both for a player without a plot and for a plot whose gate has not been bought.
        const auto gateOf = [](const GamePlayer& player) { return player.domain ? player.domain->gate : nullptr; };
        if (pressed) {
            // Something other than a player can press a switch too; it then leaves the remembered
            // presser as he was.
            if (const auto player = match.players.byEntityId(entity)) {
                *presser = player->userId;
                // A new press calls off the closing that an earlier release allowed, wherever the
                // pressed switch lies.
                if (const auto gate = gateOf(*player)) gate->isCanClose = false;
            }
        }
        const auto player = *presser ? match.players.byUserId(**presser) : nullptr;
        const auto gate = player ? gateOf(*player) : nullptr;
        if (!gate) return false;
        // Only a switch inside the presser's own plot moves his gate. Pressing opens it if it is
        // closed; letting go allows the closing, and the gate's tick then carries it out.
        if (player->domain->inArea(position)) {
            if (!gate->isOpen) gate->toggleGate();
            if (!pressed) {
                // Must follow the toggle above, because openGate sets this flag to false.
                gate->isCanClose = true;
                presser->reset();
            }
        }
        return true;
    });
}

} // namespace gamelayer::g1025
