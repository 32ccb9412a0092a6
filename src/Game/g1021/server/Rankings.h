#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1021/server/Define.h"
#include "Game/g1021/server/GameConfig.h"

namespace gamelayer::host {
class SortedSetApi;
}

namespace gamelayer::g1021 {

/// A place on a board, or a racer's own place.
struct RankEntry {
    int rank = 0;
    UserId userId;
    double score = 0;
    int vip = 0;
    std::string name;

    Object toValue() const;
};

using BoardList = std::vector<RankEntry>;

/// The boards of the courses: the top ten of each course's week key and all-time key, as the store last told them,
/// with the figures that show them and the map's dialogue figures.
class Rankings {
public:
    /// `onBoardAnswered` runs for a course when both of its lists have come in since they were asked for.
    Rankings(Room& rankRoom, const GameConfig& raceConfig, std::function<void(const std::string&)> onBoardAnswered);

    /// Sets the week keys' expiry and puts up the figures.
    void init();
    /// Asks for the lists of every course with a board, or of that one.
    void request_rank(const std::optional<std::string>& site = {});
    /// The store's answer: "user:score" entries joined by "#", the best first.
    void receive_rank(std::string_view key, std::string_view data);
    /// Null while nothing came for that key.
    std::shared_ptr<const BoardList> fetch_rank(const std::string& key) const;
    std::optional<EntityId> fetch_rank_npc(const std::string& site) const;

private:
    void countAnswer(const std::string& site);

    Room& room;
    const GameConfig& config;
    host::SortedSetApi& store;
    std::function<void(const std::string&)> boardAnswered;
    /// By key. A list is replaced by each answer, never changed after the names are in.
    std::map<std::string, std::shared_ptr<const BoardList>> rank_data;
    std::map<std::string, EntityId> rank_npc;
    /// By course: the answers since the last request; no entry while none was asked for.
    std::map<std::string, int> rank_record;
    std::vector<EntityId> sessionNpc;
};

} // namespace gamelayer::g1021
