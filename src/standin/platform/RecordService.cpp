#include "standin/platform/RecordService.h"

#include <algorithm>

namespace gamelayer::standin {

RecordService::RecordService(WebPlatform& platform) {
    constexpr std::string_view path = "/gameaide/api/v1/inner/game/rank";
    platform.get(path, [this](const WebRequest& request) { return page(request); });
    platform.post(path, [this](const WebRequest& request) {
        report(request.json());
        return WebReply{};
    });
}

WebReply RecordService::page(const WebRequest& request) {
    const int pageNo = request.field("pageNo").count(), pageSize = request.field("pageSize").count();
    Array entries;
    int index = 0;
    for (const auto& [name, score] : board(request.param("key"))) {
        if (pageSize > 0 && index++ / pageSize == pageNo) entries.push_back(Object{{"member", name}, {"score", score}});
    }
    return {std::move(entries)};
}

void RecordService::report(const Field& record) {
    Board& entries = board(record["key"].text());
    const std::string name = record["member"].text();
    const double score = record["scores"].number();
    if (const auto held = std::ranges::find(entries, name, &Board::value_type::first); held != entries.end()) {
        held->second = std::max(held->second, score);
    } else {
        entries.emplace_back(name, score);
    }
    std::ranges::stable_sort(entries, std::greater{}, &Board::value_type::second);
    entries.resize(std::min(entries.size(), static_cast<std::size_t>(record["maxSize"].count())));
}

} // namespace gamelayer::standin
