/*
 * Holds the mode's two sound ids and the name it greets players with, and opens the shared
 * framework to its code.
 */
#pragma once

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::g1011 {

using namespace common::framework;

namespace Sound {
inline constexpr SoundId PlayBegins{10006};
inline constexpr SoundId Welcome{10007};
} // namespace Sound

namespace Messages {
inline std::string gamename() {
    return TextFormat::getTipType(55);
}
} // namespace Messages

} // namespace gamelayer::g1011
