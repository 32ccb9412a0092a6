#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine_base/value/Value.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/rank/RankManager.h"

namespace gamelayer::common {

/// One line of the live rank: the place and the name, then the mode's own figures, each a text.
Object liveRankRow(int place, const std::string& name, const std::vector<std::string>& figures);

/// The live rank that one player is shown: {"ranks": the first `top` of the order with their places, "own": his own
/// line}. He stands at his place in the order, or after its last when he is not in it. `figures` gives a player's
/// own columns, from "column_3" on.
template <class Player, class Figures>
std::string liveRank(const std::vector<std::shared_ptr<Player>>& order, const Player& asking, Figures figures,
                     std::size_t top = std::numeric_limits<std::size_t>::max()) {
    Array ranks;
    for (std::size_t index = 0; index < order.size() && index < top; ++index)
        ranks.push_back(liveRankRow(static_cast<int>(index) + 1, order[index]->name, figures(*order[index])));
    const Object rank{
        {"ranks", std::move(ranks)},
        {"own", liveRankRow(server::RankManager::getPlayerRank(order, asking), asking.name, figures(asking))}};
    return toJson(rank);
}

} // namespace gamelayer::common
