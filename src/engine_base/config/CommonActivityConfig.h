#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/config/CommonFolder.h"

namespace gamelayer {

/// A row of CommonActivity.csv. A text whose column is missing is empty.
struct Activity {
    int id = 0;
    /// A `CommonActivityType`; any other number is an activity with the generic panel.
    int type = 0;
    UnixTime startTime = noStartTime;
    UnixTime endTime = noEndTime;
    std::optional<int> mainRewardId, rewardGroupId, priceGroupId, chestGroupId;

    std::string tabLang, titleLang, descLang;
    std::string tabUIJson, panelUIJson;
    std::string background, mainRewardImage, imageBox;

    /// A model that is shown in place of the main reward's image.
    std::string actor;
    /// The model's slots and the parts in them, paired by position.
    std::vector<std::string> actorBody, actorBodyId;
    /// The width of the model's view, in pixels.
    std::optional<double> actorScale;
    std::optional<double> actorRotate, actorXOffset, actorYOffset;
};

/// The timed activities of a map. They are on only if CommonActivitySetting.json exists and is JSON.
class CommonActivityConfig {
public:
    CommonActivityConfig(const CommonFolder& folder, const LogUtil& log);

    /// None while the activities are off.
    const std::optional<Field>& getSetting() const { return setting; }
    /// In file order.
    const std::vector<Activity>& getConfigList() const { return activities; }
    const Activity* getActivityById(int id) const;

private:
    std::optional<Field> setting;
    std::vector<Activity> activities;
};

} // namespace gamelayer
