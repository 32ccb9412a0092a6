/*
 * Implements the player's type test and his custom effects, which are both traced and remembered
 * by name.
 */
#include "standin/client/Entities.h"

#include "engine_base/define/EntityDefine.h"

namespace gamelayer::standin::client {

bool Player::isA(int entityType) const {
    return entityType == EntityType::LivingBase || isPlayer(entityType);
}

void Player::addCustomEffect(std::string_view name, std::string_view effectName, int duration, double size) {
    record("addCustomEffect", id, name, effectName, duration, size);
    // A set, so a name added twice is cleared by one call. The duration is not counted down.
    effects.emplace(name);
}

void Player::clearEntityFeature(std::string_view name) {
    record("clearEntityFeature", id, name);
    effects.erase(std::string{name});
}

} // namespace gamelayer::standin::client
