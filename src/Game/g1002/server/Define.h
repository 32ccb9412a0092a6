/*
 * Gives the mode its shared framework names, one sound id and the name put into the welcome
 * message.
 */
#pragma once

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::g1002 {

using namespace common::framework;

namespace Sound {
inline constexpr SoundId PvpOpens{10010};
}

namespace Messages {
inline std::string gamename() {
    return TextFormat::getTipType(57);
}
} // namespace Messages

} // namespace gamelayer::g1002
