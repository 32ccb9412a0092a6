#pragma once

#include "engine_server/messages/Message.h"

/// Where a mode keeps the messages that are its own. This match only sends the shared ones of `IMessages`.
namespace gamelayer::g1000::Messages {

inline std::string gamename() {
    return TextFormat::getTipType(43);
}

inline constexpr server::MessageForm<double /*seconds*/> customTimeHint{159, "customTimeHint"};

} // namespace gamelayer::g1000::Messages
