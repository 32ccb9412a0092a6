/*
 * Sells portals to the owners of domains and carries players through them. offerPortal puts up a
 * builder figure; paying it removes the figure and calls buildPortal, which places the owner's
 * entry. The first portal built in a match also opens the shared way back and starts the timers of
 * the extra portals. Entries are walked into and checked at each tick, while an extra portal is
 * hit, asks for payment in a dialog and carries the player after his answer. The flags, the lists
 * and the time of the last trip live in the match's manager and are shared by all domains.
 */
#include "Game/g1025/server/Portals.h"

#include "Game/g1025/server/Buildings.h"
#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/config/PortalConfig.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/DialogApi.h"
#include "host/server/HostApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerApi.h"

namespace gamelayer::g1025 {
namespace {

constexpr int builtTipSeconds = 3;
constexpr int tipSeconds = 2;
/// How close a player comes to an entry before it carries him.
constexpr double entryRadius = 1.5;
/// The payment dialog's answer names the portal so.
constexpr std::string_view extraPortalAnswer = "ExtraPortal=";

/// Puts up a figure of the portals with its name over its head.
EntityId putUp(GameMatch& match, const Vector3& position, double yaw, const std::string& actor,
               const std::string& name) {
    return match.room.engineWorld().addActorNpc(position, yaw, actor, EngineWorld::figure([&](host::NpcEntity& npc) {
                                                    npc.setHeadName(name);
                                                    npc.setSkillName("idle");
                                                }));
}

} // namespace

void offerPortal(GameDomain& domain, const PortalRow& row) {
    // The portal keeps the address of the row, so the row must stay where it is for as long as the
    // portal lives.
    const auto portal = std::make_shared<GamePortal>(domain.match, &domain, domain.player, &row);
    domain.keep(portal);
    const auto builder = std::make_shared<GamePortalBuilder>(portal);
    domain.keep(builder);
    // Comes last because place needs a finished object: it uses the domain and the portal's row to
    // put up the figure.
    builder->place();
}

GamePortal::GamePortal(GameMatch& gameMatch, GameDomain* portalDomain, std::shared_ptr<GamePlayer> owner,
                       const PortalRow* row)
    : match(gameMatch), domain(portalDomain), player(std::move(owner)), config(row) {}

// Extra portals have no row, and for them price and value are 0.
double GamePortal::getPrice() const {
    return config ? config->price : 0;
}

double GamePortal::getValue() const {
    return config ? config->value : 0;
}

void GamePortal::hitPortal(Rakssid rakssid, const Vector3& position) const {
    match.room.host().players().resetPos(rakssid, position);
}

void GamePortal::buildPortal() {
    // A portal without a domain or a row, as the extra ones use, serves just to carry players and
    // is never built.
    if (!domain || !config) return;
    domain->addBuildProgress(config->value);
    GameManager& manager = match.manager;
    // The flag lets this happen once a match, whoever builds first. The extra portals get no
    // figure yet; they begin to count their ticks from here.
    if (!manager.isOpenExtraPortal) {
        manager.isOpenExtraPortal = true;
        for (const ExtraPortalRow& row : match.config.extraPortals.rows())
            manager.extraPortals.push_back(std::make_shared<GameExtraPortal>(match, row));
    }
    const auto entry = std::make_shared<GameGetPortal>(shared_from_this(), false);
    entry->place(domain->worldPos(config->portalEntryPos), domain->worldYaw(config->portalEntryYaw), config->actor,
                 config->name);
    // One way back serves everybody, so its place is given in world coordinates and not through
    // the domain. It holds on to the first portal built, but sends each player to his own domain.
    if (!manager.isGoBackPortal) {
        manager.isGoBackPortal = true;
        const auto goBack = std::make_shared<GameGetPortal>(shared_from_this(), true);
        goBack->place(config->gobackEntryPos, config->gobackEntryYaw, config->gobackActor, config->gobackName);
    }
}

GamePortalBuilder::GamePortalBuilder(const std::shared_ptr<GamePortal>& sold)
    : GameBuilder(sold->match, sold->domain), portal(sold) {}

void GamePortalBuilder::place() {
    const PortalRow& row = *portal->config;
    domain->addPortalRecord(row.id);
    create(domain->worldPos(row.npcPos), domain->worldYaw(row.npcYaw), row.npcActor, row.npcName, row.price);
}

double GamePortalBuilder::getPrice() const {
    return portal->getPrice();
}

void GamePortalBuilder::onBuild(GamePlayer& player, double price) {
    // Must come before the price is taken: if the builder cannot be taken down, nothing is charged
    // and no portal is built.
    if (!takeDownBuilder(*this)) return;
    takePrice(player, price);
    portal->buildPortal();
    match.room.msgSender().sendCenterTips(builtTipSeconds, Messages::succeedBuildingPortal(player.getDisplayName()));
}

GameGetPortal::GameGetPortal(const std::shared_ptr<GamePortal>& owned, bool goBack)
    : portal(owned), isGoBackPortal(goBack) {}

void GameGetPortal::place(const Vector3& position, double yaw, const std::string& actor, const std::string& name) {
    GameMatch& match = portal->match;
    initPos = position;
    entityId = putUp(match, position, yaw, actor, name);
    // Needs the object to be owned by a shared_ptr already, so this cannot move into the
    // constructor. The figure is put up before, so entityId is set when the manager gets the
    // entry.
    const auto self = std::static_pointer_cast<GameGetPortal>(shared_from_this());
    match.manager.npcs.add(self);
    match.manager.getPortals.push_back(self);
}

void GameGetPortal::onTick(std::int64_t) {
    update();
}

void GameGetPortal::update() {
    for (const auto& player : portal->match.players.all()) {
        // Distance is measured from the position that the move handler stored, not from the entity
        // itself.
        if (ClllisionPlayers.arrives(player->getEntityId(), player->position, initPos, entryRadius))
            onPlayerHit(*player);
    }
}

void GameGetPortal::onPlayerHit(GamePlayer& player) {
    if (isGoBackPortal) {
        // The way back has no waiting time and does not touch LastPortalTime. Players without a
        // domain have nowhere to go and stay.
        if (player.domain) portal->hitPortal(player.rakssid, player.domain->getGoBackExitPos());
        return;
    }
    // An entry carries nobody but the owner of its portal.
    if (!portal->config || portal->getPlayer() != &player) return;
    GameManager& manager = portal->match.manager;
    const UnixTime now = portal->match.now();
    // The last trip is kept in the manager, so one player's trip makes the other owners wait as
    // well. With cd 30 and a trip at 100, a try at 110 is refused with 20 left, and one at 130
    // goes through.
    const double waited = static_cast<double>(now - manager.LastPortalTime);
    const double cd = portal->config->cd;
    // The first trip of the match is never refused, whatever the clock says.
    if (manager.LastPortalTime != 0 && waited < cd) {
        portal->match.room.msgSender().sendCenterTipsToTarget(player.rakssid, tipSeconds,
                                                              Messages::portalOverload(cd - waited));
        return;
    }
    // Set for accepted trips alone; a refused try does not make the wait longer.
    manager.LastPortalTime = now;
    portal->hitPortal(player.rakssid, portal->config->portalExitPos);
}

GameExtraPortal::GameExtraPortal(GameMatch& gameMatch, const ExtraPortalRow& row) : config(row), match(gameMatch) {}

// Time is counted in calls of this method, not read from a clock, and the counting ends once the
// figure stands.
void GameExtraPortal::onTick(std::int64_t) {
    if (isCreate) return;
    ++timer;
    if (timer >= config.time) onCreate();
}

void GameExtraPortal::onCreate() {
    if (isCreate) return;
    isCreate = true;
    // This portal has no domain, owner or row; it is there for hitPortal.
    portal = std::make_shared<GamePortal>(match, nullptr, nullptr, nullptr);
    entityId = putUp(match, config.entryPos, config.entryYaw, config.actor, config.name);
    match.manager.npcs.add(shared_from_this());
    match.room.msgSender().sendCenterTips(tipSeconds, Messages::extraPortalStart());
}

void GameExtraPortal::onPlayerHit(GamePlayer& player) {
    // Remembers that he was asked, since the answer comes later and on its own. The dialog's
    // answer carries this figure's entity id, which tells several extra portals apart.
    asked.insert(player.userId);
    match.room.host().require<host::DialogApi>().sendCustomTip(player.rakssid, config.payHint,
                                                               std::string{extraPortalAnswer} + entityId.text());
}

void GameExtraPortal::onPlayerSelected(GamePlayer& player) {
    // The question is used up by its first answer, even if he then lacks the money. An answer
    // without a question does nothing, and one question never pays for two trips.
    if (asked.erase(player.userId) == 0) return;
    // Only more money than the price pays for a trip.
    if (config.price >= player.getCurrency()) {
        // At a price of 100 he needs 101: with exactly 100 he is turned away and nothing is taken.
        match.room.msgSender().sendCenterTipsToTarget(player.rakssid, tipSeconds, Messages::noMoney());
        return;
    }
    player.subCurrency(config.price);
    portal->hitPortal(player.rakssid, config.exitPos);
}

} // namespace gamelayer::g1025
