#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"
#include "host/server/TimerApi.h"

namespace gamelayer::g1035 {

using namespace common::framework;
using host::Ticks;

/// The home mode: it keeps the explorers' documents, receives their hauls by mail and takes them back after a round.
inline constexpr std::string_view homeGameType = "g1031";
/// The explorer's document in the home mode's table.
inline constexpr int TAG_TOLVRINER_EXPLORE_INFO = 10;

/// The match's statuses, as numbers that the mode's tools show. `WaitingReset` is never entered: one match is played
/// per server.
enum class Status {
    Init = 0,
    WaitingPlayer = 1,
    WaitingPlayerToStart = 2,
    ReadyToStart = 3,
    Start = 4,
    GameOver = 5,
    WaitingReset = 6,
};

/// What an explorer achieved in this match, by the ids that the home mode reads.
namespace Achievement {
inline constexpr std::string_view FindChanceRoom = "1";
inline constexpr std::string_view FindDangerRoom = "2";
inline constexpr std::string_view FindWealthRoom = "3";
inline constexpr std::string_view FindCageRoom = "4";
inline constexpr std::string_view FindBox = "5";
inline constexpr std::string_view FinishTask = "6";
} // namespace Achievement

/// The weighted plate: the only block whose plate events free cages.
inline constexpr int PRESSURE_PLATE_WEIGHTED = 217;

/// Kinds of the host's panel tips.
namespace PanelTip {
inline constexpr int timeLeft = 1;
inline constexpr int boxesLeft = 3;
} // namespace PanelTip

namespace Sound {
inline constexpr SoundId startCountReached{10030};
inline constexpr SoundId tick{11};
inline constexpr SoundId lastTicks{12};
inline constexpr SoundId playBegins{142};
inline constexpr SoundId backAtStart{141};
} // namespace Sound

namespace Messages {

inline constexpr MessageForm<double> readyToStartTimeHint{10035002, "readyToStartTimeHint"};
inline constexpr MessageForm<> WaitPlayerToStartHint{10035003, "WaitPlayerToStartHint"};
inline constexpr MessageForm<> TaskHasFinished{10035004, "TaskHasFinished"};
inline constexpr MessageForm<> GameOver{10035005, "GameOver"};
inline constexpr MessageForm<double> PressureTip{10035006, "PressureTip"};
inline constexpr MessageForm<> PlayerNotEnough{10035007, "PlayerNotEnough"};
inline constexpr MessageForm<> GameHasOver{10035008, "GameHasOver"};

/// The name of the game, as the welcome names it.
inline std::string gamename() {
    return TextFormat::getTipType(10035001);
}

} // namespace Messages

} // namespace gamelayer::g1035
