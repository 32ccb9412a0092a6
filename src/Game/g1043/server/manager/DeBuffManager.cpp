/*
 * Keeps the running disarm and bleed effects of the match in one registry keyed by target and
 * property row. A hit goes to the entry already under its key, or builds an object that is
 * registered first and started second. Ticks, additions and removals meet in the same map, so a
 * tick works on a copy of it.
 */
#include "Game/g1043/server/manager/DeBuffManager.h"

#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/deBuff/BleedDeBuff.h"
#include "Game/g1043/server/deBuff/DisarmDeBuff.h"
#include "Game/g1043/server/property/BaseProperty.h"

namespace gamelayer::g1043 {

DeBuffManager::DeBuffManager(GameMatch& gameMatch) : match(gameMatch) {}

DeBuffManager::~DeBuffManager() = default;

// Target text "42" and row "301" give "42#301", so one target can carry several rows side by side.
std::string DeBuffManager::keyOf(UserId target, std::string_view propertyId) {
    return target.text() + "#" + std::string{propertyId};
}

std::shared_ptr<BaseDeBuff> DeBuffManager::find(UserId target, std::string_view propertyId) const {
    const auto found = deBuffs.find(keyOf(target, propertyId));
    return found == deBuffs.end() ? nullptr : found->second;
}

void DeBuffManager::createDeBuff(GamePlayer& player, GamePlayer& target, const PropertyRow& config) {
    if (const auto live = find(target.userId, config.id)) return live->addDeBuffTime(player);
    std::shared_ptr<BaseDeBuff> deBuff;
    if (config.type == DeBuffType::Disarm) {
        deBuff = std::make_shared<DisarmDeBuff>(match, player, target, config);
    } else if (config.type == DeBuffType::Bleed) {
        deBuff = std::make_shared<BleedDeBuff>(match, player, target, config);
    } else {
        return;
    }
    // Entered before onCreate, so that whatever it sets off already finds the de-buff under its
    // key.
    addDeBuff(deBuff);
    deBuff->onCreate();
}

void DeBuffManager::addDeBuff(const std::shared_ptr<BaseDeBuff>& deBuff) {
    deBuff->uniqueId = keyOf(deBuff->targetUid, deBuff->id);
    deBuffs.insert_or_assign(deBuff->uniqueId, deBuff);
}

void DeBuffManager::removeDeBuff(const BaseDeBuff& deBuff) {
    const auto found = deBuffs.find(deBuff.uniqueId);
    // The address is compared because addDeBuff may have put another object under the same key,
    // and that one must stay.
    if (found != deBuffs.end() && found->second.get() == &deBuff) deBuffs.erase(found);
}

void DeBuffManager::onTick(Ticks /*tick*/) {
    std::vector<std::shared_ptr<BaseDeBuff>> live;
    live.reserve(deBuffs.size());
    // The copies share ownership, so a de-buff removed during the pass outlives its own onTick.
    for (const auto& [key, deBuff] : deBuffs) live.push_back(deBuff);
    // An action can raise a death and all that follows it; a de-buff that has ended meanwhile is passed over.
    for (const auto& deBuff : live) {
        if (!deBuff->uniqueId.empty()) deBuff->onTick();
    }
}

} // namespace gamelayer::g1043
