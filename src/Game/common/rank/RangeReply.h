#pragma once

#include <string_view>
#include <vector>

#include "engine_base/Ids.h"

namespace gamelayer::common {

/// A member of a list that the sorted-set store sent, with its place on the list counted from 1.
struct RangeEntry {
    int rank = 0;
    UserId userId;
    double score = 0;
};

/// The members of a range reply ("userId:score", joined by "#"), in the store's order. What the store cannot have
/// written stays off the list and takes no place.
std::vector<RangeEntry> readRangeReply(std::string_view data);

} // namespace gamelayer::common
