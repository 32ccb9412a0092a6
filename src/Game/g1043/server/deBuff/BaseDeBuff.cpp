/*
 * Drives a debuff by its age in seconds: `onTick` lets it act and ends it, while derived kinds
 * supply the effect through the hooks. Players are kept as ids and looked up anew on each use.
 */
#include "Game/g1043/server/deBuff/BaseDeBuff.h"

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/property/BaseProperty.h"
#include "Game/g1043/server/util/Ageing.h"

namespace gamelayer::g1043 {

BaseDeBuff::BaseDeBuff(GameMatch& gameMatch, const GamePlayer& player, const GamePlayer& target,
                       const PropertyRow& config)
    : creatorUid(player.userId),
      targetUid(target.userId),
      id(config.id),
      duration(config.duration.value_or(0)),
      durationBk(duration),
      cdTime(config.cdTime),
      value(config.value.value_or(0)),
      createTime(gameMatch.now()),
      match(gameMatch) {}

UnixTime BaseDeBuff::age() const {
    return match.now() - createTime;
}

void BaseDeBuff::onTick() {
    const auto seconds = static_cast<double>(age());
    if (isActionAge(seconds, cdTime)) doAction();
    // An action due at the final age still runs first. If `doAction` has already ended the debuff,
    // `onRemove` returns on the empty `uniqueId`.
    if (seconds >= duration) onRemove();
}

void BaseDeBuff::onRemove() {
    if (uniqueId.empty()) return;
    onDestroy();
    match.deBuffs.removeDeBuff(*this);
    uniqueId.clear();
}

std::shared_ptr<GamePlayer> BaseDeBuff::getCreator() const {
    return match.players.byUserId(creatorUid);
}

std::shared_ptr<GamePlayer> BaseDeBuff::getTarget() const {
    return match.players.byUserId(targetUid);
}

void BaseDeBuff::addDeBuffTime(const GamePlayer& player) {
    creatorUid = player.userId;
    const double remaining = duration - static_cast<double>(age());
    // With a row duration of 5 and a new hit at age 3, 2 remain: `duration` becomes 5 + 3 = 8,
    // which leaves 5.
    duration += durationBk - remaining;
}

} // namespace gamelayer::g1043
