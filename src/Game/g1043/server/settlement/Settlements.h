#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

using PlayerList = std::vector<std::shared_ptr<GamePlayer>>;

/// The players of one duel, by seat: 1 side a, 2 side b.
struct DuelSeats {
    int siteId = 0;
    std::array<std::optional<UserId>, 2> seats;
};

// The settlements of the play modes: each decides the outcomes and ranks, books the platform rewards, the account
// experience and the reports, has each player book his reward, and sends each his result packet. `time` is the delay
// in seconds.

namespace TeamSettlement {
void SendSettlementResult(GameMatch& match, PlayerList players, int winTeamId, int time);
}

namespace PersonalSettlement {
/// `players` is the registry's own list: a player who leaves before the reward drops out of it.
void SendSettlementResult(GameMatch& match, int time);
} // namespace PersonalSettlement

namespace PvpSettlement {
/// Only the players of that duel who still sit in the arena are settled. `afterResults` runs once every result
/// packet has gone out.
void SendSettlementResult(GameMatch& match, DuelSeats duel, int time, int winnerSeat,
                          std::function<void()> afterResults);
} // namespace PvpSettlement

namespace ChickenSettlement {
void SendSettlementResult(GameMatch& match, std::shared_ptr<GamePlayer> player, int rank, int time, bool isWin);
}

} // namespace gamelayer::g1043
