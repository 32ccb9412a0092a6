#pragma once

#include <string>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/value/Value.h"

namespace gamelayer {

/// Plain numbers, since a table may hold any other for an activity with the generic panel.
namespace CommonActivityType {

/// The player removes two rewards from the board and then wins the others one by one.
inline constexpr int MustLottery = 1;
/// Draws with replacement, in which a grand prize grows likelier with the player's luck.
inline constexpr int LuckyLottery = 2;

} // namespace CommonActivityType

/// What one player has done in one activity. The server stores it in his document and sends it to his client.
struct ActivityRecord {
    /// Takes over those fields of its kind that a stored record or a message holds in a readable form.
    void merge(const Value& fields);
    /// Exactly the fields of its kind.
    Object toObject() const;

    // The lists as numbers. An empty text is stored as "0", so the two sure-win lists drop their first 0.
    std::vector<int> openedChests() const;
    std::vector<int> deletedSeqs() const;
    std::vector<int> wonSeqs() const;

    /// The activity's kind, which decides the fields that count.
    int type = 0;

    /// The chests opened in the present chest cycle: their ids joined by ",".
    std::string getChest;
    /// The draws in the present chest cycle.
    int lotteryTimes = 0;
    /// When that cycle ends; 0 without one.
    UnixTime chestEndTime = 0;

    // The sure-win lottery: the `groupSeq` of the rewards removed and of those won, joined by ",".
    std::string deleteSeq;
    std::string getSeq;

    // The lucky lottery.
    /// The time of the last discounted purchase.
    UnixTime lastLotteryTime = 0;
    /// The draws since the last grand prize.
    int luckyValue = 0;
    /// Whether the first discounted, single and multiple purchase has been reported to analytics.
    bool offReportRecord = false, singleReportRecord = false, tenReportRecord = false;
    /// All draws, whatever the chest cycle.
    int luckyLotteryTimes = 0;
    /// Whether the draws of a record older than `luckyLotteryTimes` have been carried into it.
    bool hadReportTimes = false;
};

/// The record of a player who has done nothing yet.
inline ActivityRecord initDataByType(int type) {
    return {.type = type};
}

} // namespace gamelayer
