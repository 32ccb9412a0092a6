/*
 * Keeps one entry for each value, sorted by falling score, so that a rank is the entry's position
 * plus one.
 */
#include "engine_client/helper/RecordBoard.h"

#include <algorithm>

namespace gamelayer::client {

void RecordBoard::merge(const std::string& value, double score) {
    const auto old = std::ranges::find(cache, value, &Entry::value);
    if (old != cache.end()) {
        if (old->score >= score) return;
        cache.erase(old);
    }
    // Finds the first lower score: a new 50 goes into 90, 50, 30 just before the 30, behind the
    // older 50.
    cache.insert(std::ranges::upper_bound(cache, score, std::greater{}, &Entry::score), {value, score});
}

std::vector<RecordRow> RecordBoard::takeRows(std::int64_t first, std::int64_t last) {
    if (last > std::ssize(cache)) isEnd = true;
    std::vector<RecordRow> rows;
    for (std::int64_t rank = first; rank <= std::min<std::int64_t>(last, std::ssize(cache)); ++rank) {
        const Entry& entry = cache[static_cast<std::size_t>(rank - 1)];
        rows.push_back({rank, entry.value, entry.score});
    }
    return rows;
}

} // namespace gamelayer::client
