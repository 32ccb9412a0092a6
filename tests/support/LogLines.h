#pragma once

#include <string>
#include <vector>

#include "engine_base/LogUtil.h"

namespace gamelayer::test {

/// A log that keeps its lines, for tests that need no host.
struct LogLines final : LogSink {
    void log(std::string_view text, std::optional<int> hostLevel) override {
        lines.emplace_back(text);
        lastLevel = hostLevel;
    }
    void print(std::string_view text) override { printed.emplace_back(text); }

    std::vector<std::string> lines, printed;
    std::optional<int> lastLevel;
};

} // namespace gamelayer::test
