/*
 * Settles the royale for one player at a time. SendSettlementResult fixes his outcome at once and,
 * after the delay, sends him through the shared reward and report steps as a list of one. When the
 * platform has answered, doGameReward books his game reward and sends the result screen.
 */
#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/settlement/Settlements.h"
#include "engine_base/util/NumberUtil.h"

namespace gamelayer::g1043::ChickenSettlement {
namespace {

using namespace SettlementBase;

/// The royale takes the lose row of the rank for everybody; the win still brings its bonuses.
Reward getPlayerRewardData(GamePlayer& player, const GameMatch& match, int rank, bool isWin) {
    return player.getRewardInfo(rowOf(match, rank, false), isWin);
}

void doGameReward(GameMatch& match, const std::shared_ptr<GamePlayer>& player, int rank) {
    // The win is taken from the rank here, while the outcome comes from the caller's isWin, so a
    // caller must pass a win together with rank 1.
    const bool isWin = rank == 1;
    // The reward is booked before the presence check, so a player who has left still gets it and
    // misses only the packet.
    const Reward reward = getPlayerRewardData(*player, match, rank, isWin);
    if (!isPresent(match, *player)) return;
    const Object data{{"Rank", rank},
                      {"Total", match.Process->playerTotal()},
                      {"Honor", rankImage(*player)},
                      {"Name", player->name},
                      {"Kill", toText(player->kills)},
                      {"Win", isWin},
                      {"LoginNum", toText(player->gold)},
                      {"Gold", toText(reward.money)},
                      {"Key", toText(reward.yaoshi)},
                      {"Exp", toText(reward.exp)},
                      {"HonorNum", toText(reward.integral)},
                      {"Show_Ad", showAd(match, *player)}};
    match.packets.sendVortiqChickenResultData(player->rakssid, data);
    player->showLvUpReward();
}

} // namespace

void SendSettlementResult(GameMatch& match, std::shared_ptr<GamePlayer> player, int rank, int time, bool isWin) {
    if (!player) return;
    // Set before the delay because both the experience and the report read it later.
    player->outCome = isWin ? GameResult::WIN : GameResult::LOSE;
    // He may be gone by then: he is still rewarded and reported.
    match.room.luaTimer().schedule(
        [&match, player, rank] {
            const PlayerList list{player};
            const Ranks ranks{rank};
            // The screen waits for the platform's answer; the report below does not.
            doReward(match, list, ranks, [&match, player, rank] { doGameReward(match, player, rank); });
            doReport(match, list, ranks);
        },
        Millis{time * 1000.0});
}

} // namespace gamelayer::g1043::ChickenSettlement
