/*
 * Builds the dotted keys under which the best scores are stored, and reads the course back out of
 * such a key.
 */
#include "Game/g1021/server/Utils.h"

#include <fmt/core.h>

#include "Game/g1021/server/Define.h"
#include "engine_base/util/DateUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::g1021::utils {

std::string week_rank_id(const Clock& clock, std::string_view site) {
    return fmt::format("{}.{}.{}", define::RANK_WEEK_FLAG, site, DateUtil::getYearWeek(clock));
}

std::string hist_rank_id(std::string_view site) {
    return fmt::format("{}.{}", define::RANK_HIST_FLAG, site);
}

std::string get_site_from_key(std::string_view key) {
    // "g1021.hist.forest" splits into "g1021", "hist" and "forest", so the course is piece 2; a
    // dot inside a course's name would cut it short.
    const auto pieces = StringUtil::split(key, ".");
    return pieces.size() >= 3 ? pieces[2] : "site";
}

} // namespace gamelayer::g1021::utils
