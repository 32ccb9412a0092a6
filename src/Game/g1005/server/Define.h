#pragma once

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1005 {

using namespace common::framework;

/// What a player's deeds are worth to him and to his team.
namespace Score {
inline constexpr int kill = 10;
inline constexpr int flag = 40;
inline constexpr int die = -3;
} // namespace Score

namespace Sound {
inline constexpr SoundId Login{10021};
inline constexpr SoundId ClanWarWon{10023};
inline constexpr SoundId ClanWarLost{10024};
} // namespace Sound

namespace Messages {
inline constexpr MessageForm<> msgFlagWarStart{37, "msgFlagWarStart"};
/// Flags, kills, present players and score: the red team's and then the blue team's of each.
inline constexpr MessageForm<Text, Text, Text, Text, Text, Text, Text, Text> msgTeamCounters{38, "msgTeamCounters"};
inline constexpr MessageForm<> msgOwnFlagArea{39, "msgOwnFlagArea"};
inline constexpr MessageForm<> msgEnemyBornArea{40, "msgEnemyBornArea"};
inline constexpr MessageForm<> msgStayInBornArea{41, "msgStayInBornArea"};

inline std::string gamename() {
    return TextFormat::getTipType(36);
}
} // namespace Messages

} // namespace gamelayer::g1005
