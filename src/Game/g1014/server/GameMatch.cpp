#include "Game/g1014/server/GameMatch.h"

namespace gamelayer::g1014 {

GameMatch::GameMatch(Room& matchRoom, const Field&) : room(matchRoom) {}

} // namespace gamelayer::g1014
