#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/settlement/Settlements.h"

namespace gamelayer::g1043::PersonalSettlement {
namespace {

using namespace SettlementBase;

/// The registry in its order: more kills first, the lower user id among equals.
PlayerList sortedRegistry(GameMatch& match) {
    match.room.playerManager().sortPlayers([](const BasePlayer& a, const BasePlayer& b) {
        const auto* first = dynamic_cast<const GamePlayer*>(&a);
        const auto* second = dynamic_cast<const GamePlayer*>(&b);
        if (!first || !second) return false;
        if (first->kills != second->kills) return first->kills > second->kills;
        return first->userId < second->userId;
    });
    return match.players.all();
}

/// The result screen to those who are still here, each with the lose rows of his rank.
void doGameReward(GameMatch& match) {
    const PlayerList players = match.players.all();
    Array list;
    for (const auto& player : players) {
        list.push_back(Object{{"rank", list.size() + 1},
                              {"duam_img", rankImage(*player)},
                              {"lv", player->level},
                              {"name", player->name},
                              {"kills", player->kills}});
    }
    Object data{{"player_list", std::move(list)}};
    int rank = 0;
    for (const auto& player : players) {
        ++rank;
        data["reward_gold_num"] = player->gold;
        data["show_ad"] = showAd(match, *player);
        // Every player takes the lose rows, the winner too, and nobody the bonuses of a win.
        data["reward_list"] = getPlayerRewardData(*player, rowOf(match, rank, false), false);
        data["self_rank"] = rank;
        if (!isPresent(match, *player)) continue;
        match.packets.sendVortiqPersonResultData(player->rakssid, true, data);
        player->showLvUpReward();
    }
}

} // namespace

void SendSettlementResult(GameMatch& match, int time) {
    const PlayerList players = sortedRegistry(match);
    if (players.empty()) return;
    int rank = 0;
    for (const auto& player : players) {
        player->outCome = rank == 0 ? GameResult::WIN : GameResult::LOSE;
        player->taskController.packingProgressData(*player, TaskType::PersonalRank, match.gameType, ++rank);
    }
    // A player who leaves meanwhile drops out, and those behind him move up.
    match.room.luaTimer().schedule(
        [&match] {
            const PlayerList present = match.players.all();
            const Ranks ranks = positions(present);
            doReward(match, present, ranks, [&match] { doGameReward(match); });
            doReport(match, present, ranks);
        },
        Millis{time * 1000.0});
}

} // namespace gamelayer::g1043::PersonalSettlement
