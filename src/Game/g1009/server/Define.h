#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1009 {

using namespace common::framework;

/// The roles, told to clients as team numbers.
enum Role : int {
    ROLE_PENDING = 0,
    ROLE_MURDERER = 1,
    ROLE_SHERIFF = 2,
    ROLE_CIVILIAN = 3,
    /// Died in the round in play.
    ROLE_DEAD = 4,
};

namespace ScoreConfig {
inline constexpr int SURVIVAL = 1;
inline constexpr int KILL_MURDER = 10;
inline constexpr int KILL_ENEMY = 2;
inline constexpr int WIN = 20;
} // namespace ScoreConfig

namespace Messages {

inline constexpr MessageForm<Text> becomeRole{45, "becomeRole"};
inline constexpr MessageForm<> sheriffKilled{50, "sheriffKilled"};
inline constexpr MessageForm<> murdererKilled{51, "murdererKilled"};
inline constexpr MessageForm<double> civilianKilled{52, "civilianKilled"};
inline constexpr MessageForm<> zeroOfCivilian{53, "zeroOfCivilian"};

/// The name of a role in its colour. Whoever has no murderer's or sheriff's role is named a civilian.
inline std::string getRoleName(int role) {
    switch (role) {
        case ROLE_MURDERER: return std::string{TextFormat::colorRed} + "[" + TextFormat::getTipType(47) + "]";
        case ROLE_SHERIFF: return std::string{TextFormat::colorGreen} + "[" + TextFormat::getTipType(48) + "]";
        default: return std::string{TextFormat::colorGreen} + "[" + TextFormat::getTipType(46) + "]";
    }
}

inline std::string gamename() {
    return TextFormat::getTipType(44);
}

} // namespace Messages

} // namespace gamelayer::g1009
