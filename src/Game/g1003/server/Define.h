/*
 * Gives the mode its shared framework names and the name its welcome message shows.
 */
#pragma once

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::g1003 {

using namespace common::framework;

namespace Messages {
inline std::string gamename() {
    return TextFormat::getTipType(58);
}
} // namespace Messages

} // namespace gamelayer::g1003
