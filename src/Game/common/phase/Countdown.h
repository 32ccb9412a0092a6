#pragma once

#include <optional>

#include "Game/common/Server.h"
#include "engine_server/Room.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::common {

/// How long a tip stays that is renewed every second.
inline constexpr int tipSeconds = 3;
/// So many last seconds are counted aloud.
inline constexpr int lastSeconds = 10;

/// Plays everybody the tick, which is a sharper one for the last three seconds.
void tickAloud(Room& room, int secondsLeft);
/// Shows the tip to everybody and plays the tick.
void countAloud(Room& room, int secondsLeft, const Message& tip, int tipDuration = tipSeconds);

/// The countdown rule: a chat line at every whole and half minute down to the last minute, and the last ten seconds
/// counted aloud, with `lastSecondsMessage` if there is one.
void announceCountdown(Room& room, int secondsLeft, const CountdownForm& message,
                       const std::optional<MessageForm<double>>& lastSecondsMessage = {}, int tipDuration = tipSeconds);

/// The word to everybody while too few players are there: that players are awaited, how many are here of how many
/// are needed, and to be patient.
void announceWaiting(Room& room, int playerCount, int startPlayers);
/// The countdown to the start: a chat line at 45 and at 30 seconds, and the last ten seconds counted aloud.
void announceStart(Room& room, int secondsLeft);
/// The countdown of the play time: a chat line at every whole minute, and the last ten seconds counted aloud.
void announceEnd(Room& room, int secondsLeft);

} // namespace gamelayer::common
