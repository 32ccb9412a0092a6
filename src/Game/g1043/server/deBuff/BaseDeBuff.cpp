#include "Game/g1043/server/deBuff/BaseDeBuff.h"

#include <cmath>

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/property/BaseProperty.h"

namespace gamelayer::g1043 {
namespace {

/// An age that is a whole multiple of a period, which may be fractional.
bool isMultiple(double age, double period) {
    const double times = age / period;
    return std::abs(times - std::round(times)) < 1e-9;
}

} // namespace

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
    if (seconds > 0 && cdTime && *cdTime > 0 && isMultiple(seconds, *cdTime)) doAction();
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
    duration += durationBk - remaining;
}

} // namespace gamelayer::g1043
