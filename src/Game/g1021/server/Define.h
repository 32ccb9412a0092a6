#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/Room.h"
#include "engine_server/messages/Message.h"
#include "host/server/TimerApi.h"

namespace gamelayer::g1021 {

using namespace common::framework;
using host::Ticks;

namespace define {

inline constexpr std::string_view gameType = "g1021";

/// The stages of one round, as numbers that the mode's tools show.
enum class Stage {
    /// Between a reset and the waiting stage.
    MATCH_STAGE_NONE = 0,
    /// The only stage in which new players are admitted.
    MATCH_STAGE_WAIT = 1,
    /// Racers are held in the start area while the start countdown runs.
    MATCH_STAGE_READY = 2,
    MATCH_STAGE_START = 3,
    /// Rewards and settlement.
    MATCH_STAGE_CLOSE = 4,
};

/// Heads of the best-score keys of a week and of all time.
inline const std::string RANK_WEEK_FLAG = std::string{gameType} + ".week";
inline const std::string RANK_HIST_FLAG = std::string{gameType} + ".hist";

/// The sub-key of a racer's document.
inline constexpr int PLAYER_DB_CHUNK_DEFAULT = 1;

} // namespace define

namespace Sounds {
inline constexpr SoundId welcome{10029};
inline constexpr SoundId win{10023};
inline constexpr SoundId loss{10024};
} // namespace Sounds

namespace message {

/// The race's name, as the welcome names it.
inline std::string gamename() {
    return TextFormat::getTipType(30001);
}

} // namespace message

} // namespace gamelayer::g1021
