#pragma once

#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class GamePlayer;

/// The analytics design events of the game.
namespace ReportUtil {
/// Once for every level gained.
void reportUpgrade(GamePlayer& player);
/// The royale's events of one player's end.
void reportDie(GamePlayer& player);
/// The royale's start, with the first player, the tick and the number of ready players.
void reportGameStart(GamePlayer& player, Ticks time, int playerNum);
} // namespace ReportUtil

} // namespace gamelayer::g1043
