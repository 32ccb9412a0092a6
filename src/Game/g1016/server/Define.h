#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/Random.h"
#include "engine_base/TextFormat.h"
#include "engine_server/Room.h"
#include "engine_server/messages/Message.h"
#include "host/server/TimerApi.h"

namespace gamelayer::g1016 {

using namespace common::framework;
using host::Ticks;

/// The match's statuses, as numbers that the mode's tools show.
enum class Status { Init = 0, WaitingPlayer = 1, Running = 2, GameOver = 3 };

/// The zone shrinks in so many poison phases, each onto its own safe area.
inline constexpr int phaseCount = 5;

namespace ScoreConfig {
inline constexpr int KILL_SCORE = 10;
inline constexpr int WIN_SCORE = 50;
inline constexpr int LIFE_SCORE = 1;
} // namespace ScoreConfig

namespace Sounds {
inline constexpr SoundId win{10023};
inline constexpr SoundId loss{10024};
} // namespace Sounds

namespace Messages {

inline constexpr MessageForm<Text> safeAreaTimeTip{145, "safeAreaTimeTip"};
inline constexpr MessageForm<> prepareSafeAreaTip{146, "prepareSafeAreaTip"};
inline constexpr MessageForm<Text> poisonTimeTip{147, "poisonTimeTip"};
inline constexpr MessageForm<> preparePoisonAreaTip{148, "preparePoisonAreaTip"};
inline constexpr MessageForm<> prepareAirSupportTip{150, "prepareAirSupportTip"};
inline constexpr MessageForm<> poisonAttackTip{151, "poisonAttackTip"};

/// The seconds that the tips before a safe area and a poison phase name.
inline constexpr std::string_view tipLead = "30";

/// The name of the game, as the welcome names it.
inline std::string gamename() {
    return TextFormat::getTipType(144);
}

} // namespace Messages

} // namespace gamelayer::g1016
