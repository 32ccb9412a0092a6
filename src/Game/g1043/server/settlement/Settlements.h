#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/g1043/server/Define.h"
#include "engine_base/value/Value.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

using PlayerList = std::vector<std::shared_ptr<GamePlayer>>;
struct AwardRow;

/// The players of one duel, by seat: 1 side a, 2 side b.
struct DuelSeats {
    int siteId = 0;
    std::array<std::optional<UserId>, 2> seats;
};

/// What the settlements share. The lists hold the players in rank order; a player who has left stays in a list that
/// was taken before he left, and is still queued, reported and given his honour, but is sent nothing.
namespace SettlementBase {
/// The platform rank of each player of a list, in its order.
using Ranks = std::vector<int>;
/// Runs once the platform has answered, with data or without.
using Rewarded = std::function<void()>;

/// More kills first, on equal kills the lower user id; in place.
void sortPlayers(PlayerList& players);
/// Each player at his position, from 1.
Ranks positions(const PlayerList& players);
/// Queues each player at his rank, adds the account experience, posts the queue, then `rewarded` runs.
void doReward(GameMatch& match, const PlayerList& players, const Ranks& ranks, Rewarded rewarded);
/// A winner gets 10 platform points and a win; each is reported with his kills, rank and a completed game.
void doReport(GameMatch& match, const PlayerList& players, const Ranks& ranks);
void doAddExp(GameMatch& match, const PlayerList& players);
/// The player books his reward of that row (once a game) and gets the four rows of the result screen.
Array getPlayerRewardData(GamePlayer& player, const AwardRow& row, bool isWin);
/// The row of that rank of the win list, or of the lose list.
const AwardRow& rowOf(const GameMatch& match, int rank, bool isWin);
/// The image of his season segment.
std::string rankImage(const GamePlayer& player);
/// Whether he may still double a reward by an advert today.
bool showAd(const GameMatch& match, const GamePlayer& player);
/// Still in the room, on the connection that the packets reach.
bool isPresent(const GameMatch& match, const GamePlayer& player);
} // namespace SettlementBase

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
/// packet has gone out, or once it is clear that none will.
void SendSettlementResult(GameMatch& match, DuelSeats duel, int time, int winnerSeat,
                          std::function<void()> afterResults);
} // namespace PvpSettlement

namespace ChickenSettlement {
void SendSettlementResult(GameMatch& match, std::shared_ptr<GamePlayer> player, int rank, int time, bool isWin);
}

} // namespace gamelayer::g1043
