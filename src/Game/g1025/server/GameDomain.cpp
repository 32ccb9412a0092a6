/*
 * Carries a plot from the hero pick through the building race. onPlayerSelect ties it to its
 * owner, onCreate stamps it onto a basic point, and the delayed onPrepare opens the building by
 * recording "0". From then on checkBuildings compares the recorded ids with the needs of each row
 * and offers what has become possible, while addBuildProgress sums up the value and ends the match
 * at the maximum. Presence in the area is tracked apart from that, for healing and home bonuses.
 * World positions depend on basicId, which onCreate sets.
 */
#include "Game/g1025/server/GameDomain.h"

#include <algorithm>
#include <cmath>

#include "Game/g1025/server/Buildings.h"
#include "Game/g1025/server/EquipBoxes.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Occupations.h"
#include "Game/g1025/server/Portals.h"
#include "Game/g1025/server/Resources.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::g1025 {
namespace {

/// A plot's builders appear so long after it was stamped.
constexpr Millis prepareDelay = 1000ms;
constexpr int domainTipSeconds = 2;
constexpr int homeTipSeconds = 5;

} // namespace

GameDomain::GameDomain(GameMatch& gameMatch, GameOccupation* hero, const DomainTemplate& domainConfig,
                       double maxBuildValue)
    : occupation(hero),
      config(domainConfig),
      domainId(domainConfig.id),
      maxBuildProgress(maxBuildValue),
      buildTime(gameMatch.now()),
      cdTime(domainConfig.cdTime),
      healHp(domainConfig.healHp),
      match(gameMatch) {
    // The ground-floor boxes start out as waiting. Each is crossed off when it is recorded as
    // offered, and CreateRemainingEquipBox builds those still left; boxes of other floors never
    // enter this list.
    for (const EquipBoxRow* row : *config.equipboxs) {
        if (row->floor == 1) equipBoxBuilders.push_back(row->id);
    }
}

GameDomain::~GameDomain() = default;

// The first owner stays: a later call changes nothing until resetDomain has cleared him. The pick
// must still be set, because its row is handed to the owner.
void GameDomain::onPlayerSelect(const std::shared_ptr<GamePlayer>& owner) {
    if (player) return;
    player = owner;
    owner->onSelectDomain(*this);
    owner->onSelectOccuption(&occupation->config);
}

// The pick is reset before its pointer is cleared, so a second call no longer reaches it. A plot
// without an owner is also passed over by onPrepare.
void GameDomain::resetDomain(GamePlayer& owner) {
    if (occupation) occupation->resetOcc(owner);
    occupation = nullptr;
    player.reset();
}

void GameDomain::onCreate(int basic) {
    const BasicConfig& basics = match.config.basics;
    const Corners corners = basics.getAreaByBasic(basic, config.area);
    area.emplace(std::vector<Vector3>{corners[0], corners[1]});
    // Must be set before mirrors() and schematicPos() are called below, as both work from it.
    basicId = basic;
    const auto [mirrorX, mirrorZ] = mirrors();
    EngineWorld& world = match.room.engineWorld();
    world.createSchematic(config.fileName, basics.getMetaPosByBasic(basicId),
                          {.reversalX = mirrorX, .reversalZ = mirrorZ});
    world.createSchematic(config.baseFileName, schematicPos(config.startPos),
                          {.reversalX = mirrorX, .reversalZ = mirrorZ});
    // The plot lives as long as the match, which outlives the scheduler's tasks.
    match.room.luaTimer().schedule([this] { onPrepare(); }, prepareDelay);
}

// The record "0" has to precede the check: a row that asks only for "0" is offered right here, at
// the start.
void GameDomain::onPrepare() {
    if (!player) return;
    resource = makePrivateResource(*this, player, *config.privateResource);
    addBuildingRecord("0");
    checkBuildings();
}

// An empty list qualifies at once. With "0" and "3" recorded, a row that needs both passes, and
// one that needs "0" and "4" waits.
bool GameDomain::qualifies(const std::vector<std::string>& buildingIds) const {
    return std::ranges::all_of(buildingIds, [this](const std::string& id) { return hasBuilding(id); });
}

// Can be run again after each new record: every branch first asks its own set of records and
// passes over what is already there.
void GameDomain::checkBuildings() {
    for (const BuildingRow& row : *config.buildings) {
        if (!hasBuildingNpc(row.id) && qualifies(row.buildingIds)) offerBuilding(*this, row);
    }
    if (!hasGateBuilding(config.gate->id) && qualifies(config.gate->buildingIds)) offerGate(*this, *config.gate);
    // The upgraded row is chosen at the moment of the offer, so a pack gained later does not
    // change a box already offered. A builder refers to its box only weakly; keep() holds the box
    // for as long as the plot.
    for (const EquipBoxRow* row : *config.equipboxs) {
        if (!hasEquipboxBuilding(row->id) && qualifies(row->buildingIds))
            keep(offerEquipBox(match, this, prepareEquipBoxs(*row)));
    }
    if (!hasPortalBuilding(config.portal->id) && qualifies(config.portal->buildingIds))
        offerPortal(*this, *config.portal);
    for (const ResourceLevelRow& row : config.privateResource->builds) {
        if (hasPromoteResourceBuilding(row.id) || !qualifies(row.buildingIds)) continue;
        offerPromoteResource(*this, row);
        // This branch writes its record itself, so that the next check does not offer the same
        // level again.
        addPromoteResourceRecord(row.id);
    }
}

const EquipBoxRow& GameDomain::prepareEquipBoxs(const EquipBoxRow& row) const {
    if (!player || !row.upgradeConfig) return row;
    const StoredData& data = player->data;
    const std::string& hero = occupation ? occupation->id : player->occupationId;
    // Compared as numbers, so that one id written in two ways still matches.
    const auto sameHero = [&](const std::string& id) { return toNumber(id) == toNumber(hero); };
    // From the widest claim to the narrowest: the gift pack upgrades boxes for whatever hero, the
    // money pack for this hero only, and a single upgrade needs both hero and box type. An upgrade
    // for hero 3 with types 1 and 2 changes his box of type 2, but not one of type 4.
    if (data.giftpackOccIds) return *row.upgradeConfig;
    if (std::ranges::any_of(data.occGiftPack_money, sameHero)) return *row.upgradeConfig;
    for (const UpgradeEquip& upgrade : data.upgradeEquips) {
        if (sameHero(upgrade.occid) && std::ranges::count(upgrade.type, row.type) > 0) return *row.upgradeConfig;
    }
    return row;
}

void GameDomain::addEquipboxBuildingRecord(const std::string& id) {
    equipboxBuildingRecord.insert(id);
    // A box of another floor is not in the list, and erasing the end position is not allowed,
    // hence the test.
    if (const auto found = std::ranges::find(equipBoxBuilders, id); found != equipBoxBuilders.end())
        equipBoxBuilders.erase(found);
}

void GameDomain::addBuildProgress(double progress) {
    needSync = true;
    buildTime = match.now();
    // Time and sum are updated before the match is ended or the fastest builder shown, so both see
    // the new values. The sum is not capped: 90 plus 15 stays 105 with a maximum of 100.
    curBuildProgress += progress;
    if (curBuildProgress >= maxBuildProgress) match.doGameOver();
    match.manager.showFastestBuilding();
    needSync = false;
    const std::string owner = player ? player->getDisplayName() : GamePlayer::nobody();
    MsgSender& sender = match.room.msgSender();
    // Each flag lets its tip out once, and a call sends at most one. With stages at 50 and 80, a
    // step from 40 to 60 announces the first and a step on to 85 the second.
    if (curBuildProgress >= config.buildTwo && isbuildTwo) {
        isbuildTwo = false;
        sender.sendCenterTips(domainTipSeconds, Messages::succeedBuildingTwo(owner));
    } else if (curBuildProgress >= config.buildOne && isbuildOne) {
        isbuildOne = false;
        sender.sendCenterTips(domainTipSeconds, Messages::succeedBuildingOne(owner));
    }
}

void GameDomain::onTick() {
    if (resource) resource->onTick();
    if (gate) gate->onTick();
    const UnixTime now = match.now();
    // Walks a copy, so that the loop stays valid even if the records change while a player is
    // healed.
    for (const auto& [userId, presence] : std::map{records}) {
        // The period may be a fraction of a second: 5 s are a multiple of 2.5.
        const auto stayed = static_cast<double>(now - presence.enterTime);
        // Nobody is healed in the second he enters, and a cdTime of 0 turns healing off. With 2.5,
        // a stay of 3 s leaves 0.5 and is passed over, while 5 s and 10 s heal.
        if (stayed == 0 || cdTime == 0 || std::fmod(stayed, cdTime) != 0) continue;
        // The record holds only the id as text, so the player is looked up anew each time; one who
        // is not found is passed over.
        const auto id = toNumber(presence.userId);
        if (const auto healed = match.players.byUserId(UserId{static_cast<std::int64_t>(id.value_or(0))}))
            healed->addHealth(healHp);
    }
}

void GameDomain::onPlayerEnter(GamePlayer& owner) {
    const std::string userId = owner.userId.text();
    // A repeated entry keeps the first enterTime, so the rhythm of healing is not restarted.
    if (records.contains(userId)) return;
    records.emplace(userId, Presence{match.now(), userId});
    match.room.msgSender().sendCenterTipsToTarget(owner.rakssid, domainTipSeconds, Messages::enterDomainArea());
    switchStayAtHome(owner, true);
}

void GameDomain::onPlayerQuit(GamePlayer& owner) {
    // Without a recorded entry there is nothing to undo, and no tip is sent.
    if (records.erase(owner.userId.text()) == 0) return;
    match.room.msgSender().sendCenterTipsToTarget(owner.rakssid, domainTipSeconds, Messages::quitDomainArea());
    switchStayAtHome(owner, false);
}

void GameDomain::switchStayAtHome(GamePlayer& owner, bool on) const {
    if (!owner.hasOccupation()) return;
    const OccupationRow& hero = match.config.occupations.getOccupation(owner.occupationId);
    for (const StayAtHomeEffect& effect : hero.stayAtHomeEffects) {
        if (effect.effectId == 0 || effect.value == 0) continue;
        // The bonus is set, not added: an effect of 5 gives 5 on entry and 0 on leaving, however
        // often it is switched.
        const double value = on ? effect.value : 0;
        if (effect.effectId == GamePotionEffect::ADD_ATTACK) owner.bonus.s_addAttack = value;
        if (effect.effectId == GamePotionEffect::ADD_DEFENSE) owner.bonus.s_addDefense = value;
        match.room.msgSender().sendBottomTipsToTarget(
            owner.rakssid, homeTipSeconds,
            on ? Messages::msgAddStayAtHomeEffect() : Messages::msgRemoveStayAtHomeEffect());
    }
}

Vector3 GameDomain::worldPos(const Vector3& local) const {
    return match.config.basics.getPosByBasic(basicId, local);
}

double GameDomain::worldYaw(double yaw) const {
    return match.config.basics.getYawByBasic(basicId, yaw);
}

Vector3i GameDomain::schematicPos(const Vector3& offset) const {
    return match.config.basics.getPosViByBasic(basicId, offset);
}

std::pair<bool, bool> GameDomain::mirrors() const {
    return match.config.basics.getXandZImageByBasics(basicId);
}

// While basicId is 0 there is no basic point to convert from, so the position is returned as
// configured.
Vector3 GameDomain::getRespwanPos() const {
    return isPlaced() ? worldPos(config.respwanPos) : config.respwanPos;
}

Vector3 GameDomain::getGoBackExitPos() const {
    return isPlaced() ? worldPos(config.portal->gobackExitPos) : config.portal->gobackExitPos;
}

// The stock exists only after onPrepare; before that nothing is taken, and getAllPrivateStock
// reports 0.
void GameDomain::subResourceStock(double amount) {
    if (resource) resource->subResource(amount);
}

double GameDomain::getAllPrivateStock() const {
    return resource ? resource->stock : 0;
}

// File, place and mirroring must be the same as in onCreate, or other blocks would be cleared. The
// base schematic is left standing.
void GameDomain::onRemoveOccMeta() {
    const auto [mirrorX, mirrorZ] = mirrors();
    match.room.engineWorld().destroySchematic(config.fileName, match.config.basics.getMetaPosByBasic(basicId),
                                              {.reversalX = mirrorX, .reversalZ = mirrorZ});
}

void GameDomain::CreateRemainingEquipBox() {
    // Walks the configured rows and not the waiting list, because recording a box as offered
    // erases it from that list.
    for (const EquipBoxRow* row : *config.equipboxs) {
        if (std::ranges::count(equipBoxBuilders, row->id) > 0) buildRemainingEquipBox(*this, *row);
    }
}

} // namespace gamelayer::g1025
