#pragma once

// The framework's names, as the rules of a game use them.

#include "engine_base/Ids.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/SoundApi.h"

namespace gamelayer::server {}

namespace gamelayer::common {

using namespace server;
namespace DamageType = host::DamageType;
using host::GameOverCode;
using host::GameStatus;
using host::SoundId;

} // namespace gamelayer::common
