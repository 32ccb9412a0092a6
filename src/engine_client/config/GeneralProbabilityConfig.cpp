#include "engine_client/config/GeneralProbabilityConfig.h"

#include <algorithm>

#include "engine_client/util/FileUtil.h"

namespace gamelayer::client {

void GeneralProbabilityConfig::init(const FileUtil& files) {
    const auto types = files.getGameConfigFromCsv("GeneralProbability.csv");
    if (!types) return;
    for (const Field& row : types->entries()) {
        tables[row["Type"].text()] = {.TitleLang = row["TitleLang"].text(), .HintLang = row["HintLang"].text()};
    }

    const auto items = files.getGameConfigFromCsv("GeneralProbabilityItem.csv");
    if (!items) return;
    for (const Field& row : items->entries()) {
        const auto table = tables.find(row["Type"].text());
        if (table == tables.end()) continue;
        table->second.List.push_back({row["Index"].number(), row["Name"].text(), row["ProbabilityLang"].text()});
    }
    for (auto& [type, table] : tables) std::ranges::stable_sort(table.List, {}, &ProbabilityRow::Index);
}

const ProbabilityTable* GeneralProbabilityConfig::getSettings(std::string_view type) const {
    const auto found = tables.find(type);
    return found == tables.end() ? nullptr : &found->second;
}

} // namespace gamelayer::client
