#pragma once

#include <string>

#include "Game/common/rank/RankNpcs.h"

namespace gamelayer::common {

/// The gun hall's weekly boards, which its matches write and the hall shows: the week's kills, and last week's under
/// the same key. Both build the keys from the hall's game type.
inline RankNpcOptions hallBoardOptions() {
    constexpr int aWeek = 604800;
    return {.keyPrefix = "g1032",
            .fixedKey = "score",
            .second = SecondBoard::LastWeek,
            .top = 10,
            // A week's key lives through the next week, when it is shown as last week's.
            .weekExpiryDelay = aWeek,
            .subType = false,
            .repliesToEveryBoard = true};
}

/// The store host of those boards.
inline constexpr int hallBoardStore = 1;

} // namespace gamelayer::common
