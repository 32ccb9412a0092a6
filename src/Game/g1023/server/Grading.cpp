// When building is over, everybody visits the rooms in turn and grades each building but his own. Every room that
// was handed out is graded once, room 1 first; the scores then rank the contestants.

#include <algorithm>
#include <tuple>

#include "Game/g1023/server/GameMatch.h"
#include "engine_base/LogUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/BuildPanelApi.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1023 {

namespace {

/// The winner's reward in integral.
constexpr double winIntegral = 50;

} // namespace

// Builds a square table, one row a room and one record a contestant, from those present at the
// call: three contestants make three rows of three. Rows are not removed when somebody leaves, so
// doGradeOver still scores his room.
void GameMatch::buildGradeList() {
    const auto contestants = players.all();
    grade_list.clear();
    for (const auto& owner : contestants) {
        RoomGrades entry{.room_id = owner->room_id, .userId = owner->userId, .name = owner->name, .vip = owner->vip};
        for (const auto& grader : contestants) {
            // The owner gives his own building nothing; the others give the average until they grade.
            entry.grade_list.push_back({.room_id = grader->room_id,
                                        .userId = grader->userId,
                                        .name = grader->name,
                                        .grade = grader == owner ? 0 : config.gradeAverage});
        }
        grade_list.push_back(std::move(entry));
    }
}

// Keeps rankPlayers as a record of contestants that outlasts their stay: those present are added
// or refreshed by user id, and nobody is removed. Whoever has left keeps the values of his last
// copy.
void GameMatch::copyPlayers() {
    for (const auto& player : players.all()) {
        const auto copy = std::ranges::find(rankPlayers, player->userId, &Contestant::userId);
        if (copy == rankPlayers.end()) {
            rankPlayers.push_back({.name = player->name,
                                   .rakssid = player->rakssid,
                                   .userId = player->userId,
                                   .score_all = player->score_all,
                                   .gold = player->gold,
                                   .vip = player->vip,
                                   .hasGet = player->hasGet,
                                   .available = player->available,
                                   .room_id = player->room_id,
                                   .guess_room_id = player->guess_room_id,
                                   .inGameTime = player->inGameTime,
                                   .adSwitch = player->adSwitch});
            continue;
        }
        // Name, vip, room and inGameTime stay as first copied. The connection id is renewed, since
        // it may differ after a reconnect while the user id stays the same.
        copy->rakssid = player->rakssid;
        copy->gold = player->gold;
        copy->score_all = player->score_all;
        copy->hasGet = player->hasGet;
        copy->available = player->available;
        copy->guess_room_id = player->guess_room_id;
        copy->adSwitch = player->adSwitch;
    }
}

// Compares score, then vip, then user id, the greater first in each. With 6 points apiece, vip 2
// leads, and between two of equal vip user 1003 stands before 1002.
void GameMatch::sortPlayerRank() {
    std::ranges::stable_sort(rankPlayers, std::greater{}, [](const Contestant& copy) {
        return std::tuple{copy.score_all, copy.vip, copy.userId.value()};
    });
}

// Takes the front of rankPlayers, so the answer means something only after sortPlayerRank. Before
// the first copyPlayers the list is empty and there is no winner.
std::optional<Winner> GameMatch::getWinner() const {
    if (rankPlayers.empty()) {
        room.log().hostLog("GameMatch:getWinner error");
        return std::nullopt;
    }
    return Winner{.room_id = rankPlayers.front().room_id, .name = rankPlayers.front().name};
}

std::optional<int> GameMatch::getNextGradeRoom() {
    const auto next =
        std::ranges::find_if(room_pool, [](const PoolRoom& pooled) { return pooled.can_grade && !pooled.has_grade; });
    if (next == room_pool.end()) {
        room.log().hostLog("Grade all room");
        return std::nullopt;
    }
    // Marked as it is handed out, so the same room cannot be returned by the next call.
    next->has_grade = true;
    room.log().hostLog("Grade a room " + std::to_string(next->room_id));
    return next->room_id;
}

// Marks a room that did not come from getNextGradeRoom, as the first one on turn; without it that
// room would be picked a second time. Repeating the mark changes nothing.
void GameMatch::setCurGradeRoom(int roomId) {
    const auto graded = std::ranges::find(room_pool, roomId, &PoolRoom::room_id);
    if (graded != room_pool.end()) graded->has_grade = true;
}

void GameMatch::showGradePanel(const GamePlayer& player, bool isFirst, int seconds) {
    const int text = player.room_id == gradePlayer ? Messages::msgStartGuessSelf : Messages::msgStartGuessOther;
    buildPanel.showBuildGrade(player.rakssid, isFirst, true, text, player.getCurGrade(), seconds);
}

// Falls to zero or below once the time is up, which ifGradeEnd takes as the end of the turn.
int GameMatch::gradeSecondsLeft() const {
    return config.gradeTime - static_cast<int>(curTick - gameGradeTick);
}

void GameMatch::gatherAtGradedRoom() {
    // A room whose holder left before building began has its turn with nobody moved.
    const bool isHeld = std::ranges::find(rankPlayers, gradePlayer, &Contestant::room_id) != rankPlayers.end();
    // The holder is looked up among the copies, not the present players, so the room of somebody
    // who left after being copied is still visited.
    const auto target = isHeld ? getTargetPos(gradePlayer) : std::nullopt;
    if (!target) return;
    for (const auto& player : players.all()) player->teleportPosByRecord(*target);
}

void GameMatch::ifBuildOverInterval() {
    if (curTick - gameBuildOverIntervalTick >= config.buildOverInterval) doBuildOverInterval();
}

void GameMatch::doBuildOverInterval() {
    // Relies on gradePlayer already naming the first room to grade.
    gatherAtGradedRoom();
    for (const auto& player : players.all()) showGradePanel(*player, true, config.gradeTime);
    curStatus = Status::Grade;
    gameGradeTick = curTick;
}

void GameMatch::ifGradeEnd() {
    const int seconds = gradeSecondsLeft();
    if (seconds > 0) {
        for (const auto& player : players.all()) showGradePanel(*player, false, seconds);
        return;
    }
    // The current room has to be marked before the next is sought, or the search could return it
    // again.
    setCurGradeRoom(gradePlayer);
    const std::optional<int> next = getNextGradeRoom();
    // gradePlayer still names the last room here, and doGradeOver needs that to show its final
    // grades.
    if (!next) return doGradeOver();
    // Runs before gradePlayer moves on, because showFinalGrade looks up the grades of the room
    // just finished. Swapped, it would look for grades of a room nobody has graded yet.
    doGradeInterval();
    gradePlayer = *next;
}

// Stores a grade in three places: cur_grade for the panel, the match's table for the score, and
// the grader's own list for the final message and the guess screen. A repeated grade replaces the
// earlier one in each.
void GameMatch::recordGrade(Rakssid rakssid, int grade) {
    if (curStatus != Status::Grade) return;
    const auto grader = players.byRakssid(rakssid);
    if (!grader) return;
    if (grader->room_id == gradePlayer) {
        room.msgSender().sendBottomTipsToTarget(rakssid, 1, Messages::msgCannotGradeSelf());
        return;
    }
    grader->cur_grade = grade;
    // A grade that the list does not have is kept, and worth nothing; it has no sound and no text.
    if (config.isGrade(grade))
        room.host().sounds().sendPlaySound(rakssid, SoundId{Sounds::firstGrade.value() + grade - 1});
    // Sent after cur_grade is set, since getCurGrade takes the text from it.
    buildPanel.showBuildGrade(rakssid, false, true, Messages::msgStartGuessOther, grader->getCurGrade(),
                              gradeSecondsLeft());
    // A room without a row, or a grader without a record in it, leaves the table unchanged; the
    // grader's own list still takes the grade.
    const auto graded = std::ranges::find(grade_list, gradePlayer, &RoomGrades::room_id);
    if (graded != grade_list.end()) {
        const auto record = std::ranges::find(graded->grade_list, grader->userId, &GraderRecord::userId);
        if (record != graded->grade_list.end()) record->grade = grade;
    }
    grader->insertGradeList(gradePlayer, grade);
}

void GameMatch::doGradeInterval() {
    curStatus = Status::GradeInterval;
    gameGradeIntervalTick = curTick;
    showFinalGrade();
    for (const auto& player : players.all()) {
        buildPanel.showBuildGrade(player->rakssid, true, false, Messages::msgStartGuessSelf, 0, config.gradeTime);
        // Cleared so that the next room's panel does not open with the grade given to this one.
        player->cur_grade = 0;
    }
}

// Reads the grader's own list, not the table, so somebody who gave nothing gets no message
// although the average counts in his name.
void GameMatch::showFinalGrade() {
    for (const auto& player : players.all()) {
        const auto given = std::ranges::find(player->grade_list, gradePlayer, &GradeRecord::room_id);
        if (given == player->grade_list.end() || !config.isGrade(given->grade)) continue;
        room.msgSender().sendMsgToTarget(player->rakssid, Messages::msgFinalGrade(given->grade));
    }
}

void GameMatch::ifGradeIntervalEnd() {
    if (curTick - gameGradeIntervalTick < config.gradeIntervalTime) return;
    curStatus = Status::Grade;
    gameGradeTick = curTick;
    // By now gradePlayer is the next room, set by ifGradeEnd when the interval began.
    gatherAtGradedRoom();
    for (const auto& player : players.all()) showGradePanel(*player, false, config.gradeTime);
}

void GameMatch::doGradeOver() {
    showFinalGrade();
    room.host().sounds().sendPlaySound(everyone, Sounds::phaseChange);
    curStatus = Status::GradeOverInterval;
    gameGradeOverIntervalTick = curTick;

    score_list.clear();
    for (const RoomGrades& entry : grade_list) {
        double score = 0;
        // Adds up the row without the owner's record. With grades worth their number, a 5 from one
        // grader and the average 3 left standing for another make 8.
        for (const GraderRecord& record : entry.grade_list) {
            if (record.userId != entry.userId) score += config.getGradeScore(record.grade);
        }
        score_list.push_back(
            {.userId = entry.userId, .room_id = entry.room_id, .score = score, .name = entry.name, .vip = entry.vip});
    }
    room.log().hostLog("doGradeOver");
    // Scores go to those still present. A leaver gets no addition here, and his copy keeps the
    // score it had.
    for (const auto& player : players.all()) {
        const auto scored = std::ranges::find(score_list, player->userId, &RoomScore::userId);
        if (scored == score_list.end()) continue;
        player->score_all += scored->score;
        player->appIntegral += scored->score;
    }

    // The order matters: scores are added to the players, copied into rankPlayers, and sorted
    // before anybody is named winner.
    copyPlayers();
    sortPlayerRank();
    const std::optional<Winner> winner = getWinner();
    if (!winner) return;
    const UserId winnerId = rankPlayers.front().userId;
    // The front copy may belong to somebody who has left; then no win or reward is booked here. A
    // present winner with 8 points gains 8 + 50 = 58 integral in this method.
    if (const auto holder = players.byUserId(winnerId)) {
        ++holder->winner_times;
        holder->appIntegral += winIntegral;
    }
}

} // namespace gamelayer::g1023
