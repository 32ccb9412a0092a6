#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/phase/Countdown.h"
#include "Game/common/phase/WaitingCountdown.h"
#include "Game/common/rank/RankNpcs.h"
#include "Game/g1023/server/GameConfig.h"
#include "Game/g1023/server/GamePlayer.h"
#include "engine_base/Random.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::host {
class BuildPanelApi;
class HathrelPanelApi;
} // namespace gamelayer::host

namespace gamelayer::g1023 {

/// A room of the pool, as the contest hands it out and grades it.
struct PoolRoom {
    int room_id = 0;
    bool has_player = false;
    /// It was handed out in this contest, so it is graded.
    bool can_grade = false;
    bool has_grade = false;
};

/// A contestant as the ranking keeps him: a value that outlives the player who leaves.
struct Contestant {
    std::string name;
    Rakssid rakssid;
    UserId userId;
    double score_all = 0;
    double gold = 0;
    int vip = 0;
    double hasGet = 0;
    double available = 0;
    int room_id = 0;
    int guess_room_id = 0;
    UnixTime inGameTime = 0;
    std::optional<double> adSwitch;
};

/// One grader's grade of a room.
struct GraderRecord {
    int room_id = 0;
    UserId userId;
    std::string name;
    double grade = 0;
};

/// The grades of one room, by every contestant who was there when building began.
struct RoomGrades {
    int room_id = 0;
    UserId userId;
    std::string name;
    int vip = 0;
    std::vector<GraderRecord> grade_list;
};

struct RoomScore {
    UserId userId;
    int room_id = 0;
    double score = 0;
    std::string name;
    int vip = 0;
};

/// The winner: the best building's room and its builder.
struct Winner {
    int room_id = 0;
    std::string name;
};

/// Whether a contestant's guess was right, and his place.
struct GuessResult {
    bool right = false;
    int rank = 0;
};

/// One building contest on the server. Players gather in the waiting hall, and once enough are there each builds in
/// a room of his own against the clock. Then all visit the rooms in turn and grade them, guess which building wins,
/// see the result, and the server closes.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode and the document that a player needs before he enters.
    static void onLoad(Room& room);

    std::string_view phase() const;

    GameConfig config;
    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    /// Set once the contestants are moved into their rooms; logins are refused from then on.
    bool hasStartGame = false;

    // Rooms.
    int getRoomFormPool(UserId userId);
    void quitRoom(const GamePlayer& player);
    std::optional<TargetPos> getTargetPos(int roomId);

    // Requests of the host, in any status.
    void recordGrade(Rakssid rakssid, int grade);
    void guessVisit(Rakssid rakssid, UserId userId);
    void guessSuc(Rakssid rakssid, int roomId);
    void showBuildGuessResult(Rakssid rakssid);
    void showHathrelResult(Rakssid rakssid);
    void openShop(Rakssid rakssid);

    /// The ranking list, best first.
    const std::vector<Contestant>& getSortPlayerRank() const { return rankPlayers; }
    std::optional<Winner> getWinner() const;
    GuessResult getGuessRight(Rakssid rakssid) const;
    double getGuessReward(Rakssid rakssid) const;
    std::string getGuessName(Rakssid rakssid) const;
    std::string getGuessInfo(Rakssid rakssid) const;

private:
    void registerListeners();
    void initMatch();

    // Start-up, waiting and building.
    void resetGame();
    void resetRoom();
    void resetQuestion();
    int getQuestionId() const;
    void onTick(Ticks ticks);
    void ifUpdateRank();
    void ifWaitingPlayerEnd();
    void readyToStart();
    void ifReadyToStartEnd();
    void startBuild();
    void ifBuildOver();
    void doBuildOver();
    void showHathrelBtn(bool sign);

    // Grading.
    void buildGradeList();
    void copyPlayers();
    void sortPlayerRank();
    void ifBuildOverInterval();
    void doBuildOverInterval();
    void ifGradeEnd();
    void doGradeInterval();
    void ifGradeIntervalEnd();
    void showFinalGrade();
    void doGradeOver();
    /// The next room that was handed out and is not graded yet, now taken up; none when all are.
    std::optional<int> getNextGradeRoom();
    void setCurGradeRoom(int roomId);
    /// Everybody to one point of the room being graded, if a contestant holds it, and the panels shown.
    void gatherAtGradedRoom();
    void showGradePanel(const GamePlayer& player, bool isFirst, int seconds);
    int gradeSecondsLeft() const;

    // Guessing, result and end.
    void ifGradeOverIntervalEnd();
    void doReward();
    void sendGuessInfo();
    void ifGuessEnd();
    void doGuessOver();
    void ifGuessOverIntervalEnd();
    Object newSettlementItem(const Contestant& copy, int rank, bool isWin) const;
    void sendGameSettlementExtraInfo(Rakssid rakssid);
    void ifGameOverEnd();
    void cleanPlayer();
    /// The copy of the contestant who holds that connection now, found by his user id, since a second login
    /// changes the connection.
    const Contestant* copyOf(Rakssid rakssid) const;
    Contestant* copyOf(Rakssid rakssid);

    // Contestants.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);
    void savePlayerData(GamePlayer& player, bool immediate);
    void getDBDataRequire(const GamePlayer& player);
    void savePlayerRankScore(GamePlayer& player);

    host::HathrelPanelApi& hathrelPanel;
    host::BuildPanelApi& buildPanel;
    common::RankNpcConfig rankNpcs;
    /// The contest's own generator, reseeded from the clock at the reset; it draws the topic and spreads teleports.
    Random random{0};

    Status curStatus = Status::Init;
    Ticks curTick = 0;
    /// The wait for players; a full room does not start the contest early.
    common::WaitingCountdown waiting{room, {.startsOnFullRoom = false, .tipSeconds = common::lastSeconds}};
    Ticks gameReadyToStarTick = 0;
    Ticks gameBuidingTick = 0;
    Ticks gameBuildOverIntervalTick = 0;
    Ticks gameGradeTick = 0;
    Ticks gameGradeIntervalTick = 0;
    Ticks gameGradeOverIntervalTick = 0;
    Ticks gameGuessTick = 0;
    Ticks gameGuessOverIntervalTick = 0;
    Ticks gameOverTick = 0;
    std::optional<int> question_id;
    std::vector<PoolRoom> room_pool;
    /// The room being graded.
    int gradePlayer = 0;
    std::vector<RoomGrades> grade_list;
    std::vector<RoomScore> score_list;
    /// Copies of the contestants, from the start of building on, best first once the scores are in.
    std::vector<Contestant> rankPlayers;
    bool hasPlaySoundFire = false;
    GameTimeTask gameTimeTask{room, [this] { curStatus = Status::WaitingPlayer; },
                              [this](Ticks ticks) { onTick(ticks); }};
};

} // namespace gamelayer::g1023
