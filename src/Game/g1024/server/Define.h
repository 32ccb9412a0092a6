#pragma once

#include <string>
#include <string_view>

#include "Game/common/Server.h"
#include "Game/common/match/KillScoring.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1024 {

using namespace common::framework;

/// The match's statuses, in the order in which one tick may pass through them.
enum class Status : int { Init = 0, WaitingPlayer = 1, AssignTeam = 2, Running = 3, Calculate = 4, GameOver = 5 };

/// The number of teams, which is also the number of camps that the experience counts.
inline constexpr int teamCount = 4;

/// The damage type of a fall, which never hurts a miner.
inline constexpr std::string_view fallDamage = "fall";

/// The item that a jewel's carrier holds.
inline constexpr int JEWEL_ITEM = 905;
/// Breaking it gives money instead of an item.
inline constexpr int TREASURE_CHEST = 211;

/// The host's kinds of talking figures.
namespace SessionType {
inline constexpr int SessionType_TIP_NPC = 4;
inline constexpr int MULTI_TIP_NPC = 5;
inline constexpr int PERSONAL_SHOP = 6;
inline constexpr int STATUE_NPC = 7;
} // namespace SessionType

/// What a kill, a streak and a win add to a miner's score; neither a kill nor a win is worth more than one point
/// to the platform.
inline constexpr common::ScoreConfig scores{.killIntegral = 0, .winIntegral = 1};
inline constexpr int GET_JEWEL = 2;
inline constexpr int JEWEL_KNIGHT = 10;
/// What a delivery adds to the points reported to the platform.
inline constexpr int knightIntegral = 3;

namespace Messages {

inline constexpr MessageForm<double> assignTeamTimeHint{49, "assignTeamTimeHint"};
inline constexpr MessageForm<> gameStart{1024002, "gameStart"};
inline constexpr MessageForm<> enterMine{1024003, "enterMine"};
inline constexpr MessageForm<> placeStatue{1024005, "placeStatue"};
inline constexpr MessageForm<Text /*team*/, Text /*player*/> playerGetJewel{1024006, "playerGetJewel"};
inline constexpr MessageForm<Text /*team*/> teamSourceFullWithJewel{1024007, "teamSourceFullWithJewel"};
inline constexpr MessageForm<Text /*player*/, Text /*team*/> playerWin{1024008, "playerWin"};
inline constexpr MessageForm<> jewelRecreate{1024009, "jewelRecreate"};
inline constexpr MessageForm<Text /*team*/> teamSourceFull{1024010, "teamSourceFull"};
inline constexpr MessageForm<> JewelDiscover{1024011, "JewelDiscover"};

/// The game's name, inside the welcome message.
inline std::string gamename() {
    return TextFormat::getTipType(1024001);
}

/// A player's name as the jewel messages show it.
inline std::string bracketed(const std::string& name) {
    return "[" + name + "]";
}

} // namespace Messages

} // namespace gamelayer::g1024
