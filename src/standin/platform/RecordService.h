#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standin/platform/WebPlatform.h"

namespace gamelayer::standin {

/// The record boards: under each key, the best score of each member.
class RecordService {
public:
    /// Members and their scores, the highest first.
    using Board = std::vector<std::pair<std::string, double>>;

    explicit RecordService(WebPlatform& platform);

    Board& board(const std::string& key) { return boards[key]; }

private:
    WebReply page(const WebRequest& request);
    void report(const Field& record);

    std::map<std::string, Board> boards;
};

} // namespace gamelayer::standin
