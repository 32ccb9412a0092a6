/*
 * Builds the hero figures, plots and public stocks of a match and steps them while it runs.
 * prepare makes the figures that players pick from; start must come after it, because it hands
 * heroes to players still without one and then numbers the picked plots onto the basic points. A
 * plot is kept in allDomains from newDomain on and joins domains when it is placed, and the tick
 * and the banner work on domains alone.
 */
#include "Game/g1025/server/GameManager.h"

#include <algorithm>
#include <tuple>

#include "Game/g1025/server/EquipBoxes.h"
#include "Game/g1025/server/GameDomain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Occupations.h"
#include "Game/g1025/server/Portals.h"
#include "Game/g1025/server/Resources.h"
#include "host/server/BuildProgressApi.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1025 {

void NpcRegistry::add(const std::shared_ptr<GameNpc>& npc) {
    // The id is read at this moment, so it must be set before the call. A figure that returns
    // under a new id needs another add, and its old entry stays until that id is removed.
    npcs.insert_or_assign(npc->entityId, npc);
}

void NpcRegistry::remove(EntityId entityId) {
    npcs.erase(entityId);
}

std::shared_ptr<GameNpc> NpcRegistry::get(EntityId entityId) const {
    const auto found = npcs.find(entityId);
    return found == npcs.end() ? nullptr : found->second;
}

void GameManager::prepare() {
    // The free heroes first, so that a player left without a hero gets one that he may use.
    const auto heroesInOrder = [&] {
        std::vector<const OccupationRow*> order;
        for (const OccupationRow& hero : match.config.occupations.occupations)
            if (match.config.isBaseOccupation(wholeNumber(hero.id))) order.push_back(&hero);
        for (const OccupationRow& hero : match.config.occupations.occupations)
            if (!match.config.isBaseOccupation(wholeNumber(hero.id))) order.push_back(&hero);
        return order;
    }();
    for (const OccupationRow* hero : heroesInOrder) {
        const auto number = toNumber(hero->id);
        const DomainTemplate* domain =
            number ? match.config.domains.getDomainByOccupationId(static_cast<int>(*number)) : nullptr;
        // A hero whose id is not a number, or that has no plot template, gets no figure and so
        // cannot be picked.
        if (!domain) continue;
        auto figure = std::make_shared<GameOccupation>(match, *domain, *hero);
        figure->onCreate();
        occs.emplace_back(hero->id, std::move(figure));
    }
    for (const auto& [key, row] : match.config.publicResources.publicResources())
        publicResources.push_back(std::make_shared<GamePublicResource>(match, row));
}

GameDomain& GameManager::newDomain(GameOccupation* hero, const DomainTemplate& config) {
    allDomains.push_back(std::make_shared<GameDomain>(match, hero, config, match.config.domains.getMaxBuildValue()));
    return *allDomains.back();
}

bool GameManager::selectPriorityOcc(GamePlayer& player) {
    // The order of occs decides, not the order of purchase: with hero 3 ahead of 5 in occs and 5,
    // 3 bought, he gets 3 as long as it has a free slot.
    for (const auto& [id, figure] : occs) {
        for (const std::string& bought : player.data.supOccIds) {
            if (toNumber(bought) != toNumber(id) || !figure->hasFreeSlot()) continue;
            figure->onPlayerSelected(player, false);
            return false;
        }
    }
    return true;
}

void GameManager::start() {
    for (const auto& player : match.players.all()) {
        // Players who already chose are skipped, and a bought hero comes before the first free
        // slot. If every slot is taken, the player goes on without hero or plot.
        if (player->hasOccupation() || !selectPriorityOcc(*player)) continue;
        const auto free = std::ranges::find_if(occs, [](const auto& entry) { return entry.second->hasFreeSlot(); });
        if (free != occs.end()) free->second->onPlayerSelected(*player, false);
    }
    const int points = match.config.basics.basicNum();
    for (const auto& [id, figure] : occs) {
        for (GameDomain* domain : std::vector{figure->domains}) {
            // Numbering starts at 1, so with 4 points plots 1 to 4 are placed and a fifth is not.
            // The break ends only the inner loop, so each figure is still removed below.
            if (basicNum > points) break;
            domains.push_back(findDomain(*domain));
            domain->onCreate(basicNum++);
        }
        figure->onRemove();
    }
}

std::shared_ptr<GameDomain> GameManager::findDomain(const GameDomain& domain) const {
    const auto found = std::ranges::find_if(allDomains, [&](const auto& kept) { return kept.get() == &domain; });
    return found == allDomains.end() ? nullptr : *found;
}

void GameManager::onTick(std::int64_t ticks) {
    // The loops walk copies, so a tick may add or remove entries without breaking the iteration.
    for (const auto& domain : std::vector{domains}) {
        domain->onTick();
        for (const auto& box : std::vector{domain->equipboxs}) box->onTick();
    }
    for (const auto& resource : std::vector{publicResources}) resource->onTick(ticks);
    for (const auto& resource : std::vector{perpareResources}) resource->onTick(ticks);
    for (const auto& portal : std::vector{getPortals}) portal->onTick(ticks);
    if (isOpenExtraPortal) {
        for (const auto& portal : std::vector{extraPortals}) portal->onTick(ticks);
    }
}

void GameManager::addPublicResources(double addOutput, double addMaxStore) {
    for (const auto& resource : publicResources) resource->promoteResource(addOutput, addMaxStore);
}

void GameManager::subPublicResources(double subOutput, double subMaxStore) {
    for (const auto& resource : publicResources) resource->reduceResource(subOutput, subMaxStore);
}

void GameManager::showFastestBuilding() {
    if (domains.empty()) return;
    auto order = domains;
    std::ranges::stable_sort(order, [](const auto& one, const auto& other) {
        // Negating the progress puts the highest first: 80 becomes -80 and sorts before -60. Equal
        // progress goes to the earlier build time, then to the smaller domain id.
        return std::tuple{-one->getBuildProgress(), one->getBuildTime(), std::string_view{one->domainId}} <
               std::tuple{-other->getBuildProgress(), other->getBuildTime(), std::string_view{other->domainId}};
    });
    const GameDomain& first = *order.front();
    if (&first == fastest && !first.needSync) return;
    // Remembered before the owner is checked, so a leading plot without a player sends nothing.
    // The bare pointer stays valid because allDomains keeps each plot.
    fastest = &first;
    if (!first.player) return;
    match.room.host().require<host::BuildProgressApi>().updateBuildProgress(
        first.player->name + "-" + first.player->occName, first.getBuildProgress(), first.getMaxProgress());
}

} // namespace gamelayer::g1025
