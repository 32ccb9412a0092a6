/*
 * Runs the hero figures of the hero hall, from the first hit to the pick and back. A hit passes
 * the checks of onPlayerSelected and ends in a refusal, an unlock offer or a confirm dialog; a
 * call that is no hit goes on to selectOccupation, which takes a slot and makes the plot. The pick
 * count and the lists of pickers and plots change together there and in resetOcc. An empty entity
 * id means that the figure is down, as it is while the hero is full.
 */
#include "Game/g1025/server/Occupations.h"

#include <algorithm>
#include <utility>

#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/config/OccupationConfig.h"
#include "engine_base/value/Value.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/DialogApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/RoleChoiceApi.h"

namespace gamelayer::g1025 {
namespace {

constexpr int refusalSeconds = 3;
/// The answer of the confirm dialog names the figure after this word.
constexpr std::string_view confirmWord = "Occupation=";

} // namespace

// Keeps references to the hero row and the plot template, so both must outlive the figure. It is
// not put up here: onCreate needs the object to be owned by a shared pointer already.
GameOccupation::GameOccupation(GameMatch& gameMatch, const DomainTemplate& domainTemplate, const OccupationRow& hero)
    : id(hero.id),
      config(hero),
      domainConfig(domainTemplate),
      selectedMaxNum(gameMatch.config.occSelectMaxNum),
      match(gameMatch) {}

void GameOccupation::onCreate() {
    entityId = match.room.engineWorld().addActorNpc(config.occPos, config.occYaw, config.actor,
                                                    EngineWorld::figure([this](host::NpcEntity& npc) {
                                                        npc.setHeadName(config.name);
                                                        npc.setSkillName("idle");
                                                        npc.setHaloEffectName(config.occEffect);
                                                    }));
    match.manager.npcs.add(shared_from_this());
}

void GameOccupation::onPlayerHit(GamePlayer& player) {
    onPlayerSelected(player, true);
}

// The order of the checks decides which answer a player gets: a full hero is refused before any
// unlock is offered for it. The checks run for the hit and again for the pick, since slots may go
// while the dialog is open.
void GameOccupation::onPlayerSelected(GamePlayer& player, bool isHitByPlayer) {
    MsgSender& sender = match.room.msgSender();
    const bool mayUse = player.mayUseOccupation(id);
    if (player.hasOccupation())
        return sender.sendCenterTipsToTarget(player.rakssid, refusalSeconds, Messages::hasDomainHint());
    if (!hasFreeSlot())
        return sender.sendCenterTipsToTarget(player.rakssid, refusalSeconds, Messages::msgHeroHasBeenChosen());
    if (!mayUse) return sendOccupationUnlock(player);
    if (isHitByPlayer) {
        match.room.host().require<host::DialogApi>().sendCustomTip(player.rakssid, config.hint,
                                                                   std::string{confirmWord} + entityId.text());
        return;
    }
    selectOccupation(player);
}

bool GameOccupation::selectOccupation(GamePlayer& player) {
    MsgSender& sender = match.room.msgSender();
    // One hero and one plot a player, however many answers his client sends.
    if (player.hasOccupation()) {
        sender.sendCenterTipsToTarget(player.rakssid, refusalSeconds, Messages::hasDomainHint());
        return false;
    }
    if (!hasFreeSlot()) {
        sender.sendCenterTipsToTarget(player.rakssid, refusalSeconds, Messages::msgHeroHasBeenChosen());
        return false;
    }
    // The plot takes the shared pointer of the registered player. The test comes before the count
    // is raised, so a player object that is no longer registered leaves nothing to undo.
    const auto picker = match.players.byUserId(player.userId);
    if (picker.get() != &player) return false;
    // Count and lists are complete before onPlayerSelect runs: if the hero setup gives the pick
    // back, resetOcc must find the player in them.
    ++curSelectNum;
    GameDomain& domain = match.manager.newDomain(this, domainConfig);
    players.push_back(player.userId);
    domains.push_back(&domain);
    domain.onPlayerSelect(picker);
    // Tested again: the hero setup may have let a pick go.
    if (!hasFreeSlot()) takeDown();
    return true;
}

// A player without a pick here changes nothing, so a second call cannot lower the count twice.
void GameOccupation::resetOcc(GamePlayer& player) {
    const auto found = std::ranges::find(players, player.userId);
    if (found == players.end()) return;
    // The plot goes first, because its place is worked out from the iterator that the next erase
    // makes invalid.
    domains.erase(domains.begin() + (found - players.begin()));
    players.erase(found);
    --curSelectNum;
    // Only a full hero's figure is down, and it stays down once hero selection is over.
    if (!closed && entityId == EntityId{}) onCreate();
}

void GameOccupation::onRemove() {
    closed = true;
    takeDown();
}

void GameOccupation::takeDown() {
    if (entityId == EntityId{}) return;
    match.room.engineWorld().removeEntity(entityId);
    // The id is emptied before the registry is called, so a second takeDown stops at the test
    // above.
    match.manager.npcs.remove(std::exchange(entityId, EntityId{}));
}

// A free use does not count in mayUseOccupation, so its holder gets this offer too, with isFreeUse
// set. A hero without an unlock row sends nothing.
void GameOccupation::sendOccupationUnlock(GamePlayer& player) const {
    const UnlockRow* unlock = match.config.occupations.getUnlockOccupationInfoById(id);
    if (!unlock) return;
    Array orientations;
    for (const std::string& label : unlock->orientations) orientations.emplace_back(label);
    const Object offer{
        {"id", unlock->id},
        {"entityId", entityId.value()},
        {"name", config.name},
        {"actorName", config.actor},
        {"singlePrice", unlock->singlePrice},
        {"singleCurrencyType", unlock->singleCurrencyType},
        {"perpetualPrice", unlock->perpetualPrice},
        {"perpetualCurrencyType", unlock->perpetualCurrencyType},
        {"radarIcon", unlock->radarIcon},
        {"orientations", std::move(orientations)},
        {"isFreeUse", player.data.freeOccId == id},
    };
    match.room.host().require<host::RoleChoiceApi>().sendOccupationUnlock(player.rakssid, toJson(offer));
}

} // namespace gamelayer::g1025
