#pragma once

#include <string_view>

namespace gamelayer::host {

/// The banner that shows every player who leads a building race. Optional.
class BuildProgressApi {
public:
    static constexpr std::string_view subjectName = "BuildProgressApi";

    virtual ~BuildProgressApi() = default;
    /// Shows everybody the leader's name, shown as it is, with his progress out of the most that he can build. A later
    /// call replaces the banner.
    virtual void updateBuildProgress(std::string_view name, double progress, double maxProgress) = 0;
};

} // namespace gamelayer::host
