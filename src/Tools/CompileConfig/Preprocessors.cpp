/*
 * Fills a loader with one preprocessor for each entry of a fixed table, all under the same folder.
 * Each of them reads its CSV file with the title row of its entry and returns the rows unchanged.
 */
#include "Tools/CompileConfig/Preprocessors.h"

#include "engine_base/loader/ConfigLoader.h"

namespace gamelayer {
namespace {

struct Table {
    const char* unitName;
    int titleRow;
};

constexpr Table commonTables[] = {
    {"common.BlindBox", 3},
    {"common.BlindBoxRewardList", 3},
    {"common.BlindBoxRewardWorth", 3},
    {"common.CommonActivity", 3},
    {"common.CommonActivityChest", 3},
    {"common.CommonActivityChestGroup", 3},
    {"common.CommonActivityRewardGroup", 3},
    {"common.CommonActivityRewardItem", 3},
    {"common.LuckyLotteryPrice", 3},
    {"common.LuckyValue", 3},
    {"common.MustLotteryPrice", 3},
    {"common.SumRecharge", 2},
    {"common.SumRechargeReward", 2},
};

ConfigLoader::Preprocessor rowsAsRead(int titleRow) {
    // Captures the row by value, because the loader calls this after `rowsAsRead` has returned.
    return [titleRow](const std::string& path, const ConfigLoader::Util& util) -> Value {
        return util.readCsv(path, titleRow).value();
    };
}

} // namespace

void registerPreprocessors(ConfigLoader& loader) {
    for (const Table& table : commonTables) {
        loader.registerPreprocessor(commonPreprocessorFolder, table.unitName, rowsAsRead(table.titleRow));
    }
}

} // namespace gamelayer
