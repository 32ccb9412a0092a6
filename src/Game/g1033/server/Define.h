#pragma once

#include <string>
#include <string_view>

#include "Game/common/Server.h"
#include "Game/common/phase/Phase.h"
#include "engine_base/TextFormat.h"
#include "engine_server/Room.h"
#include "engine_server/messages/Message.h"
#include "host/server/TimerApi.h"

namespace gamelayer::g1033 {

using namespace common::framework;
using common::Phase;
using host::Ticks;

/// The match's own game type: the host's, the reports' and the experience uploads'.
inline constexpr std::string_view gameType = "g1033";
/// The hall's: the store of the player records, the game of the rewards and the stem of the leaderboard keys.
inline constexpr std::string_view hallGameType = "g1032";

/// The match's statuses. The status only rises; a match is never played twice in one process.
namespace Status {
/// Declared, never entered: the first tick of the match task makes it Waiting.
inline constexpr Phase Init{0, "Init"};
inline constexpr Phase Waiting{1, "Waiting"};
inline constexpr Phase Prepare{2, "Prepare"};
inline constexpr Phase Running{3, "Running"};
inline constexpr Phase GameOver{4, "GameOver"};
inline constexpr Phase WaitClose{5, "WaitClose"};
} // namespace Status

/// The types of the item-setting table that the rules name.
namespace ItemType {
/// May lie in the world as an item entity.
inline constexpr std::string_view WorldItem = "1";
/// Survives its holder's death.
inline constexpr std::string_view KeptAtDeath = "4";
} // namespace ItemType

/// The seconds of night vision that a player gets at ready and at every respawn.
inline constexpr int nightVision = 43200;

/// Every text of the gun match, by its id in the client's language table.
namespace Messages {

/// The match's name, as the argument of the welcome.
inline std::string gamename() {
    return TextFormat::getTipType(1033001);
}
inline constexpr MessageForm<> msgStandToBuyTip{1033002, "msgStandToBuyTip"};
inline constexpr MessageForm<> msgPurchaseFailedTip{1033003, "msgPurchaseFailedTip"};
inline constexpr MessageForm<> msgNotOperateTip{1033004, "msgNotOperateTip"};
inline constexpr MessageForm<> msgLackOfMoney{1033005, "msgLackOfMoney"};
/// A text of the hall's.
inline constexpr MessageForm<> msgWaitMatching{1032011, "msgWaitMatching"};

} // namespace Messages

} // namespace gamelayer::g1033
