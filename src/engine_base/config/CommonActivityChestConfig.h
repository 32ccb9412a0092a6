#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/config/CommonFolder.h"

namespace gamelayer {

/// A row of CommonActivityChest.csv.
struct ActivityChest {
    int chestId = 0;
    /// The draws in the activity at which it can be opened.
    int times = 0;
    /// Granted whole.
    std::optional<int> rewardGroupId;
    std::string normalImage, canOpenImage, openImage, timesImage;
};

/// A row of CommonActivityChestGroup.csv.
struct ActivityChestGroup {
    bool hasCycle() const { return refreshTime > 0; }

    std::string background;
    /// Seconds, counted from the activity's start, after which draws and opened chests begin anew; -1 for never.
    int refreshTime = -1;
    /// By ascending `times`.
    std::vector<ActivityChest> chests;
};

/// The milestone chests of the activities.
class CommonActivityChestConfig {
public:
    explicit CommonActivityChestConfig(const CommonFolder& folder);

    const ActivityChestGroup* getChestGroupById(const RowId& id) const { return findRow(groups, id); }
    /// Finds a chest of any group, or of none.
    const ActivityChest* getChestById(const RowId& id) const { return findRow(chests, id); }

private:
    RowsById<ActivityChestGroup> groups;
    RowsById<ActivityChest> chests;
};

} // namespace gamelayer
