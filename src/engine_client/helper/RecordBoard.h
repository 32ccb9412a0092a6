#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gamelayer::client {

struct RecordRow {
    /// From 1.
    std::int64_t rank = 0;
    std::string value;
    double score = 0;

    friend bool operator==(const RecordRow&, const RecordRow&) = default;
};

/// The client's copy of the top of one of the server's best-score lists. It only grows.
class RecordBoard {
public:
    /// Keeps the value's better score. Among equal scores, the earlier to arrive ranks higher.
    void merge(const std::string& value, double score);
    /// Whether asking the server for the ranks up to `last` could bring nothing new.
    bool covers(std::int64_t last) const { return isEnd || std::ssize(cache) >= last; }
    /// The rows of those ranks that exist. If one does not, the board counts as ended.
    std::vector<RecordRow> takeRows(std::int64_t first, std::int64_t last);

private:
    struct Entry {
        std::string value;
        double score;
    };

    std::vector<Entry> cache;
    bool isEnd = false;
};

} // namespace gamelayer::client
