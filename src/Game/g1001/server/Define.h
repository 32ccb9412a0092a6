/*
 * Holds the ids and the name text that the match, the advert offer, the playtest and the tests of
 * this mode share.
 */
#pragma once

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::g1001 {

using namespace common::framework;

namespace Sound {
inline constexpr SoundId PvpOpens{10017};
inline constexpr SoundId Welcome{10018};
} // namespace Sound

namespace AdType {
inline constexpr int RespawnAd = 100101;
}

namespace Messages {
inline std::string gamename() {
    return TextFormat::getTipType(43);
}
} // namespace Messages

} // namespace gamelayer::g1001
