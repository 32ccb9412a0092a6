/*
 * Settles one duel from the arena and user ids noted in DuelSeats. The seats are looked up afresh
 * at the result, after the delay and after the platform's answer, so a player who leaves in
 * between drops out of the steps still to come. Outcomes are set first, then rewards and reports
 * are booked, then the result screens go out. afterResults ends the chain, also when nobody is
 * left to settle.
 */
#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/settlement/Settlements.h"

namespace gamelayer::g1043::PvpSettlement {
namespace {

using namespace SettlementBase;

/// The players of that duel who still sit in its arena, by seat; none in an emptied seat.
std::array<std::shared_ptr<GamePlayer>, 2> seated(GameMatch& match, const DuelSeats& duel) {
    // Both entries start out null, so an unknown arena looks the same as one that both players
    // have left.
    std::array<std::shared_ptr<GamePlayer>, 2> players;
    const GameSite* site = match.config.sites.getSitesById(duel.siteId);
    if (!site) return players;
    for (const int seat : {GameSite::Blue, GameSite::Red}) {
        const auto index = static_cast<std::size_t>(seat - 1);
        // The check below also fails for a seat without a noted id, as an empty optional equals no
        // user id.
        auto player = site->getPlayer(seat);
        // A newcomer in the seat fought nobody here.
        if (player && duel.seats[index] == player->userId) players[index] = std::move(player);
    }
    return players;
}

/// The winner has platform rank 1 and his opponent rank 2, whichever seat each had.
void listOf(const std::array<std::shared_ptr<GamePlayer>, 2>& players, int winnerSeat, PlayerList& list, Ranks& ranks) {
    // The list follows the seats, and the ranks line up with it by index: if seat 2 wins, the
    // players of seats 1 and 2 get ranks 2 and 1. If only the loser is left, the ranks hold a
    // single 2.
    for (std::size_t index = 0; index < players.size(); ++index) {
        if (!players[index]) continue;
        list.push_back(players[index]);
        ranks.push_back(static_cast<int>(index) + 1 == winnerSeat ? 1 : 2);
    }
}

/// The keys of one side of the result screen.
struct SideKeys {
    std::string_view image, level, name, kills;
};
constexpr SideKeys blueSide{"blue_duan_img", "blue_lv", "blue_name", "blue_kills"};
constexpr SideKeys redSide{"red_duan_img", "red_lv", "red_name", "red_kills"};

/// An empty seat shows "" and -1.
void side(Object& data, const SideKeys& keys, const GamePlayer* player) {
    // Both branches are wrapped in Value because the conditional needs one common type.
    data[keys.image] = player ? Value(rankImage(*player)) : Value("");
    data[keys.level] = player ? player->level : -1;
    data[keys.name] = player ? Value(player->name) : Value("");
    data[keys.kills] = player ? player->kills : -1;
}

void doGameReward(GameMatch& match, const DuelSeats& duel, int winnerSeat) {
    const auto players = seated(match, duel);
    Object data{{"min_money", match.config.chests.getChestMoneyById(1)}, {"win_team", winnerSeat}};
    // Both sides are copied into the data before the loop, which sets kills to 0 after each
    // packet; otherwise the second player would see his opponent with none.
    side(data, blueSide, players[0].get());
    side(data, redSide, players[1].get());
    const GameSite* site = match.config.sites.getSitesById(duel.siteId);
    for (std::size_t index = 0; index < players.size(); ++index) {
        const auto& player = players[index];
        if (!player) continue;
        const int seat = static_cast<int>(index) + 1;
        const bool isWin = seat == winnerSeat;
        data["self_team"] = seat;
        data["reward_gold_num"] = player->gold;
        data["show_ad"] = showAd(match, *player);
        // The reward row is the first of the win or the lose list. The loser's platform rank of 2
        // plays no part here.
        data["reward_list"] = getPlayerRewardData(*player, rowOf(match, 1, isWin), isWin);
        data["revenge_btn_enable"] = site && site->playernum == 2;
        match.packets.sendVortiq1v1ResultData(player->rakssid, true, data);
        player->showLvUpReward();
        // Cleared after his packet has gone out, so the next duel counts from zero.
        player->kills = 0;
        player->headshots = 0;
        player->dies = 0;
    }
}

} // namespace

void SendSettlementResult(GameMatch& match, DuelSeats duel, int time, int winnerSeat,
                          std::function<void()> afterResults) {
    const auto players = seated(match, duel);
    if (!players[0] && !players[1]) {
        // With both seats empty there is nothing to wait for, so the follow-up runs at once. It
        // may be unset, and calling an empty std::function would throw.
        if (afterResults) afterResults();
        return;
    }
    for (std::size_t index = 0; index < players.size(); ++index) {
        if (players[index])
            players[index]->outCome = static_cast<int>(index) + 1 == winnerSeat ? GameResult::WIN : GameResult::LOSE;
    }
    match.room.luaTimer().schedule(
        [&match, duel, winnerSeat, afterResults = std::move(afterResults)] {
            PlayerList list;
            Ranks ranks;
            // If both have left during the delay the lists are empty, yet doReward still posts the
            // queue and its callback still reaches afterResults.
            listOf(seated(match, duel), winnerSeat, list, ranks);
            doReward(match, list, ranks, [&match, duel, winnerSeat, afterResults] {
                doGameReward(match, duel, winnerSeat);
                if (afterResults) afterResults();
            });
            doReport(match, list, ranks);
        },
        Millis{time * 1000.0});
}

} // namespace gamelayer::g1043::PvpSettlement
