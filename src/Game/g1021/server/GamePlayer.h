#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/g1021/server/Define.h"
#include "Game/g1021/server/Rankings.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g1021 {

class GameMatch;

/// A racer: his state in the current round, the course's rules for his moves, the bought items that he keeps across
/// deaths and visits, and his best scores per course, which his document keeps.
class GamePlayer final : public BasePlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& raceMatch)
        : BasePlayer(playerRoom, peer), match(raceMatch) {}

    void init() override;

    bool check_ready() const { return data_ready; }
    /// Clears the round's state; with a position, also puts him there.
    void reset(const std::optional<Vector3>& pos = {});
    void on_login();
    void on_logout() {}
    /// When he is ready and at every respawn.
    void on_spawn();
    void add_score(int score);
    int get_score() const { return score; }
    UnixTime get_score_time() const { return score_ts; }
    /// False refuses the move.
    bool on_move(const Vector3& to);
    /// Before the death takes place.
    void on_death();
    void set_retire_pos(const Vector3& pos);
    /// Back to his respawn point, if he has one.
    void retire();
    void on_user_item(int itemId);
    /// His round's reward, with his place from 1. `func` runs once nobody present waits for his answer any more.
    void reward(int rank, std::function<void()> func);
    bool isRewarded() const { return is_reward; }

    void request_db_data();
    void receive_db_data(const Object& data);
    void save_db_data(bool immediate);

    // His own entries on the boards.
    void modify_rank_score(const std::string& site, double total);
    void request_rank(const std::optional<std::string>& site = {});
    void receive_rank(const std::string& key, int rank, double storeScore);
    void sync_rank(const std::optional<std::string>& site = {});

private:
    struct RespawnPoint {
        Vector3 pos;
        double yaw = 0;
    };

    void checkpointTest(const Vector3& to);
    void tunnelTest(const Vector3& to);
    void fatalBlockTest(const Vector3& to);
    /// Every bought item that he holds, in his inventory or set aside at his death.
    std::map<int, int> keptItems() const;

    GameMatch& match;
    bool data_ready = false;
    /// By rank key: his best round total on it.
    std::map<std::string, double> score_record;
    /// By rank key.
    std::map<std::string, RankEntry> rank_data;
    /// By course: the own answers since the last request.
    std::map<std::string, int> rank_record;
    int score = 0;
    UnixTime score_ts = 0;
    /// From 1.
    std::size_t target = 1;
    std::optional<RespawnPoint> rpos;
    bool immune = false;
    bool is_reward = false;
    /// Taken at death, given back at the next spawn.
    std::vector<std::pair<int, int>> inv;
};

} // namespace gamelayer::g1021
