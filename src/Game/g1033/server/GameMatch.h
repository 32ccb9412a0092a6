#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Game/common/rank/RankNpcs.h"
#include "Game/g1033/server/BackHallManager.h"
#include "Game/g1033/server/Define.h"
#include "Game/g1033/server/GameConfig.h"
#include "Game/g1033/server/GameManager.h"
#include "Game/g1033/server/GamePlayer.h"
#include "Game/g1033/server/GameTeam.h"
#include "Game/g1033/server/RewardUtil.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::g1033 {

/// One gun match of two teams on the server, entered from the hall: waiting, preparation, play until the time runs
/// out or a team reaches the winning kills, the game over with its settlement, and the close. Players' records are
/// the hall's; what they win goes back there.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);
    GameMatch(const GameMatch&) = delete;
    GameMatch& operator=(const GameMatch&) = delete;

    /// The host's switches of the mode.
    static void onLoad(Room& room);
    std::string_view phase() const { return curStatus.name; }

    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    common::RankNpcConfig rankNpcs;
    GameManager manager{*this};
    /// By ascending id; a player's team id is his position in it, from 1.
    std::vector<std::unique_ptr<GameTeam>> Teams;
    GameConfig config;
    RewardUtil rewards{*this};
    BackHallManager backHall{*this};

    Phase curStatus = Status::Init;
    Ticks curTick = 0;
    Ticks PrepareTick = 0;
    Ticks RunningTick = 0;
    Ticks GameOverTick = 0;
    Ticks WaitCloseTick = 0;
    bool isReward = false;
    /// Kills by players in this match.
    int curKills = 0;
    /// The answer to every move: false during the freeze at the start of play.
    bool canMove = true;

    void initMatch() { gameTimeTask.start(); }
    void onTick(Ticks ticks);
    bool ifGameRunning() const { return curStatus == Status::Running; }
    /// In the game over only, not in the wait for the close.
    bool ifGameEnd() const { return curStatus == Status::GameOver; }
    /// After his team's count has dropped: the others' teams go to the host again.
    void onPlayerQuit(GamePlayer& player);
    void sendAllPlayerTeamInfo() const;
    /// Ends the play, by the time or by a team's winning kill. Only from the play.
    void doRunningEnd();
    void ifUpdateRank() const;
    /// The team at that position of the list, from 1; none for any other number.
    GameTeam* getTeam(int teamId) const;
    /// The host's wall-clock second.
    UnixTime now() const;

private:
    void registerListeners();
    /// The player events.
    void registerPlayerListener();
    /// The purchases of props and bullets.
    void registerArsenalListener();
    /// The stored records and the save function.
    void registerDBDataListener();

    void tickWaiting();
    void tickPrepare();
    void tickRunning();
    void tickGameOver();
    void tickWaitClose();
    void doGameOverEnd();

    GameTimeTask gameTimeTask;
};

} // namespace gamelayer::g1033
