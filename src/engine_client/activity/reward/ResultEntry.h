#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/value/Value.h"

namespace gamelayer::client {

/// The luck that a multiple draw has earned, which is shown like a reward.
struct LuckyValueEntry {
    std::string image, quality, numLang;
};

/// One cell of the result pop-up.
struct ResultEntry {
    /// The `results` of a draw or of an opened box.
    static std::vector<ResultEntry> listOf(const Value& results) {
        std::vector<ResultEntry> entries;
        for (const Value& result : elements(results)) {
            entries.push_back({.rewardId = asInteger(member(result, "rewardId")),
                               .isGrandPrize = deepEqual(member(result, "isGrandPrize"), true)});
        }
        return entries;
    }

    std::optional<int> rewardId{};
    bool isGrandPrize = false;
    /// Shown in place of a reward.
    std::optional<LuckyValueEntry> extra{};
};

} // namespace gamelayer::client
