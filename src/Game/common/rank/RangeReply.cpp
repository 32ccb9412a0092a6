/*
 * Parses the store's range reply into ranked entries, skipping pieces without a readable id and
 * score.
 */
#include "Game/common/rank/RangeReply.h"

#include <string>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"

namespace gamelayer::common {

std::vector<RangeEntry> readRangeReply(std::string_view data) {
    std::vector<RangeEntry> list;
    for (const std::string& piece : StringUtil::split(data, "#")) {
        // Blank fields are kept, so in ":5" the score does not slip into the id's place.
        const auto fields = StringUtil::splitKeepBlank(piece, ":");
        const auto user = fields.empty() ? std::nullopt : toInt64(fields[0]);
        const auto score = fields.size() < 2 ? std::nullopt : toNumber(fields[1]);
        if (!user || !score) continue;
        // Ranks follow the entries kept: if the second of three is unreadable, the third gets rank
        // 2.
        list.push_back({.rank = static_cast<int>(list.size()) + 1, .userId = UserId{*user}, .score = *score});
    }
    return list;
}

} // namespace gamelayer::common
