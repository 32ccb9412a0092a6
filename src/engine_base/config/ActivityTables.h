#pragma once

#include <string>

#include "engine_base/config/BlindBoxConfig.h"
#include "engine_base/config/BlindBoxRewardConfig.h"
#include "engine_base/config/CommonActivityChestConfig.h"
#include "engine_base/config/CommonActivityConfig.h"
#include "engine_base/config/CommonActivityRewardConfig.h"
#include "engine_base/config/LotteryConfig.h"

namespace gamelayer {

/// The activity and blind-box tables of one map, the same on server and client. They never change, so the rows that
/// look-ups return stay valid as long as the set; what a player has done belongs in an `ActivityRecord`.
///
/// A map may lack any of the files, except the table that belongs to a settings file which it has. A table that could
/// make a draw free or endless throws a `DataError` that names file and row.
struct ActivityTables {
    /// The map's folder, ending in "/".
    ActivityTables(const std::string& mapPath, const LogUtil& log) : ActivityTables(CommonFolder{mapPath}, log) {}
    ActivityTables(const CommonFolder& folder, const LogUtil& log)
        : chests(folder),
          activities(folder, log),
          rewards(folder),
          mustLotteryPrices(folder),
          luckyLotteryPrices(folder),
          luckyValues(folder),
          blindBoxes(folder, log),
          blindBoxRewards(folder, rewards) {}

    const CommonActivityChestConfig chests;
    const CommonActivityConfig activities;
    const CommonActivityRewardConfig rewards;
    const MustLotteryPriceConfig mustLotteryPrices;
    const LuckyLotteryPriceConfig luckyLotteryPrices;
    const LuckyValueConfig luckyValues;
    const BlindBoxConfig blindBoxes;
    const BlindBoxRewardConfig blindBoxRewards;
};

} // namespace gamelayer
