#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "playtest/chaos/SaveWatch.h"
#include "playtest/chaos/Verdict.h"

namespace gamelayer::playtest {

/// Whatever the service stores is a state that the `Witness` saw the player have. What he loads, and what is stored
/// in the end, is his last state, unless the run hit a loss that the design accepts.
class DocumentCheck {
public:
    DocumentCheck(Rig& rig, const SaveWatch& saveWatch, Verdict& runVerdict);
    DocumentCheck(const DocumentCheck&) = delete;
    DocumentCheck& operator=(const DocumentCheck&) = delete;

    /// When all saves have had their time.
    void finish();

private:
    void onEntry(const standin::TraceEntry& entry);
    void requireReal(const DocumentName& document, const Value& state, std::string_view how);
    void requireLast(const DocumentName& document, const Value& state, std::string_view how);

    const SaveWatch& saves;
    Verdict& verdict;
    /// Oldest first, and never empty.
    std::map<DocumentName, std::vector<Value>> histories;
};

} // namespace gamelayer::playtest
