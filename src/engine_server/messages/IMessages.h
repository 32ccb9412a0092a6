/*
 * Declares constant forms that pair a message id with its name and fix the types of the arguments
 * its text takes. Calling a form yields a Message, which goes to one of the MsgSender methods. The
 * ids select texts in the client's language table, so an id and its argument list must change
 * together with that table.
 */
#pragma once

#include "engine_server/messages/Message.h"

/// The messages that the framework and all modes share. A mode keeps its own in a `Messages` of the same form.
namespace gamelayer::server::IMessages {

// A Text argument is a view that the call copies into the message, so it need not outlive the
// call.
inline constexpr MessageForm<Text> msgWelcomePlayer{3, "msgWelcomePlayer"};
inline constexpr CountdownForm msgWaitPlayerEnough{4, "msgWaitPlayerEnough"};
// Countdown forms take a time and a unit and turn them into two arguments. A call with 2.5,
// UNIT_MINUTE and true gives 2 minutes and 30 seconds; with 10 alone it gives 10 and the seconds
// unit.
inline constexpr CountdownForm msgGameStartTimeHint{5, "msgGameStartTimeHint"};
inline constexpr CountdownForm msgGameEndTimeHint{6, "msgGameEndTimeHint"};
inline constexpr CountdownForm msgPvpEnableAfter{7, "msgPvpEnableAfter"};
inline constexpr CountdownForm msgFightGameStartTimeHint{8, "msgFightGameStartTimeHint"};
inline constexpr CountdownForm msgCloseServerTimeHint{9, "msgCloseServerTimeHint"};
// A form without arguments yields an empty text, but the message still has its id, so MsgSender
// does not take it for an empty one.
inline constexpr MessageForm<> msgGameStart{10, "msgGameStart"};
inline constexpr MessageForm<double> msgReadyHint{11, "msgReadyHint"};
inline constexpr MessageForm<> msgGameOverByLittle{12, "msgGameOverByLittle"};
inline constexpr MessageForm<double> msgPlayerLeft{13, "msgPlayerLeft"};
inline constexpr MessageForm<double> msgPlayerCount{14, "msgPlayerCount"};
inline constexpr MessageForm<Text> msgPlayerQuit{15, "msgPlayerQuit"};
// Both arguments have the same type, so the compiler does not notice a swap: the deceased comes
// first.
inline constexpr MessageForm<Text /*deceased*/, Text /*killer*/> msgPlayerKillPlayer{16, "msgPlayerKillPlayer"};
inline constexpr MessageForm<Text> msgFirstKill{17, "msgFirstKill"};
inline constexpr MessageForm<Text> msgDoubleKill{18, "msgDoubleKill"};
inline constexpr MessageForm<Text> msgThirdKill{19, "msgThirdKill"};
inline constexpr MessageForm<Text> msgFiveKill{20, "msgFiveKill"};
inline constexpr MessageForm<> msgFightGameStart{21, "msgFightGameStart"};
inline constexpr MessageForm<Text> msgWinnerInfo{22, "msgWinnerInfo"};
inline constexpr MessageForm<> msgGameOver{23, "msgGameOver"};
inline constexpr MessageForm<> msgGameOverWin{24, "msgGameOverWin"};
inline constexpr MessageForm<> msgGameOverDeath{25, "msgGameOverDeath"};
inline constexpr MessageForm<> msgNoPlayerWins{26, "msgNoPlayerWins"};
inline constexpr MessageForm<> msgNoTeamWins{27, "msgNoTeamWins"};
inline constexpr MessageForm<double> msgGameOverHint{28, "msgGameOverHint"};
inline constexpr MessageForm<> msgGameResetHint{29, "msgGameResetHint"};
// The ids have gaps, here from 29 to 31, so an id cannot be worked out from its place in the list.
inline constexpr MessageForm<double> msgTeleportToDeadPlace{31, "msgTeleportToDeadPlace"};
inline constexpr MessageForm<double> msgGameScore{73, "msgGameScore"};
inline constexpr MessageForm<> msgWaitPlayer{74, "msgWaitPlayer"};
inline constexpr MessageForm<> msgCanStartGame{75, "msgCanStartGame"};
inline constexpr MessageForm<> msgGameRunning{82, "msgGameRunning"};
// The current count comes first: (3, 8) puts the text for 3 before the tab and the text for 8
// after it.
inline constexpr MessageForm<double /*curPlayers*/, double /*startPlayers*/> msgGamePlayerNum{83, "msgGamePlayerNum"};
inline constexpr MessageForm<> msgGamePlayerIsEnough{86, "msgGamePlayerIsEnough"};
inline constexpr MessageForm<> msgGameHasStarting{87, "msgGameHasStarting"};
inline constexpr MessageForm<> msgDontBuyGoodsByNoStart{88, "msgDontBuyGoodsByNoStart"};
inline constexpr MessageForm<Text> msgRespawn{143, "msgRespawn"};
inline constexpr MessageForm<> msgGameOverByDBDataError{165, "msgGameOverByDBDataError"};
inline constexpr MessageForm<> longWaitingHint{20053, "longWaitingHint"};
/// A minor has used up the day's play time.
inline constexpr MessageForm<> msgPlayTimeUsedUp{166, "msgPlayTimeUsedUp"};
/// A minor may not play at night.
inline constexpr MessageForm<> msgNightCurfew{167, "msgNightCurfew"};

/// Who can win a match.
enum WinnerType { TYPE_PLAYER = 0, TYPE_TEAM = 1 };

// Any value other than TYPE_PLAYER gets the team text.
inline Message msgNoWinner(WinnerType type) {
    return type == TYPE_PLAYER ? msgNoPlayerWins() : msgNoTeamWins();
}

} // namespace gamelayer::server::IMessages
