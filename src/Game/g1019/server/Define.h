#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1019 {

using namespace common::framework;

/// The match's statuses, in the order in which one tick may pass through them.
enum class Status : int { Init = 0, Waiting = 1, Prepare = 2, SelectMap = 3, Running = 4, GameOver = 5, Reset = 6 };

/// How long the speed of the shoes lasts: thirty days.
inline constexpr int thirtyDays = 60 * 60 * 24 * 30;

/// The one player document: his record of progress.
inline constexpr int DOCUMENT = 1;

/// An arm's status in the record. A level that is not listed, or listed with anything else, is not held.
enum ArmStatus : int { ARM_NONE = 0, ARM_OWNED = 2, ARM_HELD = 3 };

namespace Part {
inline constexpr std::string_view PART_NAME_HELMET = "helmet";
inline constexpr std::string_view PART_NAME_PLATE = "plate";
inline constexpr std::string_view PART_NAME_LEGS = "legs";
inline constexpr std::string_view PART_NAME_BOOTS = "boots";
/// The order in which they are worn and shown.
inline constexpr std::string_view all[] = {PART_NAME_HELMET, PART_NAME_PLATE, PART_NAME_LEGS, PART_NAME_BOOTS};
} // namespace Part

namespace Messages {

inline constexpr MessageForm<> longWaitingHint{20053, "longWaitingHint"};
inline constexpr MessageForm<Text> selectMapHint{20054, "selectMapHint"};
inline constexpr MessageForm<> upgradePlayerHint{20055, "upgradePlayerHint"};
inline constexpr MessageForm<> gameWin{20056, "gameWin"};
inline constexpr MessageForm<> gameLose{20057, "gameLose"};
inline constexpr MessageForm<> hasBuy{20058, "hasBuy"};
inline constexpr MessageForm<double> gamePrepareTimeHint{20062, "gamePrepareTimeHint"};
inline constexpr MessageForm<> autoRespawnHint{20063, "autoRespawnHint"};

/// The game's name, inside the welcome message.
inline std::string gamename() {
    return TextFormat::getTipType(20052);
}

} // namespace Messages

} // namespace gamelayer::g1019
