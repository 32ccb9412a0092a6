#pragma once

#include <string>
#include <string_view>

#include "Game/common/Server.h"
#include "engine_base/TextFormat.h"
#include "engine_server/Room.h"
#include "engine_server/messages/Message.h"
#include "host/server/TimerApi.h"

namespace gamelayer::g1032 {

using namespace common::framework;
using host::Ticks;

/// The hall's game type: also the store of its player records and the stem of its leaderboard keys.
inline constexpr std::string_view gameType = "g1032";

/// The hall's coin: the host holds a player's hall money as his currency of this id.
inline constexpr int hallCoin = 3;

/// The panel groups that are no forge kinds.
inline constexpr std::string_view sprayPaintGroup = "4";
inline constexpr std::string_view teamSkinGroup = "5";

/// The states of a prop on the custom-props panel.
namespace PropStatus {
inline constexpr int NotOwned = 1;
inline constexpr int Owned = 4;
inline constexpr int Forgeable = 5;
inline constexpr int InUse = 8;
inline constexpr int ForgedToCap = 9;
} // namespace PropStatus

/// Played after every change that reaches the panel.
inline constexpr SoundId panelSound{301};

/// The kinds of prompt whose answers come back to the hall, as the first part of the answer's extra text.
inline constexpr std::string_view gameModeTip = "GameMode";
inline constexpr std::string_view buyExGunTip = "BuyExGun";

/// Every text of the gun hall, by its id in the client's language table.
namespace Messages {

/// The hall's name, as the argument of the welcome.
inline std::string gamename() {
    return TextFormat::getTipType(1032001);
}
inline constexpr MessageForm<> msgHaveSameGunTip{1032002, "msgHaveSameGunTip"};
inline constexpr MessageForm<> msgGunForgingFailureTip{1032003, "msgGunForgingFailureTip"};
inline constexpr MessageForm<> msgGunForgingSuccessTip{1032004, "msgGunForgingSuccessTip"};
inline constexpr MessageForm<> msgNotOperateTip{1032005, "msgNotOperateTip"};
inline constexpr MessageForm<> msgSuccessBuySPTip{1032006, "msgSuccessBuySPTip"};
inline constexpr MessageForm<> msgPurchaseFailedTip{1032007, "msgPurchaseFailedTip"};
inline constexpr MessageForm<> msgSuccessBuySPActorTip{1032008, "msgSuccessBuySPActorTip"};
inline constexpr MessageForm<> msgFailedBuySPActorTip{1032009, "msgFailedBuySPActorTip"};
/// In the language table for the client; no rule of the hall sends it.
inline constexpr MessageForm<> msgNotOwningTheGunTip{1032010, "msgNotOwningTheGunTip"};
inline constexpr MessageForm<> msgWaitMatching{1032011, "msgWaitMatching"};

} // namespace Messages

} // namespace gamelayer::g1032
