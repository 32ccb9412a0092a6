#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/common/skill/SkillConfig.h"

namespace gamelayer::common {

/// The skill tab of a player's upgrade panel: the skills of his class under that title, each shown as a prop that
/// has no level and costs nothing.
std::string skillPanel(std::string_view title, const std::vector<const SkillRecord*>& skills);

} // namespace gamelayer::common
