/*
 * Runs the money stocks that players collect from: one on a plot, which grows for its owner and
 * can be stolen from, and those of the shared field, which go to whoever comes first. In both,
 * onTick lets the stock grow up to its cap and serves the players who walk up, while hits reach
 * the same payout through the collect figure. Each change of the stock is followed by syncStock,
 * which writes the figure's label and needs receiveNpc to be set. Upgrade figures sell the levels
 * of a plot's stock: GamePromoteResource asks the stock for the price and hands the purchase back
 * to it, and the stock then raises its output and cap.
 */
#include "Game/g1025/server/Resources.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/config/ResourceConfig.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/NpcEntity.h"
#include "host/server/World.h"

namespace gamelayer::g1025 {
namespace {

constexpr int stockTipSeconds = 2;
constexpr int placedTipSeconds = 4;
/// The price of a level that no row has, which nobody can pay.
constexpr double noLevelPrice = 999999;
/// The collect spot of a plot's stock is reached from one block away.
constexpr double privateReach = 1;
/// The pads under the collect figures.
constexpr int padMeta = 7;

/// Whether the count of seconds has come to a multiple of the period.
bool isDue(double seconds, double period) {
    // With a period of 5, 15 is due and 12 is not. A period of 0 makes fmod yield no number, which
    // equals nothing, so it is never due.
    return std::fmod(seconds, period) == 0;
}

// The key of a player's collect record; the cool-down test and the record must both use it to
// match.
std::string stockId(int id) {
    return toText(id);
}

// The callback holds the arguments by reference, so it has to run before this returns. A null
// headName leaves the figure's name unset.
EntityId addCollectNpc(GameMatch& match, const Vector3& position, double yaw, const std::string& actor,
                       const std::string& effect, const std::string* headName) {
    return match.room.engineWorld().addActorNpc(position, yaw, actor, EngineWorld::figure([&](host::NpcEntity& npc) {
                                                    if (headName) npc.setHeadName(*headName);
                                                    npc.setSkillName("idle");
                                                    npc.setHaloEffectName(effect);
                                                }));
}

void writeLabel(GameMatch& match, EntityId npc, const std::string& text) {
    // Without a world the text is dropped; the next sync writes the label afresh.
    if (const auto& world = match.room.engineWorld().getWorld()) world->updateActorNpcContent(npc, text);
}

} // namespace

// The plot's stock.

GamePrivateResource::GamePrivateResource(GameDomain& stockDomain, const std::shared_ptr<GamePlayer>& owner,
                                         const PrivateResourceRow& row)
    : domain(stockDomain),
      player(owner),
      resource(row),
      output(row.output),
      resSaveMax(row.resSaveMax),
      walkUp(privateReach) {}

// The stock owns the figure and the figure refers back to the stock, while the match's list of
// figures shares ownership of it. The stock must therefore outlive the figure's place in that
// list.
std::shared_ptr<GamePrivateResource> makePrivateResource(GameDomain& domain, const std::shared_ptr<GamePlayer>& owner,
                                                         const PrivateResourceRow& row) {
    auto stock = std::make_shared<GamePrivateResource>(domain, owner, row);
    GameMatch& match = domain.match;
    auto npc = std::make_shared<GameGetPrivateResource>(*stock);
    const Vector3 position = domain.worldPos(row.initPos);
    npc->entityId =
        addCollectNpc(match, position, domain.worldYaw(row.yaw), row.recNpcActor, row.recNpcEffect, &row.recNpcName);
    match.manager.npcs.add(npc);
    // Has to come before syncStock below, which does nothing while there is no figure.
    stock->receiveNpc = std::move(npc);
    EngineWorld& world = match.room.engineWorld();
    const BasicConfig& basics = match.config.basics;
    // Either pad block is left out when the settings give no position for it.
    if (const auto slab = basics.getResourceGetPosByBasic(domain.basicId, position))
        world.setBlock(*slab, BlockID::STONE_SINGLE_SLAB, padMeta);
    if (const auto below = basics.getResourceGetPosiByBasic(domain.basicId, position))
        world.setBlock(*below, BlockID::BLOCK_NETHER_QUARTZ, padMeta);
    stock->syncStock();
    return stock;
}

int GamePrivateResource::maxLv() const {
    return resource.maxLv;
}

void GamePrivateResource::onTick() {
    GameMatch& match = domain.match;
    const Vector3 spot = domain.worldPos(resource.initPos);
    // Walk-ups are served before the growth, so a collector gets what had gathered by the previous
    // step. They take the same path as a hit, with the same cool-down for thieves.
    for (const auto& arrived : walkUp.step(spot, match.players.all())) onPlayerHit(*arrived);
    ++timer;
    // The exact comparison works because std::min below returns the cap itself. The timer has
    // already moved on, so a full stock does not shift the rhythm, and a cap raised by a level
    // lets it grow again.
    if (stock == resSaveMax) return;
    if (!isDue(static_cast<double>(timer), resource.interval) || (output == 0 && incrementOutput == 0)) return;
    // The owner's factor applies to the output only, and the flat increment comes on top. Output
    // 10, factor 1.5 and increment 5 give 20; a stock of 90 under a cap of 100 stops at 100.
    stock = std::min(stock + output * player->life.resourceValue + incrementOutput, resSaveMax);
    syncStock();
}

void GamePrivateResource::onPlayerHit(GamePlayer& someone) {
    // The owner takes everything and has no cool-down; the rest of the method is for thieves.
    if (isResourcePlayer(someone)) return getResource(someone, 1);
    const double share = someone.stealPercent;
    // Without a hero there is no share; a share below nothing would pay the stock a thief's money.
    if (share <= 0) return;
    const std::string id = stockId(resource.id);
    if (!someone.isGetCd(resource.getCd, id)) return;
    getResource(someone, share);
    someone.setResourceRecord(id);
    domain.match.room.msgSender().sendCenterTipsToTarget(player->rakssid, stockTipSeconds,
                                                         Messages::informResourceByStealed(someone.getDisplayName()));
}

void GamePrivateResource::getResource(GamePlayer& someone, double share) {
    domain.match.ads.checkShowMoneyAd(someone);
    if (stock == 0) return;
    // The fraction stays in the stock. From 57.8 the owner gets 57 and leaves 0.8; a thief with a
    // share of 0.25 gets 14 and leaves 43.8.
    const double amount = std::floor(stock * share);
    stock = std::max(0.0, stock - amount);
    syncStock();
    someone.addCurrency(amount);
}

void GamePrivateResource::subResource(double amount) {
    stock = std::max(0.0, stock - amount);
    syncStock();
}

double GamePrivateResource::getPrice() const {
    // Levels count from 1 and curLv starts at 0, so the first purchase looks for the row of level
    // 1.
    const auto& levels = resource.builds;
    const auto next = std::ranges::find(levels, curLv + 1, &ResourceLevelRow::level);
    return next == levels.end() ? noLevelPrice : next->price;
}

// The level reached decides the increments and the new figure, not the row that was sold: if the
// figure of level 3 is bought first, the rows of level 1 apply. The sold row only supplies the id
// for the building record. The price is taken without a look at the balance, so the caller has to
// settle that first.
void GamePrivateResource::onBuild(GamePlayer& owner, double price, const ResourceLevelRow& sold) {
    if (curLv >= maxLv()) return;
    ++curLv;
    owner.subCurrency(price);
    for (const ResourceLevelRow& row : resource.builds) {
        if (row.level != curLv) continue;
        resSaveMax += row.saveMaxIncrement;
        output += row.outputIncrement;
        placeLevelNpc(row);
    }
    domain.addBuildingRecord(sold.id);
    domain.checkBuildings();
    domain.match.room.msgSender().sendCenterTipsToTarget(owner.rakssid, stockTipSeconds, Messages::buildsucceed());
}

void GamePrivateResource::placeLevelNpc(const ResourceLevelRow& row) {
    domain.keep(std::make_shared<GameResourceBuilding>(domain, row));
}

void GamePrivateResource::syncStock() const {
    if (!receiveNpc) return;
    const std::string& color = resource.color;
    // The amount is rounded down like the payout, so 57.8 shows as 57. The rate is the output with
    // its levels, without the owner's factor or the flat increment.
    writeLabel(domain.match, receiveNpc->entityId,
               color + "$" + toText(std::floor(stock)) + "\n " + color + toText(output) + "/" +
                   toText(resource.interval) + " s");
}

// Its upgrade and level figures.

void offerPromoteResource(GameDomain& domain, const ResourceLevelRow& row) {
    auto npc = std::make_shared<GamePromoteResource>(domain.match, domain, row);
    npc->onCreate();
    domain.keep(std::move(npc));
}

void GamePromoteResource::onCreate() {
    create(domain->worldPos(config.pos), domain->worldYaw(config.yaw), config.proNpcActor, config.proNpcName,
           config.price);
}

void GamePromoteResource::onPlayerHit(GamePlayer& player) {
    const auto& stock = domain->resource;
    if (!stock) return;
    // Only the owner is stopped at the last level; anybody else still goes to the common builder
    // handling.
    if (isSamePlayer(player) && stock->curLv >= stock->maxLv()) return;
    GameBuilder::onPlayerHit(player);
}

double GamePromoteResource::getPrice() const {
    // The price follows the level the stock has reached, not the row of this figure.
    return domain->resource ? domain->resource->getPrice() : noLevelPrice;
}

void GamePromoteResource::onBuild(GamePlayer& player, double price) {
    // A shared copy keeps the stock alive through the calls below. The upgrade figure is removed
    // first, before the stock puts up the figure of the new level.
    const auto stock = domain->resource;
    if (!stock) return;
    onRemove();
    stock->onBuild(player, price, config);
}

// The figure is not entered in the match's list of figures, unlike the collect figures, so it has
// no handler for hits.
GameResourceBuilding::GameResourceBuilding(GameDomain& domain, const ResourceLevelRow& row) {
    const std::string shown = row.name + "=(+" + toText(row.outputIncrement) + ")";
    entityId = domain.match.room.engineWorld().addActorNpc(domain.worldPos(row.pos), domain.worldYaw(row.yaw),
                                                           row.actor, EngineWorld::figure([&](host::NpcEntity& npc) {
                                                               npc.setHeadName(shown);
                                                               npc.setSkillName("idle");
                                                           }));
}

// The stocks of the field.

GamePublicResource::GamePublicResource(GameMatch& gameMatch, const PublicResourceRow& row)
    : resource(row),
      output(row.output),
      resSaveMax(row.resSaveMax),
      match(gameMatch),
      walkUp(gameMatch.config.CollisionDistance) {}

void GamePublicResource::onTick(std::int64_t tick) {
    if (!isInit) {
        // A time of 0 places the stock on its first step. That step only places it; production
        // starts with the next one.
        if (resource.time == 0 || static_cast<double>(tick) >= resource.time) place();
        return;
    }
    // Grows before anyone is served, so a player who arrives on a producing step collects that
    // output too.
    produce(tick);
    if (match.players.count() == 0) return;
    for (const auto& player : walkUp.step(resource.initPos, match.players.all())) getResource(*player);
}

void GamePublicResource::place() {
    auto npc = std::make_shared<GameGetPublicResource>(match, *this);
    npc->onCreate();
    // Set before syncStock, which needs the figure to write the first label.
    receiveNpc = std::move(npc);
    syncStock();
    isInit = true;
    // Only stocks that appear later are announced to the room.
    if (resource.time != 0) match.room.msgSender().sendCenterTips(placedTipSeconds, Messages::publicResourceHint());
}

void GamePublicResource::produce(std::int64_t tick) {
    const int players = match.players.count();
    // Goes by the match's tick rather than a count of its own, so stocks with equal intervals
    // produce on the same ticks whenever they were placed.
    if (!isDue(static_cast<double>(tick), resource.interval) || players == 0) return;
    // A count that the table lacks changes neither output nor cap.
    const auto factors =
        match.config.personResources.getSpeedAndCeiling(players).value_or(PersonResourceConfig::Factors{});
    // Output 10 at speed 1.5 on a stock of 95 gives 110, which a cap of 200 at ceiling 0.5 cuts to
    // 100. The minimum can also shrink the stock when a new player count lowers the ceiling.
    stock = std::min(stock + output * factors.speed, resSaveMax * factors.ceiling);
    syncStock();
}

void GamePublicResource::getResource(GamePlayer& player) {
    if (stock == 0) return;
    // Emptied before the payment, so a second collector in the same step finds nothing.
    const double amount = std::exchange(stock, 0);
    syncStock();
    // Recorded here rather than in the hit handler, so that a walk-up also starts the cool-down a
    // later hit is tested against.
    player.setResourceRecord(stockId(resource.id));
    player.addCurrency(amount);
}

void GamePublicResource::promoteResource(double addOutput, double addMaxStore) {
    output += addOutput;
    resSaveMax += addMaxStore;
}

// Undoes promoteResource when given the same amounts. A stock above the lowered cap is not cut
// here but at the next production.
void GamePublicResource::reduceResource(double subOutput, double subMaxStore) {
    output -= subOutput;
    resSaveMax -= subMaxStore;
}

void GamePublicResource::syncStock() const {
    if (!receiveNpc) return;
    writeLabel(match, receiveNpc->entityId, resource.color + "$" + toText(stock));
}

void GameGetPublicResource::onCreate() {
    const PublicResourceRow& row = resource.resource;
    entityId = addCollectNpc(match, row.initPos, row.yaw, row.recNpcActor, row.recNpcEffect, nullptr);
    // shared_from_this requires that a shared_ptr already owns the figure, as place() sees to.
    match.manager.npcs.add(shared_from_this());
    EngineWorld& world = match.room.engineWorld();
    // The pad is three by three, one block below the figure: for a position of 10, 5, 10 it spans
    // 9 to 11 both ways at height 4, with the quartz at 10, 10.
    const Vector3i corner = VectorUtil::newVector3i(row.initPos.x - 1, row.initPos.y - 1, row.initPos.z - 1);
    for (int dx = 0; dx < 3; ++dx) {
        for (int dz = 0; dz < 3; ++dz) {
            const bool centre = dx == 1 && dz == 1;
            world.setBlock({corner.x + dx, corner.y, corner.z + dz},
                           centre ? BlockID::BLOCK_NETHER_QUARTZ : BlockID::STONE_SINGLE_SLAB, padMeta);
        }
    }
}

void GameGetPublicResource::onPlayerHit(GamePlayer& player) {
    if (!player.isGetCd(resource.resource.getCd, stockId(resource.resource.id))) return;
    resource.getResource(player);
}

bool GameGetPublicResource::inArea(const Vector3& pos) const {
    return resource.resource.area.inArea(pos);
}

void GameGetPublicResource::onPlayerEnter(GamePlayer& player) {
    if (isShowHint) return;
    isShowHint = true;
    match.room.msgSender().sendCenterTipsToTarget(player.rakssid, stockTipSeconds, Messages::enterResource());
}

void GameGetPublicResource::onPlayerQuit(GamePlayer& /*player*/) {
    isShowHint = false;
}

void GameGetPublicResource::removeResource() {
    // An empty id means not placed or already removed. The exchange below clears it, so a second
    // call does nothing; the pad blocks stay.
    if (entityId == EntityId{}) return;
    match.room.engineWorld().removeEntity(entityId);
    match.manager.npcs.remove(std::exchange(entityId, EntityId{}));
}

} // namespace gamelayer::g1025
