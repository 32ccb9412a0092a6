#pragma once

#include <string>
#include <string_view>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1029 {

using namespace common::framework;

/// The match's statuses, in the order in which one tick may pass through them.
enum class Status : int { Init = 0, WaitingPlayer = 1, Prepare = 2, SelectRole = 3, Running = 4, GameOver = 5 };

/// What a win and a kill add to a player's score.
namespace ScoreConfig {
inline constexpr double WIN_SCORE = 10;
inline constexpr double KILL_SCORE = 1;
} // namespace ScoreConfig

/// The number of camps that a player's experience counts, however many teams the map has.
inline constexpr int experienceCamps = 4;
/// The seconds after the game over at which the rewards are asked for.
inline constexpr int rewardDelay = 7;
/// Regeneration, and the health bars of the bases, follow wall-clock seconds that are multiples of this.
inline constexpr int wallClockStep = 5;
/// So far from his team's prepare position a player may buy a class.
inline constexpr double classShopReach = 15;
/// The gold of a death or a kill where no class says otherwise.
inline constexpr double classlessGold = 10;
/// A blow that takes every bit of health, whatever a class gives.
inline constexpr double lethalBlow = 99999;
/// The host's kind of the figure that offers the classes.
inline constexpr int classNpcKind = 8;
/// The premium currency, in which ruins are rebuilt.
inline constexpr int premiumCoin = 1;
/// The text that a ruins' pay dialog and payment carry, before "=" and the ruins' id.
inline constexpr std::string_view rebuildTag = "Ruins.ReBuild";
/// A mine whose pay is this item pays gold.
inline constexpr int goldItem = 10000;

namespace Messages {

inline constexpr MessageForm<> msgWallPrepareCollapsedTip{10029002, "msgWallPrepareCollapsedTip"};
inline constexpr MessageForm<> msgCollectTip{10029003, "msgCollectTip"};
inline constexpr MessageForm<> msgWallHasCollapsedTip{10029004, "msgWallHasCollapsedTip"};
inline constexpr MessageForm<> msgTowerCollapsedTip{10029005, "msgTowerCollapsedTip"};
inline constexpr MessageForm<> msgTowerRebuildTip{10029006, "msgTowerRebuildTip"};
inline constexpr MessageForm<> msgBasementUnderAttackTip{10029007, "msgBasementUnderAttackTip"};
inline constexpr MessageForm<> msgBasementCollapsedTip{10029008, "msgBasementCollapsedTip"};
inline constexpr MessageForm<Text /*killer*/, Text /*dead*/> msgKillTip{10029009, "msgKillTip"};
inline constexpr MessageForm<> msgOnly10SecondsWallCollapsedTip{10029011, "msgOnly10SecondsWallCollapsedTip"};
inline constexpr MessageForm<> msgDontBuyOcc{10029012, "msgDontBuyOcc"};

/// The game's name, inside the welcome message.
inline std::string gamename() {
    return TextFormat::getTipType(10029001);
}

} // namespace Messages

} // namespace gamelayer::g1029
