// Which heroes a player may pick without unlocking them.
#include <algorithm>

#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/GamePlayer.h"

namespace gamelayer::g1025 {
namespace {

/// Hero ids are compared as numbers; a text that is no number names no hero.
bool sameHero(std::string_view one, std::string_view other) {
    const auto number = toNumber(one);
    return number && number == toNumber(other);
}

bool holds(const std::vector<std::string>& heroes, const std::string& heroId) {
    return std::ranges::any_of(heroes, [&](const std::string& held) { return sameHero(held, heroId); });
}

} // namespace

bool GamePlayer::mayUseOccupation(const std::string& heroId) const {
    const auto number = toNumber(heroId);
    const bool isFree =
        number && std::ranges::any_of(match.config.baseOccIds, [&](int free) { return free == *number; });
    // A privilege counts while its entry is there: expired ones leave when his document is loaded.
    return isFree || holds(data.supOccIds, heroId) || holds(data.occGiftPack_common, heroId) || data.giftpackOccIds ||
           data.privilege.contains(heroId);
}

} // namespace gamelayer::g1025
