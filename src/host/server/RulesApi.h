#pragma once

#include <string_view>

namespace gamelayer::host {

/// Switches for the host's own rules of play. A mode sets them before anybody logs in. Optional.
class RulesApi {
public:
    static constexpr std::string_view subjectName = "RulesApi";

    virtual ~RulesApi() = default;
    /// Whether players get hungry.
    virtual void setNeedFoodStats(bool isNeeded) = 0;
};

} // namespace gamelayer::host
