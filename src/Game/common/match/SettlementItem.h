#pragma once

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "Game/common/match/ArenaPlayer.h"

namespace gamelayer::common {

/// Sorts players by score, then gold, then user id, the highest first. The reply to a reward brings gold, and so can
/// change the order.
template <class Player>
void sortByScore(std::vector<std::shared_ptr<Player>>& players) {
    std::ranges::stable_sort(players, std::greater{}, [](const auto& player) {
        return std::tuple{player->score, player->gold, player->userId};
    });
}

/// One player's line in a result: his name, place, score points, the reward figures that the platform's reply stored
/// on him, his kills and whether he won. `adSwitch` is 0 whenever he got no gold.
Object settlementItem(const ArenaPlayer& player, int rank, bool isWin, bool hasAdSwitch = true);

/// Shows a player who is out before the end his own result, which he never wins. The flag is the client's to read.
void sendPersonalSettlement(Room& room, const ArenaPlayer& player, int rank, bool flag, bool hasAdSwitch = true);

/// Shows each ranked player the result of all, with his own line as `own`. The items are in rank order.
void sendGameSettlement(Room& room, const std::vector<std::shared_ptr<ArenaPlayer>>& ranking, const Array& items,
                        bool flag);

} // namespace gamelayer::common
