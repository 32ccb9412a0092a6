// Once the scores are in, the contest pays the match rewards, lets everybody guess the winning building, pays the
// right guesses, gathers everyone in the winner's room, shows the result and closes the server.

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "Game/g1023/server/GameMatch.h"
#include "engine_base/LogUtil.h"
#include "engine_server/GameServer.h"
#include "engine_server/ReportManager.h"
#include "engine_server/RewardManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/BuildPanelApi.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1023 {

namespace {

/// The last so many seconds of guessing are told.
constexpr int lastGuessSeconds = 10;

/// The room that his guess names: his own while he has not guessed.
int guessedRoom(const Contestant& copy) {
    // Because of this rule a winner who never guessed counts as having guessed right, and gets the
    // guess reward.
    return copy.guess_room_id == 0 ? copy.room_id : copy.guess_room_id;
}

} // namespace

// Goes from the connection to the user id and from there to the copy, so it finds nothing for
// somebody no longer connected. The pointer leads into rankPlayers and holds only until that list
// grows or is sorted.
const Contestant* GameMatch::copyOf(Rakssid rakssid) const {
    const auto player = players.byRakssid(rakssid);
    if (!player) return nullptr;
    const auto copy = std::ranges::find(rankPlayers, player->userId, &Contestant::userId);
    return copy == rankPlayers.end() ? nullptr : &*copy;
}

Contestant* GameMatch::copyOf(Rakssid rakssid) {
    // Casting const away is sound here, because this overload is called on a match that is itself
    // not const.
    return const_cast<Contestant*>(std::as_const(*this).copyOf(rakssid));
}

void GameMatch::ifGradeOverIntervalEnd() {
    if (curTick - gameGradeOverIntervalTick < config.gradeOverIntervalTime) return;
    for (const auto& player : players.all())
        buildPanel.showBuildGrade(player->rakssid, true, false, Messages::msgStartGuessSelf, 0, 0);
    // The phase and its tick are set before the rewards are asked for, so guessing time already
    // runs while the reply is awaited.
    curStatus = Status::Guess;
    gameGuessTick = curTick;
    room.msgSender().sendCenterTips(centreTipSeconds, Messages::msgStartGuess());
    doReward();
}

// The place in rankPlayers is the rank, counted from 1, so the list must have been sorted by
// doGradeOver. Contestants who left are still in it and are rewarded too.
void GameMatch::doReward() {
    int rank = 0;
    for (const Contestant& copy : rankPlayers) {
        room.rewardManager().addRewardQueue(copy.userId, ++rank);
        room.reportManager().reportUserData(copy.userId, 0, rank, 1);
    }
    // The guess screens go out once the reply has brought everybody's reward, or its failure.
    room.rewardManager().getQueueReward([this](const Value&) {
        // Copies again so that the gold, hasGet and adSwitch the players hold by now reach the
        // settlement. Existing copies are changed in place, which keeps the ranking.
        copyPlayers();
        sendGuessInfo();
    });
}

void GameMatch::sendGuessInfo() {
    for (const auto& player : players.all())
        buildPanel.showBuildGuessUi(player->rakssid, player->guess_room_id, getGuessInfo(player->rakssid));
}

std::string GameMatch::getGuessInfo(Rakssid rakssid) const {
    std::vector<const Contestant*> listed;
    // Pointers are sorted, not the copies, because the order of rankPlayers is the ranking and
    // must not change. The list goes by room and then user id, and so does not give the ranking
    // away.
    for (const Contestant& copy : rankPlayers) listed.push_back(&copy);
    std::ranges::stable_sort(listed, std::less{}, [](const Contestant* copy) {
        return std::tuple{copy->room_id, copy->userId.value()};
    });
    Array playerInfo;
    for (const Contestant* copy : listed)
        playerInfo.push_back(
            Object{{"room_id", copy->room_id}, {"name", copy->name}, {"platformUid", copy->userId.value()}});
    Array gradeRoom;
    // Without a connected player the grade_room list is sent empty.
    if (const auto player = players.byRakssid(rakssid)) {
        for (const GradeRecord& record : player->getHighGrade())
            gradeRoom.push_back(Object{{"room_id", record.room_id}, {"grade", record.grade}});
    }
    return toJson(Object{{"player_info", std::move(playerInfo)}, {"grade_room", std::move(gradeRoom)}});
}

// The builder is sought among the copies, so the room of somebody who left can be visited. Without
// a point for that room the visitor stays where he is.
void GameMatch::guessVisit(Rakssid rakssid, UserId userId) {
    const auto visitor = players.byRakssid(rakssid);
    const auto copy = std::ranges::find(rankPlayers, userId, &Contestant::userId);
    if (!visitor || copy == rankPlayers.end()) return;
    if (const auto target = getTargetPos(copy->room_id)) visitor->teleportPosByRecord(*target);
}

void GameMatch::guessSuc(Rakssid rakssid, int roomId) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    // The guess is written to the player and, below, to his copy. Results are judged by the copy,
    // while copyPlayers overwrites the copy from the player, so both must agree. A later guess
    // replaces the earlier one.
    player->guess_room_id = roomId;
    buildPanel.showBuildGuessUi(rakssid, roomId, getGuessInfo(rakssid));
    if (Contestant* copy = copyOf(rakssid)) copy->guess_room_id = roomId;
}

void GameMatch::ifGuessEnd() {
    // Were guessTime 30, a tick 20 after the start would leave 10 and give the first notice; at
    // tick 30 nothing is left and guessing ends.
    const int seconds = config.guessTime - static_cast<int>(curTick - gameGuessTick);
    if (seconds > 0 && seconds <= lastGuessSeconds)
        room.msgSender().sendBottomTips(centreTipSeconds, Messages::msgGuessLeft(seconds));
    if (seconds <= 0) doGuessOver();
}

// Pays from the guesses as they stand now, to connected players alone. The phase moves on in the
// same call, so the payment is not repeated by the next tick.
void GameMatch::doGuessOver() {
    for (const auto& player : players.all()) {
        const double reward = getGuessReward(player->rakssid);
        if (reward > 0) player->addMoney(reward);
    }
    room.host().sounds().sendPlaySound(everyone, Sounds::phaseChange);
    curStatus = Status::GuessOverInterval;
    gameGuessOverIntervalTick = curTick;
}

GuessResult GameMatch::getGuessRight(Rakssid rakssid) const {
    const Contestant* copy = copyOf(rakssid);
    // Somebody without a copy gets an empty result.
    if (!copy || rankPlayers.empty()) return {};
    return {.right = guessedRoom(*copy) == rankPlayers.front().room_id,
            .rank = static_cast<int>(copy - rankPlayers.data()) + 1};
}

double GameMatch::getGuessReward(Rakssid rakssid) const {
    return getGuessRight(rakssid).right ? config.guessRightReward : 0;
}

// Gives the name of the holder of the guessed room, not of the winner: a wrong guess of room 2
// yields that builder's name. The text is empty when nobody in the ranking holds the room.
std::string GameMatch::getGuessName(Rakssid rakssid) const {
    const Contestant* copy = copyOf(rakssid);
    if (!copy) return {};
    const auto guessed = std::ranges::find(rankPlayers, guessedRoom(*copy), &Contestant::room_id);
    return guessed == rankPlayers.end() ? std::string{} : guessed->name;
}

void GameMatch::showBuildGuessResult(Rakssid rakssid) {
    if (!players.byRakssid(rakssid)) return;
    // The flag belongs to the match, not to the player, so the sound goes just to the first one
    // who asks.
    if (!hasPlaySoundFire) {
        hasPlaySoundFire = true;
        room.host().sounds().sendPlaySound(rakssid, Sounds::fire);
    }
    const GuessResult result = getGuessRight(rakssid);
    room.log().hostLog(fmt::format("showBuildGuessResult right:{} rank:{}", result.right, result.rank));
    buildPanel.showBuildGuessResult(rakssid, result.right, result.rank);
}

void GameMatch::ifGuessOverIntervalEnd() {
    if (curTick - gameGuessOverIntervalTick < config.guessOverIntervalTime) return;
    // The phase changes before the winner is looked up, so the contest still ends when the ranking
    // is empty.
    curStatus = Status::GameOver;
    gameOverTick = curTick;
    const std::optional<Winner> winner = getWinner();
    if (!winner) return;
    // The winner's room may have no point, when he held none: then everybody stays where he is.
    if (const auto target = getTargetPos(winner->room_id)) {
        for (const auto& player : players.all()) player->teleportPosByRecord(*target);
    }
    for (const auto& player : players.all()) {
        // Winning is judged by the room, as the settlement items do it.
        const bool isWin = player->room_id == winner->room_id;
        room.userExpManager().addUserExp(player->userId, isWin);
        if (isWin) room.reportManager().reportUserWin(player->userId);
    }
    room.msgSender().sendCenterTips(centreTipSeconds, Messages::msgShowWinnner(winner->name));
    // Sent last, after everybody has been moved and the winner announced.
    for (const auto& player : players.all()) showHathrelResult(player->rakssid);
}

// adSwitch is passed on only with gold above 0 and counts as 0 when unset.
Object GameMatch::newSettlementItem(const Contestant& copy, int rank, bool isWin) const {
    return {{"name", copy.name},
            {"rank", rank},
            {"points", Object{{ScoreID::KILL, 0}}},
            {"gold", copy.gold},
            {"available", copy.available},
            {"hasGet", copy.hasGet},
            {"vip", copy.vip},
            {"hathrel_score", copy.score_all},
            {"user_id", copy.userId.value()},
            {"adSwitch", copy.gold > 0 ? copy.adSwitch.value_or(0) : 0},
            {"isWin", isWin ? 1 : 0}};
}

// The ranking goes to one player, with his own item repeated under own. Without a winner or a copy
// of him nothing is sent, so a request before the first copy is ignored.
void GameMatch::showHathrelResult(Rakssid rakssid) {
    const std::optional<Winner> winner = getWinner();
    if (!winner) return;
    const Contestant* own = copyOf(rakssid);
    if (!own) return;
    Array items;
    Object ownItem;
    int rank = 0;
    for (const Contestant& copy : rankPlayers) {
        Object item = newSettlementItem(copy, ++rank, copy.room_id == winner->room_id);
        // Copied before the next line moves the item into the list; afterwards it would be empty.
        if (&copy == own) ownItem = item;
        items.push_back(std::move(item));
    }
    room.log().hostLog(fmt::format("showHathrelResult userId:{} name:{}", own->userId.text(), own->name));
    room.host().match().sendGameSettlement(
        rakssid, toJson(Object{{"players", std::move(items)}, {"own", std::move(ownItem)}}), true);
    sendGameSettlementExtraInfo(rakssid);
}

// Works the guess out anew from the ranking. Somebody who wrongly guessed bob's room gets false,
// bob's name and 0.
void GameMatch::sendGameSettlementExtraInfo(Rakssid rakssid) {
    buildPanel.sendGameSettlementExtra(rakssid, getGuessRight(rakssid).right, getGuessName(rakssid),
                                       getGuessReward(rakssid));
}

void GameMatch::ifGameOverEnd() {
    if (curTick - gameOverTick < config.gameOverTime) return;
    // This repeats every second until the process stops; the later rounds add nothing to the boards.
    for (const auto& player : players.all()) savePlayerRankScore(*player);
    // The boards are written first, because this sends the players off and closes the server.
    cleanPlayer();
}

void GameMatch::cleanPlayer() {
    // The game over message goes out before the close.
    for (const auto& player : players.all()) player->overGame();
    room.gameServer().closeServer();
}

} // namespace gamelayer::g1023
