#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gamelayer::client {

class FileUtil;

/// Both texts are language keys.
struct ProbabilityRow {
    double Index = 0;
    std::string Name;
    std::string ProbabilityLang;
};

struct ProbabilityTable {
    std::string TitleLang;
    std::string HintLang;
    /// By ascending `Index`.
    std::vector<ProbabilityRow> List;
};

/// The tables that the probability dialog shows, by type.
class GeneralProbabilityConfig {
public:
    /// Reads them from the game's setting folder. A missing file counts as empty.
    void init(const FileUtil& files);
    /// Null for an unknown type.
    const ProbabilityTable* getSettings(std::string_view type) const;

private:
    std::map<std::string, ProbabilityTable, std::less<>> tables;
};

} // namespace gamelayer::client
