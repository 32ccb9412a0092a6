#pragma once

#include "engine_base/Ids.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/SoundApi.h"

namespace gamelayer::server {}

/// The framework's names, as the rules of a game use them. A mode brings them in with
/// `using namespace common::framework;` and names each shared rule that it uses, so that its own names and those of
/// `common` never meet.
namespace gamelayer::common::framework {

using namespace server;
namespace DamageType = host::DamageType;
using host::GameOverCode;
using host::GameStatus;
using host::SoundId;

} // namespace gamelayer::common::framework

namespace gamelayer::common {

using namespace framework;

} // namespace gamelayer::common
