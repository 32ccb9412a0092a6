#pragma once

#include <map>
#include <memory>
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
    /// The keys of the board, made from the local clock at each use: a day or week that begins takes new keys.
    std::string weekKey() const;
    std::string dayKey() const;
    /// The board id that a key names: its third part, "1" for a key of fewer parts.
    static std::string get_id_from_key(std::string_view key);

private:
    GameMatch& match;
    /// Shared with the name look-up of its reply, which may come back after a newer reply has replaced it.
    std::map<std::string, std::shared_ptr<std::vector<BoardEntry>>> _rank_data;
    std::map<int, EntityId> _rank_npc;
    std::map<std::string, int> _rank_record;
};

} // namespace gamelayer::g1025
