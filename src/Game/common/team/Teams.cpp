/*
 * Makes teams on demand in a map ordered by id, and judges by their remaining members which still
 * count. An entry is never erased, so an emptied team can still be found.
 */
#include "Game/common/team/Teams.h"

#include <algorithm>

#include "engine_base/TextFormat.h"

namespace gamelayer::common {
namespace {

bool hasMembers(const std::pair<const int, GameTeam>& entry) {
    return !entry.second.isDeath();
}

} // namespace

GameTeam& Teams::get(const TeamDefinition& definition) {
    // An existing team keeps its count and its first definition, even if this one differs.
    return teams.try_emplace(definition.id, definition).first->second;
}

const GameTeam* Teams::find(int id) const {
    const auto found = teams.find(id);
    return found != teams.end() ? &found->second : nullptr;
}

int Teams::getLifeTeams() const {
    return static_cast<int>(std::ranges::count_if(teams, hasMembers));
}

const GameTeam* Teams::lastTeam() const {
    // The search cannot miss, since the count has just found one.
    return getLifeTeams() == 1 ? &std::ranges::find_if(teams, hasMembers)->second : nullptr;
}

std::string Teams::statusText(const std::function<std::string(const GameTeam&)>& describe) const {
    std::string text;
    for (const auto& [id, team] : teams) text += describe(team) + TextFormat::colorWrite + " - ";
    return text;
}

} // namespace gamelayer::common
