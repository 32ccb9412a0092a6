#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1025/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1025 {

class GameMatch;

/// A line of a leaderboard.
struct BoardEntry {
    int rank = 0;
    UserId userId;
    double score = 0;
    std::string name;
    int vip = 0;
};

/// The week and day boards of build value, shown on one leaderboard figure.
class GameRank {
public:
    struct Board {
        int id = 1;
        std::string name;
        Vector3 pos;
        double yaw = 0;
    };

    explicit GameRank(GameMatch& gameMatch) : match(gameMatch) {}

    /// Reads the "ranks" section, which may be absent.
    void initConfig(const Field& ranks);
    void init();
    void request_rank();
    void receive_rank(const std::string& key, std::string_view data);
    const std::vector<BoardEntry>* fetch_rank(const std::string& key) const;
    EntityId fetch_rank_npc(int id) const;

    /// By board id.
    std::map<int, Board> ranks;
    std::string weekKey() const;
    std::string dayKey() const;

private:
    GameMatch& match;
    std::map<std::string, std::vector<BoardEntry>> _rank_data;
    std::map<int, EntityId> _rank_npc;
    std::map<std::string, int> _rank_record;
};

} // namespace gamelayer::g1025
