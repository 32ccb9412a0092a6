#pragma once

#include "engine_base/value/Value.h"

namespace gamelayer::g1043 {

class GamePlayer;

/// The hall documents of a player: read at ready, saved by the store's save function.
namespace DbUtil {
/// Asks for the five documents in the order 1, 4, 5, 7, 9; each comes back through the data callback.
void getPlayerData(GamePlayer& player);
/// Hands a loaded document to the player.
void onPlayerGetDataFinish(GamePlayer& player, const Object& data, int subKey);
/// Saves documents 1, 5, 7 and 9, each only once it was loaded.
void savePlayerData(GamePlayer& player, bool immediate);
bool CanSavePlayerData(const GamePlayer& player, int subKey);
} // namespace DbUtil

} // namespace gamelayer::g1043
