#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Game/common/round/RoundPlayer.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/Message.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::common {

/// The round's statuses, as numbers that the mode's tools show.
enum class RoundStatus { Init = 0, WaitingPlayer = 1, AssignRole = 2, Running = 3, GameOver = 4, WaitingReset = 5 };

/// Seconds, except `startPlayers`.
struct RoundTimes {
    /// The wait once enough players are there. It lasts a second longer than this.
    int prepareTime;
    int assignRoleTime;
    int gameOverTime;
    /// So many registered players start the wait.
    int startPlayers;
};

/// What a round mode puts into the round.
struct RoundRules {
    RoundTimes times;
    /// The length of the round that is about to be played.
    std::function<int()> gameTime;
    /// The number of sides, for the experience of a round.
    int camps;
    /// Who wins when the time runs out.
    int timeOutWinner;
    /// Whether a player of `role` shares a win of `winner`.
    std::function<bool(int role, int winner)> isSameTeam;
    /// The winner as the winning message names him.
    std::function<std::string(int winner)> winnerName;
    /// Whether the dead still count for their role until the reset.
    bool countsTheDead = false;
    /// Draws the scene of the next round.
    std::function<void()> drawScene;
    /// Gives everybody in the scene a role. False abandons the round.
    std::function<bool()> assignRole;
    /// The mode's own work in every second of play, with the round's tick and the seconds left. It may decide the
    /// round.
    std::function<void(Ticks roundTick, int secondsLeft)> everyRunningSecond;
    /// After the rewards of a decided round were asked for.
    std::function<void(int winner)> afterReward;
    /// Puts the scene of the round back as it was for the next one.
    std::function<void()> resetScene;
    /// Played to everybody when a round begins.
    std::optional<SoundId> startSound;
};

/// Rounds without end on one server: the wait for enough players, the assignment of roles, the round, the pause after
/// its decision and the reset, driven once a second. A phase that ends hands over to the next in the same second. It
/// must live as long as the room.
class RoundMatch {
public:
    using Ranking = std::vector<std::shared_ptr<RoundPlayer>>;

    RoundMatch(Room& matchRoom, RoundRules roundRules);

    void initMatch() { gameTimeTask.start(); }

    RoundStatus status() const { return curStatus; }
    /// For the mode's tools.
    std::string_view statusName() const;
    bool isGameStart() const { return curStatus == RoundStatus::Running; }
    bool isGameOver() const { return curStatus == RoundStatus::GameOver; }
    /// From the start of the assignment until the reset.
    bool isSceneInUse() const { return sceneInUse; }
    Ticks curTick() const { return tick; }

    /// Registered players of that role in the scene. Unless the dead count, only those alive.
    int getPlayerNumForRole(int role) const;

    /// Ends the round in play with that winner: the winning message, each winner's `onWin`, and the rewards. Nothing
    /// once the round is decided, or while none is in play.
    void win(int winner);

    /// Everybody with a role in this round, dead or alive, by score, then gold, then user id, the highest first.
    Ranking sortPlayerRank() const;
    /// For a player without a role, one more than the number of those ranked.
    int getPlayerRank(const RoundPlayer& player) const;

    /// The reward of a player who is out: experience, the sound of his result and his game report. Without `isEnd`,
    /// also his reward of his own, and on its reply his own result unless the round has been decided meanwhile. Each
    /// player is rewarded once a round.
    void reward(const RoundPlayer& player, bool isWin, int rank, bool isEnd);
    /// Shows a player who is out his own result.
    void sendPlayerSettlement(const RoundPlayer& player) const;
    /// Tells everybody the role of each player in the scene.
    void sendAllPlayerTeamInfo() const;

    /// Answers a login: every newcomer waits in the lobby; during the wait everybody hears how many are there.
    template <class Player, class... Args>
    LoginAnswer admit(const host::ClientPeerPtr& peer, Args&&... args) {
        return {.player = makePlayer<Player>(room, peer, std::forward<Args>(args)...), .afterAdd = [this] {
                    if (curStatus == RoundStatus::WaitingPlayer) sendPlayerNum();
                }};
    }

private:
    void onTick(Ticks ticks);
    // The steps of a second, in the order of play.
    void ifStartAssignRole();
    void startAssignRole();
    void ifGameStart();
    void startGame();
    void ifGameOver();
    void ifTelportEnd();
    void resetGame(bool report);
    void ifResetEnd();

    void doReward(int winner);
    void sendGameSettlement(int winner) const;
    void sendPlayerNum() const;

    Room& room;
    const RoundRules rules;
    Players<RoundPlayer> players;
    RoundStatus curStatus = RoundStatus::Init;
    Ticks tick = 0;
    Ticks gameWaitTick = 0;
    Ticks gameAssignRoleTick = 0;
    Ticks gameStartTick = 0;
    Ticks gameOverTick = 0;
    bool isFirstReady = true;
    bool sceneInUse = false;
    GameTimeTask gameTimeTask{room, [this] { curStatus = RoundStatus::WaitingPlayer; },
                              [this](Ticks ticks) { onTick(ticks); }};
};

} // namespace gamelayer::common
