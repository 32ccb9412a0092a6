#pragma once

#include <string_view>

#include "Game/common/Server.h"
#include "Game/common/phase/Phase.h"
#include "engine_server/Room.h"
#include "engine_server/messages/Message.h"
#include "host/server/TimerApi.h"

namespace gamelayer::g1043 {

using namespace common::framework;
using common::Phase;
using host::Ticks;

/// The game types that this game serves. The map's "config.yml" chooses one; each picks a play mode.
namespace GameType {
inline constexpr std::string_view Team = "g1043";
inline constexpr std::string_view Team3 = "g3043";
inline constexpr std::string_view Personal = "g1044";
inline constexpr std::string_view Personal3 = "g3044";
inline constexpr std::string_view Pvp = "g1045";
inline constexpr std::string_view Pvp3 = "g3045";
inline constexpr std::string_view Chicken = "g1053";
} // namespace GameType

/// Rewards are always booked under this game type, whatever the hall is.
inline constexpr std::string_view rewardGameType = "g1042";
/// The seconds of night vision that a player gets at ready and at every respawn.
inline constexpr int nightVision = 43200;
/// The framework's own player limit; the room's real one is `maxPlayers` of the map.
inline constexpr int frameworkMaxPlayers = 100;

/// The currencies, also the remarks of the coin-gain task progress.
namespace Money {
inline constexpr int DIAMOND = 1;
inline constexpr int GOLD = 2;
inline constexpr int MONEY = 3;
inline constexpr int CHIP = 4;
inline constexpr int KEY = 5;
} // namespace Money

/// The task types: the `Type` of a task-progress record.
namespace TaskType {
// Growing up.
inline constexpr int Online = 101;
inline constexpr int GainCoin = 102;
inline constexpr int GainEquip = 103;
inline constexpr int UpgradeEquip = 104;
inline constexpr int UpgradeArmor = 105;
inline constexpr int CostCoin = 106;
inline constexpr int GainScore = 107;
inline constexpr int OpenChest = 108;
// Fights.
inline constexpr int BlowUpKill = 201;
inline constexpr int GeneralKill = 202;
inline constexpr int PickSupply = 203;
inline constexpr int DestroyBlock = 204;
inline constexpr int PlaceBlock = 205;
inline constexpr int UseProp = 206;
inline constexpr int FinishChipTask = 207;
inline constexpr int WinGame = 208;
inline constexpr int CompleteGame = 209;
inline constexpr int PerDiedCount = 210;
inline constexpr int ComboKill = 211;
inline constexpr int WinAndKill = 212;
inline constexpr int PersonalRank = 213;
/// Held back until the player's side wins.
inline constexpr int WinKill = 214;
// Achievements.
inline constexpr int PlayerLevel = 301;
inline constexpr int EquipLevel = 302;
inline constexpr int ArmorLevel = 303;
inline constexpr int HonorLevel = 304;
} // namespace TaskType

/// The kinds of video advert; a finished one of kind `Game` doubles the player's reward.
namespace AdType {
inline constexpr int Gold = 1;
inline constexpr int Shop = 2;
inline constexpr int Game = 3;
} // namespace AdType

/// The sub-keys of the hall documents, all read at login.
namespace SubKey {
inline constexpr int GAME_DATA = 1;
inline constexpr int PROTECT_ARMOR = 4;
inline constexpr int REWARD_DATA = 5;
inline constexpr int TASK_PROGRESS_DATA = 7;
inline constexpr int ADVERT_DATA = 9;
} // namespace SubKey

/// The remark of the completed game when a random-map reward is booked, in every play mode.
inline constexpr std::string_view randomMapRemark = "m1043_0";

/// Sounds.
namespace Sound {
/// Heard at ready, outside the royale.
inline constexpr SoundId Ready{10037};
} // namespace Sound

/// The game's own texts, by their ids in the client's language table.
namespace Messages {
/// Bottom tip to an idle player, 5 s before he is sent off.
inline constexpr MessageForm<> msgNotOperateTip{1045001, "msgNotOperateTip"};
inline constexpr MessageForm<> msgGameStartTip{1045002, "msgGameStartTip"};
/// Top tip after a play-again request; eight digits, unlike the others.
inline constexpr MessageForm<> msgWaitMatching{10042002, "msgWaitMatching"};
inline constexpr MessageForm<double> msgCreatSafe{1053001, "msgCreatSafe"};
inline constexpr MessageForm<> msgIsShringking{1053002, "msgIsShringking"};
/// Top tip to a player being sent to another game.
inline constexpr MessageForm<> msgWaitBackHall{1045003, "msgWaitBackHall"};
inline constexpr MessageForm<double> msgReviveTip{1053003, "msgReviveTip"};
} // namespace Messages

} // namespace gamelayer::g1043
