#pragma once

#include <string>
#include <string_view>

#include "Game/common/area/Area.h"

namespace gamelayer {
class Clock;
}

/// The box test and the keys of the best-score boards.
namespace gamelayer::g1021::utils {

/// Both faces of the box belong to it.
inline bool checkInRegion(const common::Area& region, const Vector3& point) {
    return region.inArea(point);
}

/// The course's key of the current week, such as "g1021.week.forest.202051".
std::string week_rank_id(const Clock& clock, std::string_view site);
/// The course's all-time key, such as "g1021.hist.forest".
std::string hist_rank_id(std::string_view site);
/// The course that a key of either kind names; "site" for a key of fewer than three pieces.
std::string get_site_from_key(std::string_view key);

} // namespace gamelayer::g1021::utils
