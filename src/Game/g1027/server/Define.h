#pragma once

#include <string>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/messages/Message.h"
#include "host/server/SoundApi.h"

namespace gamelayer::g1027 {

using namespace common::framework;

/// The match's statuses, in the order of play. The match never goes back to an earlier one.
enum class Status {
    Init = 0,
    WaitingPlayer = 1,
    AssignTeam = 2,
    Running = 3,
    GameOver = 4,
};

/// The document of a player's money and owned enchantments.
inline constexpr int PLAYER_DATA = 1;

/// The number of sides that a match's experience counts.
inline constexpr int experienceCamps = 4;

/// The advert that brings a dead player back.
inline constexpr int RespawnAd = 102701;

namespace Sounds {
inline constexpr SoundId win{10023};
inline constexpr SoundId lose{10024};
} // namespace Sounds

namespace Messages {

inline constexpr MessageForm<double> assignTeamTimeHint{49, "assignTeamTimeHint"};

/// The mode's name, inside the welcome message.
inline std::string gamename() {
    return TextFormat::getTipType(1027001);
}

/// A message of the client's language table without arguments, such as the one of a falling wall.
inline Message startMessage(int id) {
    return {host::MessageId{id, "startMessage"}, ""};
}

} // namespace Messages

} // namespace gamelayer::g1027
