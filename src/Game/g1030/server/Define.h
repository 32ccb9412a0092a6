#pragma once

#include <string_view>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/Room.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1030 {

using namespace common::framework;

namespace define {

inline constexpr std::string_view gameType = "g1030";

/// The stages of the one battle of a server.
enum class Stage {
    MATCH_STAGE_NONE = 0,
    /// The only stage in which players are admitted.
    MATCH_STAGE_WAIT = 1,
    /// Players are held in their team's ground.
    MATCH_STAGE_READY = 2,
    MATCH_STAGE_FIGHT = 3,
    /// TNT comes.
    MATCH_STAGE_FINAL = 4,
    MATCH_STAGE_CLOSE = 5,
};

/// The item that lays a floor in front of its user.
inline constexpr int FLOOR_ITEM = 469;
/// The host's creature kind of snowmen and flags.
inline constexpr int CREATURE_KIND = 1001;
/// Ids of the upgrade panel up to this one name snowball levels; above it, obstacle offers.
inline constexpr int LAST_LEVEL_ID = 100;
inline constexpr int MAX_SNOWBALL_LEVEL = 3;
inline constexpr double nightVisionSeconds = 43200;

} // namespace define

namespace Sounds {
inline constexpr SoundId win{10023};
inline constexpr SoundId loss{10024};
} // namespace Sounds

namespace message {

inline constexpr MessageForm<> readyStarts{1030002, "msgReadyStarts"};
inline constexpr CountdownForm readyTimeHint{1030003, "msgReadyTimeHint"};
inline constexpr CountdownForm fightTimeHint{1030004, "msgFightTimeHint"};
inline constexpr MessageForm<> finalStarts{1030005, "msgFinalStarts"};
inline constexpr CountdownForm finalTimeHint{1030006, "msgFinalTimeHint"};
inline constexpr MessageForm<> lowHealth{1030007, "msgLowHealth"};
inline constexpr MessageForm<> ballUpgraded{1030008, "msgBallUpgraded"};
inline constexpr MessageForm<> obstacleBought{1030009, "msgObstacleBought"};
inline constexpr MessageForm<> snowmanHit{1030010, "msgSnowmanHit"};
inline constexpr MessageForm<> flagTakenByTeam1{1030011, "msgFlagTakenByTeam1"};
inline constexpr MessageForm<> flagTakenByTeam2{1030012, "msgFlagTakenByTeam2"};
inline constexpr MessageForm<> snowmanFalling{1030013, "msgSnowmanFalling"};
inline constexpr MessageForm<> team1Lost{1030014, "msgTeam1Lost"};
inline constexpr MessageForm<> team2Lost{1030015, "msgTeam2Lost"};

/// The battle's name, as the welcome names it.
inline std::string gamename() {
    return TextFormat::getTipType(55);
}

} // namespace message

} // namespace gamelayer::g1030
