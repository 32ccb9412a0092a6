#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_base/Random.h"

namespace gamelayer::common {

/// The target codes of an area skill.
namespace SkillTarget {
inline constexpr std::string_view Own = "1";
inline constexpr std::string_view TeamMate = "2";
inline constexpr std::string_view Enemy = "3";
} // namespace SkillTarget

/// The possible targets that a cast fixes, by user id: for each code in order, "1" the caster, "2" every other
/// registered player whom `isTeamMate` holds, "3" every other whom `isOpponent` holds, in the registry's order. Any
/// other code adds nobody, and a code listed twice adds its players twice.
template <class Player, class TeamMate, class Opponent>
std::vector<UserId> castTargets(const std::vector<std::string>& codes, const Player& caster,
                                const std::vector<std::shared_ptr<Player>>& registered, TeamMate isTeamMate,
                                Opponent isOpponent) {
    std::vector<UserId> targets;
    for (const std::string& code : codes) {
        if (code == SkillTarget::Own) targets.push_back(caster.userId);
        for (const auto& other : registered) {
            if (other.get() == &caster) continue;
            if ((code == SkillTarget::TeamMate && isTeamMate(caster, *other)) ||
                (code == SkillTarget::Enemy && isOpponent(caster, *other))) {
                targets.push_back(other->userId);
            }
        }
    }
    return targets;
}

/// Leaves at most `most` of the candidates of one action: while there are more, the one at a uniformly drawn position
/// goes. The others keep their order.
template <class Candidate>
void capTargets(std::vector<Candidate>& candidates, double most, Random& random) {
    while (static_cast<double>(candidates.size()) > most) {
        candidates.erase(std::next(candidates.begin(), static_cast<std::ptrdiff_t>(random.index(candidates.size()))));
    }
}

} // namespace gamelayer::common
