#pragma once

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1010 {

using namespace common::framework;

/// Only the destroyer lays TNT.
enum Role { ROLE_PENDING = 0, ROLE_RUNNING_MAN = 1, ROLE_DESTROYER = 2 };

namespace Sound {
inline constexpr SoundId Welcome{10012};
}

namespace Messages {
inline std::string gamename() {
    return TextFormat::getTipType(59);
}
inline std::string getRoleName(Role role) {
    return TextFormat::getTipType(role == ROLE_DESTROYER ? 66 : 65);
}
inline constexpr CountdownForm msgPvpEnableAfter{60, "msgPvpEnableAfter"};
inline constexpr MessageForm<Text> msgWinnerInfo{61, "msgWinnerInfo"};
inline constexpr MessageForm<double> gamePrepareHint{62, "gamePrepareHint"};
inline constexpr MessageForm<> gameStartHint{63, "gameStartHint"};
inline constexpr MessageForm<Text> becomeRole{64, "becomeRole"};
/// How many are on each layer from the top down, his own layer, and the seconds played.
inline constexpr MessageForm<double, double, double, double, Text, double> gameDataHint{67, "gameDataHint"};
} // namespace Messages

} // namespace gamelayer::g1010
