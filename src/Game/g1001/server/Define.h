#pragma once

#include "Game/common/Server.h"
#include "Game/common/phase/Phase.h"
#include "engine_base/TextFormat.h"

namespace gamelayer::g1001 {

using namespace common;

namespace Status {
inline constexpr Phase init{0, ""};
inline constexpr Phase WaitingPlayer{1, "WaitingPlayer"};
inline constexpr Phase DisableMove{2, "DisableMove"};
inline constexpr Phase Prepare{3, "Prepare"};
inline constexpr Phase GameTime{4, "GameTime"};
inline constexpr Phase FinaFightStart{5, "FinaFightStart"};
inline constexpr Phase FinaFightTime{6, "FinaFightTime"};
inline constexpr Phase GameOver{7, "GameOver"};
} // namespace Status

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
