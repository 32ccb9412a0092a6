#pragma once

#include <string>
#include <string_view>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1022 {

using namespace common::framework;

/// The match's statuses. One tick may pass through several, in this order; after Reset the next match waits.
enum class Status { Init = 0, Waiting = 1, Prepare = 2, SelectRole = 3, Running = 4, GameOver = 5, Reset = 6 };

/// The document of a player's money and fashions.
inline constexpr int PLAYER_DATA = 1;

/// What a flag handed in adds to its carrier's and his team's score.
inline constexpr int FLAG_SCORE = 1;

/// The class that a player gets who has not chosen one when the match starts.
inline constexpr int defaultOccupation = 1;

/// The number of sides that a match's experience counts.
inline constexpr int experienceCamps = 2;

/// The animation of a figure that stands still.
inline constexpr std::string_view idle = "idle";

/// A potion effect: its id (0 for none), seconds and level.
struct Effect {
    int id = 0;
    int time = 0;
    int lv = 0;
};

namespace Messages {

inline constexpr MessageForm<> longWaitingHint{20053, "longWaitingHint"};
inline constexpr MessageForm<Text /*scene name*/> selectMapHint{20054, "selectMapHint"};
inline constexpr MessageForm<double> msgSelectRole{20065, "msgSelectRole"};
inline constexpr MessageForm<double> msgSelectRoleTime{20066, "msgSelectRoleTime"};
inline constexpr MessageForm<> selectRoleAgain{20067, "selectRoleAgain"};
inline constexpr MessageForm<Text /*class*/> selectRoleHint{20068, "selectRoleHint"};
inline constexpr MessageForm<> enterTransferGate{20069, "enterTransferGate"};
inline constexpr MessageForm<> quitTransferGate{20070, "quitTransferGate"};
inline constexpr MessageForm<double> transferGateHint{20071, "transferGateHint"};
inline constexpr MessageForm<> enterBloodPool{20072, "enterBloodPool"};
inline constexpr MessageForm<> quitBloodPool{20073, "quitBloodPool"};
inline constexpr MessageForm<Text /*taker*/> msgGetFlag{20074, "msgGetFlag"};
inline constexpr MessageForm<Text /*carrier*/> msgHandedInFlag{20075, "msgHandedInFlag"};
inline constexpr MessageForm<> msgGetFlagTarget{20076, "msgGetFlagTarget"};
inline constexpr MessageForm<> msgHandedInFlagTarget{20077, "msgHandedInFlagTarget"};
inline constexpr MessageForm<> msgTransferGateHint{1022001, "msgTransferGateHint"};
inline constexpr MessageForm<> msgEnemyAreaHint{1022002, "msgEnemyAreaHint"};
inline constexpr MessageForm<Text /*taker*/> msgGetFlagTeammateHint{1022003, "msgGetFlagTeammateHint"};
inline constexpr MessageForm<Text /*taker*/> msgGetFlagEnemyHint{1022004, "msgGetFlagEnemyHint"};
inline constexpr MessageForm<> msgGetFlagAfterHint{1022005, "msgGetFlagAfterHint"};
inline constexpr MessageForm<> msgNoFlagInStationHint{1022006, "msgNoFlagInStationHint"};
inline constexpr MessageForm<> msgHandFlagHasHint{1022007, "msgHandFlagHasHint"};
inline constexpr MessageForm<> msgInEnemyFlagStationHint{1022008, "msgInEnemyFlagStationHint"};
inline constexpr MessageForm<> msgNoRoleHint{1022009, "msgNoRoleHint"};

/// The mode's name, inside the welcome message.
inline std::string gamename() {
    return TextFormat::getTipType(20064);
}

} // namespace Messages

} // namespace gamelayer::g1022
