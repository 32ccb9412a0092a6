#pragma once

#include <vector>

#include "Game/g1023/server/Define.h"
#include "engine_server/player/BasePlayer.h"
#include "host/server/PlayerItems.h"

namespace gamelayer::g1023 {

class GameMatch;
struct TargetPos;

/// A grade that a contestant has given a room.
struct GradeRecord {
    int room_id = 0;
    int grade = 0;
};

/// A contestant: he holds a room of his own, grades the others' and guesses the winner. His money and what he has
/// unlocked stay with him from contest to contest.
class GamePlayer final : public BasePlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& contest)
        : BasePlayer(playerRoom, peer), match(contest) {}

    /// Kept in step with the host's currency of his body.
    double money = 0;
    std::vector<host::UnlockedCommodity> unlockedCommodities;
    /// His grading score and his win of this contest, until the boards have them.
    double score_all = 0;
    int winner_times = 0;
    /// 0 while he holds none.
    int room_id = 0;
    /// Where he was last moved: a room, the waiting hall's id, or 0 before any move that was recognised.
    int at_room_id = 0;
    /// 0 while he has not guessed.
    int guess_room_id = 0;
    /// At most one grade a room.
    std::vector<GradeRecord> grade_list;
    /// What he has given the room now graded, 0 for nothing yet.
    int cur_grade = 0;

    void init() override;
    void reset();
    void teleInitPos();
    /// Into his own room; nowhere while he holds none.
    void teleBuildPos();
    /// Moves him and notes the room, or the waiting hall, that the point lies in.
    void teleportPosByRecord(const TargetPos& target);
    void setAllowFlyingOn(bool sign);

    /// His stored document, unless it is new.
    void initDataFromDB(const Value& data);
    void initPlayer();
    /// Whole amounts only.
    void addMoney(double amount);
    void onMoneyChange();
    void addUnlockedCommodity(int commodity, int meta);
    Object saveData() const;

    void insertGradeList(int roomId, int grade);
    /// His best grades, highest first, of the higher room among equals; at most as many as the guess screen shows.
    std::vector<GradeRecord> getHighGrade();
    /// The text of his current grade, 0 for none.
    int getCurGrade() const;
    void overGame();

private:
    GameMatch& match;
};

} // namespace gamelayer::g1023
